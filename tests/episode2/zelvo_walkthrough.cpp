// Episode 2 played whole, as a player plays it: from the palm of a new game, by
// clicks on what is drawn, the action icons, picks and combinations in the case,
// walks off the scene edges and the waits on the clock, through every puzzle in
// the order it needs, over the sea and the lock, to the start of Trindle; and
// the same by the keyboard alone. Then
// the places where the chain must not be cut short, each tried from the state
// the walkthrough reaches there.

#include "MouseCount.h"
#include "VirtualPad.h"
#include "ZelvoFixture.h"

#include "scene/IconButton.h"
#include "platform/real/SdlGamepads.h"
#include "windows/ButtonKeys.h"
#include "windows/PadInput.h"
#include "IsleUnit.h"
#include "LockPanelUnit.h"

#include <QFrame>
#include <QPushButton>
#include <QtTest>
#include <optional>

using namespace ep2;

namespace {

// Where a step happens: the scene numbers of the game, and the island.
enum Where {
    Sea,
    Palm,
    IllHouse,
    Trash,
    DedHouse,
    Lily,
    Grass,
    IllHome,
    DedHome,
    Cellar,
    LabTree,
    Lab,
    Isle
};
const char *const whereNames[] = {"sea", "palm", "sick worm's house", "trash can", "old worm's house", "lily",
                                  "high grass", "sick worm's home", "old worm's home", "cellar", "lab tree", "lab",
                                  "island"};

// The hand column: an action icon, an item taken from the case, or nothing.
constexpr int Look = ModeLook, Talk = ModeTalk, Take = ModeTake, Walk = ModeWalk;
constexpr int Case = -1; // the step happens inside the case
constexpr int Idle = -2; // the player only watches

// The case picture of each item code.
// clang-format off
const char *const itemPictures[] = {
    "picKnife", "picBoot", "picRope", "picMagnet", "picScrew", "picPodvalKey", "picSack",
    "picBeer", "picCork", "picBeaker", "picLeaves", "picCoconut", "picScrewdriver", "picTubing",
    "picAnchor", "picCan", "picBoatKey", "picRopMagnet", "PicHoleCoconut",
};
// clang-format on
QString pictureOf(int item) { return QString::fromLatin1(itemPictures[item - ItemKnife]); }

struct Act {
    enum Kind {
        Click,
        LeaveLeft,
        LeaveRight,
        Combine,
        LookIn,
        Wait,
        Lock
    } kind;
    const char *a = nullptr;
    const char *b = nullptr;
    int ms = 0;
};
constexpr Act on(const char *component) { return {Act::Click, component}; }
constexpr Act leftEdge{Act::LeaveLeft};
constexpr Act rightEdge{Act::LeaveRight};
constexpr Act use(const char *held, const char *on) { return {Act::Combine, held, on}; } // in the case
constexpr Act lookAt(const char *picture) { return {Act::LookIn, picture}; }             // in the case
constexpr Act wait(int ms) { return {Act::Wait, nullptr, nullptr, ms}; }
constexpr Act solveLock{Act::Lock, "door"}; // open the panel from the door and solve it

struct Step {
    Where scene;                // the scene in front when the step begins
    int hand;                   // what the player chooses first
    Act act;                    // what the player does
    const char *says = nullptr; // a message that must appear during the step (its beginning)
    const char *then = nullptr; // what must hold afterwards, space separated: "+picX"/"-picX" a
                                // case picture shown/gone, "+name"/"-name" a part of the scene in
                                // front, "name:picture" a part (or case picture) showing that
                                // picture of the store (or of the case), "flag=value"
    const char *mark = nullptr; // a name other tests play up to
};

// The solution. The hero walks off an edge by a background click at x 5 or 500.
const Step walkthrough[] = {
    {Palm, Take, on("coconut"), "Подумав, что кокос может пригодиться, ты подбираешь его", "+picCoconut -coconut"},
    {Palm, Walk, leftEdge},
    {Sea, Take, on("magnet"), "Ты подбираешь магнит и кладёшь его в кейс", "+picMagnet -magnet", "magnet"},
    {Sea, Walk, rightEdge},
    {Palm, Walk, rightEdge},
    {IllHouse, Walk, on("door")},
    {IllHome, Talk, on("illwormbed"), "- Врач сказал, что мне нужна микстура из кокосового молока", "illworm_talked=1"},
    {IllHome, Walk, leftEdge},
    {IllHouse, Walk, rightEdge},
    {Trash, Take, on("TrashCan"), "Из урны ты выимаешь единственный лежавший там предмет", "+picBoot boot_taken=1"},
    {Trash, Talk, on("RWormlet"), "После этого червячки быстро сматываются, бросив бутылку", "-RWormlet -LWormlet +bottle bottle:trashBottle"},
    {Trash, Take, on("bottle"), "Так и не забрав малолетних алкашей", "+picBeer +picCork -bottle"},
    {Trash, Walk, rightEdge},
    {DedHouse, Walk, on("door")},
    {DedHome, Talk, on("Ded"), "- А чем именно Вы можете мне помочь?", "ded_talked=1"},
    {DedHome, Walk, leftEdge},
    {DedHouse, Walk, rightEdge},
    {Lily, Walk, rightEdge, nullptr, nullptr, "at the grass"},
    {Grass, Case, use("picKnife", "picBoot"), "Ножиком ты аккуратно отрезаешь довольно длинный кусок шнурка", "+picRope boot_cut=1"},
    {Grass, Case, use("picRope", "picMagnet"), "Привязав магнит на верёвочку", "+picRopMagnet -picRope -picMagnet"},
    {Grass, ItemRopMagnet, on("Bgrass"), "Протащив \"миноискатель\" по зарослям", "+picPodvalKey +picScrew get_irons=1", "irons found"},
    {Grass, ItemBeer, on("DrunkenWorm"), "- А теперь, пока Вы добрый, я должен срочно удалиться...", "+picBeaker -picBeer -DrunkenWorm"},
    {Grass, ItemBoot, on("Barf"), "И ты зашвыриваешь ботинок далеко-далеко", "-picBoot -Barf"},
    {Grass, Walk, rightEdge, nullptr, nullptr, "at the lab tree"},
    {LabTree, Walk, on("Lab"), nullptr, nullptr, "in the lab"},
    {Lab, Take, on("cooler"), "Ты поправляешь половинку теплоотводного кожуха", "cooler_x=2 cooler:colderhole"},
    {Lab, ItemScrew, on("cooler"), "Это удивительно, но винтик подошёл!", "-picScrew cooler_x=4 cooler:colderbolt"},
    {Lab, ItemCork, on("bak"), "За неимением ничего лучшего, ты затыкаешь бак пробкой", "-picCork +closedcork closedcork:labCork"},
    {Lab, ItemPodvalKey, on("HCl"), "...и ржавчина растворяется - ключ готов к работе!", "key_rusty=0 picPodvalKey:hiddenKey", "still half mended"},
    {Lab, Walk, leftEdge},
    {LabTree, Walk, leftEdge},
    {Grass, Walk, leftEdge},
    {Lily, ItemBeaker, on("Lily"), "Ты подставил стакан под тычинки лилии", "bk_powder=1"},
    {Lily, ItemPodvalKey, on("door"), "...а оставшиеся полдвери повисают на петлях.", "podval_closed=0 door:lilyFullyBrokenCap"},
    {Lily, Walk, on("door")},
    {Cellar, Idle, wait(5 * 50), "УЙ, БЛИН!"},
    {Cellar, Take, on("table"), "Обыскав стол, ты обнаруживаешь отвёртку и шитый золотом кисет", "+picScrewdriver +picSack"},
    {Cellar, Walk, on("ladder")},
    {Cellar, Idle, wait(17 * 300)},
    {Lily, Walk, leftEdge},
    {DedHouse, Walk, on("door")},
    {DedHome, ItemSack, on("Ded"), "- Спасибо!", "+picAnchor -picSack"},
    {DedHome, Walk, leftEdge},
    {DedHouse, Walk, rightEdge},
    {Lily, Walk, rightEdge},
    {Grass, Walk, rightEdge},
    {LabTree, ItemAnchor, on("leaves"), "А на землю, вместе с кошкой, падает пучок листьев", "+picLeaves leaves_taken=1"},
    {LabTree, Walk, leftEdge},
    {Grass, Walk, leftEdge},
    {Lily, Walk, leftEdge},
    {DedHouse, Walk, leftEdge},
    {Trash, Walk, leftEdge},
    {IllHouse, Walk, on("door")},
    // The medicine is mixed at the bedside.
    {IllHome, Case, use("picLeaves", "picBeaker"), "Ты аккуратно выжимаешь сок из листиков в стакан", "-picLeaves bk_leaves=1", "two of three"},
    {IllHome, Case, use("picScrewdriver", "picCoconut"), "Неплохо зная физику, ты проделываешь ДВЕ дырочки в кокосе", "-picCoconut +PicHoleCoconut boot_thrown=1"},
    {IllHome, Case, use("PicHoleCoconut", "picBeaker"), "Ты аккуратно выливаешь кокосовое молоко в стакан", "bk_milk=1"},
    {IllHome, Case, lookAt("picBeaker"), "В стакане:\nпыльца белой лилии\nсок листьев хинного дерева\nкокосовое молоко\nЛЕКАРСТВО ГОТОВО!"},
    {IllHome, ItemBeaker, on("illwormbed"), "- А теперь, если Вы не возражаете, я пойду погуляю, разомнусь...", "+picBoatKey -picBeaker +emptybed emptybed:illemptybed -illwormbed"},
    {IllHome, Take, on("cupboard"), "Ты засовываешь шланг себе в кейс", "+picTubing tubing_taken=1"},
    {IllHome, Walk, leftEdge},
    {IllHouse, Walk, rightEdge},
    {Trash, Walk, rightEdge},
    {DedHouse, Walk, rightEdge},
    {Lily, Walk, rightEdge},
    {Grass, Walk, rightEdge},
    {LabTree, Walk, on("Lab")},
    {Lab, ItemScrewdriver, on("cooler"), "Ты укрепляешь винт - теперь теплоотводный кожух исправен!", "cooler_x=8"},
    {Lab, ItemTubing, on("bak"), "За неимением ничего лучшего, ты соединяешь бак с холодильником резиновым шлангом", "-picTubing +tubing tubing:labTubing"},
    {Lab, Take, on("switchoff"), "Ты включаешь нагревательный элемент и запускаешь перегонку", "cooler_x=9 +SwitchOn SwitchOn:labSwitchOn"},
    {Lab, Idle, wait(100 * 130), "Перегонка завершена. Ты отключаешь нагревательный элемент", "have_petrol=1 +switchoff"},
    {Lab, Take, on("Can"), "Ты забираешь канистру с топливом", "+picCan -Can"},
    {Lab, Walk, leftEdge},
    {LabTree, Walk, leftEdge},
    {Grass, Walk, leftEdge},
    {Lily, Walk, leftEdge},
    {DedHouse, Walk, leftEdge},
    {Trash, Walk, leftEdge},
    {IllHouse, Walk, leftEdge},
    {Palm, Walk, leftEdge},
    {Sea, Take, on("boat"), "Ты влезаешь в моторную лодку", "onboard=1 -worm boat:wormboattied", "boarded"},
    {Sea, Take, on("knecht"), "Ты отвязываешь лодку", "-boat +HiddenKnecht HiddenKnecht:bollard +boatseparated boatseparated:boatseparated", "untied"},
    {Sea, ItemCan, on("boatseparated"), "Ты заливаешь топливо в бак, надеясь, что оно подойдёт", "-picCan petrol_loaded=1"},
    {Sea, ItemBoatKey, on("boatseparated"), "Поехали!"},
    {Sea, Idle, wait(22 * 100), "Девятьсот двадцать семь с половиной секунд спустя..."},
    {Isle, Idle, wait(21 * 100), "Ты прибыл, куда намечалось. Что дальше?", "+IsleScreen IsleScreen:isle +boat", "arrived"},
    {Isle, Walk, on("IsleScreen"), nullptr, "+worm boat:BoatEmpty"},
    {Isle, Take, solveLock, "Да ты медвежатник! Суперспец!", "door:opencodedoor"},
    {Isle, Look, on("door"), "Но тут на пороге появляется сын президента", "+sonboat sonboat:sonboat -worm"},
    {Isle, Idle, wait(22 * 100)},
};

// A place where the chain must not be cut short: the walkthrough is played up to
// `after` (and on through `detour`), then `attempt` is tried. It must get exactly
// its `says` (nothing, when that is empty) and change nothing in the game.
struct Shortcut {
    const char *after;
    QList<Step> detour;
    Step attempt;
};

// clang-format off
const Shortcut shortcuts[] = {
    {"magnet", {}, {Sea, Take, on("boat"), "Это не твоя лодка, нечего в неё лезть"}},
    {"at the grass", {}, {Grass, ItemBoot, on("Barf"), "И не жалко тебе ботинок?"}},
    {"at the grass", {}, {Grass, ItemMagnet, on("Bgrass"), "Так неохота нагинаться !"}},
    {"irons found", {{Grass, Walk, leftEdge}}, {Lily, ItemPodvalKey, on("door"), "Ключ слишком ржавый, поэтому он не может открыть замок"}},
    {"irons found", {{Grass, Walk, leftEdge}}, {Lily, Take, on("door"), "Закрыто на замок!"}},
    {"irons found", {{Grass, Walk, leftEdge}}, {Lily, Walk, on("door")}},   // he walks to the lid and stays up there
    {"at the lab tree", {}, {LabTree, Take, on("leaves"), "Взобраться вверх по стволу практически невозможно"}},
    // An empty script draws the first of the three random refusals.
    {"in the lab", {}, {Lab, ItemScrew, on("cooler"), "Вообще-то, мысль интересная..."}},
    {"still half mended", {}, {Lab, Take, on("switchoff"), "Прибор ещё не готов к работе"}},
    {"still half mended", {}, {Lab, Take, on("Can"), "Тебе не нужна пустая канистра"}},
    {"two of three", {}, {IllHome, ItemBeaker, on("illwormbed"), "Неготовое лекарство работать не будет!"}},
    {"two of three", {}, {IllHome, Take, on("cupboard"), "Не стоит нервировать из без того больного червяка"}},
    {"boarded", {}, {Sea, ItemBoatKey, on("boat"), "Лодка ещё не готова к отплытию"}},
    {"untied", {}, {Sea, ItemBoatKey, on("boatseparated"),
                    "Ты поворачиваешь ключ в замке зажигания и видишь следующую картину: индикатор FUEL ставит на ZERO свою стрелку"}},
    {"arrived", {}, {Isle, Take, on("door"), "Подошёл бы сначала!"}},
};
// clang-format on

// The flags a step may check, by their saved-game names.
using Flag = std::pair<const char *, int (*)(const GameState &)>;
const Flag flags[] = {
    {"key_rusty", [](const GameState &s) { return int(s.key_rusty); }},
    {"bk_milk", [](const GameState &s) { return int(s.bk_milk); }},
    {"bk_leaves", [](const GameState &s) { return int(s.bk_leaves); }},
    {"bk_powder", [](const GameState &s) { return int(s.bk_powder); }},
    {"boot_cut", [](const GameState &s) { return int(s.boot_cut); }},
    {"boot_taken", [](const GameState &s) { return int(s.boot_taken); }},
    {"podval_closed", [](const GameState &s) { return int(s.podval_closed); }},
    {"get_irons", [](const GameState &s) { return int(s.get_irons); }},
    {"drunkenworm_talked", [](const GameState &s) { return int(s.drunkenworm_talked); }},
    {"illworm_talked", [](const GameState &s) { return int(s.illworm_talked); }},
    {"boot_thrown", [](const GameState &s) { return int(s.boot_thrown); }},
    {"leaves_taken", [](const GameState &s) { return int(s.leaves_taken); }},
    {"tubing_taken", [](const GameState &s) { return int(s.tubing_taken); }},
    {"cooler_x", [](const GameState &s) { return int(s.cooler_x); }},
    {"have_petrol", [](const GameState &s) { return int(s.have_petrol); }},
    {"ded_talked", [](const GameState &s) { return int(s.ded_talked); }},
    {"onboard", [](const GameState &s) { return int(s.onboard); }},
    {"petrol_loaded", [](const GameState &s) { return int(s.petrol_loaded); }},
};

// Answers that mean the player did something the game did not take.
const QStringList refusals = {
    "Вообще-то, мысль интересная...",
    "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!",
    "Не стоит этого делать",
    "Эти вещи вместе не работают",
};

// Parts whose visibility a timer of their own keeps changing.
bool animated(const QString &name)
{
    return name.startsWith(QLatin1String("Wave")) || name == QLatin1String("mouseeyes")
        || name.startsWith(QLatin1String("Clock")) || name == QLatin1String("clockR");
}

// How the player plays: with the mouse, with the keyboard alone (the
// highlight and Enter, the digits, C; the arrows for the lock's keys), or with
// a game controller alone, SDL's virtual one read by SDL (the d-pad for the
// arrows, A for the click at the pointer, B for the next action, Y the case).
enum class Input {
    Mouse,
    Keyboard,
    Pad
};

struct Player : Zelvo {
    Input input = Input::Mouse;
    bool keys() const { return input != Input::Mouse; }

