#include "windows/HelpWindow.h"

#include "windows/StartupWork.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>

namespace lim {

HelpWindow::HelpWindow(const QStringList &lines, QWidget *parent)
    : GameDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                             | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("helper"));
    setWindowTitle(QStringLiteral("Справка"));
    setFixedSize(313, 233);
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(rect());
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A line too long for the box breaks as a memo's does.
    Memo1->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    Memo1->setPalette(pal);
    // The lines were broken by hand for a small face; a narrow one keeps them whole.
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    Memo1->setFont(font);
    // Laying the text out waits until the first picture is up.
    afterFirstPaint(*this, [this, lines, font] { fill(lines, font); });
}

void HelpWindow::fill(const QStringList &lines, const QFont &font)
{
    // A rule line of hyphens is drawn closer together so it stays one line
    // across the box instead of leaving a stub on the next one.
    const int room = Memo1->width() - Memo1->verticalScrollBar()->sizeHint().width()
                   - 2 * int(Memo1->document()->documentMargin()) - 2 * Memo1->frameWidth() - 2;
    const QFontMetricsF metrics(font);
    auto ruleFormat = [&](const QString &line) {
        QTextCharFormat f;
        const bool rule = !line.isEmpty() && line.count(QLatin1Char('-')) == line.size();
        const qreal natural = metrics.horizontalAdvance(line);
        if (rule && natural > room) {
            f.setFontLetterSpacingType(QFont::AbsoluteSpacing);
            f.setFontLetterSpacing((room - natural) / line.size());
        }
        return f;
    };

    QTextCursor cursor(Memo1->document());
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) cursor.insertBlock();
        cursor.setBlockFormat(centred);
        cursor.insertText(lines[i], ruleFormat(lines[i]));
    }
    Memo1->moveCursor(QTextCursor::Start);
}

QStringList HelpWindow::lines() const
{
    QStringList out;
    for (QTextBlock b = Memo1->document()->begin(); b.isValid(); b = b.next()) out << b.text();
    return out;
}

} // namespace lim
