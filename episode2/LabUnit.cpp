/*
 * Carries the still through a chain of repairs and then through one timed distillation. `cooler_x`
 * in the shared state holds the cooler's stage, while the cork and the hose are remembered only by
 * whether their pictures show; switchOn() demands all three. It then locks the main window and
 * starts Timer1, whose ticks move two gauges until the can is full, when the lock is lifted and
 * the can may be taken. Cleaning the rusty key in the acid stands apart from this chain.
 */
#include "LabUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

#include "scene/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

namespace ep2::labScene {

// The walk answer shared by the flasks and beakers.
const char *const NoRoom = "Не влезешь!";
const char *const ShoutInGlass = "Ага, покричи в стаканчик";
const char *const ShoutInFlask = "Ага, покричи в колбу";
const char *const Stir = "Кислоту лучше мешать стеклянной палочкой";
const char *const MagneticStirrer = "Магнитная мешалка устроена не так";
const char *const SpoilOil = "Не порть нефть!";
const char *const NotIronTank = "Магнит не притягивается к баку. А ты-то думал, что бак железный!";

// The keyed line is no click answer: the constructor reads it once as the caption of the `gonim`
// panel.
const lim::HotspotAnswers background = {
    "LabScreen",
    "Ты находишься в заброшенной лаборатории. Наиболее выдающейся ее деталью является аппарат для перегонки",
    "\"1119-е правило поведения в лаборатории: НЕ ОРАТЬ !!!!\"",
    "Не трогай зря",
    nullptr, // walks
    {},
    nullptr, // any other item: a random refusal
    // the notice over the still while it runs
    {{"still running", "Гоним..."}},
};

const lim::HotspotAnswers ceiling = {
    "ceiling",
    "Потолок в ужасном состоянии",
    "Не кричи на потолок. Он ни в чём не виноват",
    "Не допрыгнешь!",
    "Может, сначала научиться ходить по стенам? Это как-то проще...",
    {},
    "До потолка можно подбросить всё, что угодно. Но нужно ли?",
};

const lim::HotspotAnswers chromium = {
    "Chromium",
    "Раствор бихромата калия",
    "Ага, покричи в колбочку",
    "В принципе, ты мог бы насинтезировать триоксида хрома и чего-нибудь поджечь, но тебя ломает",
    NoRoom,
};

const lim::HotspotAnswers nicl2 = {
    "NiCl2",
    "Концентрированный раствор хлорида никеля",
    ShoutInGlass,
    "А вдруг это не хлорид никеля, а юзанный хромпик?",
    NoRoom,
};

const lim::HotspotAnswers brokenBeaker = {
    "BrokenBeaker",
    "Битый стакан с какой-то хренью. Типичный результат органического синтеза",
    ShoutInGlass,
    "Битый стакан тебе не нужен",
    NoRoom,
};

const lim::HotspotAnswers brokenFlask = {
    "BrokenFlask",
    "Битая колба с какой-то хренью. Типичный результат органического синтеза",
    ShoutInFlask,
    "Битая колба тебе не нужна",
    NoRoom,
};

const lim::HotspotAnswers copper = {
    "Copper",
    "Раствор сульфата меди",
    ShoutInFlask,
    "Ты ума не приложишь, зачем тебе нужен сульфат меди. Но ты знаешь, что железо туда лучше не опускать",
    NoRoom,
};

const lim::HotspotAnswers hren = {
    "hren",
    "Лабораторная тряпка - жесточайшее химическое оружие",
    "Не о чем говорить с тряпкой!",
    "К лабораторной тряпке голыми руками лучше не прикасаться",
    // walk: a random refusal
};

// The cellar key is left out of the item list because its answer depends on `key_rusty`; the boat
// key is simply refused here, along with the knife and the screwdriver.
const lim::HotspotAnswers hcl = {
    "HCl",
    "Целая бадья соляной кислоты",
    "Ты не обладаешь достаточными вокальными данными для исполнения acid-композиций",
    "Нечего таскать с собой такую лохань, да ещё с агрессивным веществом!",
    nullptr, // a random refusal
    {
        {{ItemKnife, ItemScrewdriver, ItemBoatKey}, Stir},
        {{ItemMagnet, ItemRopMagnet}, MagneticStirrer},
        {{ItemScrew}, "Утонет, а вынуть нечем. Так и растворится"},
        {{ItemBeer}, "Наверное, в пиво лучше добавлять лимонной кислоты, а не соляной. Или ты пива в кислоту хотел налить? Тоже глупо"},
        {{ItemBeaker}, "Тебе незачем таскать с собой кислоту"},
        {{ItemCan}, "Ты, блин, органик хренов!"},
    },
    nullptr, // the cellar key cleans in it
    {
        {"key in", "Ты погружаешь рабочую часть ключа в кислоту..."},
        {"key clean", "...и ржавчина растворяется - ключ готов к работе!"},
        {"key again", "Хватит совать ключ в кислоту - совсем растворишь!"},
    },
};

const lim::HotspotAnswers bak = {
    "bak",
    "Бак с нефтью",
    "Не о чем говорить с баком!",
    "Бак на ощупь жирный. Угадай, почему?",
    nullptr, // a random refusal
    {
        {{ItemRope, ItemSack, ItemBeer, ItemAnchor}, SpoilOil},
        {{ItemMagnet, ItemRopMagnet}, NotIronTank},
        {{ItemCan}, "Повторная перегонка тебе не нужна"},
    },
    nullptr, // the cork and the hose fit it
    {{"corked", "За неимением ничего лучшего, ты затыкаешь бак пробкой"}},
};

// "fitted" is kept with the hose, though the click that shows it lands on the tank or the cooler:
// the hose itself is still hidden then.
const lim::HotspotAnswers tubingAnswers = {
    "tubing",
    "Резиновый шланг",
    "Не о чем говорить со шлангом!",
    "Не забирай шланг - он здесь очень неплохо смотрится!",
    nullptr, // a random refusal
    {
        {{ItemKnife}, "Не стоит разрезать шланг"},
    },
    nullptr, // any other item: a random refusal
    // the hose in the hand on the tank or the cooler
    {{"fitted", "За неимением ничего лучшего, ты соединяешь бак с холодильником резиновым шлангом"}},
};

// Look and take are null because one fixed text cannot serve every stage. The first four keyed
// lines describe the stages, and the rest report what the player has just done or tried.
const lim::HotspotAnswers coolerAnswers = {
    "cooler",
    nullptr, // by the cooler's state
    "Холодильник весьма неразговорчив",
    nullptr, // mends it, or feels it
    nullptr, // walks to it
    {},
    nullptr, // the screw, the screwdriver and the hose act in code
    {
        {"casing broken", "Система охлаждения паров. Теплоотводный кожух неисправен"},
        {"screw missing", "Система охлаждения паров. В теплоотводном кожухе не хватает винта"},
        {"screw loose", "Система охлаждения паров. Винт в теплоотводном кожухе не завинчен"},
        {"mended", "Система охлаждения паров. Теплоотводный кожух ИСПРАВЕН!"},
        {"felt", "На ощупь - в точности система охлаждения паров"},
        {"casing straightened", "Ты поправляешь половинку теплоотводного кожуха"},
        {"screw fitted", "Это удивительно, но винтик подошёл!"},
        {"screw tightened", "Ты укрепляешь винт - теперь теплоотводный кожух исправен!"},
        {"screw tight", "Это больше не требуется"},
    },
};

const lim::HotspotAnswers canAnswers = {
    "Can",
    "Канистра - премник перегнанной жидкости",
    "Канистра весьма неразговорчива",
    nullptr, // taken once it holds fuel
    nullptr, // walks to it
    {},
    nullptr, // any other item: a random refusal
    {
        {"empty", "Тебе не нужна пустая канистра"},
        {"taken", "Ты забираешь канистру с топливом"},
    },
};

// "done" is shown by Timer1Timer() when the can is full, not by a click. "started" answers a click
// on the switch after that, since the still runs only once.
const lim::HotspotAnswers switchAnswers = {
    "switchoff",
    "Выключено",
    "Выключатель этой модели не распознаёт голосовые команды",
    nullptr, // starts the distillation
    nullptr, // a random refusal
    {},
    nullptr, // any other item: a random refusal
    {
        {"not ready", "Прибор ещё не готов к работе"},
        {"on", "Ты включаешь нагревательный элемент и запускаешь перегонку"},
        {"done", "Перегонка завершена. Ты отключаешь нагревательный элемент"},
        {"started", "Тебе больше не нужно включать нагревательный элемент"},
    },
};

// Back to front; the pictures come when the scene is first shown. The
// gauges and the notice are panels of their own, above every picture.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "lab", lim::WhenSeen),
    lim::hotspot(ceiling, {1, 2, 509, 71}),
    lim::hotspot(chromium, {240, 124, 49, 69}),
    lim::hotspot(coolerAnswers, {200, 196, 221, 131}, "cooler", lim::Transparent | lim::WhenSeen),
    // the hose from the tank to the cooler, once fitted
    lim::hotspot(tubingAnswers, {132, 206, 99, 43}, "labTubing", lim::Transparent | lim::Hidden | lim::WhenSeen),
    // the fuel can under the cooler's spout
    lim::hotspot(canAnswers, {399, 266, 72, 65}, "labCan", lim::Transparent | lim::WhenSeen),
    lim::hotspot(brokenFlask, {368, 131, 41, 62}),
    lim::hotspot(copper, {413, 128, 49, 65}),
    lim::hotspot(hren, {296, 160, 57, 33}),
    // the cork in the tank's neck, once fitted: clicks reach the tank under it
    lim::sprite("closedcork", {90, 181, 13, 7}, "labCork", lim::Transparent | lim::NoClicks | lim::Hidden | lim::WhenSeen),
    // the heater's lever, up while the still runs
    lim::sprite("SwitchOn", {66, 299, 16, 24}, "labSwitchOn", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::hotspot(bak, {32, 176, 121, 121}),
    lim::hotspot(hcl, {134, 278, 40, 50}, "labHCl", lim::Transparent | lim::WhenSeen),
    lim::hotspot(switchAnswers, {35, 296, 78, 33}),
    lim::hotspot(brokenBeaker, {112, 144, 41, 49}),
    lim::hotspot(nicl2, {64, 144, 43, 49}),
    lim::hero({284, 231}, "stand"),
};
// clang-format on

// Cooler states (`cooler_x`).
enum {
    // The stages follow one another: 1, 2, 4, 8, 9. They are compared whole and must not be tested
    // as bits: 9 would match both 8 and 1, so a started still would also pass for one with a
    // broken casing.
    CasingBroken = 1,
    ScrewMissing = 2,
    ScrewLoose = 4,
    Ready = 8,
    Started = 9
};

// Makes a sunken frame that stays hidden until the still runs. The parent widget owns it, so
// nobody deletes it by hand.
QFrame *lowered(QWidget *parent, const QRect &r)
{
    auto *f = new QFrame(parent);
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f->setLineWidth(1);
    f->setGeometry(r);
    f->hide();
    return f;
}

// Fills the inside of a lowered() frame with a vertical bar. The bar sits at (1, 1) to leave the
// one-pixel border visible, so its size must be two less each way: a 27 by 100 frame takes a 25 by
// 98 bar. It is shown and hidden along with its frame.
QProgressBar *gauge(QFrame *frame, QSize size, int maximum, int value, const char *style)
{
    auto *g = new QProgressBar(frame);
    g->setOrientation(Qt::Vertical);
    g->setTextVisible(false);
    // The range must come before the value: a new bar runs from 0 to 100 and ignores a value
    // outside that, so the oil's 150 would be lost.
    g->setRange(0, maximum);
    g->setValue(value);
    g->setGeometry(QRect(QPoint(1, 1), size));
    g->setStyleSheet(QString::fromLatin1(style));
    return g;
}

} // namespace ep2::labScene

