#include "Game.h"

#include "speech/ReadAloud.h"

#include "AboUnit.h"
#include "AnimUnit.h"
#include "BldUnit.h"
#include "BtPnUnit.h"
#include "CaseUnit.h"
#include "DialUnit.h"
#include "DogUnit.h"
#include "ExxUnit.h"
#include "HelpUnit.h"
#include "InsUnit.h"
#include "KipoUnit.h"
#include "LakeUnit.h"
#include "NewsUnit.h"
#include "SaveUnit.h"
#include "SndPUnit.h"
#include "VeloUnit.h"

#include "saves/AutoSave.h"
#include "start/HeldAction.h"
#include "windows/LoaderWindow.h"

#include <QApplication>
#include <QDialog>
#include <vector>

namespace ep1 {

// The windows Game keeps; each lives until the program ends.
struct Game::Windows {
    std::unique_ptr<TAnimation> animation;
    std::unique_ptr<TForm1> news;
    std::vector<std::unique_ptr<TSceneWindow>> scenes;
    std::vector<std::unique_ptr<QDialog>> dialogs;
};

Game::Game(lim::Platform &p) : platform(p), m_windows(std::make_unique<Windows>())
{
    // Every box of the episode is read aloud when the player has it on.
    lim::speakMessages(platform);
    runModal = [](QDialog &d) { return d.exec(); };
    if (platform.gamepads) pads = std::make_unique<lim::PadInput>(*platform.gamepads, *platform.timers);
}

Game::~Game()
{
    // Dialogs first, then the scenes that used them, then the newspaper (which
    // owns the briefing if it never closed) and the pictures everyone copied.
    autosave.reset();
    m_windows->dialogs.clear();
    m_windows->scenes.clear();
    m_windows->news.reset();
    m_windows->animation.reset();
}

void Game::createWindows(lim::LoaderWindow *loader)
{
    // The picture holder is not a window: it renders on demand, and every
    // window copies from it, so it is ready before the first one.
    m_windows->animation = std::make_unique<TAnimation>();
    Animation = m_windows->animation.get();

    auto scene = [this](auto *form) {
        m_windows->scenes.emplace_back(form);
        scenes[form->number()] = form;
        return form;
    };
    auto dialog = [this](auto *d) {
        m_windows->dialogs.emplace_back(d);
        return d;
    };

    const std::vector<std::pair<const char *, std::function<void()>>> rows = {
        {"газета", [this] {
             m_windows->news = std::make_unique<TForm1>(*this);
             Form1 = m_windows->news.get();
         }},
        {"у озера", [=, this] { LakeForm = scene(new TLakeForm(*this)); }},
        {"анимация", [] {}},
        {"у каменного здания", [=, this] { BuildingForm = scene(new TBuildingForm(*this)); }},
        {"у собачьей будки", [=, this] { DogForm = scene(new TDogForm(*this)); }},
        {"у деревянного здания", [=, this] { KipautForm = scene(new TKipautForm(*this)); }},
        {"выход из программы", [=, this] { areyousure = dialog(new Tareyousure(*this)); }},
        {"загрузка/сохранение", [=, this] { savegame = dialog(new Tsavegame(*this)); }},
        {"звуковая панель (самый крупный)", [=, this] { soundpanel = dialog(new Tsoundpanel(*this)); }},
        {"регулятор скорости", [=, this] { velocity = dialog(new Tvelocity(*this)); }},
        {"о программе", [=, this] { aboutbox = dialog(new Taboutbox(*this)); }},
        {"справка", [=, this] { helper = dialog(new Thelper(*this)); }},
        {"внутри каменного здания", [=, this] { InsideForm = scene(new TInsideForm(*this)); }},
        {"кодовый замок", [=, this] { btpn = dialog(new Tbtpn(*this)); }},
        {"кейс", [=, this] { Chumodan = dialog(new TChumodan(*this)); }},
        {"диалог", [this] { Form2 = new TForm2(*this, Form1); }},
    };
    for (const auto &[module, create] : rows) {
        if (loader) loader->setModule(QString::fromUtf8(module));
        create();
        if (loader) loader->advance();
    }
    // The small windows' texts are read as the game opens them.
    for (QWidget *w : std::initializer_list<QWidget *>{areyousure, helper, aboutbox, soundpanel, velocity})
        lim::readWhenOpened(platform, *w);

    autosave = std::make_unique<lim::AutoSave>(platform, lim::wsg::Layout::Type1, lim::AutoSave::Source{
                                                                                      // A game begins with the first scene window: the newspaper and the
                                                                                      // briefing are no place to go on from.
                                                                                      [this] { return this->scene(state.CurrentScreen)->isVisible(); },
                                                                                      {},
                                                                                      [this] { return savegame->gameLines(); },
                                                                                  });
}

void Game::stopWalks()
{
    for (TSceneWindow *s : scenes)
        if (s) s->gotimer->stop();
}

void Game::playSuccessSound()
{
    if (state.SoundOn == 1) soundpanel->playVerno();
}

bool Game::restartAtNewScale()
{
    // A moment the automatic save cannot hold leaves the choice for the next start.
    return autosave && autosave->restartFromHere({lim::handArgument(state.CursorMode)});
}

void Game::restoreWindows()
{
    // Minimising took down every window shown, modal ones included; one left
    // down would hold the game with nothing to click.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
}

} // namespace ep1
