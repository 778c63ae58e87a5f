/*
 * Runs the seashore scene: its table of answers and components, and the small story of the boat
 * from boarding to departure. A click that needs more than a fixed text goes to a handler
 * registered in the constructor, which changes the game state, the visibility of the components,
 * or both. The way out is to board with the key in the case, untie from aboard, and start the
 * engine once the fuel is in, which may be poured before or after untying. The departure timer
 * then carries the untied boat off and hands control to the island scene. A second timer animates
 * the waves while the hero is on this scene.
 */
#include "SeaUnit1.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "IsleUnit.h"
#include "MainUnit.h"

namespace ep2::seaScene {

// The texts in the last list are fetched by key through `lim::line`, so a key renamed here must be
// renamed in the handlers too.
const lim::HotspotAnswers background = {
    "seaboat",
    "Ты находишься рядом с морем. К берегу пришвартована моторная лодка",
    "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
    "Не трогай зря",
    nullptr, // walks, or leaves the boat
    {},
    nullptr, // any other item: a random refusal
    {
        {"magnet", "А в песке валяется магнит"}, // after the look, while it lies there
        {"leave, tied up again", "Ты покидаешь судно, предусмотрительно привязав его"},
        {"leave", "Ты покидаешь судно"},
    },
};

const lim::HotspotAnswers sea = {
    "sea",
    "Это море. Сегодня оно спокойно",
    "Потолковать о жизни с морским прибоем? Да ну!",
    "Пусть лучше вода остаётся в море",
    "Ты занят. Тебе некогда купаться",
};

// The tied boat. Being aboard changes what it answers to a look, to boarding, to the fuel and to
// the key, so those texts are chosen in code by `state.onboard`.
const lim::HotspotAnswers boatAnswers = {
    "boat",
    nullptr, // depends on being aboard
    "Эта модель моторной лодки не распознаёт голосовые команды",
    nullptr, // boards
    nullptr, // boards
    {
        {{ItemMagnet, ItemRopMagnet}, "Корпус лодки металлический, но к магниту не притягивается"},
        {{ItemPodvalKey}, "Этот ключ не подходит"},
        {{ItemAnchor}, "У лодки есть свой собственный канат"},
    },
    nullptr, // the knife, the screwdriver, the fuel and the key act in code
    {
        {"look", "Красивая моторная лодка ждёт капитана"},
        {"look aboard", "Красивая моторная лодка дождалась-таки капитана"},
        {"not yours", "Это не твоя лодка, нечего в неё лезть"},
        {"aboard already", "Ты уже влез в лодку"},
        {"boarded", "Ты влезаешь в моторную лодку, как глист в... Ну ладно, как новый капитан"},
        {"try the key", "Попробуй лучше ключом"},
        {"board first", "Сначала зайди на борт"},
        {"not ready", "Лодка ещё не готова к отплытию"},
        {"fuel", "Ты заливаешь топливо в бак, надеясь, что оно подойдёт"},
    },
};

const lim::HotspotAnswers knechtAnswers = {
    "knecht",
    "Эта штука, к которой привязан канат, называется безобразным словом КНЕХТ",
    "Зачем попусту болтать с неживым предметом?",
    nullptr, // unties from aboard
    "А милиция умеет ходить по канату?",
    {{{ItemKnife}, "Лучше не резать, а отвязать"}},
    nullptr, // any other item: a random refusal
    {
        {"from ashore", "Оттуда ты не можешь отвязать судно"},
        {"untied", "Ты отвязываешь лодку"},
    },
};

const lim::HotspotAnswers hiddenKnechtAnswers = {
    "HiddenKnecht",
    "Эта штука, к которой был привязан канат, называется безобразным словом КНЕХТ",
    "Зачем попусту болтать с неживым предметом?",
    "Ты уже отвязал судно",
    "Нечего туда запрыгивать!",
};

const lim::HotspotAnswers boatSeparatedAnswers = {
    "boatseparated",
    "Красивая моторная лодка дождалась-таки капитана",
    "Эта модель моторной лодки не распознаёт голосовые команды",
    "Холодный металл, тёплый салон... Великолепно!",
    nullptr, // as the tied boat
    {},
    nullptr, // as the tied boat, but the fuel and the key
    {
        {"no fuel", "Ты поворачиваешь ключ в замке зажигания и видишь следующую картину: индикатор FUEL ставит на ZERO свою стрелку"},
        {"off", "Поехали!"},
        {"voyage", "Девятьсот двадцать семь с половиной секунд спустя..."}, // on the island, when the boat is out of sight
    },
};

const lim::HotspotAnswers magnetAnswers = {
    "magnet",
    "Магнит частино погружён в прибрежный песок",
    "- Ко мне! - кричишь ты магниту, но он помнит, что он - не пёс и поэтому не слушается",
    nullptr, // picked up
    "Может, лучше подобрать магнит?",
    {},
    "Может, лучше подобрать магнит?",
    {{"picked up", "Ты подбираешь магнит и кладёшь его в кейс"}},
};

// The foam is drawn over the boat, but a click goes to what lies under it.
constexpr unsigned Foam = lim::Transparent | lim::NoClicks | lim::WhenSeen;

// Shared by the component table and `cancelDeparture()`, so that a departure called off ends
// exactly where the table first puts the boat.
constexpr QPoint UntiedBoatPlace(0, 164);
// Compared for equality in `swimTimerTimer()`, so its distance from the starting x must be a whole
// number of 8 px steps: from 0 to -176 is 22 steps.
constexpr int DepartureEnd = -176; // the boat's left edge when it is out of sight

// Back to front; the pictures come when the scene is first shown.
// clang-format off
const lim::SceneComponent components[] = {
    lim::background(background, "seashore", lim::WhenSeen),
    lim::sprite("Wave1", {24, 160, 10, 10}, "seawave", Foam),
    lim::sprite("Wave2", {48, 272, 10, 10}, "seawave", Foam),
    lim::sprite("Wave4", {80, 264, 10, 10}, "seawave", Foam),
    lim::sprite("Wave5", {72, 128, 10, 10}, "seawave", Foam),
    lim::sprite("Wave6", {208, 336, 10, 10}, "seawave", Foam),
    lim::sprite("Wave7", {24, 128, 10, 10}, "seawave", Foam),
    lim::sprite("Wave8", {32, 312, 10, 10}, "seawave", Foam),
    lim::sprite("Wave9", {56, 336, 10, 10}, "seawave", Foam),
    lim::sprite("Wave10", {112, 264, 10, 10}, "seawave", Foam),
    lim::sprite("Wave11", {144, 264, 10, 10}, "seawave", Foam),
    lim::sprite("Wave12", {111, 299, 10, 10}, "seawave", Foam),
    lim::sprite("Wave13", {160, 280, 10, 10}, "seawave", Foam),
    lim::sprite("Wave14", {24, 280, 10, 10}, "seawave", Foam),
    lim::sprite("Wave15", {184, 256, 10, 10}, "seawave", Foam),
    lim::sprite("Wave16", {200, 312, 10, 10}, "seawave", Foam),
    lim::sprite("Wave17", {152, 312, 10, 10}, "seawave", Foam),
    lim::sprite("Wave18", {48, 120, 10, 10}, "seawave", Foam),
    lim::sprite("Wave19", {208, 280, 10, 10}, "seawave", Foam),
    lim::sprite("Wave20", {240, 328, 10, 10}, "seawave", Foam),
    lim::sprite("Wave21", {168, 328, 10, 10}, "seawave", Foam),
    lim::sprite("Wave22", {136, 336, 10, 10}, "seawave", Foam),
    lim::sprite("Wave23", {77, 313, 10, 10}, "seawave", Foam),
    lim::sprite("Wave24", {16, 336, 10, 10}, "seawave", Foam),
    lim::sprite("Wave25", {103, 329, 10, 10}, "seawave", Foam),
    lim::sprite("Wave26", {135, 287, 10, 10}, "seawave", Foam),
    lim::sprite("Wave27", {48, 152, 10, 10}, "seawave", Foam),
    lim::hotspot(skyAnswers, {1, 2, 509, 106}),
    lim::hotspot(sea, {0, 104, 273, 256}),
    // tied to the bollard; a restored game may already have given it its picture
    lim::hotspot(boatAnswers, {0, 109, 273, 137}, "emptyboat", lim::Transparent | lim::WhenSeen),
    lim::hotspot(knechtAnswers, {192, 112, 89, 80}), // the bollard with the mooring rope
    lim::hotspot(hiddenKnechtAnswers, {220, 124, 43, 50}, "bollard", lim::Transparent | lim::Hidden | lim::WhenSeen), // bare, once untied
    // the untied boat, which also sails away
    lim::hotspot(boatSeparatedAnswers, {UntiedBoatPlace, QSize(182, 90)}, "boatseparated", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::hotspot(magnetAnswers, {304, 272, 40, 29}, "seamagnet", lim::Transparent | lim::WhenSeen),
    lim::hero({308, 187}, "stand"),
    // the one wave that lies over everything
    lim::sprite("Wave3", {80, 144, 10, 10}, "seawave", Foam | lim::Hidden),
};
// clang-format on

} // namespace ep2::seaScene

namespace ep2 {

// The draws are made with replacement, so in one tick a wave may be picked several times and
// another not at all. A wave picked twice is back to its former visibility. All state between
// ticks is in the waves themselves: their visibility and `tag`.
void rockWaves(WaveArray &waves, lim::Random &random)
{
    for (int draw = 0; draw < 27; ++draw) {
        // Slot 0 of the array stays null, so the index must start at 1: a draw of 0..26 gives
        // 1..27.
        lim::ImageComponent &w = *waves[1 + random.below(27)];
        w.setVisible(!w.isVisible());
        if (random.below(2) != 0) continue;
        // `tag` remembers the side: 0 is the wave's own place, 1 is 4 px to the left. Wave1 goes
        // from x 24 to 20 and next time back to 24, so the waves never drift, however long the
        // animation runs.
        if (w.tag == 0) {
            w.moveTo(w.left() - 4, w.top());
            w.tag = 1;
        } else {
            w.moveTo(w.left() + 4, w.top());
            w.tag = 0;
        }
    }
}

// Both timers are only created here: `onEnter()` starts the waves and `startEngine()` the
// departure. The rest looks up the components by their table names and registers the handlers that
// replace or complete the answers of the rows.
TSeaForm::TSeaForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenSea, QStringLiteral("У моря"), seaScene::components, parent), swimTimer(g.platform.timers->create(100)),
      waveTimer(g.platform.timers->create(90))
{
    seaboat = part("seaboat");
    // The names count from 1 like the array, so `Waves[i]` is `Wave<i>`.
    for (int i = 1; i <= 27; ++i) Waves[i] = &(*this)[QStringLiteral("Wave%1").arg(i)];
    boat = part("boat");
    knecht = part("knecht");
    HiddenKnecht = part("HiddenKnecht");
    boatseparated = part("boatseparated");
    magnet = part("magnet");

    // Untied, the boat has left the rope: the bollard answers only where the
    // bare one stands.
    knecht->onMouseDown = [this, down = knecht->onMouseDown](Qt::MouseButton b, QPoint p) {
        // `down` is a copy of the handler the scene core had installed, taken before this one
        // replaces it, so the call does not come back here. The rope's bollard is never hidden on
        // untying; this test is what silences it.
        if (!boatseparated->isVisible()) down(b, p);
    };

    // This handler runs instead of the row's own answer, so it has to say the general look text
    // itself before adding the magnet.
    act(QStringLiteral("seaboat"), ModeLook, [this] {
        say(QString::fromUtf8(seaScene::background.look));
        if (magnet->isVisible()) say(lim::line(seaScene::background, "magnet"));
    });
    act(QStringLiteral("boat"), ModeLook, [this] { say(lim::line(seaScene::boatAnswers, state.onboard ? "look aboard" : "look")); });
    act(QStringLiteral("boat"), ModeTake, [this] { board(); });
    act(QStringLiteral("boat"), ModeWalk, [this] { board(); });
    for (int tool : {ItemKnife, ItemScrewdriver})
        act(QStringLiteral("boat"), tool, [this] {
            // Forcing the boat with a tool gets a hint only when the player already has the key;
            // otherwise it is an ordinary wrong action.
            if (keyInCase()) say(lim::line(seaScene::boatAnswers, "try the key"));
            else incorClick();
        });
    act(QStringLiteral("boat"), ItemCan, [this] {
        if (state.onboard) pourFuel();
        else say(lim::line(seaScene::boatAnswers, "board first"));
    });
    // The key never starts the tied boat, even with the fuel in: aboard, the answer is still "not
    // ready". Only the untied boat's handler below leads to `startEngine()`.
    act(QStringLiteral("boat"), ItemBoatKey, [this] { say(lim::line(seaScene::boatAnswers, state.onboard ? "not ready" : "board first")); });

    // Untying needs the hero aboard, so in this class the untied boat appears only with him in it.
    act(QStringLiteral("knecht"), ModeTake, [this] {
        if (state.onboard) untie();
        else say(lim::line(seaScene::knechtAnswers, "from ashore"));
    });

    act(QStringLiteral("boatseparated"), ModeWalk, [this] { asBoat(); });
    // The loop takes every item code from the knife to the holed coconut, so an item added outside
    // that range is not passed on to the tied boat's answers. The fuel and the key are left out
    // because they get handlers of their own below.
    for (int item = ItemKnife; item <= ItemHoleCoconut; ++item)
        if (item != ItemCan && item != ItemBoatKey) act(QStringLiteral("boatseparated"), item, [this] { asBoat(); });
    // No test for being aboard is made here, unlike on the tied boat, because `untie()` has
    // already required it.
    act(QStringLiteral("boatseparated"), ItemCan, [this] { pourFuel(); });
    act(QStringLiteral("boatseparated"), ItemBoatKey, [this] { startEngine(); });

    act(QStringLiteral("magnet"), ModeTake, [this] {
        handItem(*magnet, lim::line(seaScene::magnetAnswers, "picked up"), QStringLiteral("picMagnet"), ItemMagnet);
    });

    swimTimer->onTick = [this] { swimTimerTimer(); };
    waveTimer->onTick = [this] { waveTimerTimer(); };
}

// The visibility of the picture in the case is the record of having the key; there is no separate
// flag in this scene.
bool TSeaForm::keyInCase() const
{
    return game.Chumodan->item(QStringLiteral("picBoatKey")).isVisible();
}

// Returning true counts the press as dealt with. During the departure that holds for every button,
// so the case does not open and the action does not step either.
bool TSeaForm::dispatchButton(Qt::MouseButton button)
{
    // Under way nothing on the shore answers: the hero is in the boat.
    if (swimTimer->isActive()) return true;
    return TSceneForm::dispatchButton(button);
}

// Called for a ground click in walk mode. Aboard, the click only brings the hero ashore; he does
// not walk to the point, which takes a second click.
void TSeaForm::walkOnGround(QPoint point)
{
    if (state.onboard) leaveBoat();
    else TSceneForm::walkOnGround(point);
}

// Reached by both taking and walking to the boat. The key is tested first, so without it the
// answer is "not yours" whatever the other state.
void TSeaForm::board()
{
    if (!keyInCase()) {
        say(lim::line(seaScene::boatAnswers, "not yours"));
        return;
    }
    if (state.onboard) {
        say(lim::line(seaScene::boatAnswers, "aboard already"));
        return;
    }
    // The hero's own component is hidden because the boat's new picture already shows him in it.
    // `leaveBoat()` undoes both, and the two must change together with `state.onboard`.
    worm->hide();
    state.onboard = 1;
    boat->setPicture(game.Animation->picture(QStringLiteral("wormboattied")));
    say(lim::line(seaScene::boatAnswers, "boarded"));
}

// The text is chosen while the bare bollard is still visible, for that visibility tells whether
// the boat was untied; hiding it first would always give the plain text. Fuel already poured stays
// in the tank, but the boat must be untied again.
void TSeaForm::leaveBoat()
{
    // Leaving an untied boat ties it up again.
    say(lim::line(seaScene::background, HiddenKnecht->isVisible() ? "leave, tied up again" : "leave"));
    state.onboard = 0;
    boatseparated->hide();
    HiddenKnecht->hide();
    boat->setPicture(game.Animation->picture(QStringLiteral("emptyboat")));
    boat->show();
    // Any walk still running is stopped before the hero is shown, so he does not set off on his
    // own.
    gotimer->stop();
    worm->show();
}

// Being untied is not kept in a variable of its own here but in these three visibilities. The
// rope's bollard tests the untied boat and `leaveBoat()` tests the bare bollard, so all three must
// be switched together.
void TSeaForm::untie()
{
    boat->hide();
    HiddenKnecht->show();
    boatseparated->show();
    correctAction({lim::line(seaScene::knechtAnswers, "untied")});
}

// Serves the tied and the untied boat alike. The flag it sets is what `startEngine()` asks for,
// and the can leaves the case, so this is done once.
void TSeaForm::pourFuel()
{
    state.petrol_loaded = 1;
    correctAction({lim::line(seaScene::boatAnswers, "fuel")});
    game.Chumodan->item(QStringLiteral("picCan")).hide();
    game.MainForm->TakeClick();
}

void TSeaForm::startEngine()
{
    // Without fuel the method ends before the cursor or the timer is touched, so the player can go
    // on and pour it.
    if (!state.petrol_loaded) {
        say(lim::line(seaScene::boatSeparatedAnswers, "no fuel"));
        return;
    }
    setCursor(Qt::BlankCursor);
    correctAction({lim::line(seaScene::boatSeparatedAnswers, "off")});
    // The running timer is also the sign that the departure is under way: from here on
    // `dispatchButton()` swallows the clicks.
    swimTimer->start();
}

// Calls the tied boat's handler directly, though that boat is hidden while the untied one is
// shown. The current mode or item then picks the answer: walking gives "aboard already", the knife
// the hint about the key.
void TSeaForm::asBoat()
{
    boat->onMouseDown(Qt::LeftButton, {});
}

// Each tick moves the boat 8 px left and 4 px down. From (0, 164) it reaches (-176, 252) on the
// 22nd tick, and only that tick goes on to the island.
void TSeaForm::swimTimerTimer()
{
    boatseparated->moveTo(boatseparated->left() - 8, boatseparated->top() + 4);
    // An exact match, not a limit: from a starting x that is not a multiple of 8 the boat would
    // pass the end and the timer would run on.
    if (boatseparated->left() != seaScene::DepartureEnd) return;
    swimTimer->stop();
    TIsleForm &isle = *game.IsleForm;
    // The island is brought to the front before it speaks, so the voyage text and the landing
    // belong to the scene the player now sees.
    game.bringToFront(&isle);
    game.MainForm->itemsNoLongerNeeded();
    isle.say(lim::line(seaScene::boatSeparatedAnswers, "voyage"));
    isle.landfall();
    game.MainForm->NormlClick();
}

// Changes only the timer and the place; whether the boat is shown as tied or untied is left to the
// caller. With no departure begun, the boat is merely put where it already stands.
void TSeaForm::cancelDeparture()
{
    swimTimer->stop();
    boatseparated->moveTo(seaScene::UntiedBoatPlace.x(), seaScene::UntiedBoatPlace.y());
}

void TSeaForm::waveTimerTimer()
{
    rockWaves(Waves, *game.platform.random);
}

void TSeaForm::onEnter()
{
    waveTimer->start();
}

// Stops only the waves. The departure timer is not touched here; it ends in `swimTimerTimer()` or
// `cancelDeparture()`.
void TSeaForm::onLeave()
{
    waveTimer->stop();
}

} // namespace ep2
