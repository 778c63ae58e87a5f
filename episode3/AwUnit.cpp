/*
 * Runs the closing sequence of the game. The caller sets the first picture and caption, Kadr steps
 * through the remaining slides, and the last slide swaps Kadr for take. That button opens two
 * placing buttons, and once both rewards are placed Timer1 brings up EndButton, which quits.
 * Progress is held in KadrTag and in which widgets are hidden, so the order of show, hide and
 * check calls matters. TCaption lays out and paints its own text, redoing the wrap at each paint
 * to avoid the button lying over it.
 */
#include "AwUnit.h"

#include "AnimUnit.h"
#include "Game.h"
#include "MainUnit.h"
#include "SndUnit.h"
#include "SubUnit.h"

#include "scene/Art.h"
#include "scene/Fonts.h"
#include "speech/ReadAloud.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace ep3 {

namespace {

const QColor kBlue(0x00, 0x00, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);

const char *const kRewardCaption =
    "За твои славные подвиги тебя наградили медалью и премировали кругленькой суммой черведолларов";
const char *const kHomeCaption = "Сын президента был возвращён отцу";
const char *const kHelicCaption = "ОМОН тебе чуть-чуть помог справиться с бандитами";

} // namespace

void TCaption::setColor(QColor c)
{
    m_color = c;
    update();
}

void TCaption::keepClearOf(QWidget *sibling)
{
    m_keepClear = sibling;
    sibling->installEventFilter(this);
}

// Repainting is merely scheduled here, so layoutLines reads the sibling's visibility later, at
// paint time. The event is passed on and not swallowed.
bool TCaption::eventFilter(QObject *watched, QEvent *event)
{
    // The lines move when the sibling comes or goes.
    if (watched == m_keepClear && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) update();
    return QLabel::eventFilter(watched, event);
}

// Needs a font sized in pixels and at least 12; with a smaller or point-sized font the loop does
// not run and no lines come back. If no size down to 12 fits, the layout for 12 is still returned.
TCaption::Layout TCaption::layoutLines() const
{
    // The sibling's geometry is in the parent's coordinates, so both must share a parent before it
    // can be shifted into the caption's own. With take at x 407, 75 wide, the 4-pixel margins make
    // the blocked strip start at 403.
    QRect clear;
    if (m_keepClear && m_keepClear->isVisible() && m_keepClear->parentWidget() == parentWidget())
        clear = m_keepClear->geometry().translated(-pos()).adjusted(-4, 0, 4, 0);
    // The caption's own size first; a smaller one only when the words would
    // not fit the strip beside the sibling.
    Layout layout;
    for (int size = font().pixelSize(); size >= 12; --size) {
        layout.font = font();
        layout.font.setPixelSize(size);
        layout.lines = wrap(layout.font, clear);
        // Only the height is tested, as wrap has dealt with the width. Four lines of 26 pixels in
        // a caption 81 high would start at -11, so a smaller size is tried; at 18, four lines of
        // 20 start at 0 and fit.
        if (layout.lines.isEmpty() || (layout.lines.first().box.top() >= 0 && layout.lines.last().box.bottom() < height()))
            break;
    }
    return layout;
}

