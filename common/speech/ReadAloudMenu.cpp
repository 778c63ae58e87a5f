#include "speech/ReadAloudMenu.h"

#include "speech/ReadAloud.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

namespace lim {

QAction *addReadAloudItem(QMenu *options, Platform &platform)
{
    QAction *item = options->addAction(QStringLiteral("Читать вслух"));
    item->setObjectName(QStringLiteral("readAloud"));
    item->setCheckable(true);
    // Only this item has a tool tip of its own; the others show none.
    options->setToolTipsVisible(true);

    QMenu *pace = options->addMenu(QStringLiteral("Скорость речи"));
    pace->setObjectName(QStringLiteral("speechPace"));
    auto *paces = new QActionGroup(pace);
    const struct {
        const char *text;
        SpeechPace pace;
    } choices[] = {{"медленно", SpeechPace::Slow}, {"обычно", SpeechPace::Normal}, {"быстро", SpeechPace::Fast}};
    for (const auto &c : choices) {
        QAction *a = pace->addAction(QString::fromUtf8(c.text));
        a->setCheckable(true);
        a->setData(int(c.pace));
        paces->addAction(a);
        QObject::connect(a, &QAction::triggered, a, [&platform, a, chosen = c.pace] {
            if (platform.settings) setSpeechPace(*platform.settings, chosen);
            // Heard at once, at the new pace.
            sayName(platform, a->text());
        });
    }

    // Another window's menu, or another program, may have changed it; and the
    // voice is looked for only when the menu is first opened.
    const auto refresh = [item, pace, &platform] {
        const bool voice = platform.speech && platform.speech->available();
        item->setEnabled(voice);
        item->setToolTip(voice             ? QString()
                         : platform.speech ? platform.speech->unavailableReason()
                                           : QStringLiteral("Нет синтезатора речи"));
        const bool on = voice && platform.settings && readAloudOn(*platform.settings);
        item->setChecked(on);
        pace->menuAction()->setVisible(on);
        const int chosen = int(platform.settings ? speechPace(*platform.settings) : SpeechPace::Normal);
        for (QAction *a : pace->actions()) a->setChecked(a->data().toInt() == chosen);
    };
    pace->menuAction()->setVisible(false);
    QObject::connect(options, &QMenu::aboutToShow, item, refresh);
    QObject::connect(item, &QAction::triggered, item, [&platform](bool on) {
        if (platform.settings) setReadAloud(*platform.settings, on);
        if (!on) stopReading(platform);
    });
    return item;
}

} // namespace lim
