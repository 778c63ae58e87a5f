/*
 * Turns the rows of a scene's table into components on its canvas. addComponent() builds one from
 * its row, and dressWhenSeen() later gives pictures to the rows marked WhenSeen, finding each
 * component by the name it was added under.
 */
#include "scene/SceneComponents.h"

#include "scene/Art.h"
#include "scene/SceneCanvas.h"

namespace lim {

ImageComponent &addComponent(SceneCanvas &canvas, const PictureStore &store, const SceneComponent &row)
{
    // Actions are looked up by the name in the answers, so the component must carry the same one.
    if (row.answers && qstrcmp(row.name, row.answers->name) != 0)
        qFatal("component %s answers from the row of %s", row.name, row.answers->name);
    ImageComponent &c = canvas.add(QString::fromLatin1(row.name), row.rect);
    if (row.picture && !(row.style & WhenSeen)) c.setPicture(store.picture(QString::fromLatin1(row.picture)));
    if (row.style & Centered) c.setDraw(ImageComponent::Draw::Centered);
    if (row.style & Transparent) c.setTransparent(true);
    if (row.style & NoClicks) c.setEnabled(false);
    if (row.style & Hidden) c.hide();
    return c;
}

void dressWhenSeen(const SceneCanvas &canvas, const PictureStore &store, std::span<const SceneComponent> rows)
{
    for (const SceneComponent &row : rows) {
        if (!row.picture || !(row.style & WhenSeen)) continue;
        // The lookup only asserts that the name exists, so the rows must already be on this
        // canvas.
        ImageComponent &c = canvas[QString::fromLatin1(row.name)];
        if (c.picture().isNull()) c.setPicture(store.picture(QString::fromLatin1(row.picture)));
    }
}

} // namespace lim
