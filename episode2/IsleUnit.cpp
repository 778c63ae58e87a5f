#include "IsleUnit.h"

#include "AnimUnit.h"
#include "LockPanelUnit.h"
#include "MainUnit.h"

namespace ep2 {

namespace {

const HotspotAnswers background = {
    "IsleScreen",
    "Из всех деталей острова твоё внимание больше всего привлекает какое-то здание-сейф",
    "Кричи-не кричи, а миссию выполнить надо",
    "Не трогай зря",
    nullptr, // steps ashore
};

const HotspotAnswers sky = {
    "sky",
    "Какие мрачные тучи!",
    "\"Улетай, туча!\" - туча тебя не слушается",
    "\"Я тучи разгоню руками...\" - не выйдет, и не пробуй",
    "А не рано еще на небо отправляться? Молодой, вроде",
};

const HotspotAnswers boatAnswers = {
    "boat",
    "Это лодка, на которой ты сюда зачем-то приплыл",
    "Эта модель моторной лодки не распознаёт голосовые команды",
    nullptr, // depends on being ashore
    nullptr,
};

const HotspotAnswers doorAnswers = {"door"}; // all in code: locked or not

// clang-format off
const QPoint isleWaves[28] = {
    {},
    {456, 264}, {312, 336}, {488, 136}, {376, 256}, {480, 168}, {440, 344}, {464, 160}, {488, 312}, {488, 152},
    {440, 256}, {376, 272}, {343, 307}, {392, 288}, {416, 296}, {416, 264}, {432, 320}, {384, 320},
    {352, 320}, {440, 288}, {472, 336}, {400, 336}, {368, 344}, {485, 265}, {496, 163}, {335, 337},
    {367, 295}, {472, 296},
};
// clang-format on

constexpr int ArrivalEnd = 336; // the boat's left edge when it lies at the landing
constexpr int SailOutEnd = 504; // ... and when it has gone off to the right
const QPoint HeroAshore(156, 163);
const QPoint BoatOffshore(504, 84);
const QPoint SonBoatAtTheLanding(328, 160);
const char *const UnderWay = "В пути";

const char *const NotThereYet = "Подошёл бы сначала!";
const char *const WantToLeave = "Неужели ты хочешь покиуть остров с пустыми руками?";

} // namespace

TIsleForm::TIsleForm(Game &g, QWidget *parent)
    : TSceneForm(g, -1, QString::fromUtf8(UnderWay), parent), swimTimer(g.platform.timers->create(100)),
      swimoutTimer(g.platform.timers->create(100)), waveTimer(g.platform.timers->create(90))
{
    // Under way nothing but open water is in sight; it takes no clicks.
    QImage water(510, 360, QImage::Format_RGB32);
    water.fill(QColor(0x1B, 0x5E, 0x8C));
    auto &openWater = add(QStringLiteral("openwater"), QRect(0, 0, 510, 360));
    openWater.setPicture(water);
    openWater.setEnabled(false);

    IsleScreen = &addBackground(QStringLiteral("IsleScreen"), QString(), background);
    IsleScreen->hide();
    addHotspot(QRect(205, 2, 305, 107), sky);
    for (int i = 1; i <= 27; ++i) {
        auto &w = add(QStringLiteral("Wave%1").arg(i), QRect(isleWaves[i], QSize(10, 10)));
        w.setTransparent(true);
        w.setEnabled(false);
        w.hide();
        Waves[i] = &w;
    }
    door = &addHotspot(QRect(48, 56, 106, 218), doorAnswers);
    door->setDraw(lim::ImageComponent::Draw::Centered);
    door->setTransparent(true);
    boat = &addHotspot(QRect(BoatOffshore, QSize(182, 90)), boatAnswers);
    boat->setTransparent(true);
    boat->hide();
    sonboat = &add(QStringLiteral("sonboat"), QRect(SonBoatAtTheLanding, QSize(182, 90)));
    sonboat->setTransparent(true);
    sonboat->hide();
    son = &add(QStringLiteral("son"), QRect(88, 200, 69, 67));
    son->setTransparent(true);
    son->hide();
    addHero(HeroAshore.x(), HeroAshore.y());
    worm->hide();

    auto ashoreOr = [this](const char *ashore, const char *aboard) {
        return [this, ashore, aboard] { say(QString::fromUtf8(isle_ashore ? ashore : aboard)); };
    };
    act(QStringLiteral("boat"), ModeTake, ashoreOr(WantToLeave, "На ощупь - в точности лодка"));
    act(QStringLiteral("boat"), ModeWalk, ashoreOr(WantToLeave, "Ты и так уже в лодке"));
    for (int mode : {ModeLook, ModeTalk, ModeTake, ModeWalk})
        act(QStringLiteral("door"), mode, [this, mode] { doorClick(mode); });

    swimTimer->onTick = [this] { swimTimerTimer(); };
    swimoutTimer->onTick = [this] { swimoutTimerTimer(); };
    waveTimer->onTick = [this] { waveTimerTimer(); };
}

void TIsleForm::dress()
{
    const TAnimation &pictures = *game.Animation;
    if (!IsleScreen->picture().isNull()) return;
    IsleScreen->setPicture(pictures.picture(QStringLiteral("isle")));
    for (int i = 1; i <= 27; ++i) Waves[i]->setPicture(pictures.picture(QStringLiteral("seawave")));
    boat->setPicture(pictures.picture(QStringLiteral("boatseparated")));
    sonboat->setPicture(pictures.picture(QStringLiteral("sonboat")));
    son->setPicture(pictures.picture(QStringLiteral("son")));
}

void TIsleForm::showEvent(QShowEvent *e)
{
    dress();
    TSceneForm::showEvent(e);
}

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

bool TIsleForm::backgroundAct(int mode, QPoint)
{
    if (mode != ModeWalk) return false;
    if (isle_ashore) say(QStringLiteral("А куды бечь?"));
    else stepAshore();
    return true;
}

void TIsleForm::landfall()
{
    setCaption(QStringLiteral("На острове"));
    boat->show();
    IsleScreen->show();
    swimTimer->start();
    waveTimer->start();
}

void TIsleForm::cancelVoyage()
{
    for (lim::Timer *t : {swimTimer.get(), swimoutTimer.get(), waveTimer.get(), gotimer.get()}) t->stop();
    setCaption(QString::fromUtf8(UnderWay));
    IsleScreen->hide();
    for (int i = 1; i <= 27; ++i) {
        Waves[i]->hide();
        Waves[i]->moveTo(isleWaves[i].x(), isleWaves[i].y());
        Waves[i]->tag = 0;
    }
    boat->hide();
    boat->moveTo(BoatOffshore.x(), BoatOffshore.y());
    // Undressed, the island takes its pictures when it is first shown.
    if (!boat->picture().isNull()) boat->setPicture(game.Animation->picture(QStringLiteral("boatseparated")));
    sonboat->hide();
    sonboat->moveTo(SonBoatAtTheLanding.x(), SonBoatAtTheLanding.y());
    son->hide();
    worm->hide();
    door->clearPicture();
    isle_ashore = 0;
    isle_door_locked = 1;
}

void TIsleForm::stepAshore()
{
    boat->setPicture(game.Animation->picture(QStringLiteral("BoatEmpty")));
    worm->moveTo(HeroAshore.x(), HeroAshore.y());
    worm->show();
    isle_ashore = 1;
}

void TIsleForm::doorClick(int mode)
{
    if (!isle_door_locked) {
        finale();
        return;
    }
    switch (mode) {
    case ModeLook:
        say(QStringLiteral("Это дверь, ведущая в здание. На ней расположена внушительная кодовая панель"));
        break;
    case ModeTalk:
        say(isle_ashore ? QStringLiteral("\"Милиция, откройте!..\"\nНе открывают") : QString::fromUtf8(NotThereYet));
        break;
    case ModeTake:
        if (isle_ashore) game.fmLockPanel->exec();
        else say(QString::fromUtf8(NotThereYet));
        break;
    case ModeWalk:
        if (isle_ashore)
            say(QStringLiteral("Ты не привидение и по сей печальной причине сквозь двери проходить не можешь. Наверно, дверь надо открыть"));
        else stepAshore();
        break;
    }
}

void TIsleForm::finale()
{
    const QPoint corner = game.MainForm->pos();
    auto dialog = [&](const QString &text) { game.platform.messages->plainAt(text, corner); };

    say(QStringLiteral("Ты в нерешительности мнёшься перед входом в здание-сейф"));
    correctAction({QStringLiteral("Но тут на пороге появляется сын президента")});
    son->show();
    dialog(QStringLiteral("- Дядя милиционер, спасибо за то, что Вы меня вытащили!"));
    dialog(QStringLiteral("- Рад стараться, товарищ потерпевший! Кстати, а где бандиты?"));
    dialog(QStringLiteral("- Их сейчас здесь нет. Они только что заперли меня здесь и уплыли на своём катере за едой"));
    say(QStringLiteral("- ТАК В ПОГОНЮ ! ВСЕ НА БОРТ!"));
    son->hide();
    worm->hide();
    boat->hide();
    sonboat->show();
    dialog(QStringLiteral("Совместными усилиями вы развернули лодку вручную и уселись в неё"));
    dialog(QStringLiteral(" - В каком направлении они уплыли? - спрашиваешь ты\n - Вверх по впадающей сюда реке - отвечает сын президента"));
    dialog(QStringLiteral(" - ПУШКИ К БОЮ ! ПОГНАЛИ !"));
    swimoutTimer->start();
}

void TIsleForm::swimTimerTimer()
{
    boat->moveTo(boat->left() - 8, boat->top() + 4);
    if (boat->left() != ArrivalEnd) return;
    swimTimer->stop();
    isle_ashore = 0;
    say(QStringLiteral("Ты прибыл, куда намечалось. Что дальше?"));
}

void TIsleForm::swimoutTimerTimer()
{
    sonboat->moveTo(sonboat->left() + 8, sonboat->top() + 4);
    if (sonboat->left() != SailOutEnd) return;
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
