// Episode 2's half of the restore fuzzer: Zelvo's monkey, started from a file.

#define LIMBASTO_MONKEY_WITHOUT_MAIN
#include "../episode2/zelvo_monkey.cpp"

#include "FuzzRestore.h"

long long fuzzrestore::playZelvo(const QByteArray &file, unsigned seed, int actions)
{
    QTemporaryDir folder;
    qInstallMessageHandler(gatherWarnings);
    qtWarnings().clear();
    Monkey m(folder.path(), seed, {});
    m.anyState = true;
    const qsizetype told = m.p.z().fp.messages->shown.size();
    if (!m.p.load(file)) qFatal("cannot write %s", qPrintable(m.p.savePath()));
    // A refusal is the game's answer to a file it will not play; a game that
    // can no longer be finished loads and says so, and is played on.
    const QStringList said = m.p.z().fp.messages->texts().mid(told);
    if (!said.isEmpty() && said != QStringList{QString::fromUtf8(lim::LostGameText)}) return 0;
    // What the file says against itself is the file's: it loads as it always
    // has. Play must not add to it.
    for (const Agreement &a : agreements)
        if (!a.holds(m.p.game())) m.tolerated << QLatin1String(a.what);
    m.check();
    while (m.actions < actions) m.step();
    return m.faults;
}