    // A key as the player presses it, to the window in front; with the
    // controller, what stands for it there.
    void press(QWidget *w, int key)
    {
        if (input != Input::Pad) return QTest::keyClick(w, Qt::Key(key));
        switch (key) {
        case Qt::Key_Right: return tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
        case Qt::Key_Return: return tap(SDL_CONTROLLER_BUTTON_A);
        case Qt::Key_C:
            if (w == &chum()) {
                keyOnCase(QStringLiteral("OkImage"));
                return;
            }
            onTheScene();
            return tap(SDL_CONTROLLER_BUTTON_Y);
        default: {
            // The digits: B steps the action round until it is the one asked for.
            const int mode = key == Qt::Key_1 ? ModeWalk : key == Qt::Key_2 ? ModeLook
                                                     : key == Qt::Key_3     ? ModeTake
                                                                            : ModeTalk;
            onTheScene();
            for (int i = 0; i < 5 && state().CursorMode != mode; ++i) tap(SDL_CONTROLLER_BUTTON_B);
        }
        }
    }
    // A button pressed and let go, each seen by a frame's look at the controllers.
    void tap(SDL_GameControllerButton b)
    {
        pad->button(b, true);
        fp.clock->advance(padInput->interval());
        pad->button(b, false);
        fp.clock->advance(padInput->interval());
    }
    // A window the controller opened is open while its button is still down
    // (the tests' windows run at once, inside the press): the player lets go.
    void letGo()
    {
        if (input != Input::Pad) return;
        for (auto b : {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_Y}) pad->button(b, false);
        fp.clock->advance(padInput->interval());
    }
    // B and Y click at the pointer: the d-pad brings it onto the scene first.
    void onTheScene()
    {
        if (QApplication::widgetAt(QCursor::pos()) != &front()) tap(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    }
    void plugInPad()
    {
        input = Input::Pad;
        sdl = std::make_unique<lim::SdlGamepads>();
        pad = std::make_unique<VirtualPad>();
        padInput = std::make_unique<lim::PadInput>(*sdl, *fp.clock);
        fp.clock->advance(lim::PadInput::IdleMs); // found, read each frame from now on
        // The player's window has the focus, as the window system gives it.
        QApplication::setActiveWindow(game.MainForm);
    }
    std::unique_ptr<lim::SdlGamepads> sdl;
    std::unique_ptr<VirtualPad> pad;
    std::unique_ptr<lim::PadInput> padInput;
    // The arrows until the highlight `now` names `name`, then Enter; the fault when it never does.
    QString arrowsTo(QWidget *w, const QString &name, int most, const std::function<QString()> &now,
                     const std::function<void()> &beforeClick = {})
    {
        // A clicks at the pointer, which may have left the highlight since:
        // with the controller the d-pad brings it back, round once if need be.
        const bool again = input == Input::Pad && now() == name;
        for (int i = 0; i <= most + 1 && (now() != name || (again && i == 0)); ++i) press(w, Qt::Key_Right);
        if (now() != name) return QString("the arrows never reach %1").arg(name);
        if (beforeClick) beforeClick();
        press(w, Qt::Key_Return);
        return {};
    }
    QString keyOn(const QString &name)
    {
        TSceneForm &s = front();
        return arrowsTo(game.MainForm, name, int(s.targets().size()), [&] { return s.highlight().name(); });
    }
    QString keyOnCase(const QString &name)
    {
        return arrowsTo(&chum(), name, 40, [&] { return chum().highlight().name(); });
    }
    QString keyOnButton(QWidget &window, QAbstractButton *b, const std::function<void()> &beforeClick = {})
    {
        auto *arrows = window.findChild<lim::ButtonKeys *>();
        if (!arrows) return QString("%1 has no arrows for its buttons").arg(window.objectName());
        return arrowsTo(
            &window, b->objectName(), 60, [&] { return arrows->highlighted() ? arrows->highlighted()->objectName() : QString(); }, beforeClick);
    }

    TSceneForm *sceneOf(Where w) { return w == Isle ? static_cast<TSceneForm *>(game.IsleForm) : game.scene(w); }
    QString nameOf(const TSceneForm *s)
    {
        for (int w = Sea; w <= Isle; ++w)
            if (sceneOf(Where(w)) == s) return QString::fromLatin1(whereNames[w]);
        return QStringLiteral("nothing");
    }

    static QString describe(const Step &s)
    {
        QString hand;
        switch (s.hand) {
        case Look: hand = "look"; break;
        case Talk: hand = "talk"; break;
        case Take: hand = "take"; break;
        case Walk: hand = "walk"; break;
        case Case: hand = "in the case"; break;
        case Idle: hand = "idle"; break;
        default: hand = pictureOf(s.hand);
        }
        QString act;
        switch (s.act.kind) {
        case Act::Click: act = s.act.a; break;
        case Act::LeaveLeft: act = "off the left edge"; break;
        case Act::LeaveRight: act = "off the right edge"; break;
        case Act::Combine: act = QString("%1 on %2").arg(s.act.a, s.act.b); break;
        case Act::LookIn: act = QString("look at %1").arg(s.act.a); break;
        case Act::Wait: act = QString("wait %1 ms").arg(s.act.ms); break;
        case Act::Lock: act = "solve the lock"; break;
        }
        return QString("%1, %2, %3").arg(whereNames[s.scene], hand, act);
    }

    // A point where a press reaches `c`, as a player aims at what is drawn.
    std::optional<QPoint> spot(lim::ImageComponent &c)
    {
        if (front().hitTest(c.center()) == &c) return c.center();
        const QRect r = c.rect();
        for (int y = r.top(); y <= r.bottom(); y += 2)
            for (int x = r.left(); x <= r.right(); x += 2)
                if (front().hitTest({x, y}) == &c && QPoint(x, y) != QPoint(0, 0)) return QPoint(x, y); // (0, 0) is the test's "centre"
        return std::nullopt;
    }

    // A click of the mouse at `p` on `w`, only where nothing else of its window
    // lies above it; the fault when something does.
    static QString mouse(QWidget *w, std::optional<QPoint> p = std::nullopt)
    {
        const QPoint at = p.value_or(w->rect().center());
        QWidget *window = w->window();
        QWidget *under = window->childAt(w->mapTo(window, at));
        // clang-format off
        if (under != w)
            return QString("a click at %1,%2 of %3 lands on %4").arg(at.x()).arg(at.y()).arg(w->objectName(),
                under ? QString("%1 %2").arg(under->metaObject()->className(), under->objectName()) : QString("nothing"));
        // clang-format on
        QTest::mouseClick(w, Qt::LeftButton, {}, at);
        return {};
    }
    QString clickItemOfCase(const QString &picture)
    {
        return keys() ? keyOnCase(picture) : mouse(chum().canvas(), chum().item(picture).center());
    }

    // Runs `inside` with the case open, opened by its icon as a player does.
    QString inCase(const std::function<QString()> &inside)
    {
        QString fault;
        // clang-format off
        QString opening; // its own: the steps in the case run inside the opening click
        QWidget *seen = whileModal([&] {
            if (keys()) press(game.MainForm, Qt::Key_C);
            else opening = mouse(game.MainForm->Use);
        }, [&](QWidget *) {
            letGo();
            fault = inside();
            if (chum().isVisible()) {
                QString shut;
                if (keys()) press(&chum(), Qt::Key_C);
                else shut = mouse(chum().OkImage);
                if (fault.isEmpty()) fault = shut;
            }
        });
        // clang-format on
        if (fault.isEmpty()) fault = opening;
        if (!fault.isEmpty()) return fault;
        if (seen != &chum()) return QStringLiteral("the case did not open");
        return {};
    }
    QString caseItem(const char *picture)
    {
        return chum().item(QString::fromLatin1(picture)).isVisible() ? QString()
                                                                     : QString("%1 is not in the case").arg(picture);
    }

    QString chooseHand(int hand)
    {
        TMainForm &main = *game.MainForm;
        switch (hand) {
        case Case:
        case Idle: return {};
        case Look:
        case Talk:
        case Take:
        case Walk: {
            lim::IconButton *icon = hand == Look ? main.Look : hand == Talk ? main.Talk
                                                         : hand == Take     ? main.Take
                                                                            : main.Norml;
            if (keys()) press(game.MainForm, hand == Walk ? Qt::Key_1 : hand == Look ? Qt::Key_2
                                                                    : hand == Take   ? Qt::Key_3
                                                                                     : Qt::Key_4);
            else if (QString fault = mouse(icon); !fault.isEmpty()) return fault;
            break;
        }
        default:
            if (state().CursorMode == hand) return {}; // already in the hand
            if (QString fault = inCase([&] {
                    const QByteArray picture = pictureOf(hand).toLatin1();
                    if (QString missing = caseItem(picture); !missing.isEmpty()) return missing;
                    return clickItemOfCase(QString::fromLatin1(picture));
                });
                !fault.isEmpty())
                return fault;
        }
        if (state().CursorMode != hand) return QString("the hand holds %1, not what was chosen").arg(state().CursorMode);
        return {};
    }

    QString act(const Act &a)
    {
        switch (a.kind) {
        case Act::Click: {
            lim::ImageComponent *c = front().component(QString::fromLatin1(a.a));
            if (!c) return QString("there is no %1 here").arg(a.a);
            if (!c->isVisible()) return QString("%1 is not there to click").arg(a.a);
            const std::optional<QPoint> p = spot(*c);
            if (!p) return QString("%1 cannot be reached by a click").arg(a.a);
            if (QString fault = keys() ? keyOn(c->name()) : mouse(&front(), *p); !fault.isEmpty()) return fault;
            break;
        }
        case Act::LeaveLeft:
        case Act::LeaveRight: {
            TSceneForm *from = &front();
            const bool left = a.kind == Act::LeaveLeft;
            if (QString fault = keys() ? keyOn(left ? "left edge" : "right edge") : mouse(&front(), left ? QPoint(5, 340) : QPoint(500, 340));
                !fault.isEmpty())
                return fault;
            walkOut();
            if (&front() == from) return QStringLiteral("the hero did not leave the scene");
            break;
        }
        case Act::Combine:
            return inCase([&] {
                for (const char *picture : {a.a, a.b})
                    if (QString missing = caseItem(picture); !missing.isEmpty()) return missing;
                if (QString fault = clickItemOfCase(QString::fromLatin1(a.a)); !fault.isEmpty()) return fault;
                return clickItemOfCase(QString::fromLatin1(a.b));
            });
        case Act::LookIn:
            return inCase([&] {
                if (QString missing = caseItem(a.a); !missing.isEmpty()) return missing;
                if (QString fault = keys() ? keyOnCase("Look") : mouse(chum().Look); !fault.isEmpty()) return fault;
                return clickItemOfCase(QString::fromLatin1(a.a));
            });
        case Act::Wait: fp.clock->advance(a.ms); break;
        case Act::Lock: {
            QString fault;
            TfmLockPanel &panel = *game.fmLockPanel;
            lim::ImageComponent *door = front().component(QString::fromLatin1(a.a));
            const std::optional<QPoint> p = door ? spot(*door) : std::nullopt;
            if (!p) return QStringLiteral("the door cannot be reached");
            // clang-format off
            QString opening; // its own: the panel's steps run inside the opening click
            QWidget *seen = whileModal([&] { opening = keys() ? keyOn(door->name()) : mouse(&front(), *p); }, [&](QWidget *) {
                letGo();
                // A fresh scramble the player cannot foresee: some keys moved, not all.
                // (Drawn at the restart itself: the waves draw numbers while the arrows go.)
                const auto scramble = [&] {
                    std::deque<int> draws;
                    for (int i = 0; i < 36; ++i) draws.push_back(i % 5 == 2 ? 80 : 10);
                    fp.random->script = draws;
                };
                if (keys()) fault = keyOnButton(panel, panel.BitBtn1, scramble);
                else {
                    scramble();
                    fault = mouse(panel.BitBtn1);
                }
                if (fault.isEmpty() && panel.pressedCount() == 0) fault = QStringLiteral("the scramble left nothing to solve");
                const QList<QPoint> presses = lockSolution(panel);
                if (fault.isEmpty() && presses.isEmpty()) fault = QStringLiteral("no way to release every key");
                for (const QPoint &k : presses)
                    if (fault.isEmpty()) fault = keys() ? keyOnButton(panel, &panel.key(k.x(), k.y())) : mouse(&panel.key(k.x(), k.y()));
                if (fault.isEmpty() && panel.isVisible()) fault = QStringLiteral("the panel is still open after the last key");
            });
            // clang-format on
            if (fault.isEmpty()) fault = opening;
            if (!fault.isEmpty()) return fault;
            if (seen != &panel) return QStringLiteral("the lock panel did not open");
            return {};
        }
        }
        walkOut();
        return {};
    }

    // A picture of the case by its name, else a part of the scene in front.
    lim::ImageComponent *part(const QString &name)
    {
        return name.startsWith(QLatin1String("pic"), Qt::CaseInsensitive) ? &chum().item(name) : front().component(name);
    }

    QString check(const char *then)
    {
        const QStringList tokens = QString::fromUtf8(then ? then : "").split(' ', Qt::SkipEmptyParts);
        for (const QString &t : tokens) {
            if (t.contains('=')) {
                const QString name = t.section('=', 0, 0);
                const int want = t.section('=', 1).toInt();
                const auto *f = std::find_if(std::begin(flags), std::end(flags), [&](const Flag &f) { return name == f.first; });
                if (f == std::end(flags)) return QString("no flag %1").arg(name);
                if (f->second(state()) != want) return QString("%1 is %2, not %3").arg(name).arg(f->second(state())).arg(want);
                continue;
            }
            if (t.contains(':')) {
                const QString name = t.section(':', 0, 0), picture = t.section(':', 1);
                lim::ImageComponent *c = part(name);
                if (!c) return QString("there is no %1 here").arg(name);
                const QImage *want = chum().canvas()->component(picture) ? &chum().item(picture).picture()
                                   : game.Animation->contains(picture)   ? &game.Animation->picture(picture)
                                                                         : nullptr;
                if (!want || want->isNull()) return QString("there is no picture %1").arg(picture);
                if (c->picture() != *want) return QString("%1 does not show %2").arg(name, picture);
                continue;
            }
            const bool shown = t.startsWith('+');
            const QString name = t.mid(1);
            lim::ImageComponent *c = part(name);
            if (!c) return QString("there is no %1 here").arg(name);
            if (c->isVisible() != shown)
                return QString("%1 is %2").arg(name, c->isVisible() ? QStringLiteral("still shown") : QStringLiteral("not shown"));
        }
        return {};
    }

    // One step; the fault, or nothing when it went as the table says.
    QString play(const Step &s, bool refusalsAreFaults = true)
    {
        if (&front() != sceneOf(s.scene)) return QString("the %1 is in front, not the %2").arg(nameOf(&front()), whereNames[s.scene]);
        const int before = messages().size();
        if (QString fault = chooseHand(s.hand); !fault.isEmpty()) return fault;
        if (QString fault = act(s.act); !fault.isEmpty()) return fault;
        const QStringList said = messages().mid(before);
        if (s.says && std::none_of(said.begin(), said.end(), [&](const QString &m) { return m.startsWith(QString::fromUtf8(s.says)); }))
            return QString("\"%1\" did not appear; the game said: %2").arg(QString::fromUtf8(s.says), said.join(" | "));
        if (refusalsAreFaults)
            for (const QString &m : said)
                if (refusals.contains(m)) return QString("refused: %1").arg(m);
        if (QString fault = handShown(); !fault.isEmpty()) return fault;
        return check(s.then);
    }

    // The pointer over the scene and the lit icon show what is in the hand.
    QString handShown()
    {
        const int mode = state().CursorMode;
        const int pointer = front().pointer();
        const bool pointerFits = mode == ModeWalk ? (pointer >= PointerLeft && pointer <= PointerRight)
                               : mode == ModeLook ? pointer == PointerEye
                               : mode == ModeTake ? pointer == PointerTake
                               : mode == ModeTalk ? pointer == PointerTalk
                                                  : pointer == itemPointer(mode);
        if (!pointerFits) return QString("the hand holds %1 but the pointer is %2").arg(mode).arg(pointer);
        TMainForm &main = *game.MainForm;
        const QStringList icons = {main.Norml->pictureName(), main.Look->pictureName(), main.Take->pictureName(), main.Talk->pictureName()};
        QStringList lit = {"go", "eye", "hand", "ques"};
        const int litIcon = mode == ModeWalk ? 0 : mode == ModeLook ? 1
                                             : mode == ModeTake     ? 2
                                             : mode == ModeTalk     ? 3
                                                                    : -1;
        if (litIcon >= 0) lit[litIcon].prepend('x');
        if (icons != lit) return QString("the hand holds %1 but the icons show %2").arg(mode).arg(icons.join(' '));
        return {};
    }

    // Plays `steps` up to and including the step marked `mark` (all of them without one).
    template <std::size_t N>
    QString playUpTo(const Step (&steps)[N], const char *mark = nullptr)
    {
        for (std::size_t i = 0; i < N; ++i) {
            const Step &s = steps[i];
            if (QString fault = play(s); !fault.isEmpty())
                return QString("step %1 (%2): %3").arg(i + 1).arg(describe(s), fault);
            if (mark && s.mark && qstrcmp(mark, s.mark) == 0) return {};
        }
        return mark ? QString("no step is marked \"%1\"").arg(mark) : QString();
    }

    // What a forbidden action must leave alone: the flags, the case, the scene in
    // front and what it shows.
    QStringList snapshot()
    {
        QStringList out;
        for (const Flag &f : flags) out << QString("%1=%2").arg(f.first).arg(f.second(state()));
        for (const char *p : itemPictures) out << QString("%1%2").arg(chum().item(QString::fromLatin1(p)).isVisible() ? '+' : '-').arg(p);
        out << QString("in front: %1").arg(nameOf(&front()));
        for (const auto &c : front().components())
            if (!animated(c->name())) out << QString("%1%2").arg(c->isVisible() ? '+' : '-').arg(c->name());
        return out;
    }
};

QStringList differences(const QStringList &before, const QStringList &after)
{
    QStringList out;
    for (const QString &s : after)
        if (!before.contains(s)) out << s;
    return out;
}

} // namespace

class WalkthroughTest : public QObject {
    Q_OBJECT

private slots:
    void fromThePalmToTrindle()
    {
        Player z;
        const QString fault = z.playUpTo(walkthrough);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        QCOMPARE(z.fp.launcher->launches[0].program, QString("Trindle.exe"));
        QCOMPARE(z.fp.launcher->launches[0].argument, QString());
        QCOMPARE(z.fp.process->quits, 1);
    }

