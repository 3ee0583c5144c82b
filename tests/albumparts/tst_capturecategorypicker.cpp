/*
 * Tests the folder picker ConnectToFileDialog, the strip CurAlbumCategoryWidget that opens it, and
 * the text shortening of AssociatFolderButton. Before each test row, init() builds a new root with
 * folders A, B and C and points new settings at it. The tests then store a folder path, build the
 * dialog or the strip on those settings, and compare the checked row, the label and the stored
 * path. Row 0 of the dialog stands for the whole root, so the folders take rows 1 to 3.
 */
#include "../support/ownsettings.h"
#include "albumparts/capturecategorypicker.h"

#include <QButtonGroup>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <utime.h>

class TestCaptureCategoryPicker : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rowsOldestFirstWithStoredFolderPreselected();
    void outsideOrMissingFolderPreselectsAll_data();
    void outsideOrMissingFolderPreselectsAll();
    void acceptStoresTheChoice_data();
    void acceptStoresTheChoice();
    void cancelChangesNothing();
    void longNamesAreElided();

private:
    // One temporary directory serves the whole run; init() keeps the tests apart by giving each a
    // root of its own below it.
    QTemporaryDir m_dir;
    QString m_root;
    std::unique_ptr<OwnSettings> m_own;
};

void TestCaptureCategoryPicker::init()
{
    // The function name and the data tag make the root unique. Spaces are replaced, so the tag
    // "sibling of the root" ends the name with "-sibling_of_the_root".
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        name += QLatin1Char('-')
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
    m_root = m_dir.filePath(name);
    const QPair<const char *, int> folders[] = { { "A", 300 }, { "B", 200 }, { "C", 100 } };
    for (const auto &[folder, age] : folders) {
        const QString path = m_root + QLatin1Char('/') + QLatin1String(folder);
        QVERIFY(QDir().mkpath(path));
        // The times are set by hand because the three folders are created almost at once. A
        // becomes 300 s old and C 100 s, which gives the order A, B, C, oldest first.
        utimbuf times {};
        times.actime = times.modtime = time_t(QDateTime::currentSecsSinceEpoch() - age);
        QCOMPARE(utime(QFile::encodeName(path).constData(), &times), 0);
    }
    m_own = std::make_unique<OwnSettings>();
    m_own->settings.setAlbumDir(m_root);
    m_own->settings.setAlbumCategoryDir(m_root);
}

void TestCaptureCategoryPicker::rowsOldestFirstWithStoredFolderPreselected()
{
    m_own->settings.setAlbumCategoryDir(m_root + QLatin1String("/B"));
    ConnectToFileDialog dialog(FolderSettings(m_own->settings));
    QStringList texts;
    for (AssociatFolderButton *row : dialog.rows())
        texts << row->text();
    QCOMPARE(texts,
             (QStringList { QStringLiteral("全部"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C") }));
    QVERIFY(dialog.rows()[2]->isChecked());
    QVERIFY(!dialog.isAllSelected());
    QCOMPARE(dialog.selectedDir(), QStringLiteral("B"));
}

void TestCaptureCategoryPicker::outsideOrMissingFolderPreselectsAll_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("root") << "";
    QTest::newRow("gone") << "/Z";
    QTest::newRow("deeper") << "/B/sub";
    // For a root /t/x this stores /t/x-other/B, which begins with the same characters but lies
    // outside the root, so a bare prefix comparison would match it.
    QTest::newRow("sibling of the root") << "-other/B";
}

void TestCaptureCategoryPicker::outsideOrMissingFolderPreselectsAll()
{
    QFETCH(QString, stored);
    m_own->settings.setAlbumCategoryDir(m_root + stored);
    ConnectToFileDialog dialog(FolderSettings(m_own->settings));
    QVERIFY(dialog.rows()[0]->isChecked());
    QVERIFY(dialog.isAllSelected());
    QCOMPARE(dialog.selectedDir(), QString());
    QCOMPARE(m_own->settings.albumCategoryDir(), m_root + stored); // only replaced on accept
}

void TestCaptureCategoryPicker::acceptStoresTheChoice_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("stored");
    QTest::newRow("all") << 0 << "全部"
                         << "";
    QTest::newRow("C") << 3 << "C"
                       << "/C";
}

void TestCaptureCategoryPicker::acceptStoresTheChoice()
{
    QFETCH(int, row);
    QFETCH(QString, label);
    QFETCH(QString, stored);
    m_own->settings.setAlbumCategoryDir(m_root + QLatin1String("/A"));
    CurAlbumCategoryWidget strip(FolderSettings(m_own->settings));
    // The runner takes the place of showing the dialog: it clicks a row, and returning true counts
    // as accepting.
    strip.setDialogRunner([row](ConnectToFileDialog &dialog) {
        dialog.rows()[row]->click();
        return true;
    });
    strip.delChangeAlbumCategory();
    QCOMPARE(strip.categoryText(), label);
    QCOMPARE(m_own->settings.albumCategoryDir(), m_root + stored);
}

void TestCaptureCategoryPicker::cancelChangesNothing()
{
    m_own->settings.setAlbumCategoryDir(m_root + QLatin1String("/A"));
    CurAlbumCategoryWidget strip(FolderSettings(m_own->settings));
    strip.setCurrentCategory(false, QStringLiteral("A"));
    strip.setDialogRunner([](ConnectToFileDialog &dialog) {
        // Row 3 is C. The click changes the choice inside the dialog, but returning false must
        // leave both the label and the stored path at A.
        dialog.rows()[3]->click();
        return false;
    });
    strip.delChangeAlbumCategory();
    QCOMPARE(strip.categoryText(), QStringLiteral("A"));
    QCOMPARE(m_own->settings.albumCategoryDir(), m_root + QLatin1String("/A"));
}

void TestCaptureCategoryPicker::longNamesAreElided()
{
    AssociatFolderButton row(false);
    row.setText(QString(60, QLatin1Char('n')));
    row.resize(300, row.height());
    QVERIFY(row.elidedText().endsWith(QChar(0x2026)));
    // At 40 plus two line heights no room is left for text, and the result is an empty string, not
    // a lone ellipsis.
    row.resize(40 + row.fontMetrics().height() * 2, row.height());
    QCOMPARE(row.elidedText(), QString());
}

QTEST_MAIN(TestCaptureCategoryPicker)
#include "tst_capturecategorypicker.moc"