namespace ep2 {

// Holds the main window while the still runs: no click, key or close from the
// player reaches it, while message boxes (windows of their own) still work.
class TLabForm::InputLock : public QObject {
public:
    // Installed on the application, the filter sees events before any widget does. Qt removes a
    // filter when its object is destroyed, so deleting the lock is all it takes to release the
    // window. The window is only pointed to, not owned.
    explicit InputLock(QWidget *window) : m_window(window) { qApp->installEventFilter(this); }

protected:
    // Returning true swallows the event, false lets it go on. Whatever is not listed passes,
    // painting and timers included, so the gauges keep moving while the player is held off.
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(watched);
        // window() gives the top-level widget, so a click on any child of the main window is
        // caught too. Objects that are not widgets are let through.
        if (!w || w->window() != m_window) return false;
        switch (e->type()) {
        case QEvent::ShortcutOverride:
            e->accept(); // taken here, so no menu shortcut fires
            return true;
        case QEvent::Close:
            // A spontaneous close comes from the window system, as when the player presses the
            // close button. A close asked for by the program itself is let through.
            if (!e->spontaneous()) return false;
            // A close event starts out accepted, so swallowing it without this call would still
            // close the window.
            e->ignore();
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ContextMenu:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        default:
            return false;
        }
    }

private:
    QWidget *m_window;
};

