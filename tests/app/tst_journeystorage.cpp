// The camera storage journey on the real main window under a private X server: an emulated camera's
// storage served by pyftpdlib on loopback is connected from the album page, listed, partly downloaded
// and cancelled, then downloaded into the album, where the files appear with their thumbnails.

#include "journeywindow.h"

#include "../analysis/photofixtures.h"
#include "../browsing/loopbackcamera.h"
#include "filemodelfixtures.h"
#include "journeyfixtures.h"
#include "support/cameraftpserver.h"

#include "albumparts/folderbutton.h"
#include "base/devicefamily.h"
#include "base/ftpaccountdb.h"
#include "base/partfile.h"
#include "browsing/browsingpage.h"
#include "browsing/categorysidebar.h"
#include "browsing/downdialog.h"
#include "device/ui/choicedialogs.h"
#include "filemodel/thumbnails.h"
#include "records/qvokgxsavektrjson.h"
#include "widgets/autowidthbtn.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int kDevType = 4; // family B: thumbnails in "/pic_thumbnail", photos in "/pic", recordings in "/video"
const QString kPassword = QStringLiteral("camera-secret");
const QString kPhoto1 = QStringLiteral("20240305101112");
const QString kPhoto2 = QStringLiteral("20240305101530");
const QString kRecording = QStringLiteral("20240305102000");
const QString kLargeVideo = QStringLiteral("20240305103000");
// The server sends 2 MB/s, so the large video takes about twenty seconds.
const QString kThrottle = QStringLiteral("throttle=2000000");
constexpr int kLargeBytes = 40 * 1000 * 1000;

bool write(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).path()) && Fixtures::writeFile(path, bytes);
}

// The camera's storage: two photos and a recording of the camera's model, a large plain video, and
// the thumbnails of all four, as the camera names them.
bool writeCameraFiles(const QString &root, const QString &work)
{
    const QByteArray thumbnail = Fixtures::jpeg(Fixtures::testPicture(160, 120));
    for (const QString &name : { QStringLiteral("IMG") + kPhoto1, QStringLiteral("IMG") + kPhoto2,
                                 QStringLiteral("KTR") + kRecording, QStringLiteral("VIDEO") + kLargeVideo }) {
        if (!write(root + QStringLiteral("/pic_thumbnail/") + name + QStringLiteral(".jpg"), thumbnail))
            return false;
    }
    for (const QString &stamp : { kPhoto1, kPhoto2 }) {
        const QString path = root + QStringLiteral("/pic/") + stamp + QStringLiteral(".jpg");
        if (!QDir().mkpath(QFileInfo(path).path())
            || !PhotoFixtures::writeFamilyBC(path, PhotoFixtures::familyBCDocument(kDevType, 3, 0, true), kDevType))
            return false;
    }
    JourneyFixtures::Recording recording;
    recording.devType = kDevType;
    recording.videoFrames = 20;
    const QSize size = irSize(kDevType);
    for (int d = 0; d < 2; ++d) {
        recording.rawFrames.append(Fixtures::rawFrame(size.width(), size.height(), quint16(3000 + 100 * d)));
        QvoKgXSaveKtrJson record;
        record.setLensInfo(Fixtures::calibrationRecord());
        record.setSaveTimeStamp(1709633999000LL + 1000 * d);
        QJsonObject object;
        record.writeJson(object);
        recording.records.append(object);
    }
    const QString converted = JourneyFixtures::convertedRecording(work, QStringLiteral("KTR") + kRecording, recording);
    return !converted.isEmpty() && QDir().mkpath(root + QStringLiteral("/video"))
        && QFile::rename(converted, root + QStringLiteral("/video/") + kRecording + QStringLiteral(".ktr"))
        && write(root + QStringLiteral("/video/") + kLargeVideo + QStringLiteral(".mp4"), QByteArray(kLargeBytes, 'v'));
}

} // namespace

class TestJourneyStorage final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();

    void listCancelAndDownload();

private:
    LazyFileBrowseListWidget *grid() const;
    // The grid row of the file name; -1 when it is not listed.
    int rowOf(const QString &fileName) const;
    // Select mode, a click on each file's cell, then the download button.
    void startDownload(const QStringList &fileNames);

    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};

void TestJourneyStorage::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Read once here, so that the main window's load keeps the folders the journey sets.
    SystemSettings::instance().loadSettings();
}

