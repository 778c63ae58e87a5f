#pragma once
// A square icon on a cursor panel: shows one named picture centred, has a hint,
// and reports clicks. The picture's name is kept so the game (and its tests)
// can tell which picture is shown.

#include <QImage>
#include <QWidget>
#include <functional>

namespace lim {

class PictureStore;

class IconButton : public QWidget {
    Q_OBJECT
public:
    IconButton(const PictureStore &pictures, const QString &hint, QWidget *parent, int size = 41);
    // An icon placed at `at` on `parent`, showing `picture`, answering a click.
    IconButton(const PictureStore &pictures, const QString &hint, const QString &picture, QPoint at,
               std::function<void()> click, QWidget *parent);

    void setPicture(const QString &name);
    const QString &pictureName() const { return m_name; }
    void click()
    {
        if (onClick) onClick();
    }

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;

private:
    const PictureStore &m_pictures;
    QString m_name;
    bool m_down = false;
};

} // namespace lim
