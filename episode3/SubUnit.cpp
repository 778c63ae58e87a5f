/*
 * Runs the river chase: timers move pictures on one canvas until a boat sinks, then the award
 * window takes over. Timer1 scrolls banks and mines and tests collisions, MentTimer and
 * BanditTimer animate the boats, upDownTimer sweeps the bandits and lays mines, BulletTimer flies
 * the single bullet, and tmmove with dirTimer steers after the mouse. They meet in shared flags:
 * BoatHit locks steering and fire, while BoatSunk and BanditsSunk choose the ending. Many
 * positions are tested for equality, so steps and start points must stay on matching grids.
 * moment() and goOn() carry the state into a new run.
 */
#include "SubUnit.h"

#include "AnimUnit.h"
#include "AwUnit.h"
#include "Game.h"
#include "MainUnit.h"
#include "SndUnit.h"

#include "scene/Art.h"
#include "hooks/BenchProbe.h"
#include "windows/GameStatusBar.h"
#include "windows/Keys.h"
#include "scene/Fonts.h"
#include "scene/SceneCanvas.h"
#include "speech/ReadAloud.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <cstdlib>

namespace ep3 {

namespace {

// Outer-row tile for a table value: 1, 5, 6, 7, 8 grass; 2 bush; 3 tree; 4 spot.
QString outerTile(int v)
{
    switch (v) {
    case 2: return QStringLiteral("Bush");
    case 3: return QStringLiteral("Tree");
    case 4: return QStringLiteral("Spot");
    default: return QStringLiteral("Grass");
    }
}

void drawTile(QPainter &p, int x, int y, const QImage &tile)
{
    // Tiles are 27 x 27 already: drawn at their place, never scaled.
    if (lim::logicalSize(tile) == QSize(27, 27)) p.drawImage(QPoint(x, y), tile);
    else p.drawImage(QRect(x, y, 27, 27), tile);
}

const char *const kIntroStory[] = {
    "Следуя против течения реки, ты сел на хвост катеру бандитов,",
    "однако всё оказалось не так просто, как хотелось бы:",
    "заметив тебя, они стали обороняться - минировать за собой реку,",
    "однако, мины, которые они где-то спёрли - некондиционные -",
    "не взрываются, хотя и могут серёзно повредить обшивку твоей лодки,",
    "да и сам ты не шибко вооружён - милицейский пистолет - не очень",
    "эффективное средство борьбы с боевым катером. А стрелять придётся...",
};

const char *const kIntroControls[] = {
    "МЫШЬ - КУРСОР ВЫШЕ - ВВЕРХ, КУРСОР НИЖЕ - ВНИЗ. ЛЕВАЯ И",
    "ПРАВАЯ КНОПКИ - ОГОНЬ, КЛАВИАТУРНОГО УПРАВЛЕНИЯ НЕТ!",
    "ВКЛЮЧЕНИЕ/ОТКЛЮЧЕНИЕ ЗВУКА - S; МУЗЫКИ - M; ПАУЗА - PAUSE",
};

// The S and M keys, also where a Russian keyboard has them (Ы and Ь).
bool isKey(const QKeyEvent &e, Qt::Key latin, char16_t cyrillicUpper)
{
    // The small Cyrillic letter lies 0x20 above the capital: Ы is 0x042B and ы is 0x044B.
    const int k = e.key();
    return k == latin || k == cyrillicUpper || k == cyrillicUpper + 0x20;
}

} // namespace

TGauge::TGauge(QColor fore, QColor back, int progress, QWidget *parent)
    : QWidget(parent), m_fore(fore), m_back(back), m_progress(progress)
{
}

// Stores the value as given; only paintEvent() limits it to the range from 0 to MaxValue.
void TGauge::setProgress(int value)
{
    if (value == m_progress) return;
    m_progress = value;
    update();
}

void TGauge::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), QColor(0x2B, 0x2B, 0x2B));
    p.fillRect(inner, m_back);
    // Multiplies before dividing, because progress / MaxValue in integers would be 0 for
    // everything short of a full gauge.
    const int w = inner.width() * std::clamp(m_progress, 0, MaxValue) / MaxValue;
    p.fillRect(QRect(inner.left(), inner.top(), w, inner.height()), m_fore);
}

