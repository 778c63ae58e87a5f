/*
 * Builds the about box in two stages. The constructor sets only the name, title and size and hands
 * build to afterFirstPaint; build then makes the frames, pictures, texts and button from the
 * program's layout. Small helpers each make one child widget owned by its parent, and fitInto
 * afterwards fits a text to a given box. The widget members stay null until build has run, and
 * FormShow needs the button to exist by then.
 */
#include "windows/AboutBox.h"

#include "windows/StartupWork.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace lim {

namespace {

// The original faces are Windows fonts; the nearest ones a Debian machine has follow.
QFont face(const QStringList &families, int pixels)
{
    QFont f;
    f.setFamilies(families);
    // Pixels, not points, keep the text in step with the layout's pixel positions whatever the
    // screen's DPI.
    f.setPixelSize(pixels);
    return f;
}

QLabel *textAt(QWidget *parent, const char *name, const QString &text, QPoint at, const QFont &font,
               QColor color = {})
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setFont(font);
    // A default QColor is invalid, so a caller that gives none keeps the palette's own text
    // colour.
    if (color.isValid()) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, color);
        l->setPalette(pal);
    }
    // The size follows from the font, so this must come after setFont.
    l->adjustSize();
    l->move(at);
    return l;
}

// A line in a fixed box: the font shrinks until the text fits, so a longer
// fallback face never cuts the address off.
void fitInto(QLabel *l, const QRect &box)
{
    // Replaces the size textAt gave, so that the box and not the text sets the width.
    l->setGeometry(box);
    QFont f = l->font();
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(l->text()) > box.width()) f.setPixelSize(f.pixelSize() - 1);
    l->setFont(f);
}

// The picture is centred in `r` at its own size, not scaled.
QLabel *pictureAt(QWidget *parent, const char *name, const QImage &picture, QRect r)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    l->setAlignment(Qt::AlignCenter);
    l->setPixmap(QPixmap::fromImage(picture));
    return l;
}

QFrame *bevel(QWidget *parent, QRect r)
{
    auto *f = new QFrame(parent);
    f->setFrameStyle(QFrame::Box | QFrame::Sunken);
    f->setGeometry(r);
    return f;
}

} // namespace

// The lambda keeps its own copy of the layout, because build may run after the caller's object is
// gone.
AboutBox::AboutBox(const Layout &l, QWidget *parent)
    : GameDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("aboutbox"));
    setWindowTitle(QStringLiteral("О программе"));
    setFixedSize(l.client);
    // Its texts take fonts nothing of the first picture uses.
    afterFirstPaint(*this, [this, l] { build(l); });
}

void AboutBox::build(const Layout &l)
{
    // Siblings stack in the order they are made, so the frames come first and stay beneath the
    // pictures, texts and button.
    bevel(this, l.Bevel2);
    bevel(this, l.Bevel1);
    bevel(this, l.Bevel3);
    // A layout without a picture function gives a null image and so an empty label.
    Image1 = pictureAt(this, "Image1", l.picture ? l.picture() : QImage(), l.Image1);

    const QStringList comic = {QStringLiteral("Comic Sans MS"), QStringLiteral("DejaVu Sans")};
    const QStringList plain = {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")};
    const QStringList serif = {QStringLiteral("Times New Roman"), QStringLiteral("DejaVu Serif")};
    const QFont text = face(plain, 11);

    StaticText9 = textAt(this, "StaticText9", l.contact, l.StaticText9.topLeft(), face(serif, 15), QColor(0x80, 0, 0));
    StaticText9->setAlignment(Qt::AlignCenter);
    fitInto(StaticText9, l.StaticText9);
    StaticText7 = textAt(this, "StaticText7", QStringLiteral("ЛИМБАСТО"), l.StaticText7, face(comic, 16), QColor(0, 0, 0x80));
    StaticText1 = textAt(this, "StaticText1", QStringLiteral("Приветствует Вас !"), l.StaticText1, face(comic, 21), QColor(0, 0, 0xFF));
    // With the first story line at y = 100, the others land at 124, 148 and 172.
    const QPoint line(0, 24);
    StaticText2 = textAt(this, "StaticText2", QStringLiteral("Похищен сын президента Страны Червей !!! Ваша цель - разыскать"),
                         l.StaticText2, text);
    StaticText3 = textAt(this, "StaticText3", QStringLiteral("похитителей и спасти его. Игра написана в стиле quest. Для не-"),
                         l.StaticText2 + line, text);
    StaticText4 = textAt(this, "StaticText4", QStringLiteral("осведомлённых и подзабывших - для достижения цели находите"),
                         l.StaticText2 + 2 * line, text);
    StaticText5 = textAt(this, "StaticText5", QStringLiteral("различные предметы и угадывайте, где их использовать."),
                         l.StaticText2 + 3 * line, text);
    Label1 = textAt(this, "Label1", QStringLiteral("Играйте на здоровье !"), l.Label1, text);
    StaticText8 = textAt(this, "StaticText8", l.credit, l.StaticText8.topLeft(), text);
    fitInto(StaticText8, l.StaticText8);
    StaticText6 = textAt(this, "StaticText6", QStringLiteral("доработано 16.02.2004"), l.StaticText6, text);

    const QImage small = l.smallPicture ? l.smallPicture() : QImage();
    Image2 = pictureAt(this, "Image2", small, QRect(l.Image2, QSize(44, 44)));
    Image3 = pictureAt(this, "Image3", small, QRect(l.Image3, QSize(44, 44)));
    Button1 = new QPushButton(QStringLiteral("Играть !"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(l.Button1);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
}

void AboutBox::FormShow()
{
    Button1->setFocus();
}

} // namespace lim
