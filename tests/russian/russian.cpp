// The real save and open dialogs and the real error box, as a player meets
// them, show no English word: Qt's own words come from its Russian
// translations, sizes and dates from the Russian locale, whatever the system's
// language. And the dialogs show the game's own file names whole.

#include "start/RealPlatform.h"
#include "saves/AutoSave.h"
#include "platform/Platform.h"
#include "platform/real/RussianQt.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <functional>

namespace {

// Every text a player can see in `root`: caption, labels, buttons, their tips,
// fields, lists with their headers, and the words of its right-click menus.
QStringList visibleTexts(QWidget *root)
{
    QStringList texts{root->windowTitle()};
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : widgets) {
        if (w != root && !w->isVisibleTo(root)) continue;
        texts << w->toolTip();
        if (auto *label = qobject_cast<QLabel *>(w)) {
            texts << label->text();
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            texts << button->text();
        } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            texts << edit->text() << edit->placeholderText();
        } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
            for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
        } else if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
            const QAbstractItemModel *model = view->model();
            if (!model) continue;
            const QModelIndex parent = view->rootIndex();
            for (int column = 0; column < model->columnCount(parent); ++column) {
                texts << model->headerData(column, Qt::Horizontal).toString();
                for (int row = 0; row < model->rowCount(parent); ++row)
                    texts << model->index(row, column, parent).data().toString();
            }
        }
    }
    for (const QAction *action : root->findChildren<QAction *>()) texts << action->text() << action->toolTip();
    texts.removeAll(QString());
    return texts;
}

// The texts holding a word in Latin letters that is none of `ownNames`' (the
// file system's names belong to the player, not to Qt).
QStringList withEnglish(const QStringList &texts, const QStringList &ownNames)
{
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]+"));
    QSet<QString> allowed;
    for (const QString &name : ownNames)
        for (const auto &m : latin.globalMatch(name)) allowed << m.captured().toLower();
    QStringList found;
    for (const QString &text : texts)
        for (const auto &m : latin.globalMatch(text))
            if (!allowed.contains(m.captured().toLower())) found << text;
    found.removeDuplicates();
    return found;
}

// Runs `look` on the modal window `open` brings up, once `ready` says it has
// settled; `look` must close it.
void whileShown(const std::function<void()> &open, const std::function<bool(QWidget *)> &ready,
                const std::function<void(QWidget *)> &look)
{
    bool looked = false;
    QTimer::singleShot(0, [&] {
        QWidget *modal = nullptr;
        if (QTest::qWaitFor([&] { modal = QApplication::activeModalWidget(); return modal && ready(modal); }, 5000)) {
            look(modal);
            looked = true;
        } else if (modal) {
            modal->close();
        }
    });
    open();
    QVERIFY(looked);
}

bool listed(QWidget *dialog, int entries)
{
    for (auto *view : dialog->findChildren<QAbstractItemView *>(QStringLiteral("treeView")))
        if (view->isVisible() && view->model() && view->model()->rowCount(view->rootIndex()) >= entries) return true;
    return false;
}

} // namespace

class RussianTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noEnglishWord_data();
    void noEnglishWord();
    void theGamesOwnNamesShowWhole_data();
    void theGamesOwnNamesShowWhole();

private:
    std::unique_ptr<lim::Platform> platform;
};

void RussianTest::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Лимбасто"));
    QVERIFY2(lim::speakRussian(), "Qt's Russian translations (qt6-translations-l10n) are not installed");
    platform = lim::makeRealPlatform({});
}

void RussianTest::noEnglishWord_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("save dialog") << "save";
    QTest::newRow("open dialog") << "open";
    QTest::newRow("asked before a save replaces a file") << "replace";
    QTest::newRow("error box") << "error";
}

