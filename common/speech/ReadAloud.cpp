/*
 * Puts a Reader in place of the platform's message boxes: it sends a text to the voice, lets the
 * wrapped boxes show it, and silences the voice when they return. Tasks, pointed-at names and
 * repeats go through the same Reader, whose record of what was last said, and for which window,
 * decides who may interrupt whom. An application-wide event filter brings it the repeat key and
 * tool tip events, and a filter on a window brings it that window's text. The free functions find
 * the Reader in platform.messages, so speakMessages() has to come first; before it only
 * readAloud() speaks.
 */
#include "speech/ReadAloud.h"

#include "platform/SettingsKeys.h"

#include "speech/SpokenText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace lim {

namespace {

// What the voice is saying now, so that a name pointed at does not cut a
// message short.
enum class Kind {
    Message,
    Task,
    Name
};

class Reader;

// Listens in every window of the program: F5, and the pointer resting on a name.
class Listener : public QObject {
public:
    explicit Listener(Reader &reader) : m_reader(reader) {}

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // The Reader owns its Listener, so this reference outlives every use of it.
    Reader &m_reader;
};

// Stands in front of the platform's boxes, and remembers what was read.
class Reader : public Messages {
public:
    Reader(Platform &platform, std::unique_ptr<Messages> boxes)
        : m_platform(platform), m_boxes(std::move(boxes))
    {
        // Without timers m_taskTimer stays null, and task() speaks at once instead of waiting for
        // a tick.
        if (platform.timers) {
            m_taskTimer = platform.timers->create(1);
            m_taskTimer->onTick = [this] {
                // Stopped first, so that one start() gives one reading.
                m_taskTimer->stop();
                sayTask();
            };
        }
        m_boxes->onOpen = [this](QWidget &box) {
            if (on()) addBoxButton(box);
        };
        // A filter on the application object sees the events of all widgets. Without a
        // QApplication there are none, and no listener is made.
        if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
            m_listener = std::make_unique<Listener>(*this);
            QCoreApplication::instance()->installEventFilter(m_listener.get());
        }
    }
    ~Reader() override = default;

    void info(const QString &text) override
    {
        shown(text, [&] { m_boxes->info(text); });
    }
    void error(const QString &text) override
    {
        shown(text, [&] { m_boxes->error(text); });
    }
    void plainAt(const QString &text, QPoint topLeft) override
    {
        shown(text, [&] { m_boxes->plainAt(text, topLeft); });
    }
    void errorOk(const QString &text) override
    {
        shown(text, [&] { m_boxes->errorOk(text); });
    }
    bool anyOpen() const override { return m_boxes->anyOpen(); }

    // Looked up afresh each time, so a changed setting needs no notice to the Reader. It also
    // guards say() and sayTask(), which use speech and settings without checking them.
    bool on() const { return m_platform.speech && m_platform.settings && readAloudOn(*m_platform.settings); }

    bool read(const QString &shown, const QObject *source)
    {
        // Remembered before the switch is checked: a message shown while reading was off can be
        // repeated once it is turned on.
        m_last = shown;
        m_lastSource = source;
        if (!on()) return false;
        say(spokenText(shown), Kind::Message, source);
        return true;
    }

    bool again()
    {
        if (!on() || m_last.isEmpty()) return false;
        // The original window goes along as the source, so hiding it stops the repeat too. If it
        // has been destroyed meanwhile, the source is null.
        say(spokenText(m_last), Kind::Message, m_lastSource);
        return true;
    }

    void task(const QString &task)
    {
        // Compared and stored even while reading is off, so turning it on does not bring up an old
        // task; the next different one is said.
        if (task == m_lastTask) return;
        m_lastTask = task;
        // A moment later: a message that comes with the change (a slide, a
        // box) is said first, and the task after it.
        if (!on()) return;
        // The tick says m_lastTask as it is by then, so of two quick changes the newer one is
        // heard.
        if (m_taskTimer) m_taskTimer->start();
        else sayTask();
    }

    void name(const QString &name)
    {
        if (!on() || name.isEmpty()) return;
        // m_kind keeps its value after the voice falls silent, so it means something only together
        // with speaking(). A name may cut off another name, as when the pointer moves along a
        // menu.
        if (m_kind != Kind::Name && m_platform.speech->speaking()) return;
        say(spokenText(name), Kind::Name, nullptr);
    }

