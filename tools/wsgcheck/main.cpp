// wsgcheck FILE...
// Judges each saved game as a program's load button does: by its line-23 tag,
// then by the tests of that layout. Exit status: 0 all accepted, 1 any
// rejected, 2 any file could not be read. It answers in Russian under a
// Russian locale and in English under any other.

#include "SaveGameCheck.h"
#include "SaveGameFile.h"
#include "TerminalLanguage.h"

#include <QFile>

#include <algorithm>
#include <cstdio>
#include <cstring>

using namespace lim::wsg;
using lim::Language;

namespace {

enum Status {
    Accepted = 0,
    Rejected = 1,
    Unreadable = 2
};

const Language language = lim::terminalLanguage();

// The text in the run's language.
QString in(const char *russian, const char *english)
{
    return QString::fromUtf8(language == Language::Russian ? russian : english);
}

void say(std::FILE *to, const QString &text)
{
    std::fprintf(to, "%s\n", text.toUtf8().constData());
}

Status check(const QString &path)
{
    const ReadResult read = readFile(path);
    switch (read.status) {
    case ReadStatus::CannotOpen:
        say(stderr, in("%1: не открывается: %2", "%1: cannot open: %2").arg(path, read.errorIn(language)));
        return Unreadable;
    case ReadStatus::TooLarge:
        say(stdout, in("%1: отклонён: больше %2 байт", "%1: rejected: larger than %2 bytes").arg(path).arg(MaxFileSize));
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
        say(stdout, in("%1: %2принят", "%1: %2accepted").arg(path, name));
        return Accepted;
    }
    say(stdout, in("%1: %2отклонён: %3", "%1: %2rejected: %3").arg(path, name, decision.verdict.reasonIn(language)));
    return Rejected;
}

const char *const UsageRussian = "Использование: wsgcheck ФАЙЛ...\n";
const char *const UsageEnglish = "usage: wsgcheck FILE...\n";

void help()
{
    std::fputs(language == Language::Russian ? UsageRussian : UsageEnglish, stdout);
    say(stdout, in("Проверяет сохранённые игры «Лимбасто» так, как их проверяет кнопка загрузки игры,\n"
                   "и пишет о каждом файле, принят он или отклонён и почему.\n"
                   "\n"
                   "Код выхода: 0 — все файлы приняты, 1 — какой-то отклонён, 2 — какой-то не удалось прочитать.\n"
                   "Файл с именем, начинающимся с «--», указывают после «--».\n"
                   "\n"
                   "  --help     показать эту справку и выйти\n"
                   "  --version  показать версию и выйти\n"
                   "\n"
                   "Подробнее: man wsgcheck",
                   "Judges saved games of \"Лимбасто\" as the game's load button does, and says of each\n"
                   "file whether it is accepted or rejected, and why.\n"
                   "\n"
                   "Exit status: 0 when every file is accepted, 1 when any is rejected, 2 when any\n"
                   "cannot be read. A file whose name begins with \"--\" goes after \"--\".\n"
                   "\n"
                   "  --help     show this help and exit\n"
                   "  --version  show the version and exit\n"
                   "\n"
                   "More: man wsgcheck"));
}

} // namespace

int main(int argc, char **argv)
{
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
        help();
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--version") == 0) {
        std::puts("wsgcheck (Лимбасто) " LIMBASTO_VERSION);
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "--") == 0) first = 2;
    if (argc <= first) {
        std::fputs(language == Language::Russian ? UsageRussian : UsageEnglish, stderr);
        return Unreadable;
    }
    int status = Accepted;
    for (int i = first; i < argc; ++i)
        status = std::max(status, int(check(QFile::decodeName(argv[i]))));
    return status;
}
