// An item in the hand that fits nothing the player clicks is refused, and
// nothing else follows: Zari says its one phrase, Zelvo one of its three at
// random. One table of every scene of both scene episodes, built once for
// each program (SceneEpisode.h).

#include "SceneEpisode.h"

#include <QtTest>

using E = Episode;

namespace {

// Zelvo's three refusals, in the order of its roll.
const char *const Idea = "Вообще-то, мысль интересная...";
const char *const Generator = "Ну ты прямо генератор идей! Но твой КПД, к сожалению, ноль!";
const char *const Dont = "Не стоит этого делать";
// Zari's one.
const char *const NoHelp = "Это тебе ничем не поможет";

struct Refusal {
    const char *program, *what;
    int screen;
    QPoint hero;
    const char *moment;         // a state the scene is put in first (E::standIn), or ""
    const char *hotspot, *item; // the item by its picture in the case
    int roll;                   // the random number drawn, where there is one
    const char *text;
};

// clang-format off
const Refusal Refusals[] = {
    // Zari: the lake, the stone building and its inside, the dog yard, the wooden building.
    {"zari", "lake: background", 0, {376, 152}, "", "LakeScreen", "PicDogfood", 0, NoHelp},
    {"zari", "lake: sky", 0, {376, 152}, "", "sky", "picPole", 0, NoHelp},
    {"zari", "building: background", 1, {96, 208}, "", "BuildScreen", "PicDogfood", 0, NoHelp},
    {"zari", "building: sky", 1, {96, 208}, "", "sky", "picPole", 0, NoHelp},
    {"zari", "inside: background", 2, {408, 168}, "", "InsideScreen", "picPole", 0, NoHelp},
    {"zari", "inside: cabinet", 2, {408, 168}, "", "cabinet", "picPole", 0, NoHelp},
    {"zari", "dog yard: background", 3, {192, 216}, "", "DogScreen", "picShovel", 0, NoHelp},
    {"zari", "dog yard: the dog in the way", 3, {192, 216}, "", "block", "PicTablets", 0, NoHelp},
    {"zari", "wooden building: background", 4, {208, 224}, "", "KipautScreen", "PicTablets", 0, NoHelp},
    {"zari", "wooden building: sign", 4, {208, 224}, "", "table", "PicDogfood", 0, NoHelp},
    {"zari", "wooden building: its walls", 4, {208, 224}, "", "building", "picPole", 0, "Это тебе не поможет"},
    // Zelvo: by the sea.
    {"zelvo", "sea: shore", 0, {308, 187}, "", "seaboat", "picCoconut", 2, Dont},
    {"zelvo", "sea: sky", 0, {308, 187}, "", "sky", "picCan", 2, Dont},
    {"zelvo", "sea: sea", 0, {308, 187}, "", "sea", "picBoatKey", 2, Dont},
    {"zelvo", "sea: bollard, not the knife", 0, {308, 187}, "", "knecht", "picScrewdriver", 2, Dont},
    {"zelvo", "sea: bare bollard", 0, {308, 187}, "boat untied", "HiddenKnecht", "picKnife", 2, Dont},
    {"zelvo", "sea: knife on the boat without its key", 0, {308, 187}, "", "boat", "picKnife", 2, Dont},
    {"zelvo", "sea: boat, anything else", 0, {308, 187}, "", "boat", "picBeer", 2, Dont},
    {"zelvo", "sea: untied boat passes it on", 0, {308, 187}, "boat untied", "boatseparated", "picCork", 2, Dont},
    // Under the palm: each of the three by its roll.
    {"zelvo", "palm: background, first", 1, {200, 203}, "", "PalmScreen", "picBoot", 0, Idea},
    {"zelvo", "palm: sky, second", 1, {200, 203}, "", "sky", "picMagnet", 1, Generator},
    {"zelvo", "palm: palm, third", 1, {200, 203}, "", "Palm", "picBoatKey", 2, Dont},
    // The sick worm's house and his home.
    {"zelvo", "sick worm's house: background", 2, {36, 219}, "", "IllWormHouseScreen", "picBoot", 0, Idea},
    {"zelvo", "sick worm's house: sky", 2, {36, 219}, "", "sky", "picAnchor", 0, Idea},
    {"zelvo", "sick worm's house: wall", 2, {36, 219}, "", "House", "picKnife", 0, Idea},
    {"zelvo", "sick worm's house: door, even the hook", 2, {36, 219}, "", "door", "picAnchor", 0, Idea},
    {"zelvo", "sick worm's home: floor", 7, {20, 219}, "", "IllWormHomeScreen", "picBoatKey", 0, Idea},
    {"zelvo", "sick worm's home: portrait", 7, {20, 219}, "", "portrait", "picBeer", 0, Idea},
    {"zelvo", "sick worm's home: mouse hole", 7, {20, 219}, "", "mousehole", "picMagnet", 0, Idea},
    {"zelvo", "sick worm's home: cupboard", 7, {20, 219}, "", "cupboard", "picTubing", 0, Idea},
    {"zelvo", "sick worm's home: the sick worm", 7, {20, 219}, "", "illwormbed", "PicHoleCoconut", 0, Idea},
    // The worm-eater's house and his home.
    {"zelvo", "worm-eater's house: background", 4, {36, 219}, "", "DedHouseScreen", "picBoot", 2, Dont},
    {"zelvo", "worm-eater's house: sky", 4, {36, 219}, "", "sky", "picAnchor", 2, Dont},
    {"zelvo", "worm-eater's house: wall, even the pouch", 4, {36, 219}, "", "House", "picSack", 2, Dont},
    {"zelvo", "worm-eater's house: door", 4, {36, 219}, "", "door", "picKnife", 2, Dont},
    {"zelvo", "worm-eater's home: background", 8, {20, 219}, "", "DedHomeScreen", "picCoconut", 2, Dont},
    {"zelvo", "worm-eater's home: radiator", 8, {20, 219}, "", "radiator", "picBeer", 2, Dont},
    {"zelvo", "worm-eater's home: pendulum", 8, {20, 219}, "", "ClockL", "picMagnet", 2, Dont},
    {"zelvo", "worm-eater's home: clock face", 8, {20, 219}, "", "clock", "picKnife", 2, Dont},
    // By the white lily, the cellar's door locked and open.
    {"zelvo", "lily: background", 5, {72, 216}, "", "LilyScreen", "picBeaker", 0, Idea},
    {"zelvo", "lily: sky", 5, {72, 216}, "", "sky", "picAnchor", 1, Generator},
    {"zelvo", "lily: lily, lace", 5, {72, 216}, "", "Lily", "picRope", 2, Dont},
    {"zelvo", "lily: termites, cup", 5, {72, 216}, "", "Bugs", "picBeaker", 0, Idea},
    {"zelvo", "lily: door, boot", 5, {72, 216}, "", "door", "picBoot", 1, Generator},
    {"zelvo", "lily: open door, knife", 5, {72, 216}, "cellar open", "door", "picKnife", 2, Dont},
    {"zelvo", "lily: open door, screwdriver", 5, {72, 216}, "cellar open", "door", "picScrewdriver", 0, Idea},
    // In the cellar.
    {"zelvo", "cellar: floor", 9, {172, 203}, "", "PodvalScreen", "picSack", 1, Generator},
    {"zelvo", "cellar: ladder", 9, {172, 203}, "", "ladder", "picAnchor", 1, Generator},
    {"zelvo", "cellar: table", 9, {172, 203}, "", "table", "picSack", 1, Generator},
    {"zelvo", "cellar: broken half", 9, {172, 203}, "", "firsthalf", "picPodvalKey", 1, Generator},
    {"zelvo", "cellar: hanging half", 9, {172, 203}, "", "secondhalf", "picRopMagnet", 1, Generator},
};
// clang-format on

} // namespace

class RefusalTest : public QObject {
    Q_OBJECT

private slots:
    void unfittingItemsAreRefused_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(Refusals)); ++i)
            if (forThisProgram(Refusals[i].program)) QTest::newRow(Refusals[i].what) << i;
    }
    void unfittingItemsAreRefused()
    {
        QFETCH(int, row);
        const Refusal &r = Refusals[row];
        auto zp = E::newGame();
        auto &z = *zp;
        E::enter(z, r.screen, r.hero);
        if (*r.moment) E::standIn(z, QString::fromLatin1(r.moment));
        z.fp.messages->shown.clear();
        z.fp.random->bounds.clear();
        z.fp.random->script = {r.roll};
        const int item = E::itemCode(QString::fromLatin1(r.item));
        E::hold(z, item);
        E::click(z, r.hotspot);
        QCOMPARE(z.messages(), QStringList{QString::fromUtf8(r.text)});
        QCOMPARE(z.fp.random->bounds, E::refusalRolls());
        // Nothing else follows: the item stays in the hand, the hero in the scene.
        QCOMPARE(int(z.state().CursorMode), item);
        QCOMPARE(E::screenInFront(z), r.screen);
    }
};

QTEST_MAIN(RefusalTest)
#include "refusals.moc"