TWorkForm::TWorkForm(Game &game, QWidget *parent) : QWidget(parent), m_game(game)
{
    setObjectName(QStringLiteral("WorkForm"));
    setWindowTitle(QStringLiteral("Погоня"));
    setGeometry(0, 0, 510, 360);
    setAutoFillBackground(true);
    // The plain window colours, not the dark backdrop of the frame.
    QPalette plain = QApplication::palette();
    // A widget takes from its parent every colour its palette does not mark as set. Marking all of
    // them keeps out the dark Window colour of mdiArea.
    plain.setResolveMask(~QPalette::ResolveMask(0));
    setPalette(plain);
    setFocusPolicy(Qt::StrongFocus);
    const TAnimation &anim = *m_game.Animation;

    canvas = new lim::SceneCanvas(this);
    canvas->setObjectName(QStringLiteral("canvas"));
    canvas->setGeometry(0, 0, 510, 360);
    canvas->installEventFilter(this);

    // The banks are redrawn tile by tile in their own pictures. An opaque bank
    // stays without alpha, so the canvas copies it rather than blends it.
    const QImage bank = lim::renderSvg(QStringLiteral(":/ep3/scenes/Bank.svg"), QSize(510, 81));
    ShoreUp = &canvas->add(QStringLiteral("ShoreUp"), QRect(0, 0, 510, 81));
    ShoreUp->setPicture(bank.copy());
    Sea = &canvas->add(QStringLiteral("Sea"), QRect(0, RiverTop, 510, 189));
    Sea->setPicture(lim::renderSvg(QStringLiteral(":/ep3/scenes/Sea.svg"), QSize(510, 189)));
    ShoreDown = &canvas->add(QStringLiteral("ShoreDown"), QRect(0, RiverBottom, 510, 81));
    // The lower bank is the upper one upside down: where a new column leaves
    // its water edge undrawn, that edge is sand, not grass.
    ShoreDown->setPicture(bank.mirrored(false, true));
    // The arrays hold addresses of the holder's pictures and are indexed directly by table value,
    // so slot 0 stays unused. The holder must outlive this window, which is why Game destroys the
    // frame first.
    for (int v = 1; v <= 8; ++v) m_outerTiles[v] = &anim.picture(outerTile(v));
    for (int v = 1; v <= 4; ++v) {
        m_seaUp[v] = &anim.picture(QStringLiteral("SeaUp%1").arg(v));
        m_shoreUpTiles[v] = &anim.picture(QStringLiteral("ShoreUp%1").arg(v));
        m_seaDown[v] = &anim.picture(QStringLiteral("SeaDown%1").arg(v));
        m_shoreDownTiles[v] = &anim.picture(QStringLiteral("ShoreDown%1").arg(v));
    }

    // Sprites let the mouse through to the river beneath them.
    auto sprite = [this](const QString &name, QRect r, const QImage &picture) {
        lim::ImageComponent &c = canvas->add(name, r);
        c.setPicture(picture);
        c.setTransparent(true);
        c.setEnabled(false);
        return &c;
    };
    const QImage mine = lim::renderSvg(QStringLiteral(":/ep3/sprites/Mine.svg"), QSize(27, 27));
    for (int k = 1; k <= 7; ++k) {
        // One mine for each lane: seven lanes of 27 pixels fill the river's 189. A mine keeps its
        // lane for good and only moves along x.
        lim::ImageComponent *m = sprite(QStringLiteral("Mine%1").arg(k), QRect(MineStartX, RiverTop + 27 * (k - 1), 27, 27), mine);
        m->hide();
        MineList << m;
    }
    bullet = sprite(QStringLiteral("bullet"), QRect(0, 0, 27, 27), lim::renderSvg(QStringLiteral(":/ep3/sprites/bullet.svg"), QSize(27, 27)));
    bullet->hide();
    Bandits = sprite(QStringLiteral("Bandits"), QRect(BanditX, RiverTop, 27, 27), anim.picture(QStringLiteral("xboat1")));
    WormBoat = sprite(QStringLiteral("WormBoat"), QRect(PlayerX, 243, 27, 27), anim.picture(QStringLiteral("WormBoata")));

    for (lim::ImageComponent *c : {ShoreUp, Sea, ShoreDown})
        c->onMouseDown = [this](Qt::MouseButton b, QPoint) { riverMouseDown(b); };
    // The point counts from the river's corner, while SeaMouseMove() compares it with the boat's
    // position on the canvas, so the river's offset is added.
    Sea->onMouseMove = [this](QPoint p) { SeaMouseMove(p + Sea->rect().topLeft()); };
    ShoreUp->onMouseMove = [this](QPoint) { canvas->unsetCursor(); };
    ShoreDown->onMouseMove = [this](QPoint) { canvas->unsetCursor(); };

    // The two gauges run in opposite directions: this one counts damage up from 0 and sinks the
    // boat when full, BandGauge counts strength down from MaxValue and sinks the bandits at 0.
    MentGauge = new TGauge(QColor(0xFF, 0x00, 0x00), QColor(0x00, 0xFF, 0x00), 0, this);
    MentGauge->setObjectName(QStringLiteral("MentGauge"));
    MentGauge->setGeometry(0, 351, 250, 9);
    BandGauge = new TGauge(QColor(0x00, 0x00, 0x00), QColor(0xFF, 0x00, 0x00), TGauge::MaxValue, this);
    BandGauge->setObjectName(QStringLiteral("BandGauge"));
    BandGauge->setGeometry(260, 351, 250, 9);

    Label1 = new QLabel(QStringLiteral("Твоя лодка"), this);
    Label1->setFont(lim::narrowFont(8));
    Label1->setStyleSheet(QStringLiteral("color: black;"));
    Label1->move(100, 350);
    Label1->adjustSize();
    Label2 = new QLabel(QStringLiteral("Лодка бандитов"), this);
    Label2->setFont(lim::narrowFont(8));
    Label2->setStyleSheet(QStringLiteral("color: white;"));
    Label2->move(350, 349);
    Label2->adjustSize();

    lbPause = new QLabel(QStringLiteral("ПАУЗА В ИГРЕ"), this);
    lbPause->setObjectName(QStringLiteral("lbPause"));
    lbPause->setFont(lim::narrowFont(14, true));
    lbPause->setStyleSheet(QStringLiteral("color: #FFD84A;"));
    lbPause->move(216, 137);
    lbPause->adjustSize();
    lbPause->hide();
    btPause = new QPushButton(QStringLiteral("ПРОДОЛЖИТЬ"), this);
    btPause->setObjectName(QStringLiteral("btPause"));
    btPause->setGeometry(205, 167, 100, 25);
    btPause->setDefault(true);
    btPause->setAutoDefault(true);
    btPause->hide();
    connect(btPause, &QPushButton::clicked, this, &TWorkForm::btPauseClick);

    sndstate = makeSndState(this);

    CheatButton = new QPushButton(QStringLiteral("CHEAT"), this);
    CheatButton->setObjectName(QStringLiteral("CheatButton"));
    CheatButton->setGeometry(32, 8, 441, 57);
    CheatButton->hide();
    connect(CheatButton, &QPushButton::clicked, this, &TWorkForm::CheatButtonClick);

    // The intro panel.
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(39, 35, 433, 289);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setAutoFillBackground(true);
    auto *story = new QGroupBox(QStringLiteral("Догнал !"), Panel1);
    story->setGeometry(8, 6, 417, 150);
    story->setFont(lim::narrowFont(11, true));
    for (int i = 0; i < 7; ++i) {
        auto *line = new QLabel(QString::fromUtf8(kIntroStory[i]), story);
        line->setFont(lim::narrowFont(11));
        line->setGeometry(8, 20 + 18 * i, 404, 16);
    }
    auto *controls = new QGroupBox(QStringLiteral("УПРАВЛЕНИЕ"), Panel1);
    controls->setGeometry(8, 162, 417, 76);
    controls->setFont(lim::narrowFont(11, true));
    for (int i = 0; i < 3; ++i) {
        auto *line = new QLabel(QString::fromUtf8(kIntroControls[i]), controls);
        line->setFont(lim::narrowFont(11));
        line->setGeometry(8, 20 + 17 * i, 404, 16);
    }
    Button1 = new QPushButton(QStringLiteral("Убью гадов !"), Panel1);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(154, 248, 125, 30);
    Button1->setFont(lim::narrowFont(12, true));
    Button1->setDefault(true);
    Button1->setAutoDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TWorkForm::Button1Click);

    // Timers, all stopped.
    lim::Timers &timers = *m_game.platform.timers;
    Timer1 = timers.create(130);
    Timer1->onTick = [this] { Timer1Timer(); };
    MentTimer = timers.create(150);
    MentTimer->onTick = [this] { MentTimerTimer(); };
    BanditTimer = timers.create(98);
    BanditTimer->onTick = [this] { BanditTimerTimer(); };
    upDownTimer = timers.create(100);
    upDownTimer->onTick = [this] { upDownTimerTimer(); };
    BulletTimer = timers.create(30);
    BulletTimer->onTick = [this] { BulletTimerTimer(); };
    SndTimer = timers.create(1500);
    // Stops itself after one tick, which makes the repeating timer a single 1.5 second delay.
    SndTimer->onTick = [this] {
        sndstate->hide();
        SndTimer->stop();
    };
    // Moves nothing itself: while it runs, steering rests, and the other methods only ask whether
    // it is active.
    dirTimer = timers.create(76);
    dirTimer->onTick = [this] { dirTimer->stop(); };
    tmmove = timers.create(55);
    tmmove->onTick = [this] { tmmoveTimer(); };

    // Creation: the scenery, one scroll step to draw the banks, the cursors.
    MineIndex = 1;
    FillScenery();
    // Runs one scroll tick by hand. It has to come after the sprites are made, since timeClick()
    // walks the mines; they are still hidden and so stay at their start.
    Timer1Timer();
    m_game.cursors.add(PointerUp, QStringLiteral(":/ep3/cursors/UP.svg"), QPoint(15, 2));
    m_game.cursors.add(PointerDown, QStringLiteral(":/ep3/cursors/DOWN.svg"), QPoint(15, 29));
    m_game.cursors.add(PointerDir, QStringLiteral(":/ep3/cursors/DIR.svg"), QPoint(15, 15));

    Button1->setFocus();
    // The intro starts the chase music.
    if (m_game.state.MusicOn) m_game.MainForm->Chaseplayer->play();
}

