// wsgcheck FILE...
// Judges each saved game as a program's load button does: by its line-23 tag,
// then by the tests of that layout. Exit status: 0 all accepted, 1 any
// rejected, 2 any file could not be read.

#include "SaveGameCheck.h"
#include "SaveGameFile.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

using namespace lim::wsg;

namespace {

enum Status {
    Accepted = 0,
    Rejected = 1,
    Unreadable = 2
};

void say(std::FILE *to, const QString &text)
{
    std::fputs(text.toUtf8().constData(), to);
    std::fputc('\n', to);
}

Status check(const QString &path)
{
    const ReadResult read = readFile(path);
    switch (read.status) {
    case ReadStatus::CannotOpen:
        say(stderr, QStringLiteral("%1: cannot open: %2").arg(path, read.error));
        return Unreadable;
    case ReadStatus::TooLarge:
        say(stdout, QStringLiteral("%1: rejected: larger than %2 bytes").arg(path).arg(MaxFileSize));
        return Rejected;
    case ReadStatus::Read:
        break;
    }

    const auto layout = layoutOfTag(read.lines.text(TagLine));
    // A file whose tag names no layout is rejected by either program's load
    // button in the same way, so asking one of them is enough.
    const LoadDecision decision = loadButtonRule(layout.value_or(Layout::Type2), read.lines);
    const QString name = layout ? layoutName(*layout) + QLatin1Char(' ') : QString();
    if (decision.action == LoadAction::Restore) {
        say(stdout, QStringLiteral("%1: %2accepted").arg(path, name));
        return Accepted;
    }
    say(stdout, QStringLiteral("%1: %2rejected: %3").arg(path, name, decision.verdict.reason));
    return Rejected;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fputs("usage: wsgcheck FILE...\n", stderr);
        return Unreadable;
    }
    int status = Accepted;
    for (int i = 1; i < argc; ++i)
        status = std::max(status, int(check(QFile::decodeName(argv[i]))));
    return status;
}
