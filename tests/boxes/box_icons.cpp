// The signs of the message boxes and the pictures of the dialog buttons are
// the game's own, rendered from their SVGs at the device pixel ratio of the
// screen (run at ×1, ×2 and ×3); the boxes keep the size they had with Qt's
// bitmaps, and nothing else of the style changes.

#include "scene/Art.h"
#include "windows/ExitConfirmDialog.h"
#include "windows/GameIcons.h"

#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

namespace {

// The picture as the game renders it from its source, in one pixel format.
QImage art(const QString &resource, QSize size, qreal scale)
{
    return lim::renderSvg(resource, size, scale).convertToFormat(QImage::Format_ARGB32);
}

QImage pixelsOf(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class BoxIconsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_styleName = QApplication::style()->name();
        m_palette = QApplication::palette();
        // The style as it was, for the boxes' sizes with Qt's own bitmaps.
        m_plain.reset(QStyleFactory::create(m_styleName));
        QVERIFY(m_plain);
        lim::useGameIcons();
        lim::useGameIcons(); // once is enough; again changes nothing
    }

    void onlyTheIconsChange()
    {
        auto *proxy = qobject_cast<QProxyStyle *>(QApplication::style());
        QVERIFY(proxy);
        QCOMPARE(proxy->baseStyle()->name(), m_styleName);
        QCOMPARE(QApplication::palette(), m_palette);
        // Icons the game does not draw stay Qt's.
        QVERIFY(lim::gameIconResource(QStyle::SP_DirIcon).isEmpty());
        QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_DirIcon).isNull());
    }

    void aBoxShowsOurSignAtTheScreensResolution_data()
    {
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<QString>("resource");
        QTest::newRow("information") << QMessageBox::Information << ":/shared/boxes/information.svg";
        QTest::newRow("warning") << QMessageBox::Warning << ":/shared/boxes/warning.svg";
        QTest::newRow("critical") << QMessageBox::Critical << ":/shared/boxes/critical.svg";
        QTest::newRow("question") << QMessageBox::Question << ":/shared/boxes/question.svg";
    }
    void aBoxShowsOurSignAtTheScreensResolution()
    {
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(QString, resource);
        QMessageBox box(icon, QStringLiteral("Лимбасто"), QStringLiteral("Файл имеет неверный формат!"), QMessageBox::Cancel);
        const qreal scale = box.devicePixelRatio();
        const QPixmap sign = box.iconPixmap();
        QCOMPARE(sign.devicePixelRatio(), scale);
        const QSize logical = sign.deviceIndependentSize().toSize();
        QVERIFY(logical.width() >= 16);
        QCOMPARE(pixelsOf(sign), art(resource, logical, scale));

        // The same box with the style's own sign is just as large.
        QMessageBox plain(icon, box.windowTitle(), box.text(), QMessageBox::Cancel);
        plain.setStyle(m_plain.get());
        QCOMPARE(box.sizeHint(), plain.sizeHint());
    }

    void theButtonsShowOurPictures_data()
    {
        QTest::addColumn<QStyle::StandardPixmap>("icon");
        QTest::addColumn<QString>("resource");
        QTest::newRow("OK") << QStyle::SP_DialogOkButton << ":/shared/boxes/ok.svg";
        QTest::newRow("Yes") << QStyle::SP_DialogYesButton << ":/shared/boxes/ok.svg";
        QTest::newRow("Cancel") << QStyle::SP_DialogCancelButton << ":/shared/boxes/cancel.svg";
        QTest::newRow("No") << QStyle::SP_DialogNoButton << ":/shared/boxes/no.svg";
        QTest::newRow("Open") << QStyle::SP_DialogOpenButton << ":/shared/dialogs/savegame_load.svg";
        QTest::newRow("Save") << QStyle::SP_DialogSaveButton << ":/shared/dialogs/savegame_save.svg";
    }
    void theButtonsShowOurPictures()
    {
        QFETCH(QStyle::StandardPixmap, icon);
        QFETCH(QString, resource);
        QPushButton button(QApplication::style()->standardIcon(icon), QStringLiteral("Отмена"));
        const qreal scale = button.devicePixelRatio();
        const QSize size = button.iconSize();
        const QPixmap normal = button.icon().pixmap(size, scale);
        QCOMPARE(normal.devicePixelRatio(), scale);
        QCOMPARE(pixelsOf(normal), art(resource, size, scale));
        // A disabled button greys its picture, as it would Qt's.
        const QPixmap disabled = button.icon().pixmap(size, scale, QIcon::Disabled);
        QCOMPARE(disabled.size(), normal.size());
        QVERIFY(pixelsOf(disabled) != pixelsOf(normal));
    }

    void theExitQuestionsButtonsShowOurPictures()
    {
        lim::ExitConfirmDialog dialog(QStringLiteral("Выйти?"), [] { return QImage(); });
        for (const auto &[button, resource] : {std::pair{dialog.yes, QStringLiteral(":/shared/boxes/ok.svg")},
                                               std::pair{dialog.BitBtn1, QStringLiteral(":/shared/boxes/no.svg")}}) {
            const qreal scale = button->devicePixelRatio();
            QCOMPARE(pixelsOf(button->icon().pixmap(button->iconSize(), scale)), art(resource, button->iconSize(), scale));
        }
    }

private:
    QString m_styleName;
    QPalette m_palette;
    std::unique_ptr<QStyle> m_plain;
};

QTEST_MAIN(BoxIconsTest)
#include "box_icons.moc"
