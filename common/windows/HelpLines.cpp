/*
 * Supplies the help text as ready-broken lines, which HelpWindow lays out one entry to a centred
 * block, with an empty entry giving a blank line.
 */
#include "windows/HelpLines.h"

#include "windows/HelpWindow.h"

namespace lim {

// The credit becomes one entry of its own, just under the line that names the kind of game; an
// empty one leaves a blank line there. Words are split by hand at the line ends, so a change of
// wording means breaking the rest of its paragraph anew.
QStringList sceneHelpLines(const QString &credit)
{
    // HelpWindow knows a rule by its being hyphens throughout and squeezes it to the width of the
    // box; any other character in it would end that.
    const QString rule = HelpWindow::ruleLine();
    // clang-format off
    return {
        QString(), rule, QString(),
        QStringLiteral("ЛИМБАСТО"),
        QString(), rule, QString(),
        QStringLiteral("Игра в стиле quest"),
        credit,
        QString(), rule, QString(),
        QStringLiteral("Итак, Вы являетесь рядовым, но незаурядным ра-"),
        QStringLiteral("ботником милиции Страны Червей. Вас зовут"),
        QStringLiteral("Эммануил Меркуриевич Дождевой-Червь. Вы нахо-"),
        QStringLiteral("дитесь в звании рядового следователя. Вам пору-"),
        QStringLiteral("чено ответственное задание - спасти сына прези-"),
        QStringLiteral("дента. Но это все сюжет."),
        QString(),
        QStringLiteral("Главное - как управлять игрой. Для каждого дей-"),
        QStringLiteral("ствия червяка предназначен свой курсор. Курсоры"),
        QStringLiteral("включаются щелчком на соответствующем значке"),
        QStringLiteral("панели курсоров. Курсор в форме хвоста червяка -"),
        QStringLiteral("перемещение, в форме глаза - осмотр, в форме ру-"),
        QStringLiteral("ки - ощупывание, обыск, подбирание предметов, в"),
        QStringLiteral("форме выноски - беседа. Щелчок по значку кейса"),
        QStringLiteral("открывает доступ к найденным предметам. Каждое"),
        QStringLiteral("правильное действие отмечается звуковым сигна-"),
        QStringLiteral("лом и появлением знака горящей лампочки. До ос-"),
        QStringLiteral("тального допрёте сами - в этом суть игры."),
        QString(),
        QStringLiteral("Удачи !"),
        QString(), rule, QString(),
        QStringLiteral("Brelloft"),
    };
    // clang-format on
}

} // namespace lim
