#include "SceneShells.h"

#include <QLinearGradient>
#include <QPainter>

namespace ep2 {

namespace {
const HotspotAnswers quiet = {"screen"};

// One picture shared by every shell (an image's pixels are shared until written).
const QImage &plainPicture()
{
    // Painted on the first call and kept for later ones. The two fills meet at y 240 and together
    // cover all 360 rows, so no uninitialised pixels remain.
    static const QImage picture = [] {
        QImage img(510, 360, QImage::Format_RGB32);
        QPainter p(&img);
        QLinearGradient sky(0, 0, 0, 240);
        sky.setColorAt(0, QColor(0x7E, 0xC8, 0xF2));
        sky.setColorAt(1, QColor(0xD8, 0xF0, 0xFF));
        p.fillRect(0, 0, 510, 240, sky);
        p.fillRect(0, 240, 510, 120, QColor(0xF2, 0xD3, 0x7A));
        p.end();
        return img;
    }();
    return picture;
}
} // namespace

TShellSceneForm::TShellSceneForm(Game &g, int number, const QString &caption, QWidget *parent)
    : TSceneForm(g, number, caption, parent)
{
    addBackground(QStringLiteral("screen"), QString(), quiet).setPicture(plainPicture());
    addHero(200, 203);
}

} // namespace ep2
