#include "Game.h"

#include "speech/ReadAloud.h"

#include "AboUnit.h"
#include "AnimUnit.h"
#include "AwUnit.h"
#include "ExUnit.h"
#include "HelpUnit.h"
#include "MainUnit.h"
#include "SndUnit.h"
#include "SubUnit.h"

#include "windows/LoaderWindow.h"

#include <QLabel>

namespace ep3 {

// The windows without a Qt parent that keeps them: the frame (which owns the
// game windows and dialogs) and the picture holder.
struct Game::Windows {
    std::unique_ptr<TAnimation> animation;
    std::unique_ptr<TMainForm> main;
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
    // The frame goes first: its windows use the picture holder's players.
    m_windows->main.reset();
    m_windows->animation.reset();
}

void Game::createWindows(lim::LoaderWindow *loader)
{
    auto step = [loader] { if (loader) loader->advance(); };
    m_windows->main = std::make_unique<TMainForm>(*this);
    MainForm = m_windows->main.get();
    step();
    AwardForm = new TAwardForm(*this, MainForm->mdiArea);
    MainForm->bringUp(AwardForm);
    step();
    m_windows->animation = std::make_unique<TAnimation>(*this);
    Animation = m_windows->animation.get();
    step();
    WorkForm = new TWorkForm(*this, MainForm->mdiArea);
    MainForm->bringUp(WorkForm);
    step();
    soundpanel = new Tsoundpanel(*this, MainForm);
    step();
    areyousure = new Tareyousure(MainForm);
    step();
    helper = new Thelper(MainForm);
    step();
    aboutbox = new Taboutbox(MainForm);
    step();
    // The chase's opening panel and the small windows are read as the game
    // opens them, and so are the words the game windows show for a moment.
    for (QWidget *w : std::initializer_list<QWidget *>{WorkForm->Panel1, areyousure, helper, aboutbox, soundpanel})
        lim::readWhenOpened(platform, *w);
    for (QLabel *l : {WorkForm->lbPause, WorkForm->sndstate, AwardForm->sndstate})
        lim::readWhenOpened(platform, *l, [l] { return l->text(); });
}

QWidget *Game::activeGameWindow() const
{
    return MainForm ? MainForm->front() : nullptr;
}

bool Game::restartFromHere()
{
    if (!WorkForm || activeGameWindow() != static_cast<QWidget *>(WorkForm) || WorkForm->introShown()) return false;
    // Opening the menu has paused the chase already; the new run comes up paused too.
    MainForm->N11Click();
    if (!platform.process->restart({WorkForm->moment().toArgument()})) return false;
    platform.process->quit();
    return true;
}

bool Game::goOn(const QString &argument)
{
    if (!WorkForm || !Animation) return false;
    const auto moment = ChaseMoment::fromArgument(argument, [this](const QString &name) {
        // A sprite's picture, not a slide's.
        return Animation->contains(name) && lim::logicalSize(Animation->picture(name)) == QSize(27, 27);
    });
    if (!moment) return false;
    WorkForm->goOn(*moment);
    return true;
}

} // namespace ep3
