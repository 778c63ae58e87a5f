#include "speech/ReadAloudMenu.h"

#include "speech/ReadAloud.h"

#include <QAction>
#include <QMenu>

namespace lim {

QAction *addReadAloudItem(QMenu *options, Platform &platform)
{
    QAction *item = options->addAction(QStringLiteral("Читать вслух"));
    item->setObjectName(QStringLiteral("readAloud"));
    item->setCheckable(true);
    // Only this item has a tool tip of its own; the others show none.
    options->setToolTipsVisible(true);

    // Another window's menu, or another program, may have changed it; and the
    // voice is looked for only when the menu is first opened.
    const auto refresh = [item, &platform] {
        const bool voice = platform.speech && platform.speech->available();
        item->setEnabled(voice);
        item->setToolTip(voice             ? QString()
                         : platform.speech ? platform.speech->unavailableReason()
                                           : QStringLiteral("Нет синтезатора речи"));
        item->setChecked(voice && platform.settings && readAloudOn(*platform.settings));
    };
    QObject::connect(options, &QMenu::aboutToShow, item, refresh);
    QObject::connect(item, &QAction::triggered, item, [&platform](bool on) {
        if (platform.settings) setReadAloud(*platform.settings, on);
        if (!on) stopReading(platform);
    });
    return item;
}

} // namespace lim
