#pragma once
// Reading a saved game from disk and writing one to it, and the texts the
// programs show when that goes wrong.

#include "SaveGameLines.h"
#include "TerminalLanguage.h"

#include <QString>

namespace lim::wsg {

// No saved game comes near this size; anything larger is not read at all.
inline constexpr qint64 MaxFileSize = 64 * 1024;

enum class ReadStatus {
    Read,       // `lines` holds the file
    TooLarge,   // larger than MaxFileSize: a format error, nothing was kept
    CannotOpen, // missing, unreadable or not a file: `error` says why, in Russian
};

struct ReadResult {
    ReadStatus status = ReadStatus::CannotOpen;
    Lines lines;
    QString error;
    QString errorEnglish; // the same for the checker under another locale

    QString errorIn(Language language) const { return language == Language::Russian ? error : errorEnglish; }
};

ReadResult readFile(const QString &path);

// Writes the buffer through a temporary file that replaces `path` only once it
// is complete, so a failed or interrupted save leaves the old file as it was.
// Returns false (and says why in `error`, in Russian) when the file was not written.
bool writeFile(const QString &path, const Lines &lines, QString *error = nullptr);

// "Файл имеет неверный формат!": every rejected file, too large ones included.
QString formatMessage();
// The load could not open the file; `reason` is the read's `error`.
QString cannotOpenMessage(const QString &path, const QString &reason);
// The save could not write the file; the old file, if any, is unchanged.
QString cannotSaveMessage(const QString &path, const QString &reason);

} // namespace lim::wsg