void RussianTest::noEnglishWord()
{
    QFETCH(QString, window);
    // A folder with a saved game and a subfolder, so that every column of
    // the list has something to say.
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/игры-XXXXXX"));
    const QString saved = QStringLiteral("игра.wsg");
    {
        QFile file(dir.filePath(saved));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, '1'));
    }
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("старые")));
    const lim::FileDialogSettings settings{QStringLiteral("Сохранение игры"), QStringLiteral("Файлы игры (*.wsg)"),
                                           QStringLiteral("wsg"), dir.path()};
    const auto fileListed = [](QWidget *w) { return qobject_cast<QFileDialog *>(w) && listed(w, 2); };

    QStringList seen;
    if (window == "save" || window == "open") {
        whileShown([&] { window == "save" ? platform->fileDialogs->saveFile(settings) : platform->fileDialogs->openFile(settings); },
                   fileListed, [&](QWidget *w) { seen = visibleTexts(w); w->close(); });
    } else if (window == "replace") {
        // clang-format off
        whileShown([&] { platform->fileDialogs->saveFile(settings); }, fileListed, [&](QWidget *dialog) {
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(saved);
            whileShown([dialog] { QMetaObject::invokeMethod(dialog, "accept"); },
                       [](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
                       [&](QWidget *box) { seen = visibleTexts(box); box->close(); });
            dialog->close();
        });
        // clang-format on
    } else {
        whileShown([&] { platform->messages->error(QStringLiteral("Файл имеет неверный формат!")); },
                   [](QWidget *w) { return qobject_cast<QMessageBox *>(w) != nullptr; },
                   [&](QWidget *box) { seen = visibleTexts(box); box->close(); });
    }
    QVERIFY(!seen.isEmpty());
    const QStringList english = withEnglish(seen, {dir.path(), QDir::homePath(), saved});
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QStringLiteral(" | "))));
}

void RussianTest::theGamesOwnNamesShowWhole_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open dialog") << false;
    QTest::newRow("save dialog") << true;
}

void RussianTest::theGamesOwnNamesShowWhole()
{
    QFETCH(bool, save);
    QTemporaryDir dir;
    const QStringList names{lim::AutoSave::fileName(lim::wsg::Layout::Type1), lim::AutoSave::fileName(lim::wsg::Layout::Type2)};
    for (const QString &name : names) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const lim::FileDialogSettings settings{QStringLiteral("Загрузка игры"), QStringLiteral("Файлы игры (*.wsg)"), QString(),
                                           dir.path()};
    QStringList cut;
    int found = 0;
    int columns = 0, room = -1;
    // Looks, and closes the dialog, before anything is judged.
    const auto look = [&](QWidget *dialog) {
        // Every entry of the file list and of the places beside it has the room its text and icon ask for.
        for (const char *name : {"treeView", "sidebar"}) {
            auto *view = dialog->findChild<QAbstractItemView *>(QString::fromLatin1(name));
            if (!view) continue;
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row) {
                const QModelIndex entry = view->model()->index(row, 0, view->rootIndex());
                const QRect shown = view->visualRect(entry);
                // Its column, or the list's edge where that comes first.
                const int room = std::min(shown.right() + 1, view->viewport()->width()) - shown.left();
                const int asks = view->sizeHintForIndex(entry).width();
                if (shown.left() < 0 || room < asks)
                    cut << QStringLiteral("%1 (%2 of %3)").arg(entry.data().toString()).arg(room).arg(asks);
                found += names.contains(entry.data().toString());
            }
        }
        if (auto *list = dialog->findChild<QTreeView *>(QStringLiteral("treeView"))) {
            columns = list->header()->length();
            room = list->viewport()->width();
        }
        dialog->close();
    };
    whileShown([&] { save ? platform->fileDialogs->saveFile(settings) : platform->fileDialogs->openFile(settings); },
               [](QWidget *w) { return qobject_cast<QFileDialog *>(w) && listed(w, 2); }, look);
    QCOMPARE(found, 2);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(", "))));
    // And the list's columns leave no room unused on its right.
    QCOMPARE(columns, room);
}

QTEST_MAIN(RussianTest)
#include "russian.moc"
