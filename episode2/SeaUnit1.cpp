#include "SeaUnit1.h"

#include "AnimUnit.h"
#include "ChumUnit.h"
#include "IsleUnit.h"
#include "MainUnit.h"

namespace ep2 {

namespace {

const HotspotAnswers background = {
    "seaboat",
    "Ты находишься рядом с морем. К берегу пришвартована моторная лодка",
    "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
    "Не трогай зря",
};
const char *const magnetInTheSand = "А в песке валяется магнит";

const HotspotAnswers sky = {
    "sky",
    "Ни облачка!",
    "Боги не слышат и людей, что уж говорить про червяков!",
    "Не достанешь",
    "А не рано еще на небо отправляться? Молодой, вроде",
};

const HotspotAnswers sea = {
    "sea",
    "Это море. Сегодня оно спокойно",
    "Потолковать о жизни с морским прибоем? Да ну!",
    "Пусть лучше вода остаётся в море",
    "Ты занят. Тебе некогда купаться",
};

const HotspotAnswers boatAnswers = {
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
};

const HotspotAnswers knechtAnswers = {
    "knecht",
    "Эта штука, к которой привязан канат, называется безобразным словом КНЕХТ",
    "Зачем попусту болтать с неживым предметом?",
    nullptr, // unties from aboard
    "А милиция умеет ходить по канату?",
    {{{ItemKnife}, "Лучше не резать, а отвязать"}},
};

const HotspotAnswers hiddenKnechtAnswers = {
    "HiddenKnecht",
    "Эта штука, к которой был привязан канат, называется безобразным словом КНЕХТ",
    "Зачем попусту болтать с неживым предметом?",
    "Ты уже отвязал судно",
    "Нечего туда запрыгивать!",
};

const HotspotAnswers boatSeparatedAnswers = {
    "boatseparated",
    "Красивая моторная лодка дождалась-таки капитана",
    "Эта модель моторной лодки не распознаёт голосовые команды",
    "Холодный металл, тёплый салон... Великолепно!",
    nullptr, // as the tied boat
};

const HotspotAnswers magnetAnswers = {
    "magnet",
    "Магнит частино погружён в прибрежный песок",
    "- Ко мне! - кричишь ты магниту, но он помнит, что он - не пёс и поэтому не слушается",
    nullptr, // picked up
    "Может, лучше подобрать магнит?",
    {},
    "Может, лучше подобрать магнит?",
};

// clang-format off
const QPoint seaWaves[28] = {
    {},
    {24, 160}, {48, 272}, {80, 144}, {80, 264}, {72, 128}, {208, 336}, {24, 128}, {32, 312}, {56, 336},
    {112, 264}, {144, 264}, {111, 299}, {160, 280}, {24, 280}, {184, 256}, {200, 312}, {152, 312},
    {48, 120}, {208, 280}, {240, 328}, {168, 328}, {136, 336}, {77, 313}, {16, 336}, {103, 329},
    {135, 287}, {48, 152},
};
// clang-format on

constexpr QPoint UntiedBoatPlace(0, 164);
constexpr int DepartureEnd = -176; // the boat's left edge when it is out of sight

} // namespace

void rockWaves(WaveArray &waves, lim::Random &random)
{
    for (int draw = 0; draw < 27; ++draw) {
        lim::ImageComponent &w = *waves[1 + random.below(27)];
        w.setVisible(!w.isVisible());
        if (random.below(2) != 0) continue;
        if (w.tag == 0) {
            w.moveTo(w.left() - 4, w.top());
            w.tag = 1;
        } else {
            w.moveTo(w.left() + 4, w.top());
            w.tag = 0;
        }
    }
}

TSeaForm::TSeaForm(Game &g, QWidget *parent)
    : TSceneForm(g, ScreenSea, QStringLiteral("У моря"), parent), swimTimer(g.platform.timers->create(100)),
      waveTimer(g.platform.timers->create(90))
{
    // Pictures are put in when the scene is first shown (dress), not at start-up.
    seaboat = &addBackground(QStringLiteral("seaboat"), QString(), background);
    auto addWave = [this](int i) {
        auto &w = add(QStringLiteral("Wave%1").arg(i), QRect(seaWaves[i], QSize(10, 10)));
        w.setTransparent(true);
        // Drawn over the boat, but a click goes to what lies under the foam.
        w.setEnabled(false);
        Waves[i] = &w;
    };
    for (int i = 1; i <= 27; ++i)
        if (i != 3) addWave(i);
    addHotspot(QRect(1, 2, 509, 106), sky);
    addHotspot(QRect(0, 104, 273, 256), sea);
    boat = &addHotspot(QRect(0, 109, 273, 137), boatAnswers);
    boat->setTransparent(true);
    knecht = &addHotspot(QRect(192, 112, 89, 80), knechtAnswers);
    HiddenKnecht = &addHotspot(QRect(220, 124, 43, 50), hiddenKnechtAnswers);
    HiddenKnecht->setTransparent(true);
    HiddenKnecht->hide();
    boatseparated = &addHotspot(QRect(UntiedBoatPlace, QSize(182, 90)), boatSeparatedAnswers);
    boatseparated->setTransparent(true);
    boatseparated->hide();
    magnet = &addHotspot(QRect(304, 272, 40, 29), magnetAnswers);
    magnet->setTransparent(true);
    addHero(308, 187);
    addWave(3); // the one wave that lies over everything
    Waves[3]->hide();

    // Untied, the boat has left the rope: the bollard answers only where the
    // bare one stands.
    knecht->onMouseDown = [this, down = knecht->onMouseDown](Qt::MouseButton b, QPoint p) {
        if (!boatseparated->isVisible()) down(b, p);
    };

    act(QStringLiteral("boat"), ModeLook, [this] {
        say(state.onboard ? QStringLiteral("Красивая моторная лодка дождалась-таки капитана")
                          : QStringLiteral("Красивая моторная лодка ждёт капитана"));
    });
    act(QStringLiteral("boat"), ModeTake, [this] { board(); });
    act(QStringLiteral("boat"), ModeWalk, [this] { board(); });
    for (int tool : {ItemKnife, ItemScrewdriver})
        act(QStringLiteral("boat"), tool, [this] {
            if (keyInCase()) say(QStringLiteral("Попробуй лучше ключом"));
            else incorClick();
        });
    act(QStringLiteral("boat"), ItemCan, [this] {
        if (state.onboard) pourFuel();
        else say(QStringLiteral("Сначала зайди на борт"));
    });
    act(QStringLiteral("boat"), ItemBoatKey, [this] {
        say(state.onboard ? QStringLiteral("Лодка ещё не готова к отплытию") : QStringLiteral("Сначала зайди на борт"));
    });

    act(QStringLiteral("knecht"), ModeTake, [this] {
        if (state.onboard) untie();
        else say(QStringLiteral("Оттуда ты не можешь отвязать судно"));
    });

    act(QStringLiteral("boatseparated"), ModeWalk, [this] { asBoat(); });
    for (int item = ItemKnife; item <= ItemHoleCoconut; ++item)
        if (item != ItemCan && item != ItemBoatKey) act(QStringLiteral("boatseparated"), item, [this] { asBoat(); });
    act(QStringLiteral("boatseparated"), ItemCan, [this] { pourFuel(); });
    act(QStringLiteral("boatseparated"), ItemBoatKey, [this] { startEngine(); });

    act(QStringLiteral("magnet"), ModeTake, [this] {
        handItem(*magnet, QStringLiteral("Ты подбираешь магнит и кладёшь его в кейс"), QStringLiteral("picMagnet"), ItemMagnet);
    });

    swimTimer->onTick = [this] { swimTimerTimer(); };
    waveTimer->onTick = [this] { waveTimerTimer(); };
}

void TSeaForm::dress()
{
    const TAnimation &pictures = *game.Animation;
    if (!seaboat->picture().isNull()) return;
    seaboat->setPicture(pictures.picture(QStringLiteral("seashore")));
    for (int i = 1; i <= 27; ++i) Waves[i]->setPicture(pictures.picture(QStringLiteral("seawave")));
    // A restored game may already have put the boat's picture in.
    if (boat->picture().isNull())
        boat->setPicture(pictures.picture(state.onboard ? QStringLiteral("wormboattied") : QStringLiteral("emptyboat")));
    HiddenKnecht->setPicture(pictures.picture(QStringLiteral("bollard")));
    boatseparated->setPicture(pictures.picture(QStringLiteral("boatseparated")));
    magnet->setPicture(pictures.picture(QStringLiteral("seamagnet")));
}

void TSeaForm::showEvent(QShowEvent *e)
{
    dress();
    TSceneForm::showEvent(e);
}

bool TSeaForm::keyInCase() const
{
    return game.Chumodan->item(QStringLiteral("picBoatKey")).isVisible();
}

bool TSeaForm::dispatchButton(Qt::MouseButton button)
{
    // Under way nothing on the shore answers: the hero is in the boat.
    if (swimTimer->isActive()) return true;
    return TSceneForm::dispatchButton(button);
}

bool TSeaForm::backgroundAct(int mode, QPoint)
{
    if (mode == ModeLook) {
        say(QString::fromUtf8(background.look));
        if (magnet->isVisible()) say(QString::fromUtf8(magnetInTheSand));
        return true;
    }
    if (mode == ModeWalk && state.onboard) {
        leaveBoat();
        return true;
    }
    return false;
}

void TSeaForm::board()
{
    if (!keyInCase()) {
        say(QStringLiteral("Это не твоя лодка, нечего в неё лезть"));
        return;
    }
    if (state.onboard) {
        say(QStringLiteral("Ты уже влез в лодку"));
        return;
    }
    worm->hide();
    state.onboard = 1;
    boat->setPicture(game.Animation->picture(QStringLiteral("wormboattied")));
    say(QStringLiteral("Ты влезаешь в моторную лодку, как глист в... Ну ладно, как новый капитан"));
}

void TSeaForm::leaveBoat()
{
    // Leaving an untied boat ties it up again.
    say(HiddenKnecht->isVisible() ? QStringLiteral("Ты покидаешь судно, предусмотрительно привязав его")
                                  : QStringLiteral("Ты покидаешь судно"));
    state.onboard = 0;
    boatseparated->hide();
    HiddenKnecht->hide();
    boat->setPicture(game.Animation->picture(QStringLiteral("emptyboat")));
    boat->show();
    gotimer->stop();
    worm->show();
}

void TSeaForm::untie()
{
    boat->hide();
    HiddenKnecht->show();
    boatseparated->show();
    correctAction({QStringLiteral("Ты отвязываешь лодку")});
}

void TSeaForm::pourFuel()
{
    state.petrol_loaded = 1;
    correctAction({QStringLiteral("Ты заливаешь топливо в бак, надеясь, что оно подойдёт")});
    game.Chumodan->item(QStringLiteral("picCan")).hide();
    game.MainForm->TakeClick();
}

void TSeaForm::startEngine()
{
    if (!state.petrol_loaded) {
        say(QStringLiteral("Ты поворачиваешь ключ в замке зажигания и видишь следующую картину: индикатор FUEL ставит на ZERO свою стрелку"));
        return;
    }
    setCursor(Qt::BlankCursor);
    correctAction({QStringLiteral("Поехали!")});
    swimTimer->start();
}

void TSeaForm::asBoat()
{
    boat->onMouseDown(Qt::LeftButton, {});
}

void TSeaForm::swimTimerTimer()
{
    boatseparated->moveTo(boatseparated->left() - 8, boatseparated->top() + 4);
    if (boatseparated->left() != DepartureEnd) return;
    swimTimer->stop();
    TIsleForm &isle = *game.IsleForm;
    game.bringToFront(&isle);
    game.MainForm->itemsNoLongerNeeded();
    isle.say(QStringLiteral("Девятьсот двадцать семь с половиной секунд спустя..."));
    isle.landfall();
    game.MainForm->NormlClick();
}

void TSeaForm::cancelDeparture()
{
    swimTimer->stop();
    boatseparated->moveTo(UntiedBoatPlace.x(), UntiedBoatPlace.y());
}

void TSeaForm::waveTimerTimer()
{
    rockWaves(Waves, *game.platform.random);
}

void TSeaForm::onEnter()
{
    waveTimer->start();
}

void TSeaForm::onLeave()
{
    waveTimer->stop();
}

} // namespace ep2