QList<TCaption::Line> TCaption::wrap(const QFont &f, QRect clear) const
{
    const QFontMetrics fm(f);
    const QStringList words = text().split(' ', Qt::SkipEmptyParts);
    // Lines set close, so that three of them fit the caption's strip.
    const int lineHeight = std::min(fm.height(), f.pixelSize() + 2);
    // Centres a block of count lines vertically. The result is negative when the block is taller
    // than the caption, which is how layoutLines notices that the text does not fit.
    const auto topOf = [&](int index, int count) { return (height() - lineHeight * count) / 2 + index * lineHeight; };

    // Wrap the words as the label would, a line that runs beside the sibling
    // into the room left of it. Where the lines fall depends on how many there
    // are, so wrap again until the count holds.
    QStringList wrapped;
    int count = 1;
    // With 26-pixel lines in 81 pixels, a single line covers 27 to 52 and misses a button starting
    // at 59, but the second of two covers 40 to 65 and meets it. A new count can therefore change
    // the room and the count again; four tries bound the loop, and the last wrap is used if it has
    // not settled.
    for (int attempt = 0; attempt < 4; ++attempt) {
        wrapped.clear();
        QString line;
        const auto room = [&] {
            const QRect band(0, topOf(int(wrapped.size()), count), width(), lineHeight);
            return band.intersects(clear) ? clear.left() - 8 : width() - 8;
        };
        for (const QString &word : words) {
            const QString candidate = line.isEmpty() ? word : line + ' ' + word;
            // A line takes its first word whatever its width, so a word wider than the room sticks
            // out instead of producing empty lines.
            if (!line.isEmpty() && fm.horizontalAdvance(candidate) > room()) {
                wrapped << line;
                line = word;
            } else {
                line = candidate;
            }
        }
        if (!line.isEmpty()) wrapped << line;
        if (wrapped.size() == count) break;
        count = int(wrapped.size());
    }

    QList<Line> lines;
    for (int i = 0; i < wrapped.size(); ++i) {
        const int w = fm.horizontalAdvance(wrapped[i]);
        const int top = topOf(i, int(wrapped.size()));
        QRect box((width() - w) / 2, top, w, lineHeight);
        // A line moves only if its centred box really reaches the strip. In a caption 509 wide, a
        // line of 320 spans 94 to 413 and meets a strip starting at 403, so it goes to 41; a line
        // of 200 ends at 353 and stays centred.
        if (box.intersects(clear)) box.moveLeft(std::max(0, (clear.left() - w) / 2));
        lines.append({wrapped[i], QPoint(box.left(), top + fm.ascent()), box});
    }
    return lines;
}

