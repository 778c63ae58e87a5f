#pragma once
// `TForm1`: the newspaper, the program's main window. It shows the front page
// of "Черведомости" with its tune, leads through "далее >>" to the briefing,
// and after the intro stays hidden, watching for a minimised scene window.

#include "Game.h"

#include <QPointer>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace ep1 {

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(Game &game);
    ~TForm1() override;

    // The page, the tune, the two buttons and their panels live until the lake
    // is first shown (`releaseContents`).
    QPointer<QFrame> Panel1;
    QPointer<QLabel> Image1;
    QPointer<QFrame> Panel2;
    QPointer<QPushButton> Button2;                  // "<< выход"
    QPointer<QPushButton> Button1;                  // "далее >>"
    QPushButton *Button3;                           // never shown: starts the game from a saved file
    std::unique_ptr<lim::MediaPlayer> MediaPlayer1; // "music\News.mid"
    std::unique_ptr<lim::Timer> MinTimer;           // the minimise watcher, 50 ms

    // Runs on every paint: the tune without an argument, the saved game with one.
    void FormPaint();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void MinTimerTimer();
    // The program was restored: the watcher, the music and every minimised window come back.
    void AppStartTimer();
    // A scene window left the minimised state; the program is restored if it was minimised.
    void sceneRestored();
    // The intro is over for good: page, tune, buttons and panels go.
    void releaseContents();
    // Leaves the newspaper for the lake and brings the program to the front.
    void openLake();

    // The front page: the drawn page with the paper's texts set on it; `words`
    // gets those texts in reading order.
    static QImage frontPage(const lim::PictureStore &pictures, QStringList *words = nullptr);

protected:
    void paintEvent(QPaintEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    Game &game;
    bool m_minimized = false;
    bool m_placed = false;
    QStringList m_pageWords; // read aloud as the page first shows
    QString m_page;          // and again whenever the child asks
};

} // namespace ep1
