#include "NewsUnit.h"

#include "AnimUnit.h"
#include "DialUnit.h"
#include "ExxUnit.h"
#include "LakeUnit.h"
#include "SaveUnit.h"
#include "SndPUnit.h"

#include "start/HeldAction.h"
#include "speech/ReadAloud.h"
#include "windows/ButtonKeys.h"
#include "windows/ScreenPlace.h"

#include <QCloseEvent>
#include <utility>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace ep1 {

namespace {

QFont face(const char *family, int pixels, bool bold = false)
{
    QFont f;
    f.setFamilies({QString::fromLatin1(family), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Where the drawn page leaves room for each text (newspaper.svg keeps the same places).
struct PageText {
    QRectF box;
    QFont font;
    QColor color;
    int flags;
    const char *text;
};

} // namespace

QImage TForm1::frontPage(const lim::PictureStore &pictures, QStringList *words)
{
    QImage page = pictures.picture(QStringLiteral("newspaper")).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (page.isNull()) return page;
    const QColor ink(0x2B, 0x2B, 0x2B);
    const QColor red(0xB5, 0x23, 0x1E);
    const int body = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const int caption = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QFont column = face("DejaVu Sans Condensed", 8);
    const QFont small = face("DejaVu Sans Condensed", 6);
    // clang-format off
    const PageText texts[] = {
        {{44, 3, 267, 34}, face("DejaVu Serif Condensed", 27, true), ink, Qt::AlignCenter, "ЧЕРВЕДОМОСТИ"},
        {{8, 41, 60, 10}, small, ink, Qt::AlignLeft | Qt::AlignVCenter, "№ 113"},
        {{70, 41, 215, 10}, small, ink, Qt::AlignCenter, "ЕЖЕДНЕВНАЯ ГАЗЕТА СТРАНЫ ЧЕРВЕЙ"},
        {{287, 41, 60, 10}, small, ink, Qt::AlignRight | Qt::AlignVCenter, "ЦЕНА 3 ЧЕРВОНЦА"},
        {{4, 53, 347, 22}, face("DejaVu Sans Condensed", 20, true), red, Qt::AlignCenter, "ПРЕСТУПЛЕНИЕ ВЕКА !!!"},
        {{4, 75, 347, 15}, face("DejaVu Sans Condensed", 12, true), ink, Qt::AlignCenter,
         "ПОХИЩЕН СЫН ПРЕЗИДЕНТА СТРАНЫ ЧЕРВЕЙ !!!"},
        {{8, 173, 104, 16}, small, ink, caption, "СЫН ПРЕЗИДЕНТА. ФОТО ИЗ СЕМЕЙНОГО АЛЬБОМА"},
        {{7, 191, 106, 116}, column, ink, body,
         "ВЧЕРА НОЧЬЮ ДВА НЕОПОЗНАННЫХ ЧЕРВЯ ПРОБРАЛИСЬ В ПОКОИ СЫНА ПРЕЗИДЕНТА. ЗЛОУМЫШЛЕННИКИ СВЯЗАЛИ ЮНОШУ, "
         "ЗАТКНУЛИ ЕМУ РОТ КЛЯПОМ И СКРЫЛИСЬ ВМЕСТЕ С НИМ ЧЕРЕЗ ОКНО. ОХРАНА ДВОРЦА НИЧЕГО НЕ ЗАМЕТИЛА."},
        {{124, 98, 106, 112}, column, ink, body,
         "ПОХИТИТЕЛИ СООБЩИЛИ, ЧТО ДЕРЖАТ СЫНА ПРЕЗИДЕНТА НА КАКОМ-ТО ОСТРОВЕ, И ТРЕБУЮТ ВЫКУП - ОДИН МИЛЛИОН "
         "ЧЕРВЕДОЛЛАРОВ. ПРЕЗИДЕНТ ПЛАТИТЬ ОТКАЗАЛСЯ: «ПОЙМАЙТЕ ИХ И ВЕРНИТЕ МНЕ СЫНА!»"},
        {{125, 292, 104, 16}, small, ink, caption, "ТО САМОЕ ОКНО"},
        {{241, 98, 107, 112}, column, ink, body,
         "ЗАСЕЧЬ РАДИОПЕРЕДАТЧИКИ БАНДИТОВ ПОКА НЕ УДАЛОСЬ. НО ОНИ САМИ ПОХВАСТАЛИСЬ: ИХ УБЕЖИЩЕ ОТМЕЧЕНО НА "
         "СЕКРЕТНОЙ КАРТЕ, КОТОРАЯ РАЗДЕЛЕНА НА ТРИ ЧАСТИ И СПРЯТАНА НЕИЗВЕСТНО ГДЕ."},
        {{242, 292, 104, 16}, small, ink, caption, "КАРТА ИЗ ТРЁХ ЧАСТЕЙ"},
    };
    // clang-format on
    QPainter p(&page);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (const PageText &t : texts) {
        p.setFont(t.font);
        p.setPen(t.color);
        p.drawText(t.box, t.flags, QString::fromUtf8(t.text));
        if (words) *words << QString::fromUtf8(t.text);
    }
    p.end();
    return page;
}

TForm1::TForm1(Game &g)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint), game(g)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Сенсация !"));
    setFixedSize(357, 350);

    Panel1 = new QFrame(this);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setGeometry(0, 0, 357, 310);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(1, 1, 355, 311);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Image1->setPixmap(QPixmap::fromImage(frontPage(*game.Animation, &m_pageWords)));
    m_page = m_pageWords.join(u'\n');

    Panel2 = new QFrame(this);
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setGeometry(0, 315, 357, 35);
    auto button = [this](const char *name, const char *text, int left, void (TForm1::*click)()) {
        auto *b = new QPushButton(QString::fromUtf8(text), Panel2);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 5, 75, 25);
        b->setFocusPolicy(Qt::NoFocus); // not in the tab order
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    Button2 = button("Button2", "<< выход", 91, &TForm1::Button2Click);
    Button1 = button("Button1", "далее >>", 187, &TForm1::Button1Click);
    // The page heard again, from the free end of the button row.
    lim::addReadAgainButton(game.platform, *Panel2, {326, 6}, [this] { return m_page; });
    Button3 = new QPushButton(this);
    new lim::ButtonKeys(*this); // by keyboard too
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->hide();
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

    // Without its tune the page is still read; nothing else depends on it.
    MediaPlayer1 = game.platform.media->createPlayer();
    if (!MediaPlayer1->open(QStringLiteral("music\\News.mid"))) MediaPlayer1.reset();

    MinTimer = game.platform.timers->create(50);
    MinTimer->onTick = [this] { MinTimerTimer(); };
    MinTimer->start();
}

TForm1::~TForm1() = default;

void TForm1::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    // After the paint: the start from a saved game hides this window, which a
    // paint must not do to itself.
    QMetaObject::invokeMethod(
        this, [this] { FormPaint(); }, Qt::QueuedConnection);
}

