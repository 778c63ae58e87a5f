#pragma once
// The lamp of correct actions: a small sunken panel holding the 17 x 17 lamp
// picture, hidden until a correct action lights it.

#include <QFrame>
#include <QImage>

namespace lim {

class LampPanel : public QFrame {
    Q_OBJECT
public:
    // A 33 x 33 panel at `at` with the picture at (8, 8); starts hidden.
    LampPanel(const QImage &picture, QPoint at, QWidget *parent);
};

} // namespace lim