    // The window whose text is being read, if the voice is still reading it.
    const QObject *reading() const { return m_platform.speech && m_platform.speech->speaking() ? m_source.data() : nullptr; }

private:
    // The voice starts before show() and is stopped after it, so show() has to last as long as the
    // box is open. The stop silences whatever is being said by then, not just this text.
    template <typename Show>
    void shown(const QString &text, Show show)
    {
        const bool spoken = read(text, nullptr);
        show();
        // A child who closes the box has read it, or does not want it.
        if (spoken) stopReading(m_platform);
    }

    void say(const QString &spoken, Kind kind, const QObject *source)
    {
        // The pace is set before each text, so a new setting is heard from the next one on.
        m_platform.speech->setPace(speechPace(*m_platform.settings));
        m_platform.speech->say(spoken);
        m_kind = kind;
        m_source = source;
    }

    void sayTask()
    {
        if (!on() || m_lastTask.isEmpty()) return;
        Speech &speech = *m_platform.speech;
        // Asked before sayAfter(), since afterwards it could not tell earlier speech from the task
        // itself.
        const bool after = speech.speaking();
        speech.setPace(speechPace(*m_platform.settings));
        speech.sayAfter(spokenText(m_lastTask));
        // Queued behind other speech, the task leaves m_kind and m_source describing that speech,
        // so reading() still finds its window.
        if (!after) {
            m_kind = Kind::Task;
            m_source = nullptr;
        }
    }

    // The box's speaker button in its bottom-left corner, which the box's
    // own buttons leave free, kept there as the box takes its size.
    void addBoxButton(QWidget &box)
    {
        // The empty place is only a start, as Corner moves the button when the box is shown or
        // resized. Given no text of its own, the button repeats the last message, which is this
        // box's unless another was read since.
        QWidget *button = addReadAgainButton(m_platform, box, QPoint());
        struct Corner : QObject {
            QWidget *button;
            // A child of the button, so the filter goes when the button does.
            explicit Corner(QWidget *b) : QObject(b), button(b) {}
            bool eventFilter(QObject *watched, QEvent *e) override
            {
                if (e->type() == QEvent::Resize || e->type() == QEvent::Show) {
                    const QWidget *w = static_cast<QWidget *>(watched);
                    // Eight pixels from the left and bottom edges: in a box 200 high, a button 23
                    // high gets y = 200 - 8 - 23 = 169.
                    button->move(8, w->height() - 8 - button->height());
                    button->raise();
                }
                return false;
            }
        };
        box.installEventFilter(new Corner(button));
    }

    Platform &m_platform;
    std::unique_ptr<Messages> m_boxes;
    std::unique_ptr<Timer> m_taskTimer;
    std::unique_ptr<Listener> m_listener;
    // The text as shown; spokenText() shapes it anew at each reading.
    QString m_last;
    QPointer<const QObject> m_lastSource;
    QString m_lastTask;
    Kind m_kind = Kind::Message;
    // Weak, so a window destroyed in mid-reading leaves null here and not a dangling pointer.
    QPointer<const QObject> m_source;
};

Reader *reader(Platform &platform)
{
    // Null before speakMessages(), and also if something else has since been put into
    // platform.messages.
    return dynamic_cast<Reader *>(platform.messages.get());
}

// A menu item's or a button's words, without the mnemonic's mark or a shortcut.
QString words(QString text)
{
    text = text.section(u'\t', 0, 0);
    // A doubled mark stands for a real ampersand, so it is parked as \x01 while the single ones
    // go: "&Save && quit\tCtrl+S" becomes "Save & quit".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.trimmed();
}

QString nameAt(QWidget &w, QPoint pos)
{
    if (auto *menu = qobject_cast<QMenu *>(&w)) {
        const QAction *a = menu->actionAt(pos);
        // Menu items are actions, not widgets, so they are found by position. A separator gives an
        // empty name, which name() ignores.
        return a && !a->isSeparator() ? words(a->text()) : QString();
    }
    if (auto *bar = qobject_cast<QMenuBar *>(&w)) {
        const QAction *a = bar->actionAt(pos);
        return a ? words(a->text()) : QString();
    }
    // Asked before the tool tip, and its answer is final: an empty name here does not fall back to
    // the widget's own tool tip.
    if (auto *parts = dynamic_cast<NamedParts *>(&w)) return parts->nameAt(pos);
    if (!w.toolTip().isEmpty()) return w.toolTip();
    if (auto *button = qobject_cast<QAbstractButton *>(&w)) return words(button->text());
    return {};
}