void TForm1::FormPaint()
{
    if (!isVisible()) return;
    if (!game.platform.process->firstArgument().isEmpty()) {
        Button3Click();
        return;
    }
    // Once the tune has reached its end the player stays there: heard once a run.
    if (MediaPlayer1) MediaPlayer1->play();
    // Read once, as the page first shows.
    if (!m_pageWords.isEmpty()) lim::readAloud(game.platform, std::exchange(m_pageWords, {}).join(u'\n'));
}

void TForm1::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (m_placed) return;
    m_placed = true;
    lim::centreOnScreen(*this);
}

void TForm1::Button1Click()
{
    game.platform.messages->info(QStringLiteral(
        "Ты хватаешь со следовательского стола свежий номер \"Черведомостей\" и быстро бежишь в кабинет начальника милиции червей"));
    if (game.Form2) game.runModal(*game.Form2);
}

void TForm1::Button2Click()
{
    close();
}

void TForm1::closeEvent(QCloseEvent *e)
{
    // The newspaper never closes by itself; the player is asked instead.
    e->ignore();
    game.areyousure->ask();
}

void TForm1::Button3Click()
{
    // The program's own folder has been the working directory since its start.
    // The lake first: it lets the newspaper's tune go before the music starts,
    // so the two never hold a synthesiser each at the same time.
    openLake();
    game.soundpanel->startMusic();
    if (!game.savegame->loadCommandLine(game.platform.process->firstArgument())) return;
    // A restart at a new scale carries what the player held.
    game.scene(game.state.CurrentScreen)->holdAgain(lim::handFromArguments(game.platform.process->laterArguments()));
}

void TForm1::openLake()
{
    hide();
    game.LakeForm->show(); // its show handler releases the page
    game.LakeForm->raise();
    game.LakeForm->activateWindow();
}

void TForm1::releaseContents()
{
    if (!game.state.newspaperPending) return;
    game.state.newspaperPending = false;
    MediaPlayer1.reset();
    // Later, not now: "За дело !" gets here from inside a click of this window.
    for (QWidget *w : {static_cast<QWidget *>(Image1), static_cast<QWidget *>(Button1), static_cast<QWidget *>(Button2),
                       static_cast<QWidget *>(Panel1), static_cast<QWidget *>(Panel2)})
        if (w) w->deleteLater();
}

void TForm1::MinTimerTimer()
{
    for (TSceneWindow *s : game.scenes) {
        if (!s || !s->isMinimized()) continue;
        MinTimer->stop();
        m_minimized = true;
        game.platform.process->minimize();
        game.LakeForm->ApplicationEvents1Minimize();
        return;
    }
}

void TForm1::sceneRestored()
{
    if (!m_minimized) return;
    m_minimized = false;
    AppStartTimer();
}

void TForm1::AppStartTimer()
{
    MinTimer->start();
    if (game.state.MusicOn) game.soundpanel->bluesplayer->play(); // on from where it stopped
    game.restoreWindows();
}

} // namespace ep1
