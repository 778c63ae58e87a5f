#pragma once
// The help window "Справка": one read-only box of centred lines on the pale
// tool-tip colour, with a vertical scroll bar. Each program gives its lines.

#include "windows/GameDialog.h"

#include <QFont>
#include <QStringList>

class QTextEdit;

namespace lim {

class HelpWindow : public GameDialog {
    Q_OBJECT
public:
    HelpWindow(const QStringList &lines, QWidget *parent = nullptr);

    QTextEdit *Memo1;
    // The lines as the box holds them.
    QStringList lines() const;
    // The separator line of the help texts: 88 minus signs.
    static QString ruleLine() { return QString(88, QLatin1Char('-')); }

private:
    void fill(const QStringList &lines, const QFont &font);
};

} // namespace lim
