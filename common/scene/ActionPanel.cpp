/*
 * Turns an action mode into the next mode, a pointer number and a highlighted icon. The pointers
 * are registered under the same numbers that actionPointer returns, so a mode leads through that
 * number to its picture. The panel stores no mode: whoever changes it must call showMode.
 */
#include "scene/ActionPanel.h"

#include "scene/Art.h"
#include "scene/IconButton.h"

namespace lim {

int nextActionMode(int mode)
{
    switch (mode) {
    case ModeWalk: return ModeLook;
    case ModeLook: return ModeTake;
    case ModeTake: return ModeTalk;
    // Talk ends the cycle here, and item codes land here too: 7 gives ModeWalk.
    default: return ModeWalk;
    }
}

int actionPointer(int mode)
{
    switch (mode) {
    case ModeLook: return PointerEye;
    case ModeTalk: return PointerTalk;
    case ModeTake: return PointerTake;
    case ModeWalk: return PointerGo;
    default: return -1;
    }
}

// Number 0 in the table marks the row that takes `rightNumber`, so a fixed pointer there cannot be
// numbered 0.
void registerActionPointers(CursorRegistry &cursors, const QString &folder, int rightNumber)
{
    // Hotspots: where on each picture the pointer acts.
    // clang-format off
    static const struct { int number; const char *name; int x, y; } pointers[] = {
        {PointerEye, "EYE", 15, 14}, {PointerTake, "TAKE", 15, 9}, {PointerTalk, "TALK", 15, 15},
        {PointerLeft, "LEFT", 15, 15}, {PointerGo, "GO", 16, 21}, {0, "RIGHT", 0, 0},
    };
    // clang-format on
    for (const auto &p : pointers)
        cursors.add(p.number ? p.number : rightNumber, folder + QLatin1Char('/') + QLatin1String(p.name) + QStringLiteral(".svg"),
                    {p.x, p.y});
}

ActionPanel::ActionPanel(const PictureStore &pictures, const QRect &geometry, int firstTop, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel1"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(geometry);
    auto icon = [&](const char *name, const char *hint, const char *picture, int row) {
        auto *b = new IconButton(pictures, QString::fromUtf8(hint), QString::fromLatin1(picture), {-1, firstTop + 56 * row}, {}, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    // Walk starts out highlighted, matching what showMode(ModeWalk) sets.
    Norml = icon("Norml", "Марш", "xgo", 0);
    Look = icon("Look", "Осмотр", "eye", 1);
    Take = icon("Take", "Обыск", "hand", 2);
    Talk = icon("Talk", "Допрос", "ques", 3);
    Use = icon("Use", "Кейс", "case", 4);
}

void ActionPanel::showMode(int mode)
{
    // The four pictures are set anew on each call, so the icon highlighted before goes plain
    // without being remembered; Use is left alone.
    Norml->setPicture(QString::fromLatin1(mode == ModeWalk ? "xgo" : "go"));
    Look->setPicture(QString::fromLatin1(mode == ModeLook ? "xeye" : "eye"));
    Take->setPicture(QString::fromLatin1(mode == ModeTake ? "xhand" : "hand"));
    Talk->setPicture(QString::fromLatin1(mode == ModeTalk ? "xques" : "ques"));
}

} // namespace lim