void TestJourneyStorage::cleanup()
{
    m_window.reset();
}

LazyFileBrowseListWidget *TestJourneyStorage::grid() const
{
    return Journey::child<LazyFileBrowseListWidget>(m_window.get(), "lazyWidget");
}

int TestJourneyStorage::rowOf(const QString &fileName) const
{
    const QList<LazyFileObjItem *> items = grid()->items();
    for (int row = 0; row < items.size(); ++row) {
        if (items.at(row)->fileName == fileName)
            return row;
    }
    return -1;
}

void TestJourneyStorage::startDownload(const QStringList &fileNames)
{
    auto *page = Journey::child<BrowsingPage>(m_window.get(), "browsingPage");
    QTest::mouseClick(Journey::child<QWidget>(page, "selectModeSwBtn"), Qt::LeftButton);
    QTRY_COMPARE(page->selectMode(), 1);
    for (const QString &name : fileNames) {
        const int row = rowOf(name);
        QVERIFY2(row >= 0, qPrintable(name));
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          grid()->visualRect(grid()->model()->index(row, 0)).center());
    }
    QTRY_COMPARE(grid()->selectedCount(), fileNames.size());
    auto *download = Journey::child<QWidget>(page, "downBtn");
    QTRY_VERIFY(download->isVisible() && download->isEnabled());
    // The download dialog runs its own event loop.
    QTimer::singleShot(0, download, [download] { QTest::mouseClick(download, Qt::LeftButton); });
}

