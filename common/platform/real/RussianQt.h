#pragma once
// Qt's own words in Russian, whatever the system's language: the file dialogs,
// the buttons of message boxes, and the dates and sizes the dialogs show. A
// child meets them at every save.

class QFileDialog;
class QString;

namespace lim {

// Loads Qt's Russian translations into the running application and makes
// Russian its default locale. Call once the application object exists.
// Returns false when the translations are not installed (Qt then speaks
// English; the game's own texts stay Russian).
bool speakRussian();

// Qt's own file dialog, not the desktop's (which speaks the desktop's
// language), with its sizes and dates in Russian as well: the file list takes
// them from the system's locale, not from the application's.
void russianFileDialog(QFileDialog &dialog);

// The texts Qt gives the standard buttons of boxes and file dialogs in this
// program, "Отмена, Открыть, ..." once its translations are in: the smoke
// tests read them to see that the real program loaded them.
QString standardButtonTexts();

} // namespace lim
