#pragma once
// The small window a program shows while it creates its windows: which module
// is being made, and a progress bar.

#include <QDialog>

class QLabel;
class QProgressBar;

namespace lim {

class LoaderWindow : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        QSize client{373, 124};
        QString title; // first label, e.g. "Загружается модуль: "
        QPoint titlePos{31, 25};
        QPoint modulePos{153, 25}; // the module label `edit1`
        QString note;              // e.g. "пожалуйста, подождите..."
        QPoint notePos{121, 57};
        QRect bar{6, 93, 361, 9};
        int steps = 0;
    };

    explicit LoaderWindow(const Layout &layout);

    // Shows the module text and paints it at once.
    void setModule(const QString &text);
    void advance();
    QString module() const;
    int progress() const;

    // Shows the window and paints it before any work starts.
    void showNow();

private:
    QLabel *m_module;
    QProgressBar *m_bar;
};

} // namespace lim
