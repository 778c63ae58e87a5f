#include "AboUnit.h"

#include "Art.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ep3 {

namespace {

QLabel *textAt(QWidget *parent, const QString &text, QPoint at, int pixels, bool bold = false, QColor color = QColor(0x2B, 0x2B, 0x2B))
{
    auto *l = new QLabel(text, parent);
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPixelSize(pixels);
    f.setBold(bold);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    l->move(at);
    l->adjustSize();
    return l;
}

QLabel *pictureAt(QWidget *parent, const QString &resource, QRect r)
{
    auto *l = new QLabel(parent);
    l->setGeometry(r);
    l->setPixmap(QPixmap::fromImage(lim::renderSvg(resource, r.size())));
    return l;
}

} // namespace

Taboutbox::Taboutbox(QWidget *parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("aboutbox"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(609, 349);

    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setGeometry(8, 8, 593, 289);
    pictureAt(this, QStringLiteral(":/ep3/icons/aboutbig.svg"), QRect(16, 16, 200, 273));

    textAt(this, QStringLiteral("ЛИМБАСТО"), QPoint(300, 22), 34, true, QColor(0x2E, 0x4C, 0x9A));
    textAt(this, QStringLiteral("Приветствует Вас !"), QPoint(330, 66), 18, true, QColor(0xD0, 0x31, 0x2D));
    const char *const story[] = {
        "Похищен сын президента Страны Червей !!! Ваша цель - разыскать",
        "похитителей и спасти его. Игра написана в стиле quest. Для не-",
        "осведомлённых и подзабывших - для достижения цели находите",
        "различные предметы и угадывайте, где их использовать.",
    };
    for (int i = 0; i < 4; ++i) textAt(this, QString::fromUtf8(story[i]), QPoint(226, 104 + 17 * i), 11);
    textAt(this, QStringLiteral("Играйте на здоровье !"), QPoint(330, 180), 14, true);
    textAt(this, QStringLiteral("Brelloft, 2003"), QPoint(226, 210), 11);
    textAt(this, QStringLiteral("Пишите нам: Страна Червей, до востребования, Brelloft"), QPoint(226, 228), 11);
    textAt(this, QStringLiteral("доработано 16.02.2004"), QPoint(226, 246), 11);
    pictureAt(this, QStringLiteral(":/ep3/icons/aboutsmall1.svg"), QRect(520, 232, 32, 32));
    pictureAt(this, QStringLiteral(":/ep3/icons/aboutsmall2.svg"), QRect(558, 232, 32, 32));

    OKButton = new QPushButton(QStringLiteral("Играть !"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(262, 308, 85, 30);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace ep3