// Finds the parts by the names in the component list, builds the gauges and the notice, and binds
// each click whose answer depends on the state. Every panel starts hidden; switchOn() brings them
// up.
TLabForm::TLabForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenLab, QStringLiteral("В лаборатории"), labScene::components, parent),
      Timer1(g.platform.timers->create(130))
{
    using labScene::gauge;
    using labScene::lowered;
    cooler = part("cooler");
    tubing = part("tubing");
    Can = part("Can");
    closedcork = part("closedcork");
    SwitchOn = part("SwitchOn");
    HCl = part("HCl");
    switchoff = part("switchoff");

    Panel1 = lowered(this, QRect(7, 197, 27, 100));
    // The tank starts full at 150 and the can empty at 0, out of 100. Both move by one a tick, so
    // the can fills first and the tank ends at 50.
    oil = gauge(Panel1, {25, 98}, 150, 150,
                "QProgressBar { background: black; border: none; }"
                "QProgressBar::chunk { background: rgb(151, 83, 0); }");
    Panel2 = lowered(this, QRect(472, 285, 19, 42));
    petrol = gauge(Panel2, {17, 40}, 100, 0,
                   "QProgressBar { background: black; border: 1px solid #2B2B2B; }"
                   "QProgressBar::chunk { background: silver; }");
    gonim = new QFrame(this);
    gonim->setObjectName(QStringLiteral("gonim"));
    gonim->setFrameStyle(QFrame::Panel | QFrame::Raised);
    gonim->setLineWidth(2);
    gonim->setGeometry(162, 160, 185, 41);
    // A child widget does not paint its own background unless told to; without this the warm
    // colour below would not show.
    gonim->setAutoFillBackground(true);
    QPalette warm = gonim->palette();
    warm.setColor(QPalette::Window, QColor(0xF2, 0xD3, 0x7A));
    warm.setColor(QPalette::WindowText, QColor(0x2B, 0x2B, 0x2B));
    gonim->setPalette(warm);
    auto *caption = new QLabel(lim::line(labScene::background, "still running"), gonim);
    caption->setFont(lim::narrowFont(18, true));
    caption->setAlignment(Qt::AlignCenter);
    // Read after the frame's width and geometry are set: 185 by 41 less a border of 2 on each side
    // leaves 181 by 37 for the caption.
    caption->setGeometry(gonim->contentsRect());
    gonim->hide();
    Timer1->onTick = [this] { Timer1Timer(); };

    // Walking onto these gets a random refusal.
    for (const char *name : {"hren", "HCl", "bak", "tubing", "switchoff"})
        act(QString::fromLatin1(name), ModeWalk, [this] { incorClick(); });

    // Ready and Started look the same to the player. Any value outside the named stages is
    // described as a broken casing.
    act(QStringLiteral("cooler"), ModeLook, [this] {
        switch (state.cooler_x) {
        case labScene::ScrewMissing: say(lim::line(labScene::coolerAnswers, "screw missing")); break;
        case labScene::ScrewLoose: say(lim::line(labScene::coolerAnswers, "screw loose")); break;
        case labScene::Ready:
        case labScene::Started: say(lim::line(labScene::coolerAnswers, "mended")); break;
        default: say(lim::line(labScene::coolerAnswers, "casing broken")); break;
        }
    });
    act(QStringLiteral("cooler"), ModeTake, [this] {
        if (state.cooler_x == labScene::CasingBroken)
            straightenCasing();
        else
            say(lim::line(labScene::coolerAnswers, "felt"));
    });
    act(QStringLiteral("cooler"), ModeWalk, [this] { walkTo(220); });
    act(QStringLiteral("cooler"), ItemScrew, [this] {
        if (state.cooler_x == labScene::ScrewMissing)
            fitScrew();
        else
            incorClick();
    });
    // "screw tight" is for Ready alone. Before the screw is in, and once the still has been
    // started, the screwdriver gets a plain refusal.
    act(QStringLiteral("cooler"), ItemScrewdriver, [this] {
        if (state.cooler_x == labScene::ScrewLoose)
            tightenScrew();
        else if (state.cooler_x == labScene::Ready)
            say(lim::line(labScene::coolerAnswers, "screw tight"));
        else
            incorClick();
    });
    // The hose joins two things, so a click on either end does the same.
    act(QStringLiteral("cooler"), ItemTubing, [this] { fitHose(); });
    act(QStringLiteral("bak"), ItemTubing, [this] { fitHose(); });
    act(QStringLiteral("bak"), ItemCork, [this] { plugTank(); });
    act(QStringLiteral("Can"), ModeTake, [this] {
        if (state.have_petrol)
            takeCan();
        else
            say(lim::line(labScene::canAnswers, "empty"));
    });
    act(QStringLiteral("Can"), ModeWalk, [this] { walkTo(316); });
    act(QStringLiteral("switchoff"), ModeTake, [this] { switchOn(); });
    act(QStringLiteral("HCl"), ItemPodvalKey, [this] {
        if (state.key_rusty)
            cleanKey();
        else
            say(lim::line(labScene::hcl, "key again"));
    });
}

