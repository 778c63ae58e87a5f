#include "CaseUnit.h"

#include "AnimUnit.h"

#include "scene/Fonts.h"
#include "scene/IconButton.h"
#include "windows/ButtonKeys.h"
#include "windows/Keys.h"
#include "windows/StartupWork.h"
#include "scene/LampPanel.h"
#include "speech/ReadAloud.h"
#include "scene/SceneCanvas.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace ep1 {

namespace {

const char *const WrongPair = "Эти вещи вместе не работают";
const char *const TossTablets = "Ты подбрасываешь снотворное на лопате, ничего этим не достигая";
const char *const Noise = "Ударяя железным столбом по лезвию лопаты ты создаешь невообразимый шум.\n"
                          "Если бы это делал кто-то другой, ты бы точно упрятал его на 15 суток за нарушение общественного порядка.\n"
                          "НО МИЛИЦИИ МОЖНО ВСЁ! БУМ-БУМ-БАМ-БЫМ ЛЯ-ЛЯ-ЛЯ!";
const char *const MixText = "Ты высыпаешь содержимое капсул в банку с мясным месивом. И кого ты собрался этим угостить?";

// The answer to an item in the hand clicked onto a picture.
struct Answer {
    int item;
    const char *text;
};

// One row per picture, in the order of the case. Any item in the hand that has
// no answer of its own here (the item itself too) gets "Эти вещи вместе не
// работают"; the tablets on the dog food are the one combination that works.
struct Row {
    const char *picture;
    ItemCode code; // the item in the hand when this picture is taken
    int pointer;
    int x;      // its slot; all four lie at top 16
    bool owned; // in the case at the start
    const char *look;
    const char *lookWithSurprise; // after the mixing, where it differs
    QList<Answer> answers;
};

// clang-format off
const Row rows[] = {
    {"PicTablets", ItemTablets, PointerTablet, 13, true,
     "Это снотворное. При правильном применении может быть хорошим оружием в борьбе с женой, тещей и т. п.", nullptr,
     {{ItemShovel, TossTablets}, {ItemDogFood, "Попробуй лучше наоборот"}}},
    {"picShovel", ItemShovel, PointerShovel, 94, false, "Штыковая лопата совкового типа", nullptr,
     {{ItemTablets, TossTablets}, {ItemPole, Noise}}},
    {"PicDogfood", ItemDogFood, PointerDogFood, 174, false,
     "Банка с какой-то дрянью, похожей на тухлый фарш. На этикетке написано по-иностранному \"DOG FOOD\"",
     "\"DOG FOOD\" теперь с сюрпризом!", {}},
    {"picPole", ItemPole, PointerPole, 254, false,
     "Это хорошая металлическая дубинка, но тебе (к твоему большому сожалению!) разрешают пользоваться только резиновыми",
     nullptr, {{ItemShovel, Noise}}},
};
// clang-format on

// What reading aloud calls each item when the pointer rests on it.
const struct {
    const char *picture, *name;
} itemNames[] = {
    {"PicTablets", "снотворное"},
    {"picShovel", "лопата"},
    {"PicDogfood", "консервная банка"},
    {"picPole", "железный столб"},
};

const Row *rowOf(const QString &picture)
{
    for (const Row &r : rows)
        if (QLatin1String(r.picture) == picture) return &r;
    return nullptr;
}

const Row *rowOf(int code)
{
    for (const Row &r : rows)
        if (r.code == code) return &r;
    return nullptr;
}

const char *const mapPieces[] = {"mapu", "mapm", "mapd"};

// A picture that looks the same whether the case takes clicks or not (a
// disabled label would grey it while the plane flies).
class Picture : public QWidget {
public:
    Picture(QRect at, QWidget *parent) : QWidget(parent)
    {
        setGeometry(at);
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    void setImage(const QImage &image)
    {
        m_image = image;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

QLabel *label(QWidget *parent, const char *name, const char *text, QPoint at, const QFont &font)
{
    auto *l = new QLabel(QString::fromUtf8(text), parent);
    l->setObjectName(QLatin1String(name));
    l->setFont(font);
    l->move(at);
    l->adjustSize();
    return l;
}

// The largest face up to the given size in which the text keeps to its width:
// the panel was laid out for narrower faces than this machine may have.
QFont fitting(QFont font, const QString &text, int width)
{
    while (font.pixelSize() > 9 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

} // namespace

TChumodan::TChumodan(Game &g)
    : lim::CaseFrame(*g.Animation, g.cursors, {QRect(5, 8, 449, 377), 461, QPoint(415, 16), QString()}),
      mapTimer(g.platform.timers->create(333)), PlaneTimer(g.platform.timers->create(10)), game(g)
{
    // The pictures, and the congratulation's texts, wait for the first picture
    // of the program: the case shows none of them before it opens.
    std::vector<std::function<void()>> later;
    lim::SceneCanvas &items = *canvas();
    later.push_back([&items] {
        items[QStringLiteral("lining")].setPicture(
            lim::renderSvg(QStringLiteral(":/ep1/dialogs/lining.svg"), QSize(449, 377)));
    });
    for (const Row &r : rows) {
        auto &c = items.add(QString::fromLatin1(r.picture), QRect(r.x, 16, 65, 65));
        later.push_back([this, &c] { c.setPicture(game.Animation->picture(c.name())); });
        c.setTransparent(true);
        c.setVisible(r.owned);
        c.onMouseDown = [this, name = c.name()](Qt::MouseButton b, QPoint) {
            if (b == Qt::LeftButton) itemClick(name);
        };
        for (const auto &n : itemNames)
            if (c.name() == QLatin1String(n.picture)) c.spokenName = QString::fromUtf8(n.name);
    }

    // The thirds lie in the map panel, one under the other, with no handlers:
    // a look at the map does nothing.
    m_map = new lim::SceneCanvas(Panel2);
    m_map->setObjectName(QStringLiteral("map"));
    m_map->setGeometry(2, 2, 69, 142);
    auto &blank = m_map->add(QStringLiteral("mapblank"), QRect(0, 0, 69, 142));
    later.push_back([this, &blank] { blank.setPicture(game.Animation->picture(QStringLiteral("mapblank"))); });
    blank.setEnabled(false);
    for (int i = 0; i < 3; ++i) {
        auto &piece = m_map->add(QLatin1String(mapPieces[i]), QRect(0, 47 * i, 69, 48));
        later.push_back([this, &piece] { piece.setPicture(game.Animation->picture(piece.name())); });
        piece.setTransparent(true);
        piece.hide();
        piece.setEnabled(false);
    }

    auto *frame = new Picture({453, 24, 89, 161}, this);
    later.push_back([this, frame] { frame->setImage(game.Animation->picture(QStringLiteral("redim"))); });
    redim = frame;
    redim->setObjectName(QStringLiteral("redim"));
    redim->hide();

    mapper = new QPushButton(QStringLiteral("mapper"), this);
    mapper->setObjectName(QStringLiteral("mapper"));
    mapper->setGeometry(469, 240, 57, 17);
    mapper->hide();
    connect(mapper, &QPushButton::clicked, this, [this] { mapperClick(); });

    // The congratulation, over the items.
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(12, 16, 433, 361);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setAutoFillBackground(true);
    Panel1 = panel;
    auto *bravo = new Picture(panel->rect().adjusted(2, 2, -2, -2), panel);
    later.push_back([this, bravo] { bravo->setImage(game.Animation->picture(QStringLiteral("bravo"))); });
    later.push_back([this, panel] { congratulation(panel); });
    Button1 = new QPushButton(QStringLiteral("ОТПРАВИТЬСЯ НА ПОИСКИ ПРЕСТУПНИКОВ"), panel);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(56, 208, 321, 25);
    Button1->setAutoDefault(false);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    panel->hide();

    Plane = new QWidget(this);
    Plane->setObjectName(QStringLiteral("Plane"));
    Plane->setGeometry(325, 232, 18, 18);
    Plane->setAutoFillBackground(true);
    QPalette white = Plane->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        white.setColor(group, QPalette::Window, Qt::white);
    Plane->setPalette(white);
    auto *plane = new Picture({0, 0, 18, 18}, Plane);
    later.push_back([this, plane] { plane->setImage(game.Animation->picture(QStringLiteral("Image2"))); });
    Plane->hide();

    CheatButton = new QPushButton(QStringLiteral("CHEAT"), this);
    CheatButton->setObjectName(QStringLiteral("CheatButton"));
    CheatButton->setGeometry(453, 24, 89, 161);
    CheatButton->setAutoDefault(false);
    CheatButton->hide();
    connect(CheatButton, &QPushButton::clicked, this, [this] { CheatButtonClick(); });

    // Nothing in the case takes the keyboard focus, so every key reaches the
    // case itself first (the developers' shortcut).
    for (QPushButton *b : {mapper, Button1, CheatButton}) b->setFocusPolicy(Qt::NoFocus);
    new lim::ButtonKeys(*this, {Button1}); // the final button by keyboard too

    mapTimer->onTick = [this] { mapTimerTimer(); };
    PlaneTimer->onTick = [this] { PlaneTimerTimer(); };
    setPointer(PointerTake);
    lim::afterFirstPaint(*this, [later = std::move(later)] {
        for (const auto &work : later) work();
    });
}

// The texts of the congratulation panel, in faces that fit them.
void TChumodan::congratulation(QWidget *panel)
{
    QFont arial;
    arial.setFamilies({QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    arial.setPixelSize(16);
    arial.setBold(true);
    Label2 = label(panel, "Label2", "БРАВО !!!", {180, 56}, arial);
    const QString clever = QStringLiteral("ТЫ СНОВА ПОРАЗИЛ ВСЕХ СВОИМ ПРОНИЦАТЕЛЬНЫМ УМОМ --");
    Label3 = label(panel, "Label3", "ТЫ СНОВА ПОРАЗИЛ ВСЕХ СВОИМ ПРОНИЦАТЕЛЬНЫМ УМОМ --", {19, 104},
                   fitting(lim::narrowFont(15), clever, 433 - 19 - 6));
    Label4 = label(panel, "Label4", "ДЛЯ ОСОБО ОДАРЁННЫХ --", {45, 136},
                   fitting(lim::narrowFont(16), QStringLiteral("ДЛЯ ОСОБО ОДАРЁННЫХ --"), 229 - 45 - 6));
    Label5 = label(panel, "Label5", "Т Ы  Н А Ш Ё Л  К А Р Т У", {229, 136},
                   fitting(lim::narrowFont(16), QStringLiteral("Т Ы  Н А Ш Ё Л  К А Р Т У"), 433 - 229 - 6));
    QPalette purple = Label5->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        purple.setColor(group, QPalette::WindowText, QColor(0x80, 0x00, 0x80));
    Label5->setPalette(purple);
    Label6 = label(panel, "Label6", "ТЕПЕРЬ ТЫ ТОЧНО ЗНАЕШЬ, КУДА", {122, 176}, font());
    Button1->raise(); // above the texts, as it was made after them
}

TChumodan::~TChumodan() = default;

lim::ImageComponent &TChumodan::item(const QString &name) const
{
    if (lim::ImageComponent *c = m_map->component(name)) return *c;
    return (*canvas())[name];
}

int TChumodan::mapPiecesFound() const
{
    int n = 0;
    for (const char *name : mapPieces) n += (*m_map)[QLatin1String(name)].isEnabled() ? 1 : 0;
    return n;
}

// ---- opening and closing ----

int TChumodan::openFromScene()
{
    if (isVisible()) {
        // Already open in its final state: it cannot be made modal again, and
        // the scene keeps the mode it had.
        raise();
        activateWindow();
        const int mode = game.state.CursorMode;
        if (mode >= ItemTablets) {
            for (const Row &r : rows)
                if (r.code == mode) return r.pointer;
        }
        return lim::actionPointer(mode);
    }
    game.runModal(*this);
    return OkImageTag;
}

void TChumodan::FormShow()
{
    game.stopWalks();
    TakeClick();
}

void TChumodan::LookClick()
{
    game.state.CursorMode = ModeLook;
    setPointer(PointerEye);
}

void TChumodan::TakeClick()
{
    game.state.CursorMode = ModeTake;
    setPointer(PointerTake);
}

int TChumodan::codeOf(const QString &picture)
{
    const Row *row = rowOf(picture);
    return row ? int(row->code) : -1;
}

bool TChumodan::holds(int code) const
{
    const Row *row = rowOf(code);
    return row && item(QString::fromLatin1(row->picture)).isVisible();
}

int TChumodan::holdInHand(int code)
{
    const Row *row = rowOf(code);
    if (!row || !item(QString::fromLatin1(row->picture)).isVisible()) return 0;
    game.state.CursorMode = row->code;
    return row->pointer;
}

void TChumodan::OkImageClick()
{
    OkImageTag = pointer();
    accept();
}

// ---- the items ----

void TChumodan::PicTabletsClick() { itemClick(QStringLiteral("PicTablets")); }
void TChumodan::picShovelClick() { itemClick(QStringLiteral("picShovel")); }
void TChumodan::PicDogfoodClick() { itemClick(QStringLiteral("PicDogfood")); }
void TChumodan::picPoleClick() { itemClick(QStringLiteral("picPole")); }

void TChumodan::itemClick(const QString &picture)
{
    const Row *row = rowOf(picture);
    if (!row) return;
    const int mode = game.state.CursorMode;
    auto say = [this](const char *text) { game.platform.messages->info(QString::fromUtf8(text)); };
    if (mode == ModeLook) {
        say(row->lookWithSurprise && game.state.surprize ? row->lookWithSurprise : row->look);
        return;
    }
    if (mode == ModeTake) {
        game.state.CursorMode = row->code;
        setPointer(row->pointer);
        return;
    }
    if (row->code == ItemDogFood && mode == ItemTablets) {
        mixTablets();
        return;
    }
    for (const Answer &a : row->answers) {
        if (a.item == mode) {
            say(a.text);
            return;
        }
    }
    say(WrongPair);
}

void TChumodan::mixTablets()
{
    game.playSuccessSound();
    Lamp->show();
    game.platform.messages->info(QString::fromUtf8(MixText));
    Lamp->hide();
    item(QStringLiteral("PicTablets")).hide(); // used up
    game.state.surprize = 1;
    // The food came from the cabinet. Play has said so already; a loaded game
    // may have the food in the case and not, and a saved game would then hold
    // drugged food that was never found.
    game.state.GetdogFood = 1;
    TakeClick();
}

// ---- the map, the final state and the flight ----

void TChumodan::mapperClick()
{
    if (mapPiecesFound() < 3) return;
    mapTimer->start();
    Panel1->show();
    lim::readAloud(game.platform, QStringList{Label2->text(), Label3->text(), Label4->text(), Label5->text(),
                                              Label6->text() + u' ' + Button1->text()}
                                      .join(u'\n'));
    OkImage->hide();
    Look->hide();
    Take->hide();
    setArrowPointer();
    // Not modal: if it was hidden, the show handler takes it to take mode; if
    // it was open already, it stays as it is.
    show();
    raise();
    activateWindow();
}

void TChumodan::mapTimerTimer()
{
    redim->setVisible(redim->isHidden());
}

void TChumodan::Button1Click()
{
    // No more clicks or keys reach the case, but its words stay as they are.
    QPalette p = palette();
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        p.setColor(QPalette::Disabled, QPalette::ColorRole(role), p.color(QPalette::Active, QPalette::ColorRole(role)));
    setPalette(p);
    setEnabled(false);
    Plane->show();
    Plane->raise();
    PlaneTimer->start();
}

void TChumodan::PlaneTimerTimer()
{
    Plane->move(Plane->x() + 3, Plane->y() - 3);
    if (Plane->x() < 512) return;
    Plane->repaint();
    PlaneTimer->stop();
    // Episode 2 begins a game of its own; a failed start ends this one all the same.
    game.platform.launcher->start(QStringLiteral("Exes\\Zelvo.exe"));
    game.platform.process->quit();
}

void TChumodan::followMap()
{
    // A game loaded while the plane was in the air goes on here: the flight
    // is over before it reaches Episode 2, and a whole map waits for the
    // button again.
    PlaneTimer->stop();
    Plane->hide();
    Plane->move(325, 232);
    setEnabled(true);
    if (mapPiecesFound() == 3) {
        mapperClick();
        return;
    }
    if (Panel1->isHidden()) return;
    mapTimer->stop();
    redim->hide();
    Panel1->hide();
    OkImage->show();
    Look->show();
    Take->show();
    hide();
}

// ---- the developers' shortcut ----

void TChumodan::FormKeyDown(QKeyEvent *e)
{
    if (lim::isShortcutPress(*e)) CheatButton->setVisible(CheatButton->isHidden());
}

void TChumodan::CheatButtonClick()
{
    for (const char *name : mapPieces) {
        lim::ImageComponent &piece = item(QLatin1String(name));
        piece.show();
        piece.setEnabled(true);
    }
    game.platform.messages->info(QStringLiteral("Once a cheater always a cheater !"));
    CheatButton->hide();
    mapper->click();
}

} // namespace ep1