TWorkForm::~TWorkForm() = default;

// isHidden() asks about the panel itself. isVisible() would also turn false whenever the whole
// chase window is hidden behind the award.
bool TWorkForm::introShown() const { return !Panel1->isHidden(); }
bool TWorkForm::pauseShown() const { return !btPause->isHidden(); }

// Collects everything goOn() needs to rebuild the chase. Only the boats change pictures, so only
// theirs are stored by name; bullet and mines get an empty name.
ChaseMoment TWorkForm::moment() const
{
    const TAnimation &anim = *m_game.Animation;
    auto sprite = [&anim](const lim::ImageComponent &c, bool named) {
        return ChaseMoment::Sprite{c.left(), c.top(), c.isVisible(), named ? anim.nameOf(c.picture()) : QString()};
    };
    ChaseMoment m;
    m.boat = sprite(*WormBoat, true);
    m.bandits = sprite(*Bandits, true);
    m.bullet = sprite(*bullet, false);
    for (int k = 0; k < 7; ++k) m.mines[k] = sprite(*MineList.at(k), false);
    m.MentPhase = MentPhase;
    m.BanditPhase = BanditPhase;
    m.MentToggle = MentToggle;
    m.BanditToggle = BanditToggle;
    m.KnockFrame = KnockFrame;
    m.MineIndex = MineIndex;
    m.MineStep = MineStep;
    m.BanditSpeed = BanditSpeed;
    m.damage = MentGauge->progress();
    m.strength = BandGauge->progress();
    m.BoatHit = BoatHit;
    m.BanditsSunk = BanditsSunk;
    m.BoatSunk = BoatSunk;
    m.scrollInterval = Timer1->interval();
    // During a pause all five timers are stopped, so the list saved when the pause began is the
    // true one.
    if (m_game.state.Paused) m.running = SavedTimers;
    else m.running = {Timer1->isActive(), MentTimer->isActive(), BanditTimer->isActive(), upDownTimer->isActive(), BulletTimer->isActive()};
    m.cheatLeft = CheatButton->isEnabled();
    m.cheatShown = !CheatButton->isHidden();
    m.SoundOn = m_game.state.SoundOn;
    m.MusicOn = m_game.state.MusicOn;
    m.Scenery = Scenery;
    return m;
}

