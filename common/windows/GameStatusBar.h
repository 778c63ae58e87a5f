#pragma once
// The status bar every program shows: fixed text panels, and a last panel drawn
// by the program with the maker's name and the small emblem.

#include "speech/ReadAloud.h"

#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>

namespace lim {

class GameStatusBar : public QWidget, public NamedParts {
    Q_OBJECT
public:
    struct Panel {
        int width;
        QString text;
    };

    GameStatusBar(QVector<Panel> panels, QImage emblem, QWidget *parent = nullptr);
    const QVector<Panel> &panels() const { return m_panels; }
    // Rectangle of panel `index` (the drawn one is the last).
    QRect panelRect(int index) const;
    // Changes a text panel as the game goes on (e.g. at an episode's ending).
    void setPanelText(int index, const QString &text);
    // The text of the panel there, for reading aloud.
    QString nameAt(QPoint point) const override;

    static constexpr int Height = 19;
    static QString makerName() { return QStringLiteral("Brelloft"); }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QVector<Panel> m_panels;
    QImage m_emblem;
};

} // namespace lim
