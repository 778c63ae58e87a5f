#pragma once
// The chase window: a river scrolling between two banks on a grid of 27-pixel
// cells, the player's boat on the left, the bandits' boat on the right laying
// mines, one bullet, two gauges, and the eight timers that drive it all.

#include "ChaseMoment.h"
#include "platform/Platform.h"

#include <QImage>
#include <QList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace lim {
class ImageComponent;
class SceneCanvas;
} // namespace lim

namespace ep3 {

class Game;

// A bar gauge: a coloured bar over a background, `Progress` of `MaxValue`.
class TGauge : public QWidget {
    Q_OBJECT
public:
    TGauge(QColor fore, QColor back, int progress, QWidget *parent);
    int progress() const { return m_progress; }
    void setProgress(int value);
    static constexpr int MaxValue = 90;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor m_fore, m_back;
    int m_progress;
};

class TWorkForm : public QWidget {
    Q_OBJECT
public:
    TWorkForm(Game &game, QWidget *parent);
    ~TWorkForm() override;

    static constexpr int Columns = 19;
    static constexpr int Rows = 6;
    static constexpr int PlayerX = 54;  // where the player's boat sails
    static constexpr int BanditX = 432; // where the bandits' boat sails
    static constexpr int MineStartX = 405;
    static constexpr int RiverTop = 81;
    static constexpr int RiverBottom = 270;

    // Scene components, back to front.
    lim::SceneCanvas *canvas;
    lim::ImageComponent *ShoreUp;
    lim::ImageComponent *Sea;
    lim::ImageComponent *ShoreDown;
    QList<lim::ImageComponent *> MineList; // Mine1 ... Mine7; mine k runs in lane k
    lim::ImageComponent *bullet;
    lim::ImageComponent *Bandits;
    lim::ImageComponent *WormBoat;

    TGauge *MentGauge; // damage of the player's boat
    TGauge *BandGauge; // strength of the bandits' boat
    QLabel *Label1;
    QLabel *Label2;
    QLabel *lbPause;
    QPushButton *btPause;
    QLabel *sndstate;
    QPushButton *CheatButton;
    QFrame *Panel1; // intro panel
    QPushButton *Button1;

    std::unique_ptr<lim::Timer> Timer1;      // scroll step
    std::unique_ptr<lim::Timer> MentTimer;   // the player's boat
    std::unique_ptr<lim::Timer> BanditTimer; // the bandits' boat
    std::unique_ptr<lim::Timer> upDownTimer; // the bandits' run and mine laying
    std::unique_ptr<lim::Timer> BulletTimer; // the bullet
    std::unique_ptr<lim::Timer> SndTimer;    // one-shot: hides sndstate
    std::unique_ptr<lim::Timer> dirTimer;    // one-shot: steering rest
    std::unique_ptr<lim::Timer> tmmove;      // steering steps

    // Values of the chase.
    std::array<std::array<std::uint8_t, Columns>, Rows> Scenery{};
    int MineIndex = 1;
    int MineStep = 1;
    int BanditSpeed = 3;
    int KnockFrame = 1;
    int MentToggle = 0;
    int BanditToggle = 0;
    int MentPhase = 0; // 0 sailing, 1 knocked away, 2 gliding back
    int BanditPhase = 0;
    std::uint8_t BoatHit = 0;
    std::uint8_t BanditsSunk = 0;
    std::uint8_t BoatSunk = 0;
    int MouseY = 0;
    int Offset = 0;
    // Running states of Timer1, MentTimer, BanditTimer, upDownTimer and
    // BulletTimer, kept by the pause action.
    std::array<bool, 5> SavedTimers{};

    void Button1Click();
    void btPauseClick();
    void CheatButtonClick();
    void timeClick();
    void knakClick();
    void mmUpClick();
    void mmDownClick();
    void mmFireClick();
    void FormKeyDown(QKeyEvent &e);
    void FormActivate();
    // The sound panel writes its news here while the chase is in front.
    void showSndState(const QString &text);

    bool introShown() const;
    bool pauseShown() const;

    // The chase as it stands, and going on from such a moment in a program
    // just started: the chase is then under way and paused, waiting for
    // "ПРОДОЛЖИТЬ" with the timers that were running.
    ChaseMoment moment() const;
    void goOn(const ChaseMoment &m);

private:
    void Timer1Timer();
    void MentTimerTimer();
    void BanditTimerTimer();
    void upDownTimerTimer();
    void BulletTimerTimer();
    void tmmoveTimer();
    void SeaMouseMove(QPoint windowPoint);
    void riverMouseDown(Qt::MouseButton button);
    void FillScenery();
    void drawBanks();
    void mineHit(lim::ImageComponent &mine);
    void hideMines();
    void shoreEnding();
    void winEnding();
    bool eventFilter(QObject *watched, QEvent *e) override;

    Game &m_game;
    // Bank tiles by table value, from the picture holder (index 0 unused).
    std::array<const QImage *, 9> m_outerTiles{};
    std::array<const QImage *, 5> m_seaUp{}, m_shoreUpTiles{}, m_seaDown{}, m_shoreDownTiles{};
};

} // namespace ep3
