#include "ChumUnit.h"

#include "AnimUnit.h"
#include "MainUnit.h"

namespace ep2 {

namespace {
struct Slot { const char *name; int x, y; bool visible; };
const Slot itemSlots[] = {
    {"picKnife", 16, 16, true}, {"picBoot", 97, 16, false}, {"picRope", 177, 16, false},
    {"picMagnet", 257, 16, false}, {"picScrew", 336, 16, false}, {"picPodvalKey", 16, 88, false},
    {"picSack", 97, 88, false}, {"picBeer", 176, 88, false}, {"picCork", 257, 88, false},
    {"picBeaker", 337, 88, false}, {"picLeaves", 16, 160, false}, {"picCoconut", 97, 160, false},
    {"picScrewdriver", 176, 160, false}, {"picTubing", 257, 160, false}, {"picAnchor", 337, 160, false},
    {"picCan", 17, 232, false}, {"picBoatKey", 97, 232, false}, {"picRopMagnet", 257, 16, false},
    {"PicHoleCoconut", 97, 160, false},
};
} // namespace

TChumodan::TChumodan(Game &g)
    : QDialog(g.MainForm, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint), game(g)
{
    setWindowTitle(QStringLiteral("Кейс"));
    setFixedSize(547, 393);
    m_canvas = new lim::SceneCanvas(this);
    m_canvas->setGeometry(rect());
    for (const Slot &s : itemSlots) {
        auto &c = m_canvas->add(QString::fromUtf8(s.name), QRect(s.x, s.y, 65, 65));
        c.setPicture(game.Animation->picture(c.name()));
        c.setTransparent(true);
        c.setVisible(s.visible);
    }
}

lim::ImageComponent &TChumodan::item(const QString &name) const
{
    return (*m_canvas)[name];
}

} // namespace ep2
