#pragma once
// `TChumodan`: Episode 1's case. It holds the tablets, the shovel, the dog
// food and the pole (an item is owned while its picture is shown) and the
// three thirds of the criminals' map in the panel "Карта" (a third is found
// while it is enabled). When the third one comes, the case opens by itself
// with "БРАВО !!!", and its button sends the plane off to Episode 2.

#include "Game.h"

#include "scene/CaseFrame.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace lim {
class SceneCanvas;
}

namespace ep1 {

class TChumodan : public lim::CaseFrame, public CaseWindow {
    Q_OBJECT
public:
    explicit TChumodan(Game &game);
    ~TChumodan() override;

    // CaseWindow
    int openFromScene() override;
    int mapPiecesFound() const override;
    lim::ImageComponent &item(const QString &name) const override;
    void mapperClick() override;
    int holdInHand(int code) override;
    // Whether the case holds the item `code`.
    bool holds(int code) const;
    // The item code of a case picture; -1 for none.
    static int codeOf(const QString &picture);

    // The map panel's own canvas with `mapu`, `mapm`, `mapd`.
    lim::SceneCanvas *mapCanvas() const { return m_map; }

    QPushButton *mapper; // hidden; its click runs the map check
    QWidget *redim;      // the red frame round the map, blinking at the end
    QWidget *Panel1;     // "БРАВО !!!"
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QPushButton *Button1;     // "ОТПРАВИТЬСЯ НА ПОИСКИ ПРЕСТУПНИКОВ"
    QWidget *Plane;           // white, with the plane picture `Image2`
    QPushButton *CheatButton; // "CHEAT", over the map
    std::unique_ptr<lim::Timer> mapTimer;
    std::unique_ptr<lim::Timer> PlaneTimer;
    // The pointer handed back to the scene when the case closes.
    int OkImageTag = PointerTake;

    void FormShow() override;
    void congratulation(QWidget *panel);
    void LookClick() override;
    void TakeClick() override;
    void OkImageClick() override;
    void PicTabletsClick();
    void picShovelClick();
    void PicDogfoodClick();
    void picPoleClick();
    void mapTimerTimer();
    void Button1Click();
    void PlaneTimerTimer();
    void FormKeyDown(QKeyEvent *e) override;
    void CheatButtonClick();
    // After a restore: a flight under way is called off; with the whole map
    // the case stands open in its final state, as when the third piece was
    // found; without it, it holds the items.
    void followMap();

private:
    void itemClick(const QString &picture);
    void mixTablets();

    Game &game;
    lim::SceneCanvas *m_map;
};

} // namespace ep1