// Defined here, where InputLock is a complete type: the header only declares the class, and the
// unique_ptr member needs its full definition to delete it.
TLabForm::~TLabForm() = default;

// First step of the repair, reached by the take click only while the casing is broken. The new
// picture shows the empty screw hole, and the new stage lets the screw be used.
void TLabForm::straightenCasing()
{
    cooler->setPicture(game.Animation->picture(QStringLiteral("colderhole")));
    correctAction({lim::line(labScene::coolerAnswers, "casing straightened")});
    state.cooler_x = labScene::ScrewMissing;
}

// The screw is used up, so its picture leaves the case and TakeClick() follows, as in plugTank()
// and fitHose(). The stage moves on to let the screwdriver work.
void TLabForm::fitScrew()
{
    cooler->setPicture(game.Animation->picture(QStringLiteral("colderbolt")));
    correctAction({lim::line(labScene::coolerAnswers, "screw fitted")});
    game.Chumodan->item(QStringLiteral("picScrew")).hide();
    game.MainForm->TakeClick();
    state.cooler_x = labScene::ScrewLoose;
}

// The cooler keeps the picture with the screw in it; only the stage changes, and with it the look
// answer and what switchOn() allows.
void TLabForm::tightenScrew()
{
    // The screwdriver stays in the hand.
    correctAction({lim::line(labScene::coolerAnswers, "screw tightened")});
    state.cooler_x = labScene::Ready;
}