// The album connects to the camera over FTP on loopback and lists its four files with their
// thumbnails. A download of the large video is cancelled while it transfers: no part of it stays in
// the album. The photos and the recording are then downloaded whole and appear in the album with
// their thumbnails.
void TestJourneyStorage::listCancelAndDownload()
{
    const QString camera = m_dir.filePath(QStringLiteral("camera"));
    const QString album = m_dir.filePath(QStringLiteral("album"));
    QVERIFY(QDir().mkpath(album) && QDir().mkpath(m_dir.filePath(QStringLiteral("work"))));
    QVERIFY(writeCameraFiles(camera, m_dir.filePath(QStringLiteral("work"))));
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(camera, kPassword, kThrottle));
    Journey::useAlbum(album, m_dir.path());
    SystemSettings &settings = SystemSettings::instance();
    settings.setFamilyBFtpUser(QStringLiteral("camera"));
    settings.setFamilyBFtpPassword(kPassword);
    FtpAccountDb::instance().save(kDevType, FtpAccount());

    m_window = Journey::openMainWindow();
    QVERIFY(m_window);
    auto *page = Journey::child<BrowsingPage>(m_window.get(), "browsingPage");
    page->setEnvironment(loopbackCamera(server.port()));

    // Connect: the camera is found neither by USB nor by route, so the user picks its model.
    Journey::ModalAnswers answers;
    answers.then(Journey::widgetAnswer<DevTypeSelectDialog>([](DevTypeSelectDialog *dialog) {
        QTest::mouseClick(dialog->buttonGroup()->button(kDevType), Qt::LeftButton);
        QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
    }));
    Journey::clickLater(Journey::child<QAbstractButton>(page, "connectDevName"));
    QVERIFY(answers.waitDone());
    const QStringList cameraFiles { kPhoto1 + QStringLiteral(".jpg"), kPhoto2 + QStringLiteral(".jpg"),
                                    kRecording + QStringLiteral(".ktr"), kLargeVideo + QStringLiteral(".mp4") };
    QTRY_VERIFY_WITH_TIMEOUT(grid()->count() == cameraFiles.size(), 30000);
    QCOMPARE(page->currentCategory(), 5);
    for (const QString &name : cameraFiles)
        QVERIFY2(rowOf(name) >= 0, qPrintable(name));
    const auto thumbnailsShown = [this] {
        for (const LazyFileObjItem *item : grid()->items()) {
            if (!item->thumbnailLoaded || item->thumbnail.isNull())
                return false;
        }
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(thumbnailsShown(), 20000);
    QImage shot = Journey::screenshot(m_window.get(), QStringLiteral("journey-camera-listing.png"));
    QVERIFY2(Journey::colourCount(shot, Journey::placeOf(grid(), m_window.get())) > 16, "the listing shows thumbnails");

    // The large video: cancelled in the download dialog while its part file grows.
    const QString largePath = QDir(album).filePath(kLargeVideo + QStringLiteral(".mp4"));
    const auto partBytes = [&album] {
        qint64 bytes = 0;
        for (const QFileInfo &entry : QDir(album).entryInfoList(QDir::Files | QDir::Hidden)) {
            if (isPartFileName(entry.fileName()))
                bytes += entry.size();
        }
        return bytes;
    };
    answers.then([&](QWidget *modal) {
        auto *dialog = qobject_cast<DownDialog *>(modal);
        if (!dialog || partBytes() <= 0)
            return false;
        QTest::mouseClick(Journey::child<QWidget>(dialog, "closeBtn"), Qt::LeftButton);
        return true;
    });
    startDownload({ kLargeVideo + QStringLiteral(".mp4") });
    if (QTest::currentTestFailed())
        return;
    QVERIFY(answers.waitDone(60000));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 30000);
    QVERIFY(!QFileInfo::exists(largePath));
    QCOMPARE(QDir(album).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(grid()->items().at(rowOf(kLargeVideo + QStringLiteral(".mp4")))->needsDownload);

    // The photos and the recording, downloaded whole.
    const QStringList wanted { kPhoto1 + QStringLiteral(".jpg"), kPhoto2 + QStringLiteral(".jpg"),
                               kRecording + QStringLiteral(".ktr") };
    QString finalState;
    answers.then([&finalState, &wanted](QWidget *modal) {
        auto *dialog = qobject_cast<DownDialog *>(modal);
        if (!dialog || dialog->downCount() < wanted.size())
            return false;
        finalState = dialog->stateText();
        return true;
    });
    startDownload(wanted);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(answers.waitDone(60000));
    QCOMPARE(finalState, QStringLiteral("正在下载 3/3"));
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 30000);
    QStringList inAlbum = QDir(album).entryList(QDir::Files, QDir::Name);
    QStringList expected = wanted;
    expected.sort();
    QCOMPARE(inAlbum, expected);
    QCOMPARE(Fixtures::readFile(QDir(album).filePath(wanted.at(0))),
             Fixtures::readFile(camera + QStringLiteral("/pic/") + wanted.at(0)));
    QCOMPARE(Fixtures::readFile(QDir(album).filePath(wanted.at(2))),
             Fixtures::readFile(camera + QStringLiteral("/video/") + wanted.at(2)));
    for (const QString &name : wanted) {
        const LazyFileObjItem *item = grid()->items().at(rowOf(name));
        QVERIFY(!item->needsDownload);
        QCOMPARE(item->filePath, QDir(album).filePath(name));
    }

    // The album's "all files" category lists them with thumbnails made from the files.
    QTest::mouseClick(page->sideBar()->button(0), Qt::LeftButton);
    QTRY_COMPARE(page->currentCategory(), 0);
    QTRY_COMPARE(grid()->count(), wanted.size());
    for (const QString &name : wanted)
        QTRY_VERIFY(Journey::albumCell(*m_window, QDir(album).filePath(name)).x() >= 0);
    // Made from the files in the album, no longer from the camera's thumbnails. The album follows the
    // downloads' writes into its folder, so it may list the category once more before it settles.
    const auto madeFromTheFiles = [this, &wanted, &thumbnailsShown] {
        const QList<LazyFileObjItem *> items = grid()->items();
        return thumbnailsShown() && items.size() == wanted.size()
            && std::all_of(items.cbegin(), items.cend(), [this](const LazyFileObjItem *item) {
                   return item->thumbnail == fileThumbnail(item->filePath, grid()->thumbnailSize());
               });
    };
    QTRY_VERIFY_WITH_TIMEOUT(madeFromTheFiles(), 20000);
    QCOMPARE(page->sideBar()->button(0)->fileCount(), qint64(wanted.size()));
    QTRY_VERIFY2_WITH_TIMEOUT(
        madeFromTheFiles()
            && Journey::colourCount(Journey::screenshot(m_window.get(), QStringLiteral("journey-camera-album.png")),
                                    Journey::placeOf(grid(), m_window.get()))
                > 16,
        "the album shows thumbnails", 5000);
}

QTEST_MAIN(TestJourneyStorage)
#include "tst_journeystorage.moc"
