#pragma once
// The language of what a program prints on a terminal (the checker's verdicts,
// each program's --help): Russian under a Russian locale, English under any
// other, one language for the whole run.

namespace lim {

enum class Language {
    Russian,
    English
};

// The locale of messages as POSIX chooses it: LC_ALL, else LC_MESSAGES, else
// LANG, the first that is set and not empty.
Language terminalLanguage();

} // namespace lim