// No flag is written for the cork: the visible picture is itself the record that switchOn()
// checks. The tank can be corked at any stage of the cooler's repair.
void TLabForm::plugTank()
{
    closedcork->show();
    correctAction({lim::line(labScene::bak, "corked")});
    game.Chumodan->item(QStringLiteral("picCork")).hide();
    game.MainForm->TakeClick();
}

// Like the cork, the fitted hose is known only by its visible picture, so hiding `tubing` for any
// other reason would make the still unready again.
void TLabForm::fitHose()
{
    tubing->show();
    correctAction({lim::line(labScene::tubingAnswers, "fitted")});
    game.Chumodan->item(QStringLiteral("picTubing")).hide();
    game.MainForm->TakeClick();
}

// Starts the distillation once the cooler is mended and both cork and hose are in place, in
// whatever order that was done.
void TLabForm::switchOn()
{
    // Tested first, because Started also differs from Ready and would otherwise be answered with
    // "not ready" below.
    if (state.cooler_x == labScene::Started) {
        say(lim::line(labScene::switchAnswers, "started"));
        return;
    }
    if (state.cooler_x != labScene::Ready || !closedcork->isVisible() || !tubing->isVisible()) {
        say(lim::line(labScene::switchAnswers, "not ready"));
        return;
    }
    // The raised lever takes the place of the switch's hotspot until Timer1Timer() swaps them
    // back.
    switchoff->hide();
    SwitchOn->show();
    game.MainForm->idea->show();
    game.playCorrectSound();
    say(lim::line(labScene::switchAnswers, "on"));
    gonim->show();
    // From here until the last tick the player cannot click, leave the scene or close the window,
    // so nothing disturbs a half-run still. The matching release is in Timer1Timer().
    lockMainWindow(true);
    game.MainForm->idea->hide();
    Panel1->show();
    Panel2->show();
    Timer1->start();
    state.cooler_x = labScene::Started;
}