// QLabel's own painting is not called, or the plain text would be drawn as well.
void TCaption::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Layout layout = layoutLines();
    QPainterPath path;
    for (const Line &l : layout.lines) path.addText(l.baseline, layout.font, l.text);
    // The outline of all lines is stroked before the fill, which then covers its inner half and
    // leaves the letters at full weight.
    p.strokePath(path, QPen(QColor(0x2B, 0x2B, 0x2B), 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(path, m_color);
}

TAwardForm::TAwardForm(Game &game, QWidget *parent) : QWidget(parent), m_game(game)
{
    setObjectName(QStringLiteral("AwardForm"));
    setWindowTitle(QStringLiteral("Вот и всё !"));
    setGeometry(0, 0, 510, 360);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0x3B, 0x33, 0x52));
    setPalette(pal);

    // Created first so that the widgets made after it are stacked above the slide.
    WrkScreen = new QLabel(this);
    WrkScreen->setObjectName(QStringLiteral("WrkScreen"));
    WrkScreen->setGeometry(0, 0, 510, 360);

    lbCapt = new TCaption(QStringLiteral("ОМОН тебе чуть-чуть помог справиться с бандитами"), this);
    lbCapt->setObjectName(QStringLiteral("lbCapt"));
    lbCapt->setGeometry(0, 0, 509, 81);
    QFont bookman(QStringLiteral("Bookman Old Style"));
    bookman.setFamilies({QStringLiteral("Bookman Old Style"), QStringLiteral("URW Bookman"), QStringLiteral("DejaVu Serif")});
    bookman.setPixelSize(24);
    lbCapt->setFont(bookman);
    lbCapt->setColor(kYellow);

    // Buttons that must wait are hidden explicitly; otherwise Qt would show them together with the
    // window.
    auto button = [this](const QString &name, const QString &text, QRect r, bool visible) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setGeometry(r);
        b->setVisible(visible);
        return b;
    };
    Kadr = button(QStringLiteral("Kadr"), QStringLiteral("Дальше"), QRect(424, 328, 75, 25), true);
    Kadr->setIcon(QIcon(QPixmap::fromImage(lim::renderSvg(QStringLiteral(":/ep3/icons/next.svg"), QSize(16, 16)))));
    Kadr->setLayoutDirection(Qt::RightToLeft); // the picture to the right of the text
    Kadr->setDefault(true);
    Kadr->setAutoDefault(true);
    take = button(QStringLiteral("take"), QStringLiteral("ВЗЯТЬ !!!"), QRect(407, 59, 75, 25), false);
    take->setAutoDefault(true);
    // The filter goes on once take exists; from here on, showing or hiding that button makes the
    // caption wrap anew.
    lbCapt->keepClearOf(take);

    auto hint = [this](const QString &name, const QString &text, QPoint at) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->setFont(lim::narrowFont(9));
        l->setStyleSheet(QStringLiteral("color: white;"));
        l->move(at);
        l->adjustSize();
        l->hide();
        return l;
    };
    auto picture = [this](const QString &name, const QString &resource, QRect r) {
        auto *l = new QLabel(this);
        l->setObjectName(name);
        l->setGeometry(r);
        l->setPixmap(QPixmap::fromImage(lim::renderSvg(resource, r.size())));
        l->hide();
        return l;
    };
    lbMedalHang = hint(QStringLiteral("lbMedalHang"), QStringLiteral("сюда мы повесим"), QPoint(278, 184));
    btMedalHang = button(QStringLiteral("btMedalHang"), QStringLiteral("награду"), QRect(288, 200, 57, 17), false);
    medal = picture(QStringLiteral("medal"), QStringLiteral(":/ep3/items/medal.svg"), QRect(289, 216, 55, 93));
    lbMoneyPut = hint(QStringLiteral("lbMoneyPut"), QStringLiteral("сюда мы положим"), QPoint(134, 208));
    btMoneyPut = button(QStringLiteral("btMoneyPut"), QStringLiteral("премию"), QRect(160, 224, 57, 17), false);
    Money = picture(QStringLiteral("Money"), QStringLiteral(":/ep3/items/Money.svg"), QRect(134, 207, 76, 135));
    for (QPushButton *b : {btMedalHang, btMoneyPut}) b->setFont(lim::narrowFont(10));

    EndButton = button(QStringLiteral("EndButton"), QStringLiteral("КОНЕЦ"), QRect(127, 151, 257, 57), false);
    QFont comic(QStringLiteral("Comic Sans MS"));
    comic.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("URW Gothic"), QStringLiteral("DejaVu Sans")});
    comic.setPixelSize(24);
    comic.setBold(true);
    EndButton->setFont(comic);
    EndButton->setAutoDefault(true);

    sndstate = makeSndState(this);

    connect(Kadr, &QPushButton::clicked, this, &TAwardForm::KadrClick);
    connect(take, &QPushButton::clicked, this, &TAwardForm::takeClick);
    connect(btMedalHang, &QPushButton::clicked, this, &TAwardForm::btMedalHangClick);
    connect(btMoneyPut, &QPushButton::clicked, this, &TAwardForm::btMoneyPutClick);
    connect(EndButton, &QPushButton::clicked, this, &TAwardForm::EndButtonClick);

    Timer1 = m_game.platform.timers->create(1500);
    Timer1->onTick = [this] {
        EndButton->show();
        EndButton->setFocus();
        lim::readAloud(m_game.platform, EndButton->text());
        Timer1->stop();
    };
    // Hiding the message also lets FormKeyDown accept the music key again.
    SndTimer = m_game.platform.timers->create(1500);
    SndTimer->onTick = [this] {
        sndstate->hide();
        SndTimer->stop();
    };
}

TAwardForm::~TAwardForm() = default;

// Leaves KadrTag and the caption colour alone: this picture is the slide on screen while KadrTag
// is 0, in the constructor's yellow.
void TAwardForm::setEntry(const QImage &picture, const QString &caption)
{
    WrkScreen->setPixmap(QPixmap::fromImage(picture));
    lbCapt->setText(caption);
    lim::readAloud(m_game.platform, caption);
}

void TAwardForm::FormActivate()
{
    Kadr->setFocus();
}