// Puts a moment taken by moment() back into a newly built window and leaves the chase paused, so
// the player continues with the pause button.
void TWorkForm::goOn(const ChaseMoment &m)
{
    const TAnimation &anim = *m_game.Animation;
    auto place = [&anim](lim::ImageComponent &c, const ChaseMoment::Sprite &s) {
        c.moveTo(s.x, s.y);
        c.setVisible(s.shown);
        // An empty name leaves the picture the constructor set, as for the bullet and the mines.
        if (!s.picture.isEmpty()) c.setPicture(anim.picture(s.picture));
    };
    place(*WormBoat, m.boat);
    place(*Bandits, m.bandits);
    place(*bullet, m.bullet);
    for (int k = 0; k < 7; ++k) place(*MineList[k], m.mines[k]);
    MentPhase = m.MentPhase;
    BanditPhase = m.BanditPhase;
    MentToggle = m.MentToggle;
    BanditToggle = m.BanditToggle;
    KnockFrame = m.KnockFrame;
    MineIndex = m.MineIndex;
    MineStep = m.MineStep;
    BanditSpeed = m.BanditSpeed;
    MentGauge->setProgress(m.damage);
    BandGauge->setProgress(m.strength);
    BoatHit = m.BoatHit;
    BanditsSunk = m.BanditsSunk;
    BoatSunk = m.BoatSunk;
    Timer1->setInterval(m.scrollInterval);
    CheatButton->setEnabled(m.cheatLeft);
    CheatButton->setVisible(m.cheatShown);
    Scenery = m.Scenery;
    // Needed at once: the banks would otherwise show the constructor's random scenery until the
    // first scroll tick after the pause.
    drawBanks();

    m_game.state.SoundOn = m.SoundOn;
    m_game.state.MusicOn = m.MusicOn;
    m_game.soundpanel->sounds->setChecked(m.SoundOn);
    m_game.soundpanel->musics->setChecked(m.MusicOn);
    // The constructor may already have started the chase music, because the new run began with the
    // default settings.
    if (!m.MusicOn) m_game.MainForm->Chaseplayer->stop();

    // Past the intro, and paused with the timers that were running.
    Panel1->hide();
    m_game.MainForm->setTopMenusEnabled(true);
    m_game.MainForm->N11Click();
    // Must follow N11Click(), which has just overwritten the list with this new run's stopped
    // timers.
    SavedTimers = m.running;
}

// Fills the table with values from 1 to 4, for which each bank row has a tile, so the first
// picture has no gaps. Rows 1 and 2 share a value, as do rows 3 and 4.
void TWorkForm::FillScenery()
{
    lim::Random &rnd = *m_game.platform.random;
    for (int c = 0; c < Columns; ++c) {
        Scenery[0][c] = std::uint8_t(rnd.below(4) + 1);
        Scenery[1][c] = Scenery[2][c] = std::uint8_t(rnd.below(4) + 1);
        Scenery[3][c] = Scenery[4][c] = std::uint8_t(rnd.below(4) + 1);
        Scenery[5][c] = std::uint8_t(rnd.below(4) + 1);
    }
}

// Changes only the table; the banks keep their old picture until the next drawBanks().
void TWorkForm::FormActivate()
{
    FillScenery();
}

void TWorkForm::Button1Click()
{
    // A pause taken during the intro ends here: "Убью гадов !" means go.
    if (m_game.state.Paused) {
        lbPause->hide();
        btPause->hide();
        m_game.state.Paused = 0;
    }
    Panel1->hide();
    lim::reportEvent("chase started");
    m_game.MainForm->setTopMenusEnabled(true);
    // Starts the timers directly instead of restoring SavedTimers, since a pause taken during the
    // intro has saved only stopped ones. BulletTimer waits for a shot.
    MentTimer->setEnabled(true);
    Timer1->setEnabled(true);
    BanditTimer->setEnabled(true);
    upDownTimer->setEnabled(true);
    setFocus();
    lim::readTask(m_game.platform, m_game.MainForm->StatusBar1->panels()[2].text);
}

