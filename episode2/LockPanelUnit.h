#pragma once
// `TfmLockPanel`: the code lock of the island building's door. A 6 x 6 field
// of keys that stay pressed or released; pressing one flips it and its four
// neighbours, and the lock opens when every key is released. A ring of
// sentinel keys around the field stands in for the missing neighbours of the
// edge keys, so a move needs no bounds test.

#include "Game.h"

#include "windows/GameDialog.h"

#include <QAbstractButton>
#include <array>

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

namespace ep2 {

// One key of the lock: released or pressed, drawn from the picture store when
// first painted. A sentinel never stays pressed.
class TLockKey : public QAbstractButton {
    Q_OBJECT
public:
    TLockKey(const Game &game, int row, int column, bool sentinel, QWidget *parent);

    int row() const { return m_row; }
    int column() const { return m_column; }
    bool isSentinel() const { return m_sentinel; }
    bool pressed() const { return m_pressed; }
    void flip();
    void release();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    const Game &m_game;
    int m_row, m_column;
    bool m_sentinel;
    bool m_pressed = false;
};

class TfmLockPanel : public lim::GameDialog {
    Q_OBJECT
public:
    explicit TfmLockPanel(Game &game);

    QFrame *Panel1;
    QFrame *Panel3; // hidden: holds the sentinels
    QLabel *Label1; // "SEQURITY LEVEL"
    QProgressBar *ProgressBar;
    QPushButton *BitBtn1; // "&Рестарт"
    QPushButton *BitBtn2; // "&Правила"
    QPushButton *cheat;   // "CHEAT", hidden until the shortcut

    // The 8 x 8 key field: [1..6][1..6] playable, the ring around it sentinels.
    std::array<std::array<TLockKey *, 8>, 8> field{};
    TLockKey &key(int row, int column) const { return *field[row][column]; }

    // 1 while the program scrambles the field, 0 while the player plays.
    int setUp() const { return m_tag; }

    // The one click handler of the 36 playable keys.
    void AllButtonsClick(TLockKey &key);
    void BitBtn1Click(); // restart
    void BitBtn2Click(); // rules
    void FormKeyDown(QKeyEvent *e);
    void cheatClick();

    int pressedCount() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void FormShow() override;

private:
    void scramble();
    void makeMove(TLockKey &key);
    void open();

    Game &game;
    int m_tag = 0;
};

} // namespace ep2