bool Listener::eventFilter(QObject *watched, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(e);
        // Auto-repeats are left out, or holding the key down would keep restarting the message.
        if (key->key() == ReadAgainKey && !key->isAutoRepeat() && key->modifiers() == Qt::NoModifier)
            return m_reader.again(); // taken only when it was said
    } else if (e->type() == QEvent::ToolTip && watched->isWidgetType()) {
        // The tool tip still shows as before; the name is said besides.
        m_reader.name(nameAt(*static_cast<QWidget *>(watched), static_cast<QHelpEvent *>(e)->pos()));
    }
    return false;
}

// Says a window's text when the game opens it; its closing stops the voice.
class OpenWatch : public QObject {
public:
    // The window is the parent, so the watch lives as long as the window does; the platform has to
    // outlive both.
    OpenWatch(Platform &platform, QWidget &window, std::function<QString()> text)
        : QObject(&window), m_platform(platform), m_text(std::move(text))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *e) override
    {
        // A window the system shows or hides again (minimised, restored) has
        // nothing new to say.
        if (e->spontaneous()) return false;
        auto &window = *static_cast<QWidget *>(watched);
        if (e->type() == QEvent::Show) {
            // Asked for at each showing, so the text may differ from one opening to the next.
            const QString text = m_text ? m_text() : shownText(window);
            if (Reader *r = reader(m_platform)) r->read(text, &window);
            else readAloud(m_platform, text);
        } else if (e->type() == QEvent::Hide) {
            // If a later message has taken over the voice, reading() no longer gives this window
            // and that message plays on.
            if (Reader *r = reader(m_platform); r && r->reading() == &window) stopReading(m_platform);
        }
        return false;
    }

private:
    Platform &m_platform;
    std::function<QString()> m_text;
};

QIcon speakerIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x2B, 0x2B, 0x2B), 1.2));
    p.setBrush(QColor(0x2E, 0x4C, 0x9A));
    QPainterPath cone;
    cone.moveTo(2, 6);
    cone.lineTo(5, 6);
    cone.lineTo(9, 2.5);
    cone.lineTo(9, 13.5);
    cone.lineTo(5, 10);
    cone.lineTo(2, 10);
    cone.closeSubpath();
    p.drawPath(cone);
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: from -60 through 120 degrees, an arc open to the left
    // and centred on the cone's middle at y = 8.
    p.drawArc(QRectF(7.5, 5, 4, 6), -60 * 16, 120 * 16);
    p.drawArc(QRectF(7, 2.5, 7.5, 11), -60 * 16, 120 * 16);
    return QIcon(pixmap);
}

} // namespace

bool readAloudOn(const Settings &settings)
{
    // Anything but the exact text "1" counts as off.
    return settings.value(settingsKey::ReadAloud) == QLatin1String("1");
}

void setReadAloud(Settings &settings, bool on)
{
    settings.setValue(settingsKey::ReadAloud, on ? QStringLiteral("1") : QStringLiteral("0"));
}

SpeechPace speechPace(const Settings &settings)
{
    const QString pace = settings.value(settingsKey::SpeechPace);
    if (pace == QLatin1String("slow")) return SpeechPace::Slow;
    if (pace == QLatin1String("fast")) return SpeechPace::Fast;
    // The stored "normal" and any unknown value both end here.
    return SpeechPace::Normal;
}

void setSpeechPace(Settings &settings, SpeechPace pace)
{
    settings.setValue(settingsKey::SpeechPace, pace == SpeechPace::Slow   ? QStringLiteral("slow")
                                               : pace == SpeechPace::Fast ? QStringLiteral("fast")
                                                                          : QStringLiteral("normal"));
}

bool readAloud(Platform &platform, const QString &shown)
{
    if (Reader *r = reader(platform)) return r->read(shown, nullptr);
    // Without a Reader the text is spoken but not remembered, so it cannot be repeated.
    if (!platform.speech || !platform.settings || !readAloudOn(*platform.settings)) return false;
    platform.speech->setPace(speechPace(*platform.settings));
    platform.speech->say(spokenText(shown));
    return true;
}

