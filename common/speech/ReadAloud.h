#pragma once
// "Читать вслух": the player's switch and pace in the shared settings, and the
// one place where shown texts go to the voice. Off until a grown-up turns it on;
// while it is off nothing here shows or says anything.
//
// What is read: every message (a box, a page, a slide, a window's text) as it
// appears; the task line of the status bar when it changes; the name of an
// icon, a case's item, a button or a menu item pointed at for a moment. F5
// (or a box's small speaker button) says the last message again.

#include "platform/Platform.h"

#include <QPoint>
#include <Qt>
#include <functional>

class QWidget;

namespace lim {

bool readAloudOn(const Settings &settings);
void setReadAloud(Settings &settings, bool on);
// "Скорость речи": normal unless the player chose another.
SpeechPace speechPace(const Settings &settings);
void setSpeechPace(Settings &settings, SpeechPace pace);

// Says a message `shown` (shaped for the voice) when the switch is on,
// interrupting whatever was being said; it is the one said again by F5.
// True when it went to the voice.
bool readAloud(Platform &platform, const QString &shown);
// The status bar's task line: said when it differs from the last one, after
// what is being said now and after any message that comes with it.
void readTask(Platform &platform, const QString &task);
// The name of what the pointer rests on: said unless a message or the task
// is still being read.
void sayName(Platform &platform, const QString &name);
// The last message again (the open box's, or the one closed last). False
// when reading aloud is off or nothing was read yet.
bool readAgain(Platform &platform);
// Silences the voice at once.
void stopReading(Platform &platform);

// Puts a reader in front of the platform's message boxes: each box's text is
// spoken as it appears (a real box gets the speaker button), and its closing
// stops the voice. Every box of every scene goes through here, so no scene has
// to ask. It also listens for F5 and for the pointer resting on a name, in
// every window of the program. Each episode's game puts it there; a second
// call changes nothing.
void speakMessages(Platform &platform);

// Reads `window`'s text each time the game opens it (not when the system
// shows it again after a minimise), `text` or else what shownText() finds;
// hiding it stops the voice if it is still reading it.
void readWhenOpened(Platform &platform, QWidget &window, std::function<QString()> text = {});
// The texts a window shows, top to bottom and left to right: its labels,
// group titles, check boxes and text boxes (not its buttons: pointed at,
// they say their names), one a line.
QString shownText(const QWidget &window);

// The small speaker button that says a message again, at `place` on
// `parent`: `text` when given, else the last message. Seen only while reading
// aloud is on (looked at whenever `parent`'s window is shown).
QWidget *addReadAgainButton(Platform &platform, QWidget &parent, QPoint place, std::function<QString()> text = {});

// The key that says the last message again, the same in every keyboard layout.
inline constexpr int ReadAgainKey = Qt::Key_F5;

// A widget whose parts have names of their own to say when pointed at (the
// pictures of a case, the panels of a status bar); empty where there is none.
class NamedParts {
public:
    virtual ~NamedParts() = default;
    virtual QString nameAt(QPoint point) const = 0;
};

} // namespace lim
