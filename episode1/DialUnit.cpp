/*
 * Shows the briefing between the newspaper and the lake: a fixed window with the office picture,
 * the dialogue and a button to go on. One static script feeds the labels, the speech started by
 * FormShow() and the read-again button, so an edit there changes all three. The constructor builds
 * the frames and the button, while talk() adds the picture and the labels later. Button1Click()
 * raises the flag that closeEvent() checks, closes the form, then opens the lake and starts the
 * music.
 */
#include "DialUnit.h"

#include "AnimUnit.h"
#include "NewsUnit.h"
#include "SndPUnit.h"

#include "scene/Fonts.h"
#include "speech/ReadAloud.h"
#include "windows/StartupWork.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace ep1 {

namespace {
// One printed row, not one speech: a long sentence runs on in the next entry with the same `hero`
// value, as at y 136 and 152.
struct Line {
    int x, y;
    bool hero;
    const char *text;
};

// The hero's lines are navy, the chief's maroon.
const Line script[] = {
    {8, 16, true, "- Здравия желаю, товарищ начальник ! - бравым голосом орёшь ты"},
    {8, 40, false, "- Здрасьте-здрасьте, Эммануил Меркуриевич, - хитро отвечает он"},
    {8, 64, true, "- Почему эта газета оказалась на моём рабочем столе ? - спрашиваешь ты"},
    {8, 88, false, "- Просто мы хотим дать Вам это дело на расследование"},
    {8, 112, true, "- Но почему именно мне?"},
    {8, 136, false, "- Вы - лучший следователь за последние три года, Эммануил Меркуриевич,"},
    {8, 152, false, "разве Вы не в курсе? Приступайте!"},
    {8, 176, true, "- Есть! С чего я должен начать?"},
    {8, 200, false, "- Мы знаем, в какой местности спрятана карта преступников."},
    {9, 216, false, "Сначала Вы должны найти её, а затем их"},
    {8, 240, true, "- Будет сделано !"},
};
} // namespace

TForm2::TForm2(Game &g, QWidget *parent)
    : lim::GameDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint), game(g)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("В кабинете начальника милиции"));
    setFixedSize(401, 308);
    // Game holds this form in a QPointer, which turns null once the form is destroyed.
    setAttribute(Qt::WA_DeleteOnClose);

    auto *office = new QFrame(this);
    office->setFrameStyle(QFrame::Box | QFrame::Sunken);
    office->setGeometry(0, 0, 401, 265);
    auto *picture = new QLabel(office);
    picture->setGeometry(office->contentsRect());
    // The office and the talk wait until the newspaper, the first picture, is up.
    lim::afterFirstPaint(*this, [this, picture] { talk(picture); });

    auto *strip = new QFrame(this);
    strip->setFrameStyle(QFrame::Box | QFrame::Sunken);
    strip->setGeometry(0, 270, 401, 38);
    Button1 = new QPushButton(QStringLiteral("За дело !"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(141, 278, 121, 23);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // The briefing heard again, from the free end of the strip.
    lim::addReadAgainButton(game.platform, *this, {370, 278}, [] {
        QStringList lines;
        for (const Line &l : script) lines << QString::fromUtf8(l.text);
        return lines.join(u'\n');
    });
}

void TForm2::talk(QLabel *picture)
{
    picture->setPixmap(QPixmap::fromImage(game.Animation->picture(QStringLiteral("office"))));

    // The lines were laid out for a small face; ours is narrowed until the
    // longest line stays inside the office.
    QFont font = lim::narrowFont(11);
    int widest = 0;
    for (const Line &l : script) widest = std::max(widest, l.x + QFontMetrics(font).horizontalAdvance(QString::fromUtf8(l.text)));
    // The limit counts the left offset: at x 8 a text may be 388 pixels wide. The floor of 8 ends
    // the loop even if a line still does not fit.
    while (widest > 396 && font.pixelSize() > 8) {
        font.setPixelSize(font.pixelSize() - 1);
        // Without this reset the maximum would keep the width of the larger font, and the loop
        // would always run down to 8.
        widest = 0;
        for (const Line &l : script) widest = std::max(widest, l.x + QFontMetrics(font).horizontalAdvance(QString::fromUtf8(l.text)));
    }
    int n = 0;
    for (const Line &l : script) {
        // The parent is the form, not the office frame; created after the frame, the label is
        // stacked above the picture.
        auto *label = new QLabel(QString::fromUtf8(l.text), this);
        label->setObjectName(QStringLiteral("Label%1").arg(++n));
        label->setFont(font);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, l.hero ? QColor(0, 0, 0x80) : QColor(0x80, 0, 0));
        label->setPalette(pal);
        label->adjustSize();
        label->move(l.x, l.y);
        lines << label;
    }
}

void TForm2::Button1Click()
{
    // The success sound greets the case whatever the sounds switch says.
    game.soundpanel->playVerno();
    if (lim::MediaPlayer *tune = game.Form1->MediaPlayer1.get(); tune && tune->isPlaying()) tune->stop();
    // Must come before accept(), since closeEvent() refuses a close while this is false.
    m_leaving = true;
    lim::stopReading(game.platform);
    // WA_DeleteOnClose deletes through deleteLater(), so `game` can still be read in the lines
    // below.
    accept(); // and the briefing is gone for good
    game.Form1->openLake();
    game.soundpanel->startMusic();
}

void TForm2::FormShow()
{
    Button1->setFocus();
    QStringList lines;
    for (const Line &l : script) lines << QString::fromUtf8(l.text);
    lim::readAloud(game.platform, lines.join(u'\n'));
}

void TForm2::closeEvent(QCloseEvent *e)
{
    if (!m_leaving) e->ignore();
}

} // namespace ep1
