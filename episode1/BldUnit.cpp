#include "BldUnit.h"

#include "AnimUnit.h"
#include "BtPnUnit.h"

namespace ep1 {

namespace {

// clang-format off
const SceneData building = {
    ScreenBuilding,
    "Лимбасто - [У каменного здания]",
    "building",
    {336, 208},
    "upleft",
    SceneExit{ScreenLake, 376, 152, "upleft"},
    SceneExit{ScreenDog, 82, 216, "upright"},
    {"BuildScreen",
     "Ты находишься рядом с очень некрасивым зданием. Ты ему тоже не нравишься",
     "Ты громко кричишь, распугивая всех летучих крокодилов, как и предлагал товарищ из буйного отделения",
     "Не трогай зря", nullptr, {}, "Это тебе ничем не поможет"},
};
// clang-format on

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
};

const lim::HotspotAnswers carpetBare = {
    "carpet",
    "Коврик для вытирания ног. Для тех, у кого они есть",
    "Коврик тебя не слышит. Похоже, у нео вообще нет органов слуха",
    nullptr, // lifts it once more, and finds the mat
    "Учитывая то, как ты перемещаешься, понятно, ЧТО ты будешь вытирать об коврик",
    {},
    "Это тебе не поможет",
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
// The panel comes up at screen (237, 288) of an 800 x 600 screen, on which
// this window stands centred with its client area at (119, 126): that is here,
// beside the door, wherever the window stands on today's screens.
constexpr QPoint PanelPlace(237 - 119, 288 - 126);
constexpr int DoorLeft = 143; // where the hero stands at the door

} // namespace

TBuildingForm::TBuildingForm(Game &g)
    : TSceneWindow(g, building), animtimer(g.platform.timers->create(300)), turneron(g.platform.timers->create(5000))
{
    animtimer->onTick = [this] { animtimerTimer(); };
    turneron->onTick = [this] { turneronTimer(); };

    awebuilding = &addHotspot({112, 64, 193, 265}, wallsRow);
    walkPointerOver(*awebuilding);
    buttonspanel = &addHotspot({256, 248, 49, 49}, panelLocked, panelDone, [this] { return access; });
    door = &addHotspot({161, 193, 97, 137}, doorShut, doorOpen, [this] { return access; });
    showDoors(false);
    sky = &addHotspot({48, 0, 513, 113}, skyAnswers);
    carpet = &addHotspot({168, 320, 89, 33}, carpetWithPiece, carpetBare, [this] { return middlePieceFound(); });
    // The bump the look at the mat speaks of; it is only drawn, so a click on
    // it lifts the mat.
    matBump = &canvas->add(QStringLiteral("matBump"), {180, 326, 40, 24});
    matBump->setPicture(game.Animation->picture(QStringLiteral("matBump")));
    matBump->setTransparent(true);
    matBump->setEnabled(false);
    addHero();
    vorona = &addHotspot({CrowHome, 8, 81, 38}, crow);
    vorona->setPicture(game.Animation->picture(QStringLiteral("vorona1")));
    vorona->setTransparent(true);
    vorona->hide();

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
        say(QStringLiteral("Приподняв коврик, ты обнаруживаешь..."));
        say(QStringLiteral("...ты обнаруживаешь..."));
        say(QStringLiteral("ПРИПОДНЯТЫЙ КОВРИК!\n     (а ты что хотел?)"));
        return;
    }
    successSignal(QStringLiteral("Приподняв коврик, ты находишь среднюю треть карты"));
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
        say(QString::fromUtf8(panelDone.take));
        return;
    }
    game.btpn->move(centralWidget()->mapToGlobal(PanelPlace));
    game.btpn->show();
}

void TBuildingForm::doorWalk()
{
    enterRequest = true;
    WalkDirection = worm->left() <= DoorLeft;
    WalkTargetX = DoorLeft;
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
    vorona->moveTo(CrowHome, vorona->top());
    animtimer->stop();
    turneron->start();
}

void TBuildingForm::FormHide()
{
    animtimer->stop();
    turneron->stop();
    vorona->moveTo(CrowHome, vorona->top());
    vorona->hide();
    // The panel is on this building's wall: it goes with the scene (walked
    // away from, or a saved game loaded), its keys kept as they are.
    game.btpn->hide();
}

} // namespace ep1