void TAwardForm::showSlide(const QString &picture, QColor color, const QString &caption)
{
    WrkScreen->setPixmap(QPixmap::fromImage(m_game.Animation->picture(picture)));
    // An invalid colour means keeping the one in use.
    if (color.isValid()) lbCapt->setColor(color);
    lbCapt->setText(caption);
    lim::readAloud(m_game.platform, caption);
}

// KadrTag counts the clicks already handled. With BanditsSunk set, last is 1 and the clicks give
// WhiteHouse, then chest; without it, last is 2 and Helic comes before them. BanditsSunk is read
// on each click, so it must not change while the slides run.
void TAwardForm::KadrClick()
{
    const bool caught = m_game.WorkForm->BanditsSunk;
    // The slide after the last one offers the rewards.
    const int last = caught ? 1 : 2;
    if (!caught && KadrTag == 0) {
        showSlide(QStringLiteral("Helic"), QColor(), QString::fromUtf8(kHelicCaption));
    } else if (KadrTag == last - 1) {
        showSlide(QStringLiteral("WhiteHouse"), kBlue, QString::fromUtf8(kHomeCaption));
    } else if (KadrTag == last) {
        // Yellow has to be given again because the blue of the slide before would stay.
        showSlide(QStringLiteral("chest"), kYellow, QString::fromUtf8(kRewardCaption));
        take->show();
        // Focus moves before Kadr is hidden, since Qt would otherwise pass it to the next widget
        // in the focus chain.
        take->setFocus();
        Kadr->hide();
        return;
    }
    ++KadrTag;
}

void TAwardForm::takeClick()
{
    lbMedalHang->show();
    btMedalHang->show();
    lbMoneyPut->show();
    btMoneyPut->show();
    take->hide();
}

// The medal must be shown before ctlbtnClick, which looks at the two pictures to decide whether
// both are placed.
void TAwardForm::btMedalHangClick()
{
    medal->show();
    btMedalHang->hide();
    lbMedalHang->hide();
    ctlbtnClick();
}

void TAwardForm::btMoneyPutClick()
{
    Money->show();
    btMoneyPut->hide();
    lbMoneyPut->hide();
    ctlbtnClick();
}

// Works for either order of placing: the first click finds the other picture hidden and does
// nothing, the second starts the 1.5 second wait for EndButton. isHidden reads each picture's own
// flag, whether or not the window is on screen.
void TAwardForm::ctlbtnClick()
{
    if (!medal->isHidden() && !Money->isHidden()) Timer1->setEnabled(true);
}

void TAwardForm::EndButtonClick()
{
    m_game.platform.messages->errorOk(QStringLiteral("Unable to disable enabled disabler\n\n(ШУТКА !)"));
    // The music player belongs to the main window, so it is stopped through MainForm.
    m_game.MainForm->WinPlayer->stop();
    m_game.platform.process->quit();
}

void TAwardForm::FormKeyDown(QKeyEvent &e)
{
    const int k = e.key();
    // The Russian letter sits on the same key as M, so the shortcut works in both keyboard
    // layouts.
    if (k != Qt::Key_M && k != u'Ь' && k != u'ь') return;
    // While the message is up, presses are ignored, so a held key cannot flip the music rapidly.
    if (!sndstate->isHidden()) return;
    GameState &s = m_game.state;
    s.MusicOn = s.MusicOn ? 0 : 1;
    if (s.MusicOn) m_game.MainForm->WinPlayer->play();
    else m_game.MainForm->WinPlayer->stop();
    showSndState(s.MusicOn ? QStringLiteral("МУЗЫКА ВКЛЮЧЕНА") : QStringLiteral("МУЗЫКА ОТКЛЮЧЕНА"));
}

// Raised because the slide and reward pictures may lie where the message appears.
void TAwardForm::showSndState(const QString &text)
{
    sndstate->setText(text);
    sndstate->show();
    sndstate->raise();
    SndTimer->setEnabled(true);
}

} // namespace ep3