void readTask(Platform &platform, const QString &task)
{
    if (Reader *r = reader(platform)) r->task(task);
}

void sayName(Platform &platform, const QString &name)
{
    if (Reader *r = reader(platform)) r->name(name);
}

bool readAgain(Platform &platform)
{
    Reader *r = reader(platform);
    return r && r->again();
}

void stopReading(Platform &platform)
{
    // Only the voice stops. The remembered message can still be repeated, and a task waiting for
    // its tick is still said.
    if (platform.speech) platform.speech->stop();
}

void speakMessages(Platform &platform)
{
    // Once is enough: the program start and the game both ask.
    if (reader(platform)) return;
    // The old boxes move into the Reader, which then takes their place and owns them. There must
    // be some, as its constructor uses them unchecked.
    platform.messages = std::make_unique<Reader>(platform, std::move(platform.messages));
}

void readWhenOpened(Platform &platform, QWidget &window, std::function<QString()> text)
{
    window.installEventFilter(new OpenWatch(platform, window, std::move(text)));
}

QString shownText(const QWidget &window)
{
    struct Piece {
        QPoint at;
        QString text;
    };
    QList<Piece> pieces;
    for (const QWidget *w : window.findChildren<QWidget *>()) {
        // Asks whether the widget would be seen if the window were, so the window itself need not
        // be on screen yet.
        if (!w->isVisibleTo(&window)) continue;
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(w)) {
            text = label->text();
            if (Qt::mightBeRichText(text)) text = QTextDocumentFragment::fromHtml(text).toPlainText();
        } else if (const auto *group = qobject_cast<const QGroupBox *>(w)) {
            text = group->title();
        } else if (qobject_cast<const QCheckBox *>(w) || qobject_cast<const QRadioButton *>(w)) {
            text = words(static_cast<const QAbstractButton *>(w)->text());
        } else if (const auto *edit = qobject_cast<const QTextEdit *>(w)) {
            text = edit->toPlainText();
        } else if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w)) {
            text = plain->toPlainText();
        }
        // Positions are taken in the window's coordinates, so that widgets nested in different
        // parents can be compared.
        if (!text.trimmed().isEmpty()) pieces.append({w->mapTo(&window, QPoint(0, 0)), text});
    }
    // Rows are compared to the exact pixel: a label at (200, 10) comes before one at (5, 11).
    // Pieces at the same point keep the order in which they were found.
    std::stable_sort(pieces.begin(), pieces.end(), [](const Piece &a, const Piece &b) {
        return a.at.y() != b.at.y() ? a.at.y() < b.at.y() : a.at.x() < b.at.x();
    });
    QStringList lines;
    for (const Piece &p : pieces) lines << p.text;
    return lines.join(u'\n');
}

QWidget *addReadAgainButton(Platform &platform, QWidget &parent, QPoint place, std::function<QString()> text)
{
    auto *button = new QToolButton(&parent);
    button->setObjectName(QStringLiteral("readAgain"));
    button->setIcon(speakerIcon());
    button->setToolTip(QStringLiteral("Послушать ещё раз"));
    button->setGeometry(QRect(place, QSize(23, 23)));
    // The box's own button keeps the keyboard: Enter still closes it.
    button->setFocusPolicy(Qt::NoFocus);
    // With the button as context, the connection ends with it. The platform is held by reference
    // and has to outlive the button.
    QObject::connect(button, &QToolButton::clicked, button, [&platform, text] {
        if (text) readAloud(platform, text());
        else readAgain(platform);
    });
    // Seen only while reading aloud is on, which can change between two showings.
    struct Follow : QObject {
        Platform &platform;
        QWidget *button;
        Follow(Platform &p, QWidget *b) : QObject(b), platform(p), button(b) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Show) button->setVisible(readAloudOn(*platform.settings));
            return false;
        }
    };
    button->setVisible(platform.settings && readAloudOn(*platform.settings));
    // window() is resolved now, so the parent must already be in its final window. Follow uses the
    // settings unchecked and is therefore installed only when there are some.
    if (platform.settings) parent.window()->installEventFilter(new Follow(platform, button));
    return button;
}

} // namespace lim
