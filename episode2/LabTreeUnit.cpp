/*
 * Answers clicks in the scene outside the laboratory. Fixed replies sit in text tables, one per
 * hotspot, and the constructor binds code to the clicks that depend on game state or start a walk.
 * A walk to the door leaves a pending flag that arrived() turns into the passage to the
 * laboratory. The boot and the hook thrown at the leaves change the case, the pointer and the
 * shared state.
 */
#include "LabTreeUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

namespace ep2::labTreeScene {

const char *const Druid = "Ты милиционер, а не друид - нечего с деревьями лясы точить";
const char *const CannotClimb = "Взобраться вверх по стволу практически невозможно";

// The first field names the part; the next four answer look, talk, take and walk. A null entry
// leaves that click to code or to a random refusal. Item answers and keyed lines follow.
const lim::HotspotAnswers background = {
    "LabTreeScreen",
    "Ты находишься рядом с лабораторией и почти не замечаешь огромного хинного дерева",
    "Ты громко кричишь. А зачем?",
    "Не трогай зря",
};

const lim::HotspotAnswers tree = {
    "tree",
    "Хинное дерево",
    Druid,
    "Нереально вскарабкаться по стволу",
    nullptr, // walks to the trunk
    {
        {{ItemKnife, ItemScrewdriver, ItemCan}, "Интересно, а экологическая милиция может арестовывать обычную?"},
        {{ItemBeer}, "\"Поливание растений пивом приводит к окосению их стеблей!\""},
    },
};

// The item list holds fixed refusals. The keyed lines are picked by code: the two boot lines by
// `boot_cut`, and the four "hook" rows are shown one after another, so their order here is the
// order of the story.
const lim::HotspotAnswers leaves = {
    "leaves",
    "Листва хинного дерева",
    Druid,
    CannotClimb,
    CannotClimb,
    {
        {{ItemKnife}, "Может быть ты и попадешь в какую-нбудь дичь, притаившуюся в листве, но где гарантия, что нож не приземлится тебе лезвием в глаз?"},
        {{ItemLeaves}, "Сорванные листья на место не приделаешь"},
    },
    nullptr, // the boot and the hook act in code
    {
        {"boot whole", "А вдруг ботинок не вернётся из ветвей? А ведь он тебе, чего таить, ещё нужен!"},
        {"boot", "Ты зашвыриваешь ботинок в листву хинного дерева. И он там застревает"},
        {"hook", "Ты забрасываешь кошку в листву хинного дерева и тянешь за врёвку, наклоняя веточку..."},
        {"hook", "тянешь ещё..."},
        {"hook", "и ещё..."},
        {"hook", "и вдруг - ХРЯМС! - кошка срывается, из-за чего из кроны дерева в небеса пулей вылетает червебелка (вообще-то, они не умеют летать!)"},
        {"leaves fall", "А на землю, вместе с кошкой, падает пучок листьев, который ты тут же засовываешь себе в кейс"},
        {"leaves taken", "Ты мог бы влезть на дерево, но тебе там делать нечего"},
    },
};

const lim::HotspotAnswers lab = {
    "Lab",
    "Вход в лабораторию",
    "\"Милиция! Разрешите войти!\" Никто не отвечает. Может, залезть без разрешения?",
    "Дверь открыта",
    nullptr, // walks in
    {
        {{ItemKnife}, "В такую дверку ножик вряд ли воткнётся"},
        {{ItemMagnet, ItemRopMagnet}, "Магнит притягивается к двери лаборатории, т.к. дверь содержит элемент № 26, Ar 56, символ Fe"},
        {{ItemPodvalKey, ItemBoatKey}, "Ключ не подходит"},
        {{ItemAnchor}, "Не лучше ли приблизиться к двери более традиционным методом?"},
    },
};

// Back to front; the pictures come when the scene is first shown.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "labtree", lim::WhenSeen),
    lim::hero({20, 219}, "stand"),
    lim::hotspot(lab, {384, 37, 127, 322}, "labtreeBuilding", lim::Transparent | lim::WhenSeen | lim::Door), // the building with its open door
    lim::hotspot(skyAnswers, {1, 2, 509, 103}),
    lim::hotspot(leaves, {0, 0, 281, 46}),
    lim::hotspot(tree, {72, 47, 105, 290}),
};
// clang-format on

} // namespace ep2::labTreeScene

namespace ep2 {

TLabTreeForm::TLabTreeForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenLabTree, QStringLiteral("У лаборатории"), labTreeScene::components, parent)
{
    Lab = part("Lab");

    act(QStringLiteral("tree"), ModeWalk, [this] { walkTo(44); });
    // The goal 346 lies left of the building, which begins at x 384, so a hero coming from the
    // left ends his walk going right, as arrived() demands.
    act(QStringLiteral("Lab"), ModeWalk, [this] { walkTo(346, &enter_lab); });
    act(QStringLiteral("leaves"), ItemBoot, [this] {
        if (state.boot_cut)
            throwBoot();
        else
            say(lim::line(labTreeScene::leaves, "boot whole"));
    });
    act(QStringLiteral("leaves"), ItemAnchor, [this] {
        if (state.leaves_taken)
            say(lim::line(labTreeScene::leaves, "leaves taken"));
        else
            shakeLeaves();
    });
}

// With the flag down, the end of any other walk makes arrived() return at once.
void TLabTreeForm::clearPending()
{
    enter_lab = false;
}

void TLabTreeForm::arrived()
{
    // Only a walk that ends going right reaches the door; a hero who stood
    // right of it has first stepped back, and the next click takes him in.
    if (!enter_lab || state.WalkDirection != 1) return;
    // Cleared before the passage, so a later arrival cannot enter again on an old click.
    enter_lab = false;
    game.takePassage(ScreenLab);
}

void TLabTreeForm::throwBoot()
{
    say(lim::line(labTreeScene::leaves, "boot"));
    game.Chumodan->item(QStringLiteral("picBoot")).hide();
    game.MainForm->NormlClick();
}

// Runs once: `leaves_taken`, set near the end, sends later throws to another line. The hook's
// picture in the case is not hidden, since the hook is not used up.
void TLabTreeForm::shakeLeaves()
{
    for (const QString &text : lim::lines(labTreeScene::leaves, "hook")) say(text);
    correctAction({lim::line(labTreeScene::leaves, "leaves fall")});
    game.Chumodan->item(QStringLiteral("picLeaves")).show();
    state.leaves_taken = 1;
    // The leaves go straight into the hand; the Take icon keeps its picture.
    setPointer(itemPointer(ItemLeaves));
    // Pointer and mode change together; otherwise the hand would show leaves while clicks still
    // acted as the hook.
    state.CursorMode = ItemLeaves;
}

} // namespace ep2