// Restores only the timers that ran before the pause. If the boat was being knocked back, for
// instance, upDownTimer was stopped and has to stay so until MentTimer restarts it.
void TWorkForm::btPauseClick()
{
    lbPause->hide();
    btPause->hide();
    Timer1->setEnabled(SavedTimers[0]);
    MentTimer->setEnabled(SavedTimers[1]);
    BanditTimer->setEnabled(SavedTimers[2]);
    upDownTimer->setEnabled(SavedTimers[3]);
    BulletTimer->setEnabled(SavedTimers[4]);
    m_game.state.Paused = 0;
    setFocus();
}

// Shifts each row of the table one column to the left and adds a random column on the right;
// timeClick() then draws it and moves the mines by the same 27 pixels.
void TWorkForm::Timer1Timer()
{
    if (BoatSunk) return;
    lim::Random &rnd = *m_game.platform.random;
    for (auto &row : Scenery) {
        std::copy(row.begin() + 1, row.end(), row.begin());
        // New columns range from 1 to 8, wider than FillScenery(). In the outer rows 5 to 8 mean
        // more grass; in the inner rows they have no tile, so drawBanks() skips them.
        row[Columns - 1] = std::uint8_t(rnd.below(8) + 1);
    }
    timeClick();
}

void TWorkForm::timeClick()
{
    drawBanks();
    for (lim::ImageComponent *mine : MineList) {
        // Checked before the move: a mine at 0 still goes to -27, partly outside, and only the
        // next tick hides it and returns it to the start, ready to be laid again.
        if (mine->left() < -4) {
            mine->hide();
            mine->moveTo(MineStartX, mine->top());
        }
        if (mine->isVisible()) mine->moveTo(mine->left() - 27, mine->top());
        // The x test is exact, so MineStartX and PlayerX must lie a whole number of 27-pixel steps
        // apart. In height 13 is just under half a lane: a boat 9 pixels below a lane touches that
        // lane's mine but not the next one's, 18 pixels away.
        if (mine->isVisible() && mine->left() == WormBoat->left() && std::abs(mine->top() - WormBoat->top()) <= 13)
            mineHit(*mine);
    }

    if (BanditsSunk) {
        Bandits->moveTo(Bandits->left() - 27, Bandits->top());
        // The scroll slows down as the wreck drifts in: 130 ms, then 135, 140 and so on.
        Timer1->setInterval(Timer1->interval() + 5);
        // Ends the chase once the wreck touches the player's bow. With the boat at x 54 that is
        // when the wreck's left edge is at 81 or less.
        if (WormBoat->left() + 27 >= Bandits->left()) winEnding();
    }
}

// Paints the current table into the two bank pictures; it changes no state, so goOn() can call it
// too. In the upper bank the water edge lies at y 54, in the lower one at y 0.
void TWorkForm::drawBanks()
{
    // The tiles come straight from the holder (looked up once) and go straight
    // into the banks' own pictures: nothing is copied or converted per step.
    auto outer = [this](int v) -> const QImage & { return *m_outerTiles[v >= 1 && v <= 8 ? v : 1]; };
    ShoreUp->paintPicture([&](QPainter &up) {
        for (int c = 0; c < Columns; ++c) {
            const int x = 27 * c;
            drawTile(up, x, 0, outer(Scenery[0][c]));
            // A value from 5 to 8 paints nothing here, so this place keeps what an earlier step
            // painted.
            if (const int v = Scenery[2][c]; v >= 1 && v <= 4) {
                drawTile(up, x, 54, *m_seaUp[v]);
                drawTile(up, x, 27, *m_shoreUpTiles[v]);
            }
        }
    });
    ShoreDown->paintPicture([&](QPainter &down) {
        for (int c = 0; c < Columns; ++c) {
            const int x = 27 * c;
            drawTile(down, x, 54, outer(Scenery[5][c]));
            if (const int v = Scenery[3][c]; v >= 1 && v <= 4) {
                drawTile(down, x, 0, *m_seaDown[v]);
                drawTile(down, x, 27, *m_shoreDownTiles[v]);
            }
        }
    });
}

// Adds 15 damage and starts the knock-back, which MentTimer then carries out. BoatHit stays set
// until the boat is back in place, blocking fire and steering meanwhile.
void TWorkForm::mineHit(lim::ImageComponent &mine)
{
    const TAnimation &anim = *m_game.Animation;
    BoatHit = 1;
    if (m_game.state.SoundOn && MentGauge->progress() < 75) TAnimation::play(*anim.collision);
    MentGauge->setProgress(MentGauge->progress() + 15);
    // Tested for equality, so MaxValue must be a multiple of 15 and damage must change only in
    // such steps.
    if (MentGauge->progress() == TGauge::MaxValue) {
        BoatSunk = 1;
        // BanditTimer is left running on purpose: its BoatSunk branch carries the bandits away.
        // With MentTimer stopped, the wreck stays where it was hit, even though MentPhase is set
        // to 1 below.
        upDownTimer->stop();
        Timer1->stop();
        MentTimer->stop();
        BulletTimer->stop();
        bullet->hide();
        if (m_game.state.SoundOn) TAnimation::play(*anim.explo);
        WormBoat->setPicture(anim.picture(QStringLiteral("AMent")));
    }
    mine.hide();
    // Back to the start at once, so the same mine can be laid again and cannot hit twice.
    mine.moveTo(MineStartX, mine.top());
    upDownTimer->stop();
    MentPhase = 1;
}

