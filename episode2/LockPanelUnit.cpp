/*
 * Builds and plays a lights-out style lock. A click on a key goes through AllButtonsClick() to
 * makeMove(), which flips the keys and recounts the progress bar; a bar at zero then leads to
 * open(). The same click handler scrambles the field, with m_tag set so that nothing opens
 * meanwhile. Both a solved field and the cheat button end in open(), which unlocks the island door
 * and closes the panel.
 */
#include "LockPanelUnit.h"

#include "AnimUnit.h"
#include "HelpLockUnit.h"
#include "IsleUnit.h"
#include "MainUnit.h"

#include "windows/ButtonKeys.h"
#include "windows/Keys.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>

namespace ep2 {

namespace {
constexpr int KeySize = 40;
constexpr int KeyPitch = 48;
// Two units for each of the 36 playable keys, so the bar is full when all are pressed.
constexpr int BarFull = 72;
} // namespace

TLockKey::TLockKey(const Game &game, int row, int column, bool sentinel, QWidget *parent)
    : QAbstractButton(parent), m_game(game), m_row(row), m_column(column), m_sentinel(sentinel)
{
    setObjectName(QStringLiteral("xSpeedButton%1%2").arg(row).arg(column));
    setFocusPolicy(Qt::NoFocus); // every key press goes to the panel itself
}

void TLockKey::flip()
{
    if (m_sentinel) return; // the ring around the field never stays pressed
    m_pressed = !m_pressed;
    update();
}

void TLockKey::release()
{
    m_pressed = false;
    update();
}

void TLockKey::paintEvent(QPaintEvent *)
{
    if (m_sentinel) return;
    QPainter p(this);
    // Held under the mouse, a released key already looks pushed in.
    const bool in = m_pressed || isDown();
    p.drawImage(0, 0, m_game.Animation->picture(in ? QStringLiteral("lockkeydown") : QStringLiteral("lockkeyup")));
}

TfmLockPanel::TfmLockPanel(Game &g)
    : lim::GameDialog(g.MainForm, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      game(g)
{
    setObjectName(QStringLiteral("fmLockPanel"));
    setWindowTitle(QStringLiteral("Lock Panel"));
    setFixedSize(329, 409);
    setModal(true);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(8, 8, 313, 297);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Without this the frame would not paint the blue set in its palette.
    Panel1->setAutoFillBackground(true);
    QPalette blue = Panel1->palette();
    blue.setColor(QPalette::Window, QColor(64, 0, 255));
    Panel1->setPalette(blue);

    Panel3 = new QFrame(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(0, 0, 8 * 9, 8 * 9);
    Panel3->hide();

    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // The outer rows and columns go to the hidden panel and get no click handler, so a
            // move can start only from rows and columns 1 to 6.
            const bool sentinel = r == 0 || r == 7 || c == 0 || c == 7;
            auto *k = new TLockKey(game, r, c, sentinel, sentinel ? Panel3 : Panel1);
            field[r][c] = k;
            if (sentinel) {
                k->setGeometry(c * 9, r * 9, 8, 8);
                continue;
            }
            k->setGeometry(16 + KeyPitch * (c - 1), 8 + KeyPitch * (r - 1), KeySize, KeySize);
            connect(k, &QAbstractButton::clicked, this, [this, k] { AllButtonsClick(*k); });
        }
    }

    cheat = new QPushButton(QStringLiteral("CHEAT"), Panel1);
    cheat->setObjectName(QStringLiteral("cheat"));
    // Covers all the keys, which span 16 to 296 across and 8 to 288 down. Being created after them
    // it lies on top, so while it is shown it takes their clicks.
    cheat->setGeometry(14, 8, 286, 281);
    cheat->setFocusPolicy(Qt::NoFocus);
    cheat->setAutoDefault(false);
    cheat->hide();
    connect(cheat, &QPushButton::clicked, this, [this] { cheatClick(); });

    Label1 = new QLabel(QStringLiteral("SEQURITY LEVEL"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(118, 312);
    Label1->adjustSize();

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(8, 328, 313, 9);
    ProgressBar->setRange(0, BarFull);
    ProgressBar->setValue(BarFull);
    ProgressBar->setTextVisible(false);

    auto button = [this](const char *name, const char *text, QPoint at) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromUtf8(name));
        b->setGeometry(at.x(), at.y(), 101, 33);
        b->setFocusPolicy(Qt::ClickFocus); // not reached by tabbing
        b->setAutoDefault(false);
        b->installEventFilter(this); // keys reach the panel first
        return b;
    };
    BitBtn1 = button("BitBtn1", "&Рестарт", {54, 368});
    BitBtn2 = button("BitBtn2", "&Правила", {174, 368});
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // None of the keys and buttons is in the tab order: the arrows go round them.
    new lim::ButtonKeys(*this);

    // Comes last because each move writes to the keys and the progress bar, which must exist by
    // now. FormShow() does not scramble, so a panel closed and shown again keeps its field.
    scramble();
}

int TfmLockPanel::pressedCount() const
{
    int n = 0;
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c) n += key(r, c).pressed() ? 1 : 0;
    return n;
}

