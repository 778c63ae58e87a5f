#include "BldUnit.h"

#include "AnimUnit.h"
#include "BtPnUnit.h"

namespace ep1::buildingScene {

const lim::HotspotAnswers wallsRow = {
    "awebuilding",
    "Здание выглядит безобразно и отвратительно",
    "Здание не отвечает",
    "И как ты понесешь с собой целое здание?",
    "Уже на стенку лезем?",
    {{{ItemPole, ItemShovel}, "Ну не горячись ты так!"}},
    "Это тебе не поможет",
};

const lim::HotspotAnswers doorShut = {
    "door",
    "Двери выглядят отпугивающе",
    "Двери с тобой не разговаривают. А если бы они ответили?",
    "Двери наглухо закрыты",
    nullptr, // walks to the door
    {{{ItemPole, ItemShovel}, "Твои попытки раздолбать дверь не приводят к успеху. Нельзя ли придумать что-нибудь умнее?"}},
    "Это тебе не поможет",
};

const lim::HotspotAnswers doorOpen = {
    "door",
    "Двери выглядят открытыми",
    "Двери с тобой не разговаривают. А если бы они ответили?",
    "Заходи!",
    nullptr, // walks to the door and goes in
    {},
    "Это тебе не поможет",
};

const lim::HotspotAnswers carpetWithPiece = {
    "carpet",
    "Ты замечаешь неровность на коврике",
    "Коврик тебя не слышит. Похоже, у нео вообще нет органов слуха",
    nullptr, // finds the middle third of the map
    "Учитывая то, как ты перемещаешься, понятно, ЧТО ты будешь вытирать об коврик",
    {},
    "Это тебе не поможет",
    {{"found", "Приподняв коврик, ты находишь среднюю треть карты"}},
};

const lim::HotspotAnswers carpetBare = {
    "carpet",
    "Коврик для вытирания ног. Для тех, у кого они есть",
    "Коврик тебя не слышит. Похоже, у нео вообще нет органов слуха",
    nullptr, // lifts it once more, and finds the mat
    "Учитывая то, как ты перемещаешься, понятно, ЧТО ты будешь вытирать об коврик",
    {},
    "Это тебе не поможет",
    {
        {"lifted", "Приподняв коврик, ты обнаруживаешь..."},
        {"lifted", "...ты обнаруживаешь..."},
        {"lifted", "ПРИПОДНЯТЫЙ КОВРИК!\n     (а ты что хотел?)"},
    },
};

const lim::HotspotAnswers panelLocked = {
    "buttonspanel",
    "У панели есть три кнопочки, каждая из которых может быть нажата или отпущена",
    "Это не голосовая панель",
    nullptr, // the panel comes up
    "Лучше \"рукой\"",
    {{{ItemPole, ItemShovel}, "Твои попытки раздолбать панель не приводят к успеху"}},
    "Это тебе не поможет",
};

const lim::HotspotAnswers panelDone = {
    "buttonspanel",
    "У панели есть три кнопочки, каждая из которых может быть нажата или отпущена",
    "Это не голосовая панель",
    "Тебе больше не нужна панель. Тем более ты милиционер и поэтому ненавидишь это слово",
    "Лучше \"рукой\"",
    {{{ItemPole, ItemShovel}, "Теперь тебе это не нужно"}},
    "Это тебе не поможет",
};

const lim::HotspotAnswers crow = {
    "vorona",
    "Какая-то наглая червептица",
    "- Эй, птичка!\n- Кар! Отстань, а то обосру!",
    "Не поймаешь, не поймаешь !!!",
    "Не догонишь, не догонишь !!!",
    {},
    "Оставь птицу в покое!",
};

constexpr int CrowHome = 471;

// Back to front.
// clang-format off
const lim::SceneComponent components[] = {
    lim::hotspot(wallsRow, {112, 64, 193, 265}, nullptr, lim::WalkPointer),
    lim::hotspot(panelLocked, panelDone, {256, 248, 49, 49}),
    // the painted shut doors, or the open doorway once the panel has opened them
    lim::hotspot(doorShut, doorOpen, {161, 193, 97, 137}, "closeddoors", lim::Door),
    lim::hotspot(skyAnswers, {48, 0, 513, 113}),
    lim::hotspot(carpetWithPiece, carpetBare, {168, 320, 89, 33}),
    // The bump the look at the mat speaks of; it is only drawn, so a click on
    // it lifts the mat.
    lim::sprite("matBump", {180, 326, 40, 24}, "matBump", lim::Transparent | lim::NoClicks),
    lim::hero({336, 208}, "upleft"),
    lim::hotspot(crow, {CrowHome, 8, 81, 38}, "vorona1", lim::Transparent | lim::Hidden),
};

const SceneData scene = {
    ScreenBuilding,
    "Лимбасто - [У каменного здания]",
    "building",
    SceneExit{ScreenLake, 376, 152, "upleft"},
    SceneExit{ScreenDog, 82, 216, "upright"},
    {"BuildScreen",
     "Ты находишься рядом с очень некрасивым зданием. Ты ему тоже не нравишься",
     "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
    components,
};
// clang-format on

// The panel comes up at screen (237, 288) of an 800 x 600 screen, on which
// this window stands centred with its client area at (119, 126): that is here,
// beside the door, wherever the window stands on today's screens.
constexpr QPoint PanelPlace(237 - 119, 288 - 126);
constexpr int DoorLeft = 143; // where the hero stands at the door

} // namespace ep1::buildingScene

namespace ep1 {

TBuildingForm::TBuildingForm(Game &g)
    : TSceneWindow(g, buildingScene::scene), animtimer(g.platform.timers->create(300)), turneron(g.platform.timers->create(5000))
{
    animtimer->onTick = [this] { animtimerTimer(); };
    turneron->onTick = [this] { turneronTimer(); };

    awebuilding = part("awebuilding");
    buttonspanel = part("buttonspanel");
    door = part("door");
    sky = part("sky");
    carpet = part("carpet");
    matBump = part("matBump");
    vorona = part("vorona");

    changesWhen(QStringLiteral("buttonspanel"), [this] { return access; });
    changesWhen(QStringLiteral("door"), [this] { return access; });
    changesWhen(QStringLiteral("carpet"), [this] { return middlePieceFound(); });
    act(QStringLiteral("carpet"), ModeTake, [this] { carpetTake(); });
    act(QStringLiteral("buttonspanel"), ModeTake, [this] { buttonspanelTake(); });
    act(QStringLiteral("door"), ModeWalk, [this] { doorWalk(); });
}

TBuildingForm::~TBuildingForm() = default;

void TBuildingForm::showDoors(bool open)
{
    door->setPicture(game.Animation->picture(open ? QStringLiteral("opendoors") : QStringLiteral("closeddoors")));
}

bool TBuildingForm::middlePieceFound() const
{
    return game.Chumodan->item(QStringLiteral("mapm")).isEnabled();
}

void TBuildingForm::carpetTake()
{
    if (middlePieceFound()) {
        for (const QString &text : lim::lines(buildingScene::carpetBare, "lifted")) say(text);
        return;
    }
    successSignal(lim::line(buildingScene::carpetWithPiece, "found"));
    lim::ImageComponent &mapm = game.Chumodan->item(QStringLiteral("mapm"));
    mapm.show();
    mapm.setEnabled(true);
    matBump->hide();
    updateMapCounter();
    game.Chumodan->mapperClick();
}

void TBuildingForm::buttonspanelTake()
{
    if (access) {
        say(QString::fromUtf8(buildingScene::panelDone.take));
        return;
    }
    game.btpn->move(centralWidget()->mapToGlobal(buildingScene::PanelPlace));
    game.btpn->show();
}

void TBuildingForm::doorWalk()
{
    enterRequest = true;
    WalkDirection = worm->left() <= buildingScene::DoorLeft;
    WalkTargetX = buildingScene::DoorLeft;
    gotimer->setEnabled(true);
}

void TBuildingForm::walkStopped()
{
    if (!access || !enterRequest) return;
    takeExit({ScreenInside, 328, 168, "upleft"});
}

void TBuildingForm::walkSelected()
{
    enterRequest = false;
    // Follows the case, also after a saved game has been restored.
    matBump->setVisible(!middlePieceFound());
}

// ---- the crow ----

void TBuildingForm::startAnimations()
{
    turneron->setEnabled(true);
}

void TBuildingForm::turneronTimer()
{
    vorona->show();
    animtimer->setEnabled(true);
}

void TBuildingForm::animtimerTimer()
{
    turneron->stop();
    vorona->moveTo(vorona->left() - 41, vorona->top());
    vorona->setPicture(game.Animation->picture(vorona->left() % 2 ? QStringLiteral("vorona1") : QStringLiteral("vorona2")));
    if (vorona->left() > 48) return;
    vorona->hide();
    vorona->setPicture(game.Animation->picture(QStringLiteral("vorona1")));
    vorona->moveTo(buildingScene::CrowHome, vorona->top());
    animtimer->stop();
    turneron->start();
}

void TBuildingForm::FormHide()
{
    animtimer->stop();
    turneron->stop();
    vorona->moveTo(buildingScene::CrowHome, vorona->top());
    vorona->hide();
    // The panel is on this building's wall: it goes with the scene (walked
    // away from, or a saved game loaded), its keys kept as they are.
    game.btpn->hide();
}

} // namespace ep1
