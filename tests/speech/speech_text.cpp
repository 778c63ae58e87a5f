// What the reading voice is given for a text the game shows: real lines of
// the three episodes, each row one way a person reads differently from how
// the text is written.

#include "speech/SpokenText.h"

#include <QTest>

// Feeds each shown text to lim::spokenText and compares the result, character for character, with
// the string the voice should receive. Qt Test pairs the two slots by name: spoken_data fills a
// table of named rows, then spoken runs once for each row. Rows share no state, so one can be
// added or moved freely, but many exercise several rules at once, and a change to one rule can
// fail rows named after another. Double square brackets in the expected strings hold eSpeak
// phoneme input, which has to match exactly as well.
class SpeechText : public QObject {
    Q_OBJECT

private slots:
    void spoken_data();
    void spoken();
};

void SpeechText::spoken_data()
{
    // Columns are declared before the first row, and each row streams its values in this order.
    // The names and types here must agree with the QFETCH lines in spoken.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");

    // Lines of speech: the dash is no word, and every line is a sentence.
    QTest::newRow("dialogue lines") << QStringLiteral("- Эй, птичка!\n- Кар! Отстань, а то обосру!")
                                    << QStringLiteral("Эй, птичка!\nКар! Отстань, а то обосру!");
    // The first line has no mark of its own and gains a full stop. In the second, the inner dash
    // turns into a comma and the closing "..." into a single stop.
    QTest::newRow("dialogue lines end sentences")
        << QStringLiteral("- Мне нужна Ваша помощь\n- Извини, милок, всем, чем смог - помог...")
        << QStringLiteral("Мне нужна Ваша помощь.\nИзвини, милок, всем, чем смог, помог.");
    // A bare "\r" counts as a line break and comes out as "\n". The last line gains a stop too,
    // because it opened with a speech dash.
    QTest::newRow("carriage returns")
        << QStringLiteral("- Здравствуйте!\r- Добрый денёк, тебе, милок")
        << QStringLiteral("Здравствуйте!\nДобрый денёк, тебе, милок.");
    // After "!" the dash is dropped without leaving a comma, since the mark already makes the
    // pause.
    QTest::newRow("author's words after a line")
        << QStringLiteral("- Эг-ге-гей! - орешь ты\n- Эг-ге-гей! - отвечает эхо")
        << QStringLiteral("Эг-ге-гей! орёшь ты.\nЭг-ге-гей! отвечает эхо.");

    // Stage words in brackets: an aside between pauses.
    QTest::newRow("aside on its own line")
        << QStringLiteral("ПРИПОДНЯТЫЙ КОВРИК!\n     (а ты что хотел?)")
        << QStringLiteral("Приподнятый коврик!\nа ты что хотел?");
    // Both brackets become commas, and the comma already standing after ")" merges with the
    // closing one, so "обыск), ты" gives one comma, not two.
    QTest::newRow("aside inside a sentence")
        << QStringLiteral("Обыскав стол (не имея, кстати, ордера на обыск), ты обнаруживаешь открытую консервную банку")
        << QStringLiteral("Обыскав стол, не имея, кстати, [['ord;Ir@]] на обыск, ты обнаруживаешь открытую консервную банку");
    // Only the opening bracket becomes a comma here; the aside's own "!" ends the text.
    QTest::newRow("aside at the end")
        << QStringLiteral("из кроны дерева в небеса пулей вылетает червебелка (вообще-то, они не умеют летать!)")
        << QStringLiteral("из кроны [[d;'er;Iv@]] в небеса пулей вылетает черве-белка, вообще-то, они не умеют летать!");

    // The aside's "!" takes the place of the comma after the bracket, and the next word stays
    // lower-case because the sentence goes on.
    QTest::newRow("aside with its own mark")
        << QStringLiteral("Ты громко кричишь, и твоей волны достаточно (наконец-то!), чтобы алкаш слегка дёрнулся")
        << QStringLiteral("Ты громко кричишь, и твоей волны достаточно, наконец-то! чтобы алкаш слегка дёрнулся");

    // Ellipses: a pause inside a sentence, an end at its end.
    QTest::newRow("ellipsis inside") << QStringLiteral("Ты всегда мечтал шлёпнуть кого-нибудь по лысине...\nНо сейчас этого делать не стоит")
                                     << QStringLiteral("Ты всегда мечтал шлёпнуть кого-нибудь по лысине.\nНо сейчас этого делать не стоит");
    // A leading ellipsis vanishes altogether, as there is nothing before it to pause after.
    QTest::newRow("ellipses around words")
        << QStringLiteral("...и ржавчина растворяется - ключ готов к работе!")
        << QStringLiteral("и ржавчина растворяется, ключ готов [[k]] работе!");
    // The ellipsis has already ended the sentence, so the bracket after it adds no comma.
    QTest::newRow("ellipsis then an aside")
        << QStringLiteral("он выслушивает до конца и сочувственно молчит в ответ... (02 или уже 03?)")
        << QStringLiteral("он выслушивает до конца и сочувственно молчит в ответ. 02 или уже 03?");

    // Capitals are read as words; a shortening without a vowel stays spelled.
    QTest::newRow("headline") << QStringLiteral("ПРЕСТУПЛЕНИЕ ВЕКА !!!") << QStringLiteral("Преступление века!");
    QTest::newRow("capitals inside a sentence")
        << QStringLiteral("является\nЛИНЕЙНО СВЯЗНЫМ ПЕРЕСЕЧЕНИЕМ ДИСКРЕТНО ОБРАЗОВАННЫХ МНОЖЕСТВ!")
        << QStringLiteral("является\nлинейно связным пересечением дискретно образованных множеств!");
    // The lone "В" is lowered with its neighbours, while "ВСЕ" keeps a capital because it follows
    // "!". The spaces before the marks go.
    QTest::newRow("one letter in a capitals run")
        << QStringLiteral("- ТАК В ПОГОНЮ ! ВСЕ НА БОРТ!") << QStringLiteral("Так в погоню! Все на борт!");
    // КПД has no vowel and keeps its capitals amid lowered words; the hyphens of the chant
    // survive.
    QTest::newRow("abbreviation spelled")
        << QStringLiteral("НО МИЛИЦИИ МОЖНО ВСЁ! БУМ-БУМ-БАМ-БЫМ ЛЯ-ЛЯ-ЛЯ! Но твой КПД, к сожалению, ноль!")
        << QStringLiteral("Но милиции можно всё! Бум-бум-бам-бым ля-ля-ля! Но твой КПД, [[k]] сожалению, ноль!");
    // ОМОН has vowels, so unlike КПД it becomes a word. A single line without a speech dash gets
    // no closing stop.
    QTest::newRow("abbreviation read as a word")
        << QStringLiteral("ОМОН тебе чуть-чуть помог справиться с бандитами")
        << QStringLiteral("Омон тебе чуть-чуть помог справиться с бандитами");

    // Marks said once: "!!!" exclaims, "?!" asks.
    QTest::newRow("many exclamations") << QStringLiteral("\"1119-е правило поведения в лаборатории: НЕ ОРАТЬ !!!!\"")
                                       << QStringLiteral("\"тысяча сто девятнадцатое правило поведения в лаборатории: не орать!\"");
    QTest::newRow("question and exclamation")
        << QStringLiteral("Да с кем ты разговариваешь?!") << QStringLiteral("Да с кем ты разговариваешь?");

    // A stutter's lone consonants are sounds, not the letters' names.
    QTest::newRow("stutters") << QStringLiteral("Тяжелый, б-блин, - вру-ч-ч-ную не п-п-поднимешь")
                              << QStringLiteral("Тяжёлый, [[b]] блин, вру [[tS; tS;]] ную не [[p p]] поднимешь");
    // The growl keeps its length, four letters giving four sounds. In the drill each hyphenated
    // lone consonant becomes a sound, but "рень" has a vowel and stays text.
    QTest::newRow("a drill and a growl") << QStringLiteral("- Рррр. Хавчик пришел! Д-р-р-р-рень!")
                                         << QStringLiteral("[[rrrr]]. Хавчик пришёл! [[d r r r]] рень!");
    // A lone consonant is said as its sound, voiced before a voiced one and
    // voiceless before a pause; "в" and "с" the voice knows.
    QTest::newRow("lone consonants")
        << QStringLiteral("К берегу, к двери, к бою, к тебе, к окну. Что ж, в дом с ним, как глист в... Ну ладно")
        << QStringLiteral("[[g b;'er;Igu]], [[g]] двери, [[g]] бою, [[k]] тебе, [[k]] окну. Что [[S]], в дом с ним, как глист [[f]]. Ну ладно");

    // The words the voice gets wrong, said in a form it gets right.
    QTest::newRow("ё written as е")
        << QStringLiteral("Ты еще не нашел ее, а свое уже потерял. Тяжелый желтый счет трех или четырех!")
        << QStringLiteral("Ты ещё не нашёл её, а своё уже потерял. Тяжёлый жёлтый счёт трёх или четырёх!");
    // Not every missing ё is put back: the last two words are expected exactly as written.
    QTest::newRow("ё in verbs")
        << QStringLiteral("Пришел, понесешь, пройдешь, попадешь, создаешь, сойдет. Отвертка нелегкой жизни. Счетчик нашелся")
        << QStringLiteral("Пришёл, понесёшь, пройдёшь, попадёшь, создаёшь, сойдёт. Отвёртка нелёгкой жизни. Счетчик нашелся");
    // The hyphen must appear whatever the case ending, and the capital of the first word is kept.
    QTest::newRow("compounds")
        << QStringLiteral("Теплоотводный кожух теплоотводного блока в теплоотводном корпусе, раствор бихромата")
        << QStringLiteral("Тепло-отводный кожух тепло-отводного блока в тепло-отводном корпусе, раствор би-хромата");
    // Beginning with "черве" is not enough to earn a hyphen: the newspaper's title in quotes stays
    // whole.
    QTest::newRow("the game's animals")
        << QStringLiteral("Червемышь, червекрыс, черведеда, червепса, червептица и червепёс из \"Черведомостей\"")
        << QStringLiteral("Черве-мышь, черве-крыс, черве-деда, черве-пса, черве-птица и черве-пёс из \"Черведомостей\"");
    // The dots of "т.к." end no sentence, so "дверь" stays lower-case. The symbols Ar and Fe are
    // replaced, but the numbers 26 and 56 stay as digits.
    QTest::newRow("chemistry")
        << QStringLiteral("Магнит притягивается к двери лаборатории, т.к. дверь содержит элемент № 26, Ar 56, символ Fe")
        << QStringLiteral("Магнит притягивается [[g]] двери лаборатории, так как дверь содержит элемент № 26, А эр 56, символ феррум");
    // The digits after the point are said one by one: 51824765 becomes пять, один, восемь and so
    // on, eight words in all.
    QTest::newRow("a long number")
        << QStringLiteral("Глубина прибрежной зоны 0.51824765 столба")
        << QStringLiteral("Глубина прибрежной зоны ноль целых пять один восемь два четыре семь шесть пять столба");
    // The dot of "англ." goes with the shortening and must not be taken for a sentence end.
    QTest::newRow("shortened word") << QStringLiteral("Пыво - от англ. beer")
                                    << QStringLiteral("Пыво, от английского beer");
    // The numeral becomes an ordinal agreeing with "Часть", so IV gives "четвёртая", and its stop
    // remains.
    QTest::newRow("parts") << QStringLiteral("Часть IV. ВОТ И ВСЁ !") << QStringLiteral("Часть четвёртая. Вот и всё!");
    // Numerals must still be recognised when the words around them are capitals too; each sentence
    // then begins with its own capital.
    QTest::newRow("parts in capitals")
        << QStringLiteral("ЧАСТЬ I. КУДА ИДТИ ? ЧАСТЬ II. КАК ПОПАСТЬ НА ОСТРОВ ? ЧАСТЬ III. КАК ДОГНАТЬ БАНДИТОВ ?")
        << QStringLiteral("Часть первая. Куда идти? Часть вторая. Как попасть на остров? Часть третья. Как догнать бандитов?");
    // One space separates letters and two separate words, so collapsing double spaces before
    // joining the letters would run the words together.
    QTest::newRow("capitals spaced out") << QStringLiteral("Т Ы  Н А Ш Ё Л  К А Р Т У") << QStringLiteral("Ты нашёл карту");
    // Latin capitals are read as English words, not spelled; numerals and keys stay.
    QTest::newRow("English on a label") << QStringLiteral("\"DOG FOOD\" теперь с сюрпризом!")
                                        << QStringLiteral("\"dog food\" теперь с сюрпризом!");
    // FUEL, ZERO and PAUSE are lowered, but the single letters S and M name keys and stay capital.
    QTest::newRow("English signs and keys")
        << QStringLiteral("индикатор FUEL ставит на ZERO свою стрелку, клавиши S и M, кнопка PAUSE")
        << QStringLiteral("индикатор fuel ставит на zero свою стрелку, клавиши S и M, кнопка pause");
    // Neighbouring words decide the stress: "берегу" after "на" is stressed on its end, while in
    // the lone consonants row, after "к", it is stressed on its first syllable.
    QTest::newRow("stresses in context")
        << QStringLiteral("Ты на берегу тихого озера, в замке зажигания ключ, ты мнёшься перед входом")
        << QStringLiteral("Ты на [[b;Ir;Ig'u]] тихого [['oz;Ir@]], в [[zVmk;'e]] зажигания ключ, ты мнёшься [[p;'er;It]] входом");
    // The date is spelled out in the genitive with "года" added, the slash becomes "или", and the
    // face disappears without leaving a mark.
    QTest::newRow("a date, a slash, a face")
        << QStringLiteral("доработано 16.02.2004\nВКЛЮЧЕНИЕ/ОТКЛЮЧЕНИЕ ЗВУКА - S\nКакая-то кучка чего-то ;->")
        << QStringLiteral("доработано шестнадцатого февраля две тысячи четвёртого года.\n"
                          "Включение или отключение звука, S.\nКакая-то кучка чего-то");
    // The last dot of "т. п." serves both the shortening and the sentence, so one stop remains.
    QTest::newRow("and so on") << QStringLiteral("в борьбе с женой, тещей и т. п.")
                               << QStringLiteral("в борьбе с женой, тёщей и [[tVm'u]] подобное.");
    QTest::newRow("censored word")
        << QStringLiteral("- Ух ни х#я себе подарок! - адекватно реагируешь ты, забыв о том, что ты при исполнении")
        << QStringLiteral("Ух ни [[f;Ig'a]] себе подарок! адекватно реагируешь ты, забыв о том, что ты при исполнении.");

    // A line end is a pause, unless the line plainly goes on.
    QTest::newRow("lines of a page")
        << QStringLiteral("ЦЕНА 3 ЧЕРВОНЦА\nСЫН ПРЕЗИДЕНТА. ФОТО ИЗ СЕМЕЙНОГО АЛЬБОМА\nВЧЕРА НОЧЬЮ ДВА ЧЕРВЯ")
        << QStringLiteral("Цена 3 червонца.\nСын президента. Фото из семейного альбома.\nВчера ночью два червя");
    // A line ending in a comma goes on, so no stop is added even though it is a line of speech.
    QTest::newRow("a line of speech that goes on")
        << QStringLiteral("- Вы - лучший следователь, Эммануил Меркуриевич,\nразве Вы не в курсе? Приступайте!")
        << QStringLiteral("Вы, лучший следователь, Эммануил Меркуриевич,\nразве Вы не в курсе? Приступайте!");
    // With no mark at the end and a capital opening the next line, the first line gains a stop;
    // the final line is left open.
    QTest::newRow("a line of a box") << QStringLiteral("верхнюю треть карты\nПосле этого камень падает")
                                     << QStringLiteral("верхнюю треть карты.\nПосле этого камень падает");
    // The stop here comes from the dash opening the next line; the line that receives it is not
    // speech itself.
    QTest::newRow("a line before a line of speech")
        << QStringLiteral("Сначала Вы должны найти её, а затем их\n- Будет сделано !")
        << QStringLiteral("Сначала Вы должны найти её, а затем их.\nБудет сделано!");
    // A "--" at a line end becomes a comma, and the next line, though in capitals, goes on in
    // lower case. "КАРТУ" has no dash after it, so it gets a stop and "Теперь" a capital.
    QTest::newRow("dashes at line ends")
        << QStringLiteral("БРАВО !!!\nТЫ СНОВА ПОРАЗИЛ ВСЕХ СВОИМ УМОМ --\nДЛЯ ОСОБО ОДАРЁННЫХ --\nТ Ы  Н А Ш Ё Л  К А Р Т У\nТЕПЕРЬ ТЫ ЗНАЕШЬ")
        << QStringLiteral("Браво!\nТы снова поразил всех своим умом,\nдля особо одарённых,\nты нашёл карту.\nТеперь ты знаешь");
    // A line ending in "в" or "И" cannot be a finished sentence, so no stop is added, and "ПРАВАЯ"
    // is lowered without a capital.
    QTest::newRow("lines that go on")
        << QStringLiteral("Всё это ты засовываешь себе в\nкейс, милицейский пистолет - не очень\nэффективное средство. ЛЕВАЯ И\nПРАВАЯ КНОПКИ")
        << QStringLiteral("Всё это ты засовываешь себе в\nкейс, милицейский пистолет, не очень\nэффективное средство. Левая и\nправая кнопки");
    // Capitals after an unfinished line do not start a sentence, unlike the ordinary capital of
    // "После" in the box row.
    QTest::newRow("a shout inside a sentence")
        << QStringLiteral("где ты всё это нашел, является\nЛИНЕЙНО СВЯЗНЫМ ПЕРЕСЕЧЕНИЕМ!")
        << QStringLiteral("где ты всё это нашёл, является\nлинейно связным пересечением!");
    // The blank line closes the sentence and shrinks to one line break. The bracketed words then
    // stand as a sentence with a capital, not as an aside after a comma.
    QTest::newRow("a paragraph ends")
        << QStringLiteral("Unable to disable enabled disabler\n\n(ШУТКА !)")
        << QStringLiteral("Unable to disable enabled disabler.\nШутка!");
    // The help's lines, broken by hand with hyphens between rules of hyphens.
    QTest::newRow("help lines")
        << QStringLiteral("\n%1\n\n     ЛИМБАСТО\n\n%1\n     Итак, Вы являетесь рядовым, но незаурядным ра-\n"
                          "     ботником милиции. Вас зовут\n     Эммануил. Выключатели - \n     это клавиши S и M\n%1\nBrelloft")
               .arg(QString(88, u'-'))
        << QStringLiteral("Лимбасто.\nИтак, Вы являетесь рядовым, но незаурядным работником милиции. Вас зовут,\n"
                          "Эммануил. Выключатели,\nэто клавиши S и M.\nBrelloft");
}

void SpeechText::spoken()
{
    // QFETCH looks the column up by the variable's name, so renaming either one alone makes the
    // test fail at run time.
    QFETCH(QString, shown);
    QFETCH(QString, said);
    QCOMPARE(lim::spokenText(shown), said);
}

// This main creates no application object, so spokenText has to work without one. The moc include
// below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(SpeechText)
#include "speech_text.moc"
