#pragma once
// `TChumodan`: the case. Which item the player owns is the visibility of its
// picture here.

#include "Game.h"

#include "SceneCanvas.h"

#include <QDialog>

namespace ep2 {

class TChumodan : public QDialog {
    Q_OBJECT
public:
    explicit TChumodan(Game &game);

    // An item picture by name ("picCoconut").
    lim::ImageComponent &item(const QString &name) const;
    lim::SceneCanvas *canvas() const { return m_canvas; }

private:
    Game &game;
    lim::SceneCanvas *m_canvas;
};

} // namespace ep2
