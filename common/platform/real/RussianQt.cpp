#include "platform/real/RussianQt.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
#include <memory>

namespace lim {

namespace {

QLocale russian()
{
    return QLocale(QLocale::Russian, QLocale::Russia);
}

// Qt's Russian locale says "2 байты" and "2,93 KiB"; the list says "2 байта"
// and "2,9 кБ".
QString russianSize(qint64 bytes)
{
    if (bytes >= 1024) return russian().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    const qint64 last = bytes % 10;
    const bool few = last >= 2 && last <= 4 && (bytes % 100 < 12 || bytes % 100 > 14);
    return QStringLiteral("%1 %2").arg(bytes).arg(few ? QStringLiteral("байта") : QStringLiteral("байт"));
}

// The file list's Size, Type and Date Modified columns, written in Russian from
// the file's own data.
class RussianFileColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid()) return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        switch (index.column()) {
        case SizeColumn:
            // A folder has no size, as in Qt's own list.
            return files->isDir(file) ? QString() : russianSize(files->size(file));
        case TypeColumn:
            // Qt leaves "Folder" in English, and a file's kind comes from the
            // system's file-type names, which may be English too.
            if (files->isDir(file)) return QStringLiteral("Папка");
            return QStringLiteral("Файл %1").arg(files->fileInfo(file).suffix().toUpper()).trimmed();
        case DateColumn:
            return russian().toString(files->lastModified(file), QLocale::ShortFormat);
        default:
            return QIdentityProxyModel::data(index, role);
        }
    }

private:
    // QFileSystemModel's columns: name, size, type, date modified.
    static constexpr int SizeColumn = 1;
    static constexpr int TypeColumn = 2;
    static constexpr int DateColumn = 3;
};

} // namespace

bool speakRussian()
{
    QLocale::setDefault(russian());
    auto *app = QCoreApplication::instance();
    if (!app) return false;
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return false;
    // The application owns it and uses it until it ends.
    qt->setParent(app);
    return QCoreApplication::installTranslator(qt.release());
}

void russianFileDialog(QFileDialog &dialog)
{
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // The dialog owns the model from here on.
    dialog.setProxyModel(new RussianFileColumns(&dialog));
    if (auto *list = dialog.findChild<QTreeView *>(QStringLiteral("treeView"))) {
        const QFontMetrics metrics(list->font());
        const int margin = metrics.horizontalAdvance(QStringLiteral("ww"));
        // Qt's widest English samples, in Russian; for the name, the longest
        // the game itself gives a file, its automatic save's, with its icon.
        const char *widest[] = {"Автосохранение (часть II).wsg", "1023 байта", "Файл WSG", "15.12.2026 18:44"};
        const int icon = list->iconSize().isValid() ? list->iconSize().width()
                                                    : list->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, list);
        QHeaderView *header = list->header();
        int width = icon + 2 * list->frameWidth() + list->verticalScrollBar()->sizeHint().width();
        for (int column = 0; column < 4; ++column) {
            const int size = metrics.horizontalAdvance(QString::fromUtf8(widest[column])) + margin;
            header->resizeSection(column, size);
            width += size;
        }
        // The name takes whatever room the others leave, and the list is never
        // so narrow that the game's own names are cut: the dialog widens for it.
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        list->setMinimumWidth(width);
    }
    // Nor does the list take that room from the places beside it, whose names show whole too.
    if (auto *places = dialog.findChild<QAbstractItemView *>(QStringLiteral("sidebar"))) {
        int widest = places->sizeHint().width();
        for (int row = 0; places->model() && row < places->model()->rowCount(places->rootIndex()); ++row)
            widest = std::max(widest, places->sizeHintForIndex(places->model()->index(row, 0, places->rootIndex())).width() + 2 * places->frameWidth());
        places->setMinimumWidth(widest);
    }
}

QString standardButtonTexts()
{
    // The buttons a child meets: the boxes' and the file dialogs'.
    const QDialogButtonBox::StandardButton buttons[] = {QDialogButtonBox::Cancel, QDialogButtonBox::Open,
                                                        QDialogButtonBox::Save, QDialogButtonBox::Yes, QDialogButtonBox::No};
    QDialogButtonBox box;
    QStringList texts;
    for (const auto button : buttons) texts << box.addButton(button)->text();
    return texts.join(QStringLiteral(", "));
}

} // namespace lim
