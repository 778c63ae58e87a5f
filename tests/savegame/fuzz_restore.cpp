// libFuzzer target: every saved game the reader accepts is restored into a new
// game of its episode on the fake platform, through the load button, and
// played on by the monkey for a few hundred actions with its checks after
// each. A crash, a sanitizer's report, a Qt warning, a hang or a failed check
// is a fault: the input is kept as a crash.
//
// The monkey's steps are seeded from the input, so a kept input plays the
// same game again. FUZZ_RESTORE_ACTIONS sets the number of steps (200);
// FUZZ_RESTORE_ONLY=zari or zelvo restores into that episode alone;
// FUZZ_RESTORE_COUNTS names a file each process adds its counts to.

#include "FuzzRestore.h"

#include "SaveGameCheck.h"

#include <QApplication>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace lim::wsg;

namespace {

// How many inputs reached each game, told when the run ends.
struct Counts {
    long long zari = 0, zelvo = 0;
    void tell() const
    {
        std::fprintf(stderr, "restored: %lld files into Zari, %lld into Zelvo\n", zari, zelvo);
        // Each of many fuzzing processes adds its line to one file, to be summed.
        const QByteArray to = qgetenv("FUZZ_RESTORE_COUNTS");
        if (to.isEmpty()) return;
        if (FILE *f = std::fopen(to.constData(), "a")) {
            std::fprintf(f, "restored: %lld files into Zari, %lld into Zelvo\n", zari, zelvo);
            std::fclose(f);
        }
    }
    ~Counts() { tell(); }
};
Counts counts;

// A long run may count each episode's restores on its own.
bool wanted(Layout layout)
{
    const QByteArray only = qgetenv("FUZZ_RESTORE_ONLY");
    if (only == "zari") return layout == Layout::Type1;
    if (only == "zelvo") return layout == Layout::Type2;
    return true;
}

int actionsPerInput()
{
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("FUZZ_RESTORE_ACTIONS", &ok);
    return ok && n >= 0 ? n : 200;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("SDL_AUDIODRIVER", "dummy");
    // The application lives as long as the process: every game is made in it.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const int actions = actionsPerInput();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const Lines lines = decodeLines(bytes);
    const unsigned seed = unsigned(qHash(bytes));
    for (Layout layout : {Layout::Type1, Layout::Type2}) {
        if (!wanted(layout) || !validate(layout, lines).accepted) continue;
        // Whatever its tag, an accepted file is what the command line restores;
        // with its own tag the load button restores the same.
        QStringList own = lines.all();
        while (own.size() <= TagLine) own << QString();
        own[TagLine] = layoutName(layout);
        const QByteArray file = encodeLines(Lines(own));
        ++(layout == Layout::Type1 ? counts.zari : counts.zelvo);
        const long long faults = layout == Layout::Type1 ? fuzzrestore::playZari(file, seed, actions)
                                                         : fuzzrestore::playZelvo(file, seed, actions);
        if (faults > 0) {
            std::fprintf(stderr, "%lld faults after restoring this file in %s\n", faults,
                         layout == Layout::Type1 ? "Zari" : "Zelvo");
            counts.tell();
            std::abort();
        }
    }
    return 0;
}
