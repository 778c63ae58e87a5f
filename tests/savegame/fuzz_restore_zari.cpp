// Episode 1's half of the restore fuzzer: Zari's monkey, started from a file.

#define LIMBASTO_MONKEY_WITHOUT_MAIN
#include "../episode1/zari_monkey.cpp"

#include "FuzzRestore.h"

long long fuzzrestore::playZari(const QByteArray &file, unsigned seed, int actions)
{
    limtest::PlayersFolder home;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("fuzzed.wsg"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size()) qFatal("cannot write %s", qPrintable(path));
    f.close();
    catchQtWarnings();
    qtWarnings().clear();
    Monkey m(folder.path(), {}, seed, false);
    m.anyState = true;
    // A refusal is the game's answer to a file it will not play; the monkey
    // would only play a new game.
    if (!m.driver().load(path)) return 0;
    // What the file says against itself is the file's: it loads as it always
    // has. Play must not add to it.
    m.tolerated = disagreements(m.driver().zari());
    while (m.actions < actions) m.step();
    return m.faults;
}