// Phase 0 swaps two sailing pictures, phase 1 throws the boat back 18 pixels a tick, phase 2
// brings it home 9 a tick. The tests are separate ifs, so the tick that reaches -54 already glides
// to -45. From 54 the boat needs 6 ticks out and 11 more back, about 2.5 seconds at 150 ms.
void TWorkForm::MentTimerTimer()
{
    const TAnimation &anim = *m_game.Animation;
    if (MentPhase == 0) {
        WormBoat->setPicture(anim.picture(MentToggle == 0 ? QStringLiteral("WormBoatB") : QStringLiteral("WormBoata")));
        MentToggle ^= 1;
    }
    if (MentPhase == 1) {
        WormBoat->setPicture(anim.picture(anim.playerFrames.at(KnockFrame - 1)));
        // Frame 1 is shown only at the start: the count runs 1, 2, 3, 4, 2, 3, 4.
        if (KnockFrame == 4) KnockFrame = 1;
        ++KnockFrame;
        WormBoat->moveTo(WormBoat->left() - 18, WormBoat->top());
        // A hit while gliding back starts the knock-back off the 18-pixel
        // grid, so "out far enough" is -54 or beyond, and the glide starts at -54.
        if (WormBoat->left() <= -54) {
            WormBoat->moveTo(-54, WormBoat->top());
            WormBoat->setPicture(anim.picture(QStringLiteral("yboat1")));
            MentPhase = 2;
        }
    }
    if (MentPhase == 2) {
        WormBoat->moveTo(WormBoat->left() + 9, WormBoat->top());
        if (WormBoat->left() == PlayerX) {
            KnockFrame = 1;
            MentPhase = 0;
            // The bandits' sweep and mine laying stood still since the hit and start again here,
            // together with the player's controls.
            upDownTimer->setEnabled(true);
            BoatHit = 0;
        }
    }
}

// Runs the same three phases for the bandits, turning round at x 342. KnockFrame is shared with
// the player's boat. Once the player has sunk, an extra 9 pixels a tick take the bandits out of
// the picture on the right.
void TWorkForm::BanditTimerTimer()
{
    const TAnimation &anim = *m_game.Animation;
    if (BanditPhase == 0) {
        Bandits->setPicture(anim.picture(BanditToggle == 0 ? QStringLiteral("xboat2") : QStringLiteral("xboat1")));
        BanditToggle ^= 1;
    }
    if (BanditPhase == 1) {
        Bandits->setPicture(anim.picture(anim.banditFrames.at(KnockFrame - 1)));
        if (KnockFrame == 4) KnockFrame = 1;
        ++KnockFrame;
        Bandits->moveTo(Bandits->left() - 18, Bandits->top());
        // An exact test: BanditX must lie a multiple of 18 to the right of 342, or the boat would
        // never turn round. The same tick then moves it on to 351.
        if (Bandits->left() == 342) {
            Bandits->setPicture(anim.picture(QStringLiteral("xboat1")));
            BanditPhase = 2;
        }
    }
    if (BanditPhase == 2) {
        Bandits->moveTo(Bandits->left() + 9, Bandits->top());
        if (Bandits->left() == BanditX) {
            KnockFrame = 1;
            BanditPhase = 0;
            // While the player's boat is still knocked back no mines are laid;
            // its own return to x 54 starts the laying again.
            if (!BoatHit) upDownTimer->setEnabled(true);
        }
    }
    if (BoatSunk) {
        Bandits->moveTo(Bandits->left() + 9, Bandits->top());
        if (Bandits->left() > 512) {
            Bandits->hide();
            // Stopped before the message, since a tick behind the open box would come back here
            // and open another one.
            BanditTimer->stop();
            hideMines();
            m_game.platform.messages->info(QStringLiteral(
                "Ты упустил бандитов! Более того, ты не сберёг заслуженный таким трудом подарок - моторную лодку. "
                "Но зато ты сам жив, а ещё ты всё-таки спас сына президента. Так что плывите к берегу, "
                "пока ваши спасательные круги не утонули"));
            // The wreck answers the mouse only once the message is closed:
            // steering keeps running behind the box and would otherwise bring
            // up the shore ending, award music and all, behind it.
            BoatHit = 0;
        }
    }
}