// Needs a playable key: from the ring, row - 1 or column + 1 could fall outside the 8 x 8 array.
// For a corner key such as 1, 1 two of the flips land on sentinels, which ignore them, so three
// keys change.
void TfmLockPanel::makeMove(TLockKey &k)
{
    const int r = k.row(), c = k.column();
    k.flip();
    field[r - 1][c]->flip();
    field[r + 1][c]->flip();
    field[r][c - 1]->flip();
    field[r][c + 1]->flip();
    // Starting at 36, adding one for each pressed key and taking one for each released key gives
    // twice the pressed count. Five pressed keys make 36 + 5 - 31 = 10, and zero is reached only
    // with all released.
    int bar = 36;
    for (int rr = 1; rr <= 6; ++rr)
        for (int cc = 1; cc <= 6; ++cc) bar += key(rr, cc).pressed() ? 1 : -1;
    ProgressBar->setValue(bar);
}

void TfmLockPanel::AllButtonsClick(TLockKey &k)
{
    makeMove(k);
    if (m_tag == 0 && ProgressBar->value() == 0) open();
}

void TfmLockPanel::scramble()
{
    // Moves from the all-released field, so every start can be solved; the
    // set-up flag keeps a scramble that cancels out from opening the lock.
    m_tag = 1;
    // Each key is moved when the draw is above 70, that is for 71 to 99, or 29 chances in 99.
    // Moves can be made in any order and a second press undoes the first, so pressing the same
    // keys again solves the lock.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c)
            if (game.platform.random->below(99) + 1 > 70) AllButtonsClick(key(r, c));
    m_tag = 0;
}

void TfmLockPanel::BitBtn1Click()
{
    // The field must be all released before scrambling; moves laid over a leftover position would
    // not start from the solved one. Sentinels need no release, as they are never pressed.
    for (int r = 1; r <= 6; ++r)
        for (int c = 1; c <= 6; ++c) key(r, c).release();
    ProgressBar->setValue(BarFull);
    scramble();
}

void TfmLockPanel::BitBtn2Click()
{
    game.runModal(*game.fmLockHelp);
}

void TfmLockPanel::cheatClick()
{
    game.platform.messages->info(QStringLiteral("Once a cheater always a cheater !"));
    // Only the bar is emptied; the keys stay as they were, so open() is called directly and not by
    // way of a move.
    ProgressBar->setValue(0);
    open();
}

void TfmLockPanel::open()
{
    TMainForm &main = *game.MainForm;
    main.idea->show();
    game.playCorrectSound();
    // The lock flag and the door's picture are separate, so both are changed here to keep them in
    // step.
    game.IsleForm->isle_door_locked = 0;
    game.IsleForm->door->setPicture(game.Animation->picture(QStringLiteral("opencodedoor")));
    game.platform.messages->info(QStringLiteral("Да ты медвежатник! Суперспец!"));
    main.idea->hide();
    accept();
}

void TfmLockPanel::FormKeyDown(QKeyEvent *e)
{
    // Toggles the button: the shortcut shows it when hidden and hides it when shown.
    if (lim::isShortcutPress(*e)) cheat->setVisible(cheat->isHidden());
}

void TfmLockPanel::keyPressEvent(QKeyEvent *e)
{
    // Runs before the Escape test and does not consume the key. QDialog would close the panel on
    // Escape, which is why that key is not passed on.
    FormKeyDown(e);
    // Only the close box shuts the panel.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}

bool TfmLockPanel::eventFilter(QObject *watched, QEvent *e)
{
    // A focused button would pass the key on to the panel as well: taken here
    // once, it is not taken twice.
    if (e->type() == QEvent::KeyPress && lim::isShortcutPress(*static_cast<QKeyEvent *>(e))) {
        FormKeyDown(static_cast<QKeyEvent *>(e));
        return true;
    }
    return QDialog::eventFilter(watched, e);
}

void TfmLockPanel::FormShow()
{
    // The button pictures are drawn when first needed, not at start-up.
    if (BitBtn1->icon().isNull()) {
        // Both icons are set together, so the test on the first button answers for the second as
        // well.
        BitBtn1->setIcon(QPixmap::fromImage(game.Animation->picture(QStringLiteral("lockrestart"))));
        BitBtn2->setIcon(QPixmap::fromImage(game.Animation->picture(QStringLiteral("lockhelp"))));
    }
}

} // namespace ep2
