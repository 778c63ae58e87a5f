// Reads a JSON array of texts as the game shows them and writes the array of
// what the voice is given for each, for the listening scripts here. With
// --table it writes the table of spoken forms instead, one object a row.

#include "speech/SpokenText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    QFile in;
    QFile out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly)) return 1;
    if (argc > 1 && std::strcmp(argv[1], "--table") == 0) {
        QJsonArray rows;
        for (const lim::SpokenRow &row : lim::spokenTable())
            rows.append(QJsonObject{{"shown", row.shown}, {"spoken", row.spoken}, {"heard", row.heard}});
        out.write(QJsonDocument(rows).toJson());
        return 0;
    }
    const QJsonDocument shown = QJsonDocument::fromJson(in.readAll());
    if (!shown.isArray()) {
        std::fputs("spokentext: expected a JSON array of texts\n", stderr);
        return 2;
    }
    QJsonArray spoken;
    for (const QJsonValue &text : shown.array()) spoken.append(lim::spokenText(text.toString()));
    out.write(QJsonDocument(spoken).toJson());
    return 0;
}
