#include "HelpLockUnit.h"

#include "scene/Fonts.h"
#include "windows/StartupWork.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolTip>

namespace ep2 {

QStringList TfmLockHelp::lines()
{
    // Broken by hand for the box's width; the trailing blanks are part of them.
    // The edge lines tell the lock as it plays: nothing wraps round, so a key
    // on the edge flips fewer neighbours, and the pressed key flips as well.
    return {
        QStringLiteral("В реальном мире кодовые замки вряд ли "),
        QStringLiteral("снабжены встроенной справочной системой, но, "),
        QStringLiteral("поскольку это всего лишь игра, то:"),
        QStringLiteral("в этом замке нажатие клавиши приводит к тому, "),
        QStringLiteral("что изменяется положение четырех окружающих её "),
        QStringLiteral("клавиш (верхней, нижней, левой и правой) на "),
        QStringLiteral("противоположное, т. е. нажатая клавиша "),
        QStringLiteral("становится отпущенной, а отпущенная - нажатой. "),
        QStringLiteral("Если, предположим, нажимаемая клавиша "),
        QStringLiteral("находится в верхнем ряду, то клавиши, которая "),
        QStringLiteral("должна была быть выше, просто нет: изменяется "),
        QStringLiteral("положение её самой и трех соседних, а в углу - "),
        QStringLiteral("её и двух. Аналогичное справедливо также для "),
        QStringLiteral("крайних левых и правых и нижних клавиш. Для "),
        QStringLiteral("открытия замка требуется, чтобы все клавиши"),
        QStringLiteral("были отпущены. Попробуйте себя в роли "),
        QStringLiteral("медвежатника!"),
    };
}

TfmLockHelp::TfmLockHelp(QWidget *parent)
    : lim::GameDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("fmLockHelp"));
    setWindowTitle(QStringLiteral("Помощь по замку"));
    setFixedSize(273, 233);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(rect());
    Memo1->setReadOnly(true);
    // Choosing the face and laying the text out wait until the first picture is up.
    lim::afterFirstPaint(*this, [this] { fill(); });
}

void TfmLockHelp::fill()
{
    // The lines were broken by hand for a small system face: the largest narrow
    // face that keeps each of them on one line of the box.
    const qreal room = Memo1->width() - 2 * Memo1->frameWidth() - 2 * Memo1->document()->documentMargin()
                     - Memo1->verticalScrollBar()->sizeHint().width() - 2;
    QFont font = lim::narrowFont(11);
    for (int px = 11; px >= 8; --px) {
        font = lim::narrowFont(px);
        const QFontMetricsF metrics(font);
        qreal widest = 0;
        for (const QString &line : lines()) widest = std::max(widest, metrics.horizontalAdvance(line.trimmed()));
        if (widest <= room) break;
    }
    Memo1->setFont(font);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    Memo1->setPalette(pal);
    Memo1->setPlainText(lines().join(QLatin1Char('\n')));
}

} // namespace ep2