// Sweeps the bandits up and down and lays a mine whenever their boat lies exactly in a lane.
void TWorkForm::upDownTimerTimer()
{
    if (BoatSunk) return;
    if ((Bandits->top() - RiverTop) % 27 == 0) {
        lim::ImageComponent *mine = MineList.at(MineIndex - 1);
        // A mine still on its way is left alone, so a lane holds at most one at a time.
        if (!mine->isVisible()) mine->show();
        MineIndex += MineStep;
        // The index turns round together with the boat: 6, 7, 6 at one end and 2, 1, 2 at the
        // other, so each end lane is laid once per sweep.
        if (MineIndex == 7 || MineIndex == 1) MineStep = -MineStep;
    }
    Bandits->moveTo(Bandits->left(), Bandits->top() + BanditSpeed);
    if (Bandits->top() <= RiverTop || Bandits->top() + 27 >= RiverBottom) BanditSpeed = -BanditSpeed;
}

void TWorkForm::mmFireClick()
{
    // Not during the intro (no timer runs then) and not while paused: a bullet
    // fired then would stay frozen after the pause and block every later shot.
    if (introShown() || m_game.state.Paused) return;
    // One bullet at a time: the next shot has to wait until the last one has hit or left the
    // picture.
    if (BoatHit || BoatSunk || BanditsSunk || bullet->isVisible()) return;
    if (m_game.state.SoundOn) TAnimation::play(*m_game.Animation->Shooter);
    // The height is fixed here; steering after the shot does not bend its path.
    bullet->moveTo(WormBoat->left(), WormBoat->top());
    bullet->show();
    BulletTimer->start();
}

void TWorkForm::BulletTimerTimer()
{
    const TAnimation &anim = *m_game.Animation;
    if (BoatHit) {
        // A hit on the player cancels the shot in flight and also ends a knock-back of the bandits
        // at once, putting them back at BanditX.
        bullet->hide();
        BulletTimer->stop();
        BanditPhase = 0;
        Bandits->moveTo(BanditX, Bandits->top());
        Bandits->setPicture(anim.picture(QStringLiteral("Image1")));
        return;
    }
    bullet->moveTo(bullet->left() + 27, bullet->top());
    // The bullet advances 27 pixels a tick and must land exactly on BanditX, so that distance has
    // to be a multiple of 27. While the bandits are knocked back they are not at BanditX, and
    // bullets pass through them.
    if (bullet->left() == BanditX && std::abs(bullet->top() - Bandits->top()) <= 13 && Bandits->left() == BanditX) {
        // The last hit, from 3 to 0, skips this sound because the explosion plays instead.
        if (m_game.state.SoundOn && BandGauge->progress() > 3) TAnimation::play(*anim.coll2);
        BandGauge->setProgress(BandGauge->progress() - 3);
        bullet->hide();
        BulletTimer->stop();
        upDownTimer->stop();
        BanditPhase = 1;
        // Strength falls in steps of 3, so MaxValue must be a multiple of 3 for the gauge to stop
        // exactly at 0.
        if (BandGauge->progress() == 0) {
            BanditTimer->stop();
            upDownTimer->stop();
            Bandits->setPicture(anim.picture(QStringLiteral("BandWrms")));
            // From here timeClick() drags the wreck towards the player, so Timer1 must keep
            // running.
            BanditsSunk = 1;
            if (m_game.state.SoundOn) TAnimation::play(*anim.explo);
            // Locks steering, keys and fire for the rest of the chase; MentPhase is 0, so nothing
            // clears the flag again.
            BoatHit = 1;
            hideMines();
        }
    }
    if (bullet->left() > 512) {
        bullet->hide();
        BulletTimer->stop();
    }
}

void TWorkForm::hideMines()
{
    for (lim::ImageComponent *mine : MineList) mine->hide();
}

// Records only the target height and starts tmmove, which does the moving. The boat therefore goes
// on towards the pointer after the mouse has come to rest.
void TWorkForm::SeaMouseMove(QPoint windowPoint)
{
    if (dirTimer->isActive() || introShown()) return;
    MouseY = windowPoint.y();
    Offset = MouseY - (WormBoat->top() + 14);
    canvas->setCursor(m_game.cursors.cursor(Offset < 0 ? PointerUp : PointerDown));
    tmmove->setEnabled(true);
}

// Moves the boat one 9-pixel step towards MouseY. The 76 ms rest started afterwards outlasts the
// next 55 ms tick, so about every second tick steers.
void TWorkForm::tmmoveTimer()
{
    // Returns without stopping tmmove, so steering picks up by itself after a knock-back.
    if (dirTimer->isActive() || BoatHit) return;
    if (pauseShown()) {
        tmmove->stop();
        dirTimer->stop();
        return;
    }
    Offset = MouseY - (WormBoat->top() + 14);
    if (Offset < 0) mmUpClick();
    else mmDownClick();
    // Offset is the distance before the step. With the boat at 243 and the mouse at 200 it runs
    // -57, -48 and so on to -3; that tick still steps, then stops with the boat at 180, its middle
    // 6 pixels above the pointer.
    if (std::abs(Offset) < 10) tmmove->stop();
    dirTimer->start();
    // After sinking, steering means swimming: reaching either edge of the river brings the rescue.
    if (BoatSunk && (WormBoat->top() == RiverTop || WormBoat->top() == RiverBottom - 27)) shoreEnding();
}

void TWorkForm::mmUpClick()
{
    if (WormBoat->top() > RiverTop) WormBoat->moveTo(WormBoat->left(), WormBoat->top() - 9);
}

