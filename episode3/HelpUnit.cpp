#include "HelpUnit.h"

#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

namespace ep3 {

QStringList Thelper::lines()
{
    const QString rule(88, QLatin1Char('-'));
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
}

Thelper::Thelper(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("helper"));
    setWindowTitle(QStringLiteral("Справка"));
    setFixedSize(313, 233);
    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QTextEdit::WidgetWidth);
    QPalette pal = Memo1->palette();
    pal.setColor(QPalette::Base, QToolTip::palette().color(QPalette::ToolTipBase));
    pal.setColor(QPalette::Text, QToolTip::palette().color(QPalette::ToolTipText));
    Memo1->setPalette(pal);
    QFont f(QStringLiteral("DejaVu Sans Condensed"));
    f.setPixelSize(11);
    Memo1->setFont(f);
    Memo1->setPlainText(lines().join(QLatin1Char('\n')));
    // Centre every line, as the box shows its text.
    QTextCursor c(Memo1->document());
    c.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.mergeBlockFormat(centred);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(Memo1);
}

} // namespace ep3
