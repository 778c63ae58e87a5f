/*
 * Builds the case window and routes its input, leaving the answers to the derived class. A canvas
 * fills the window and carries the lining; frames, icons, label, map panel and lamp are laid over
 * it. Icon clicks and keys end in the same virtual click methods, while attempts to close the
 * window end in closeRequested().
 */
#include "scene/CaseFrame.h"

#include "scene/Art.h"
#include "scene/IconButton.h"
#include "scene/LampPanel.h"
#include "scene/SceneCanvas.h"

#include <QCloseEvent>
#include <QFrame>
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>

namespace lim {

namespace {
QFrame *bevel(QWidget *parent, QRect r, int style)
{
    auto *f = new QFrame(parent);
    f->setFrameStyle(style);
    f->setGeometry(r);
    f->setAttribute(Qt::WA_TransparentForMouseEvents); // clicks reach the items under it
    return f;
}
} // namespace

// Only a reference to `cursors` is kept, so the registry must outlive the case.
CaseFrame::CaseFrame(const PictureStore &pictures, const CursorRegistry &cursors, const CaseLayout &layout,
                     QWidget *parent)
    : GameDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_cursors(cursors)
{
    setObjectName(QStringLiteral("Chumodan"));
    setWindowTitle(QStringLiteral("Кейс"));
    // The size must be fixed before the canvas takes its geometry from rect().
    setFixedSize(547, 393);

    m_canvas = new SceneCanvas(this);
    m_canvas->setGeometry(rect());
    auto &lining = m_canvas->add(QStringLiteral("lining"), layout.itemArea);
    lining.setPicture(renderSvg(layout.lining, layout.itemArea.size()));
    lining.setEnabled(false); // only a picture: clicks between the items go nowhere

    const int c = layout.column;
    bevel(this, QRect(c, 184, 73, 201), QFrame::Panel | QFrame::Raised)->setObjectName(QStringLiteral("Bevel1"));
    bevel(this, layout.itemArea, QFrame::Box | QFrame::Sunken)->setObjectName(QStringLiteral("Bevel2"));
    // The click goes through a pointer to a virtual member, so the derived class's override runs.
    // Icons stand 16 px inside the column: at `column` 465 their left edge is 481.
    auto icon = [&](const char *hint, int top, const char *picture, void (CaseFrame::*click)()) {
        return new IconButton(
            pictures, QString::fromUtf8(hint), QString::fromUtf8(picture), {c + 16, top},
            [this, click] { (this->*click)(); }, this);
    };
    Look = icon("Рассмотреть предмет", 192, "eye", &CaseFrame::LookClick);
    Take = icon("Взять предмет", 264, "hand", &CaseFrame::TakeClick);
    OkImage = icon("Закрыть кейс", 336, "closecase", &CaseFrame::OkImageClick);
    Look->setObjectName(QStringLiteral("Look"));
    Take->setObjectName(QStringLiteral("Take"));
    OkImage->setObjectName(QStringLiteral("OkImage"));

    Label1 = new QLabel(QStringLiteral("Карта"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignHCenter);
    Label1->setGeometry(c, 8, 74, 18);
    Panel2 = new QFrame(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->setGeometry(c, 32, 74, 145);

    Lamp = new LampPanel(pictures.picture(QStringLiteral("lamp")), layout.lamp, this);
    Lamp->setObjectName(QStringLiteral("Lamp"));
}

void CaseFrame::setPointer(int number)
{
    m_pointer = number;
    setCursor(m_cursors.cursor(number));
}

void CaseFrame::setArrowPointer()
{
    m_pointer = 0;
    setCursor(Qt::ArrowCursor);
}

// The order matters: FormKeyDown sees the key before anything here can swallow it, and QDialog
// gets only what is left over.
void CaseFrame::keyPressEvent(QKeyEvent *e)
{
    FormKeyDown(e);
    // The case has no cancel button: Esc does not close it.
    if (e->key() == Qt::Key_Escape) return;
    if (playKey(*e) == PlayKey::Case) {
        // With the close icon hidden the key does nothing, but it is still used up.
        if (OkImage->isVisibleTo(this)) OkImageClick();
        return;
    }
    // A button with the focus (the final "БРАВО !!!") takes Enter itself.
    if (!qobject_cast<QAbstractButton *>(focusWidget()) && caseKey(*e, *this, *m_canvas, {Look, Take, OkImage}, m_highlight))
        return;
    QDialog::keyPressEvent(e);
}

void CaseFrame::closeEvent(QCloseEvent *e)
{
    // An accepted close event would hide the window; ignoring it leaves that decision to
    // closeRequested().
    e->ignore();
    closeRequested();
}

void CaseFrame::reject()
{
    // QDialog::reject() is not called, since it would hide the case.
    closeRequested();
}

} // namespace lim