// One tick moves one unit from the tank to the can. From 0 the can needs 100 ticks; until then
// each tick ends at the check below.
void TLabForm::Timer1Timer()
{
    // The bars ignore a value outside their range, so both stay within it.
    oil->setValue(oil->value() - 1);
    petrol->setValue(petrol->value() + 1);
    if (petrol->value() != petrol->maximum()) return;
    // Stopped before the message: another tick would find the can's bar still at its maximum and
    // run the whole ending again.
    Timer1->stop();
    say(lim::line(labScene::switchAnswers, "done"));
    Panel1->hide();
    Panel2->hide();
    gonim->hide();
    // Without this release the main window would stay deaf to the player. `have_petrol`, set next,
    // is what turns the can from a useless empty one into one that can be taken.
    lockMainWindow(false);
    state.have_petrol = 1;
    SwitchOn->hide();
    switchoff->show();
}

// Called only when `have_petrol` is set; the constructor's handler answers for the empty can.
void TLabForm::takeCan()
{
    handItem(*Can, lim::line(labScene::canAnswers, "taken"), QStringLiteral("picCan"), ItemCan);
}

// The clean key is the same item with another picture, borrowed from `hiddenKey` in the case.
// Clearing `key_rusty` makes the next dip answer "key again" instead of cleaning twice.
void TLabForm::cleanKey()
{
    say(lim::line(labScene::hcl, "key in"));
    correctAction({lim::line(labScene::hcl, "key clean")});
    auto &key = game.Chumodan->item(QStringLiteral("picPodvalKey"));
    key.setPicture(game.Chumodan->item(QStringLiteral("hiddenKey")).picture());
    state.key_rusty = 0; // the key stays in the hand
}

// The lock exists exactly as long as the main window is held: creating it installs the filter and
// deleting it removes the filter. Releasing when nothing is locked does no harm.
void TLabForm::lockMainWindow(bool locked)
{
    if (locked)
        m_lock = std::make_unique<InputLock>(game.MainForm);
    else
        m_lock.reset();
}

// Reads the lock object itself, so no separate flag can fall out of step with it.
bool TLabForm::mainWindowLocked() const
{
    return m_lock != nullptr;
}

} // namespace ep2