    // The same solution with no mouse at all: every choice and click a key.
    void byKeyboardOnly()
    {
        Player z;
        z.input = Input::Keyboard;
        MouseCount mice;
        const QString fault = z.playUpTo(walkthrough);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        QCOMPARE(z.fp.launcher->launches[0].program, QString("Trindle.exe"));
        QCOMPARE(mice.clicks, 0);
    }

    // And with the controller alone, through SDL.
    void byGamepadOnly()
    {
        Player z;
        z.plugInPad();
        QVERIFY2(z.pad->joystick, SDL_GetError());
        QVERIFY(z.sdl->attached());
        const QString fault = z.playUpTo(walkthrough);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(z.fp.launcher->launches.size(), 1);
        QCOMPARE(z.fp.launcher->launches[0].program, QString("Trindle.exe"));
    }

    void theChainCannotBeCutShort_data()
    {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(shortcuts); ++i)
            QTest::addRow("%s: %s", shortcuts[i].after, qPrintable(Player::describe(shortcuts[i].attempt))) << int(i);
    }
    void theChainCannotBeCutShort()
    {
        QFETCH(int, row);
        const Shortcut &s = shortcuts[row];
        Player z;
        QString fault = z.playUpTo(walkthrough, s.after);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        for (const Step &d : s.detour) {
            fault = z.play(d);
            QVERIFY2(fault.isEmpty(), qPrintable(QString("detour (%1): %2").arg(Player::describe(d), fault)));
        }

        const Step &a = s.attempt;
        QVERIFY2(&z.front() == z.sceneOf(a.scene), qPrintable(QString("not on the %1").arg(whereNames[a.scene])));
        fault = z.chooseHand(a.hand);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        const QStringList before = z.snapshot();
        const int said = z.messages().size();
        fault = z.act(a.act);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        z.fp.clock->advance(3000); // whatever the action set going (a departure, a fall) has happened by now
        QCOMPARE(z.messages().mid(said), a.says ? QStringList{QString::fromUtf8(a.says)} : QStringList{});
        const QStringList changed = differences(before, z.snapshot());
        QVERIFY2(changed.isEmpty(), qPrintable("changed: " + changed.join(", ")));
        QVERIFY(z.fp.launcher->launches.isEmpty());
    }
};

QTEST_MAIN(WalkthroughTest)
#include "zelvo_walkthrough.moc"
