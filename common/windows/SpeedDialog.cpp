/*
 * Lets the player set a speed on a slider that takes effect while it moves. The labels and the
 * reset button only set the slider, whose valueChanged signal leads to the program's
 * TrackBar1Change. FormShow notes the position at opening, and reject puts it back through the
 * same signal, so a cancelled change is undone in the program too.
 */
#include "windows/SpeedDialog.h"

#include "windows/StartupWork.h"

#include <QCloseEvent>
#include <QFontInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include <functional>

namespace lim {

namespace {
// The labels stand in the narrow gaps beside the slider; a wider face than the
// original one gets smaller until the caption fits.
void fitWidth(QLabel *l, int width)
{
    QFont f = l->font();
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans Condensed"), f.family()});
    // A font set in points reports a pixel size of -1, which would end the loop below before it
    // shrank anything.
    if (f.pixelSize() <= 0) f.setPixelSize(QFontInfo(f).pixelSize());
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(l->text()) > width) f.setPixelSize(f.pixelSize() - 1);
    l->setFont(f);
    l->adjustSize();
}

class ClickLabel : public QLabel {
public:
    ClickLabel(const QString &text, QWidget *parent, std::function<void()> click)
        : QLabel(text, parent), m_click(std::move(click))
    {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        // A press that is dragged off the label before release does nothing.
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) m_click();
    }

private:
    std::function<void()> m_click;
};
} // namespace

SpeedDialog::SpeedDialog(QWidget *parent, CloseBox closeBox) : GameDialog(parent, Qt::Tool), m_closeBox(closeBox)
{
    setObjectName(QStringLiteral("velocity"));
    setWindowTitle(QStringLiteral("Регулятор скорости"));
    setFixedSize(323, 116);
    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(rect().adjusted(4, 4, -4, -4));

    Label1 = new ClickLabel(QStringLiteral("Медленнее"), this, [this] { Label1Click(); });
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->move(27, 24);
    Label2 = new ClickLabel(QStringLiteral("Быстрее"), this, [this] { Label2Click(); });
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->move(251, 24);
    // Fitting the captions loads faces nothing of the first picture uses.
    afterFirstPaint(*this, [this] {
        // The room runs from the label's left edge to the slider at 91, less 3 spare: 61 pixels.
        fitWidth(Label1, 91 - 27 - 3);
        fitWidth(Label2, 323 - 251 - 6);
    });

    TrackBar1 = new QSlider(Qt::Horizontal, this);
    TrackBar1->setObjectName(QStringLiteral("TrackBar1"));
    TrackBar1->setGeometry(91, 16, 150, 45);
    // The range comes before the value: under the slider's default limit of 99, 700 would be cut
    // down and end up at Slowest.
    TrackBar1->setRange(Slowest, Fastest);
    TrackBar1->setValue(StartPosition);
    TrackBar1->setPageStep(50);
    // Ten steps of 49 span 455 to 945, and the start position 700 falls on the middle tick.
    TrackBar1->setTickInterval(49);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    // Connected after the designed position is set: creating the dialog changes nothing.
    connect(TrackBar1, &QSlider::valueChanged, this, [this] { TrackBar1Change(); });

    auto button = [this](const char *name, const char *text, int left, void (SpeedDialog::*click)()) {
        auto *b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 72, 75, 25);
        // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then
        // press one.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, click] { (this->*click)(); });
        return b;
    };
    Button3 = button("Button3", "Отмена", 28, &SpeedDialog::Button3Click);
    Button1 = button("Button1", "Сброс", 124, &SpeedDialog::Button1Click);
    Button2 = button("Button2", "OK", 220, &SpeedDialog::Button2Click);
}

void SpeedDialog::Label1Click() { TrackBar1->setValue(Slowest); }
void SpeedDialog::Label2Click() { TrackBar1->setValue(Fastest); }
// Goes to the fixed 700, not to the position at opening, and leaves the dialog open.
void SpeedDialog::Button1Click() { TrackBar1->setValue(StartPosition); }
void SpeedDialog::Button2Click() { accept(); }

void SpeedDialog::Button3Click() { reject(); }

void SpeedDialog::reject()
{
    // Opened at 700 and dragged to 900, the slider returns to 700 here and TrackBar1Change runs;
    // if it never moved, nothing runs.
    TrackBar1->setValue(Tag);
    QDialog::reject();
}

void SpeedDialog::closeEvent(QCloseEvent *e)
{
    // Handled here because QDialog::closeEvent calls reject() on a visible dialog, which would put
    // the old position back.
    if (m_closeBox == CloseBox::Keeps && isVisible()) {
        accept();
        e->accept();
        return;
    }
    QDialog::closeEvent(e); // the close box as "Отмена"
}

// A position kept with "OK" is thus what the next "Отмена" returns to.
void SpeedDialog::FormShow() { Tag = TrackBar1->value(); }

} // namespace lim
