#pragma once
// What a real program's smoke report says of Qt's own texts: the program
// prints "Qt's buttons: Отмена, Открыть, ..." once it is up, and a program
// that forgot Qt's Russian translations prints them in English.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace limtest {

// The button texts of the report in `log` that are not Russian: each must
// hold letters and no Latin one. {"no report"} when the log has none.
inline QStringList nonRussianButtons(const QString &log)
{
    const QRegularExpressionMatch report = QRegularExpression(QStringLiteral("^Qt's buttons: (.*)$"),
                                                              QRegularExpression::MultilineOption)
                                               .match(log);
    if (!report.hasMatch()) return {QStringLiteral("no report")};
    QStringList wrong;
    for (const QString &text : report.captured(1).split(QStringLiteral(", ")))
        if (!text.contains(QRegularExpression(QStringLiteral("\\p{L}"))) || text.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))))
            wrong << text;
    return wrong;
}

} // namespace limtest
