#include "windows/LoaderWindow.h"

#include "windows/ScreenPlace.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>

#include <algorithm>

namespace lim {

LoaderWindow::LoaderWindow(const Layout &l)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QCoreApplication::applicationName());
    setFixedSize(l.client);
    setCursor(Qt::WaitCursor);
    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(rect());
    QPoint modulePos = l.modulePos;
    if (!l.title.isEmpty()) {
        auto *t = new QLabel(l.title, this);
        t->move(l.titlePos);
        t->adjustSize();
        // Our font may be wider than the one the layout was drawn for: keep the
        // module name clear of the title.
        modulePos.setX(std::max(modulePos.x(), t->geometry().right() + 2));
    }
    m_module = new QLabel(QStringLiteral("_"), this);
    // A name too long for the room right of the title goes on below its first
    // line, in the room above the note, as the window keeps its size.
    m_module->setWordWrap(true);
    m_module->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const int below = l.note.isEmpty() ? l.bar.top() : l.notePos.y();
    m_module->setGeometry(modulePos.x(), modulePos.y(), l.client.width() - modulePos.x() - 8, below - modulePos.y());
    if (!l.note.isEmpty()) {
        auto *n = new QLabel(l.note, this);
        n->move(l.notePos);
    }
    m_bar = new QProgressBar(this);
    m_bar->setGeometry(l.bar);
    m_bar->setRange(0, l.steps);
    m_bar->setValue(0);
    m_bar->setTextVisible(false);
}

void LoaderWindow::setModule(const QString &text)
{
    m_module->setText(text);
    m_module->repaint();
}

void LoaderWindow::advance()
{
    m_bar->setValue(m_bar->value() + 1);
}

QString LoaderWindow::module() const { return m_module->text(); }
int LoaderWindow::progress() const { return m_bar->value(); }

void LoaderWindow::showNow()
{
    show();
    // Centre on the screen, then paint before the heavy work starts.
    centreOnScreen(*this);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    repaint();
}

} // namespace lim
