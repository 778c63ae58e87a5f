/*
 * Supplies the wording of the help window as fixed lines of text and passes it to the shared help
 * window base, which does the showing.
 */
#include "HelpUnit.h"

namespace ep3 {

// The lines are broken and indented by hand, with words split across two strings, such as "ра-"
// and "ботником". Changing the length of one line therefore means breaking the lines after it
// again.
QStringList Thelper::helpLines()
{
    const QString rule = ruleLine();
    // clang-format off
    return {
        QString(), rule, QString(),
        QStringLiteral("     ЛИМБАСТО"),
        QString(), rule, QString(),
        QStringLiteral("     Игра в стиле quest"),
        QStringLiteral("     Автор: Brelloft"),
        QString(), rule, QString(),
        QStringLiteral("     Итак, Вы являетесь рядовым, но незаурядным ра-"),
        QStringLiteral("     ботником милиции Страны Червей. Вас зовут"),
        QStringLiteral("     Эммануил Меркуриевич Дождевой-Червь. Вы нахо-"),
        QStringLiteral("     дитесь в звании рядового следователя. Вам пору-"),
        QStringLiteral("     чено ответственное задание - спасти сына прези-"),
        QStringLiteral("     дента. Причём Вы это почти что уже сделали."),
        QStringLiteral("     Теперь расстреляйте бандитскую лодку, хотя,"),
        QStringLiteral("     если бандиты и раздолбают Вашу лодку, то игра"),
        QStringLiteral("     всё равно хорошо кончится."),
        QString(),
        QStringLiteral("     Лодка управляется мышью (вверх-вниз),"),
        QStringLiteral("     левая и правая кнопки - огонь."),
        QStringLiteral("     Также работает кнопка паузы PAUSE."),
        QStringLiteral("     В меню можно лезть спокойно - в ответ на"),
        QStringLiteral("     это действие пауза включается автомати-"),
        QStringLiteral("     чески. Выключатели для звуков и музыки - "),
        QStringLiteral("     это клавиши S и M соответственно. Рабо-"),
        QStringLiteral("     тает также и звуковая панель, доступная "),
        QStringLiteral("     из главного меню."),
        QString(),
        QStringLiteral("     Удачи !"),
        QString(), rule, QString(),
        QStringLiteral("Brelloft"),
    };
    // clang-format on
}

// helpLines() runs before the base class is constructed, since its result is the base's argument.
// That works because it is static and touches no member; it must stay so.
Thelper::Thelper(QWidget *parent) : lim::HelpWindow(helpLines(), parent) {}

} // namespace ep3