void TWorkForm::mmDownClick()
{
    if (WormBoat->top() + 27 < RiverBottom) WormBoat->moveTo(WormBoat->left(), WormBoat->top() + 9);
}

void TWorkForm::riverMouseDown(Qt::MouseButton button)
{
    // Goes through the frame's action, so mouse and Space share one path into mmFireClick().
    if (button == Qt::LeftButton || button == Qt::RightButton) m_game.MainForm->mmFire->trigger();
}

bool TWorkForm::eventFilter(QObject *watched, QEvent *e)
{
    // Letting go of a mouse button over the river or a bank ends the steering rest.
    if (watched == canvas && e->type() == QEvent::MouseButtonRelease) dirTimer->stop();
    return QWidget::eventFilter(watched, e);
}

// Receives keys from the frame's event filter before the focused control does. While paused or
// knocked back it ignores them, so the Pause key can start a pause but only the button ends it.
void TWorkForm::FormKeyDown(QKeyEvent &e)
{
    if (introShown()) return;
    if (lim::isShortcutPress(e) && CheatButton->isEnabled()) {
        // Pauses first, so the button appears over a still chase; the test for Paused below then
        // stops this key from doing anything else.
        m_game.MainForm->N11Click();
        CheatButton->setVisible(CheatButton->isHidden());
    }
    if (m_game.state.Paused || BoatHit) return;
    if (isKey(e, Qt::Key_S, u'Ы')) {
        // Ignored while the last message is still showing, so a held key does not flip the switch
        // back and forth.
        if (sndstate->isHidden()) m_game.soundpanel->sounds->click();
    } else if (isKey(e, Qt::Key_M, u'Ь')) {
        if (sndstate->isHidden()) m_game.soundpanel->musics->click();
    } else if (e.key() == Qt::Key_Pause) {
        m_game.MainForm->N11Click();
    } else if (e.key() == Qt::Key_Up && !e.modifiers()) {
        // Steering by keyboard, a lane a press, as the mouse steps it.
        mmUpClick();
    } else if (e.key() == Qt::Key_Down && !e.modifiers()) {
        mmDownClick();
    }
}

void TWorkForm::showSndState(const QString &text)
{
    sndstate->setText(text);
    sndstate->show();
    sndstate->raise();
    SndTimer->setEnabled(true);
}

// Works once: a disabled button makes FormKeyDown() ignore its shortcut from then on, and moment()
// carries that into a new run as cheatLeft.
void TWorkForm::CheatButtonClick()
{
    m_game.MainForm->N11Click();
    m_game.platform.messages->info(QStringLiteral("Once a cheater always a cheater !"));
    CheatButton->setEnabled(false);
    CheatButton->hide();
    MentGauge->setProgress(0);
    // Exactly one hit's worth, so the next bullet that lands sinks the bandits.
    BandGauge->setProgress(3);
}

// Ends a lost chase at the bank: the swimmers are moved from the river's edge onto the shore, to y
// 34 above or 290 below.
void TWorkForm::shoreEnding()
{
    BoatHit = 1;
    WormBoat->setTransparent(true);
    WormBoat->moveTo(WormBoat->left(), WormBoat->top() == RiverTop ? 34 : 290);
    // The slide is set before bringUp(), which activates the award window at once.
    m_game.AwardForm->setEntry(m_game.Animation->picture(QStringLiteral("Savers")), QStringLiteral("Вас подобрала береговая служба"));
    knakClick();
    m_game.MainForm->bringUp(m_game.AwardForm);
}

void TWorkForm::winEnding()
{
    // Stopped before the message opens, because another scroll tick behind it would find the boats
    // touching and call this method again.
    Timer1->stop();
    MentTimer->stop();
    WormBoat->setPicture(m_game.Animation->picture(QStringLiteral("boat")));
    m_game.platform.messages->info(QStringLiteral(
        "Жалкие и беспомощные бандиты, только что лишившиеся последнего, что у них было - катера - попали в твои "
        "безжалостные милицейские лапы. За содеянное их ждёт жестокая кара"));
    m_game.AwardForm->setEntry(m_game.Animation->picture(QStringLiteral("jail")), QStringLiteral("Эти двое получили по заслугам"));
    knakClick();
    m_game.MainForm->bringUp(m_game.AwardForm);
}

// The common last step of both endings: it silences the chase and turns the frame over to the
// award, and the caller then brings that window up.
void TWorkForm::knakClick()
{
    // The steering would tick on for ever behind the award: its tick waits
    // for BoatHit to clear, and it never clears again.
    tmmove->stop();
    dirTimer->stop();
    TMainForm &main = *m_game.MainForm;
    main.setTopMenusEnabled(false);
    main.StatusBar1->setPanelText(1, QStringLiteral("Часть IV. ВОТ И ВСЁ !"));
    main.StatusBar1->setPanelText(2, QStringLiteral("смотри слайды"));
    lim::readTask(m_game.platform, main.StatusBar1->panels()[1].text + u'\n' + main.StatusBar1->panels()[2].text);
    main.Chaseplayer->stop();
    // A disabled panel no longer pauses on a click, as TMainForm::eventFilter() checks for this.
    main.Panel1->setEnabled(false);
    if (m_game.state.MusicOn) main.WinPlayer->play();
}

} // namespace ep3
