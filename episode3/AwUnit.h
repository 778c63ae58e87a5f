#pragma once
// The award window: slides with a caption and "Дальше", the medal and the
// bonus placed by the player, and "КОНЕЦ", which ends the program.

#include "platform/Platform.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>
#include <memory>

class QKeyEvent;
class QPushButton;

namespace ep3 {

class Game;

// A slide caption: word-wrapped, centred, drawn with a dark outline so the
// coloured text stays readable on any picture.
class TCaption : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setColor(QColor c);
    QColor color() const { return m_color; }
    // A sibling drawn over the caption (the "ВЗЯТЬ !!!" button): while it
    // shows, a line that would run under it is centred in the room left of it.
    void keepClearOf(QWidget *sibling);

    struct Line {
        QString text;
        QPoint baseline; // where the text starts, in the caption
        QRect box;       // the line's strip, in the caption
    };
    struct Layout {
        QFont font;
        QList<Line> lines;
    };
    // The caption's words, wrapped and placed as they are painted.
    Layout layoutLines() const;

protected:
    void paintEvent(QPaintEvent *) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<Line> wrap(const QFont &font, QRect clear) const;
    QColor m_color{Qt::yellow};
    QPointer<QWidget> m_keepClear;
};

class TAwardForm : public QWidget {
    Q_OBJECT
public:
    TAwardForm(Game &game, QWidget *parent);
    ~TAwardForm() override;

    QLabel *WrkScreen;
    TCaption *lbCapt;
    QPushButton *Kadr; // "Дальше"; its tag counts the slides
    int KadrTag = 0;
    QPushButton *take; // "ВЗЯТЬ !!!"
    QLabel *lbMedalHang;
    QPushButton *btMedalHang;
    QLabel *medal;
    QLabel *lbMoneyPut;
    QPushButton *btMoneyPut;
    QLabel *Money;
    QPushButton *EndButton; // "КОНЕЦ"
    QLabel *sndstate;
    std::unique_ptr<lim::Timer> Timer1;   // one-shot: shows "КОНЕЦ"
    std::unique_ptr<lim::Timer> SndTimer; // one-shot: hides sndstate

    // Set by the chase before the window comes up.
    void setEntry(const QImage &picture, const QString &caption);

    void KadrClick();
    void takeClick();
    void btMedalHangClick();
    void btMoneyPutClick();
    void ctlbtnClick();
    void EndButtonClick();
    void FormKeyDown(QKeyEvent &e);
    void FormActivate();
    void showSndState(const QString &text);

private:
    void showSlide(const QString &picture, QColor color, const QString &caption);

    Game &m_game;
};

} // namespace ep3
