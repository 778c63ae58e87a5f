/*
 * Runs the scene by the laboratory: fixed answers come from the tables, and the cases that depend
 * on progress are handlers set up in the constructor. The crown takes the boot or the hook, each
 * guarded by a state flag, and both end by changing what the hero holds. The door uses a pending
 * walk: the click raises enter_lab, and arrived() turns it into a passage once the hero comes up
 * from the left.
 */
#include "LabTreeUnit.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "MainUnit.h"

namespace ep2 {

namespace {

const char *const Druid = "Ты милиционер, а не друид - нечего с деревьями лясы точить";
const char *const CannotClimb = "Взобраться вверх по стволу практически невозможно";

const HotspotAnswers background = {
    "LabTreeScreen",
    "Ты находишься рядом с лабораторией и почти не замечаешь огромного хинного дерева",
    "Ты громко кричишь. А зачем?",
    "Не трогай зря",
};

const HotspotAnswers sky = {
    "sky",
    "Ни облачка!",
    "Боги не слышат и людей, что уж говорить про червяков!",
    "Не достанешь",
    "А не рано еще на небо отправляться? Молодой, вроде",
};

// Items that share an answer are grouped in one entry. An answer left null needs its own act()
// handler, as walking to the trunk has.
const HotspotAnswers tree = {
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

const HotspotAnswers leaves = {
    "leaves",
    "Листва хинного дерева",
    Druid,
    CannotClimb,
    CannotClimb,
    {
        {{ItemKnife}, "Может быть ты и попадешь в какую-нбудь дичь, притаившуюся в листве, но где гарантия, что нож не приземлится тебе лезвием в глаз?"},
        {{ItemLeaves}, "Сорванные листья на место не приделаешь"},
    },
    // the boot and the hook act in code
};

const HotspotAnswers lab = {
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

} // namespace

TLabTreeForm::TLabTreeForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenLabTree, QStringLiteral("У лаборатории"), parent)
{
    // Pictures come when the scene is first shown, not at start-up.
    addBackground(QStringLiteral("LabTreeScreen"), QString(), background);
    addHero(20, 219);
    Lab = &addHotspot(QRect(384, 37, 127, 322), lab);
    Lab->setTransparent(true);
    addHotspot(QRect(1, 2, 509, 103), sky);
    // The crown covers y 0 to 45 and the trunk starts at 47, so those two never compete for a
    // click. Both overlap the sky strip, which runs from y 2 to 104.
    addHotspot(QRect(0, 0, 281, 46), leaves);
    addHotspot(QRect(72, 47, 105, 290), tree);

    act(QStringLiteral("tree"), ModeWalk, [this] { walkTo(44); });
    act(QStringLiteral("Lab"), ModeWalk, [this] { walkTo(346, &enter_lab); });
    // boot_cut decides whether the boot may be lost: until it is set, the hero refuses and keeps
    // the boot.
    act(QStringLiteral("leaves"), ItemBoot, [this] {
        if (state.boot_cut)
            throwBoot();
        else
            say(QStringLiteral("А вдруг ботинок не вернётся из ветвей? А ведь он тебе, чего таить, ещё нужен!"));
    });
    // leaves_taken makes the shaking a one-time event; a second try with the hook gets the
    // refusal.
    act(QStringLiteral("leaves"), ItemAnchor, [this] {
        if (state.leaves_taken)
            say(QStringLiteral("Ты мог бы влезть на дерево, но тебе там делать нечего"));
        else
            shakeLeaves();
    });
}

void TLabTreeForm::showEvent(QShowEvent *e)
{
    TSceneForm::showEvent(e);
    if (m_drawn) return;
    // Set on the first show, so coming back to the scene does not fetch the pictures again.
    m_drawn = true;
    (*this)[QStringLiteral("LabTreeScreen")].setPicture(game.Animation->picture(QStringLiteral("labtree")));
    Lab->setPicture(game.Animation->picture(QStringLiteral("labtreeBuilding")));
}

void TLabTreeForm::clearPending()
{
    // Without this, a walk to the door that was given up would still count when the hero next
    // arrives somewhere going right.
    enter_lab = false;
}

void TLabTreeForm::arrived()
{
    // Only a walk that ends going right reaches the door; a hero who stood
    // right of it has first stepped back, and the next click takes him in.
    if (!enter_lab || state.WalkDirection != 1) return;
    // Lowered just on the way in. The early return above keeps it as it was, so a hero who had to
    // step back has not lost his errand by arriving.
    enter_lab = false;
    game.takePassage(ScreenLab);
}

void TLabTreeForm::throwBoot()
{
    say(QStringLiteral("Ты зашвыриваешь ботинок в листву хинного дерева. И он там застревает"));
    // The boot leaves the case for good here, so the cursor must be changed as well; otherwise the
    // hero would go on using an item he no longer has.
    game.Chumodan->item(QStringLiteral("picBoot")).hide();
    game.MainForm->NormlClick();
}

// The story is told first, and the case, flag and cursor change after the last message. The hook
// itself stays in the case.
void TLabTreeForm::shakeLeaves()
{
    say(QStringLiteral("Ты забрасываешь кошку в листву хинного дерева и тянешь за врёвку, наклоняя веточку..."));
    say(QStringLiteral("тянешь ещё..."));
    say(QStringLiteral("и ещё..."));
    say(QStringLiteral("и вдруг - ХРЯМС! - кошка срывается, из-за чего из кроны дерева в небеса пулей вылетает червебелка (вообще-то, они не умеют летать!)"));
    correctAction({QStringLiteral("А на землю, вместе с кошкой, падает пучок листьев, который ты тут же засовываешь себе в кейс")});
    game.Chumodan->item(QStringLiteral("picLeaves")).show();
    state.leaves_taken = 1;
    // The leaves go straight into the hand; the Take icon keeps its picture.
    setPointer(itemPointer(ItemLeaves));
    // Pointer and mode must change together: the first is what the player sees, the second is what
    // the next click means. A click on the crown now finds the ItemLeaves entry and says that torn
    // leaves cannot be put back.
    state.CursorMode = ItemLeaves;
}

} // namespace ep2
