#include "IsleUnit.h"

#include "AnimUnit.h"
#include "LockPanelUnit.h"
#include "MainUnit.h"

namespace ep2::isleScene {

const lim::HotspotAnswers background = {
    "IsleScreen",
    "Из всех деталей острова твоё внимание больше всего привлекает какое-то здание-сейф",
    "Кричи-не кричи, а миссию выполнить надо",
    "Не трогай зря",
    nullptr, // steps ashore
    {},
    nullptr, // any other item: nothing
    {
        {"caption", "На острове"}, // once the island is in sight
        {"arrived", "Ты прибыл, куда намечалось. Что дальше?"},
        {"nowhere to run", "А куды бечь?"},
    },
};

const lim::HotspotAnswers sky = {
    "sky",
    "Какие мрачные тучи!",
    "\"Улетай, туча!\" - туча тебя не слушается",
    "\"Я тучи разгоню руками...\" - не выйдет, и не пробуй",
    "А не рано еще на небо отправляться? Молодой, вроде",
};

const lim::HotspotAnswers boatAnswers = {
    "boat",
    "Это лодка, на которой ты сюда зачем-то приплыл",
    "Эта модель моторной лодки не распознаёт голосовые команды",
    nullptr, // depends on being ashore
    nullptr, // the same
    {},
    nullptr, // any other item: nothing
    {
        {"ashore", "Неужели ты хочешь покиуть остров с пустыми руками?"},
        {"take aboard", "На ощупь - в точности лодка"},
        {"walk aboard", "Ты и так уже в лодке"},
    },
};

// Locked, the door answers by the mode. Ashore, take brings up the lock
// panel; still aboard, talk and take get "not there yet" and walk steps
// ashore. Open, every click on it brings the son out.
const lim::HotspotAnswers doorAnswers = {
    "door",
    "Это дверь, ведущая в здание. На ней расположена внушительная кодовая панель",
    "\"Милиция, откройте!..\"\nНе открывают",
    nullptr,
    "Ты не привидение и по сей печальной причине сквозь двери проходить не можешь. Наверно, дверь надо открыть",
    {},
    nullptr, // any other item: nothing
    {
        {"not there yet", "Подошёл бы сначала!"},
        {"hesitates", "Ты в нерешительности мнёшься перед входом в здание-сейф"},
        {"son", "Но тут на пороге появляется сын президента"},
        // in plain boxes at the main window's corner
        {"thanks", "- Дядя милиционер, спасибо за то, что Вы меня вытащили!"},
        {"thanks", "- Рад стараться, товарищ потерпевший! Кстати, а где бандиты?"},
        {"thanks", "- Их сейчас здесь нет. Они только что заперли меня здесь и уплыли на своём катере за едой"},
        {"all aboard", "- ТАК В ПОГОНЮ ! ВСЕ НА БОРТ!"},
        {"sail off", "Совместными усилиями вы развернули лодку вручную и уселись в неё"},
        {"sail off", " - В каком направлении они уплыли? - спрашиваешь ты\n - Вверх по впадающей сюда реке - отвечает сын президента"},
        {"sail off", " - ПУШКИ К БОЮ ! ПОГНАЛИ !"},
    },
};

// The foam takes no clicks; the sea comes into sight with the island.
constexpr unsigned Foam = lim::Transparent | lim::NoClicks | lim::WhenSeen;

constexpr int ArrivalEnd = 336; // the boat's left edge when it lies at the landing
constexpr int SailOutEnd = 504; // ... and when it has gone off to the right
constexpr QPoint HeroAshore(156, 163);
// Where the arriving boat and the son's boat wait before the voyage.
constexpr QPoint BoatOffshore(504, 84);
constexpr QPoint SonBoatAtTheLanding(328, 160);
// The island's caption while the boat is under way.
constexpr const char *UnderWay = "В пути";

// Back to front; the pictures come when the scene is first shown. Under way
// nothing but open water is in sight; it takes no clicks.
// clang-format off
const lim::SceneComponent components[] = {
    lim::sprite("openwater", {0, 0, 510, 360}, nullptr, lim::NoClicks),
    lim::background(background, "isle", lim::Hidden | lim::WhenSeen),
    lim::hotspot(sky, {205, 2, 305, 107}),
    lim::sprite("Wave1", {456, 264, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave2", {312, 336, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave3", {488, 136, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave4", {376, 256, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave5", {480, 168, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave6", {440, 344, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave7", {464, 160, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave8", {488, 312, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave9", {488, 152, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave10", {440, 256, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave11", {376, 272, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave12", {343, 307, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave13", {392, 288, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave14", {416, 296, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave15", {416, 264, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave16", {432, 320, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave17", {384, 320, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave18", {352, 320, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave19", {440, 288, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave20", {472, 336, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave21", {400, 336, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave22", {368, 344, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave23", {485, 265, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave24", {496, 163, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave25", {335, 337, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave26", {367, 295, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::sprite("Wave27", {472, 296, 10, 10}, "seawave", Foam | lim::Hidden),
    lim::hotspot(doorAnswers, {48, 56, 106, 218}, nullptr, lim::Centered | lim::Transparent), // the lock panel puts the open door in it
    lim::hotspot(boatAnswers, {BoatOffshore, QSize(182, 90)}, "boatseparated", lim::Transparent | lim::Hidden | lim::WhenSeen), // the arriving boat
    // the boat that leaves with the son aboard
    lim::sprite("sonboat", {SonBoatAtTheLanding, QSize(182, 90)}, "sonboat", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::sprite("son", {88, 200, 69, 67}, "son", lim::Transparent | lim::Hidden | lim::WhenSeen),
    lim::hero(HeroAshore, "stand", lim::Hidden),
};
// clang-format on

} // namespace ep2::isleScene

namespace ep2 {

TIsleForm::TIsleForm(Game &g, QWidget *parent)
    : TSceneForm(g, -1, QString::fromUtf8(isleScene::UnderWay), isleScene::components, parent), swimTimer(g.platform.timers->create(100)),
      swimoutTimer(g.platform.timers->create(100)), waveTimer(g.platform.timers->create(90))
{
    QImage water(510, 360, QImage::Format_RGB32);
    water.fill(QColor(0x1B, 0x5E, 0x8C));
    part("openwater")->setPicture(water);
    IsleScreen = part("IsleScreen");
    for (int i = 1; i <= 27; ++i) Waves[i] = &(*this)[QStringLiteral("Wave%1").arg(i)];
    door = part("door");
    boat = part("boat");
    sonboat = part("sonboat");
    son = part("son");

    auto ashoreOr = [this](const char *aboard) {
        return [this, aboard] { say(lim::line(isleScene::boatAnswers, isle_ashore ? "ashore" : aboard)); };
    };
    act(QStringLiteral("boat"), ModeTake, ashoreOr("take aboard"));
    act(QStringLiteral("boat"), ModeWalk, ashoreOr("walk aboard"));
    for (int mode : {ModeLook, ModeTalk, ModeTake, ModeWalk})
        act(QStringLiteral("door"), mode, [this, mode] { doorClick(mode); });

    swimTimer->onTick = [this] { swimTimerTimer(); };
    swimoutTimer->onTick = [this] { swimoutTimerTimer(); };
    waveTimer->onTick = [this] { waveTimerTimer(); };
}

// Returning true ends the matter here; false leaves the click to the usual scene handling, which
// is how the left and middle buttons come to act alike. The right button changes the cursor.
bool TIsleForm::dispatchButton(Qt::MouseButton button)
{
    // While the boat comes in or goes out, the hero is busy in it.
    if (swimTimer->isActive() || swimoutTimer->isActive()) return true;
    switch (button) {
    case Qt::RightButton:
        game.MainForm->ChangeCursorClick();
        return true;
    case Qt::LeftButton:
    case Qt::MiddleButton: // the case is shut for good here
        return false;
    default:
        return true;
    }
}

void TIsleForm::walkOnGround(QPoint)
{
    if (isle_ashore) say(lim::line(isleScene::background, "nowhere to run"));
    else stepAshore();
}

std::vector<lim::SceneTarget> TIsleForm::targets() const
{
    std::vector<lim::SceneTarget> out = TSceneForm::targets();
    if (isle_ashore || !IsleScreen->isVisible()) return out;
    if (const auto at = lim::pressPoint(*this, IsleScreen, IsleScreen->rect()))
        out.push_back({IsleScreen->name(), IsleScreen->rect(), lim::TargetKind::Hotspot, *at});
    return out;
}

void TIsleForm::landfall()
{
    setCaption(lim::line(isleScene::background, "caption"));
    boat->show();
    IsleScreen->show();
    swimTimer->start();
    waveTimer->start();
}

void TIsleForm::cancelVoyage()
{
    for (lim::Timer *t : {swimTimer.get(), swimoutTimer.get(), waveTimer.get(), gotimer.get()}) t->stop();
    setCaption(QString::fromUtf8(isleScene::UnderWay));
    IsleScreen->hide();
    // The waves back where the table puts them.
    for (const lim::SceneComponent &c : isleScene::components) {
        if (!c.name || !QLatin1String(c.name).startsWith(QLatin1String("Wave"))) continue;
        lim::ImageComponent &w = (*this)[QString::fromLatin1(c.name)];
        w.hide();
        w.moveTo(c.rect.x(), c.rect.y());
        w.tag = 0;
    }
    boat->hide();
    boat->moveTo(isleScene::BoatOffshore.x(), isleScene::BoatOffshore.y());
    // Undressed, the island takes its pictures when it is first shown.
    if (!boat->picture().isNull()) boat->setPicture(game.Animation->picture(QStringLiteral("boatseparated")));
    sonboat->hide();
    sonboat->moveTo(isleScene::SonBoatAtTheLanding.x(), isleScene::SonBoatAtTheLanding.y());
    son->hide();
    worm->hide();
    door->clearPicture();
    isle_ashore = 0;
    isle_door_locked = 1;
}

void TIsleForm::stepAshore()
{
    boat->setPicture(game.Animation->picture(QStringLiteral("BoatEmpty")));
    worm->moveTo(isleScene::HeroAshore.x(), isleScene::HeroAshore.y());
    worm->show();
    isle_ashore = 1;
}

void TIsleForm::doorClick(int mode)
{
    if (!isle_door_locked) {
        finale();
        return;
    }
    const lim::HotspotAnswers &row = isleScene::doorAnswers;
    switch (mode) {
    case ModeLook:
        say(QString::fromUtf8(row.look));
        break;
    case ModeTalk:
        say(isle_ashore ? QString::fromUtf8(row.talk) : lim::line(row, "not there yet"));
        break;
    case ModeTake:
        if (isle_ashore) game.runModal(*game.fmLockPanel);
        else say(lim::line(row, "not there yet"));
        break;
    case ModeWalk:
        if (isle_ashore) say(QString::fromUtf8(row.walk));
        else stepAshore();
        break;
    }
}

void TIsleForm::finale()
{
    const QPoint corner = game.MainForm->pos();
    auto dialog = [&](const QString &text) { game.platform.messages->plainAt(text, corner); };

    const lim::HotspotAnswers &row = isleScene::doorAnswers;
    say(lim::line(row, "hesitates"));
    correctAction({lim::line(row, "son")});
    son->show();
    for (const QString &text : lim::lines(row, "thanks")) dialog(text);
    say(lim::line(row, "all aboard"));
    son->hide();
    worm->hide();
    boat->hide();
    sonboat->show();
    for (const QString &text : lim::lines(row, "sail off")) dialog(text);
    swimoutTimer->start();
}

void TIsleForm::swimTimerTimer()
{
    boat->moveTo(boat->left() - 8, boat->top() + 4);
    if (boat->left() != isleScene::ArrivalEnd) return;
    swimTimer->stop();
    isle_ashore = 0;
    say(lim::line(isleScene::background, "arrived"));
}

void TIsleForm::swimoutTimerTimer()
{
    sonboat->moveTo(sonboat->left() + 8, sonboat->top() + 4);
    if (sonboat->left() != isleScene::SailOutEnd) return;
    swimoutTimer->stop();
    // On to Episode 3; whether it starts or not, this episode is over.
    game.platform.launcher->start(QStringLiteral("Trindle.exe"));
    game.platform.process->quit();
}

void TIsleForm::waveTimerTimer()
{
    rockWaves(Waves, *game.platform.random);
}

} // namespace ep2
