// Episode 1's pictures where the scenes and the case show them: each one
// rendered, inside the rectangle of the component that shows it (a picture
// larger than its place is cut off, or with a centred one pushed aside), and,
// where the component draws transparently, with an empty bottom-left pixel,
// the colour that drawing leaves out.

#include "ZariFixture.h"

#include "CaseUnit.h"

using namespace ep1;
using namespace ep1test;

namespace {

struct Shown {
    QString owner; // the window
    lim::ImageComponent *component;
    QString picture; // a picture the component takes on later; empty: the one it has
};

// Every component with a picture, and the pictures swapped into them in play.
QList<Shown> everything(Zari &z)
{
    QList<Shown> all;
    for (TSceneWindow *s : z.game.scenes) {
        for (const auto &c : s->canvas->components())
            if (!c->picture().isNull()) all.append({s->windowTitle(), c.get(), {}});
        for (const char *hero : {"upright", "upleft", "downright", "downleft"})
            all.append({s->windowTitle(), s->worm, QString::fromLatin1(hero)});
    }
    auto &b = *z.game.scene(ScreenBuilding)->canvas;
    all.append({QStringLiteral("building"), b.component(QStringLiteral("door")), QStringLiteral("opendoors")});
    all.append({QStringLiteral("building"), b.component(QStringLiteral("vorona")), QStringLiteral("vorona2")});
    auto &chum = *dynamic_cast<TChumodan *>(z.game.Chumodan);
    for (lim::SceneCanvas *c : {chum.canvas(), chum.mapCanvas()})
        for (const auto &item : c->components())
            if (!item->picture().isNull()) all.append({QStringLiteral("case"), item.get(), {}});
    return all;
}

} // namespace

class ArtTest : public QObject {
    Q_OBJECT

private slots:
    void everyPictureFitsItsPlace()
    {
        Zari z;
        const QList<Shown> all = everything(z);
        for (const Shown &s : all) {
            const QImage &p = s.picture.isEmpty() ? s.component->picture() : z.game.Animation->picture(s.picture);
            const QString what = s.owner + QLatin1Char(' ') + s.component->name() + QLatin1Char(' ') + s.picture;
            QVERIFY2(!p.isNull(), qPrintable(what));
            const QSize place = s.component->rect().size();
            // clang-format off
            QVERIFY2(p.width() <= place.width() && p.height() <= place.height(),
                     qPrintable(QStringLiteral("%1: %2x%3 in %4x%5").arg(what).arg(p.width()).arg(p.height())
                                    .arg(place.width()).arg(place.height())));
            // clang-format on
            if (s.component->transparent())
                QVERIFY2(qAlpha(p.pixel(0, p.height() - 1)) == 0, qPrintable(what + QStringLiteral(": bottom-left pixel drawn")));
        }
    }

    // Nothing a scene shows spills over the edge of its picture onto the
    // window, where it stands at the start and where it goes in play.
    void everythingStaysOnTheScenePicture()
    {
        Zari z;
        const QRect scene(48, 3, 510, 360);
        auto drawn = [](const QImage &p) {
            QRect box;
            for (int y = 0; y < p.height(); ++y)
                for (int x = 0; x < p.width(); ++x)
                    if (qAlpha(p.pixel(x, y)) > 0) box |= QRect(x, y, 1, 1);
            return box;
        };
        for (TSceneWindow *s : z.game.scenes) {
            for (const auto &c : s->canvas->components()) {
                if (c->picture().isNull() || c.get() == s->screenPicture) continue;
                const QRect at = drawn(c->picture()).translated(c->rect().topLeft());
                if (at.isEmpty()) continue; // the shut doors: drawn in the background
                QVERIFY2(scene.contains(at), qPrintable(s->windowTitle() + QLatin1Char(' ') + c->name()));
            }
        }
        // The snail at the top of its climb; the crow's first step.
        auto &k = *z.game.scene(ScreenKipaut)->canvas;
        const QImage &snail = k[QStringLiteral("snail")].picture();
        QVERIFY(scene.contains(drawn(snail).translated(502, 0)));
        auto &b = *z.game.scene(ScreenBuilding)->canvas;
        QVERIFY(scene.contains(drawn(b[QStringLiteral("vorona")].picture()).translated(430, 8)));
    }

    void theScenePicturesFillTheirPlace()
    {
        Zari z;
        for (TSceneWindow *s : z.game.scenes) {
            QCOMPARE(s->screenPicture->rect(), QRect(48, 3, 510, 360));
            // Drawn when the scene is first shown; the holder has it from the start.
            QCOMPARE(z.game.Animation->picture(QString::fromLatin1(s->data().picture)).size(), QSize(510, 360));
        }
    }
};

QTEST_MAIN(ArtTest)
#include "zari_art.moc"
