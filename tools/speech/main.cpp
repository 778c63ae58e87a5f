// Reads a JSON array of texts as the game shows them and writes the array of
// what the voice is given for each, for listen.sh.

#include "speech/SpokenText.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdio>

int main()
{
    QFile in;
    QFile out;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly)) return 1;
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
