// The album's camera category on a rig of real widgets without the page, against a camera's FTP
// storage on loopback: connecting, the downloads and disconnecting, and what it asks of the page
// through its signals.

#include "albumparts/albumrules.h"
#include "albumparts/folderbutton.h"
#include "albumparts/lazyfilebrowselistwidget.h"
#include "albumparts/lazyfileobjitem.h"
#include "base/devicefamily.h"
#include "base/ftpaccountdb.h"
#include "base/systemsettings.h"
#include "browsing/albumdevicecontroller.h"
#include "browsing/albumdevicelink.h"
#include "browsing/breadcrumbnavwidget.h"
#include "browsing/categorysidebar.h"
#include "browsing/downdialog.h"
#include "device/mtpdevicemanager.h"
#include "device/ui/connectdevbtn.h"
#include "filemodel/modeltag.h"
#include "loopbackcamera.h"
#include "support/cameraftpserver.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {
// The server and the settings both get this password. A test that needs a refused login has to
// change only one side.
const QString kPassword = QStringLiteral("secret");
// Date and time as 14 digits, here 2024-03-05 12:00:00. Thumbnail and full file share it:
// "/pic_thumbnail/IMG20240305120000.jpg" stands for "/pic/20240305120000.jpg".
const QString kStamp = QStringLiteral("20240305120000");
constexpr int kFamilyB = 4; // "/pic_thumbnail", "/video", "/pic"
constexpr int kFamilyA = 16;

// Creates the parent folders first, because QFile does not create them on open. The file is
// closed, and so flushed, when the function returns, before a server reads it. A failed QVERIFY
// leaves only this helper; the calling test runs on, already marked as failed.
void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that is missing and one that is empty both give an empty array, so comparisons with
// expected bytes fail for either.
QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// 520 bytes whose last 20 are the model field: the 9 characters of "OLD-MODEL" and 11 zero bytes.
// The tests compare exactly those last 20 bytes after a download.
QByteArray taggedPhoto()
{
    return QByteArray(500, 'p') + QByteArray("OLD-MODEL").append(QByteArray(11, '\0'));
}

// The page's widgets around the camera category, with a camera of the given type behind a route
// to 127.0.0.1 and the port. The rig answers the requests as the page does where the tests look:
// the open category and the grid's reset.
struct Rig {
    // Declared first, so it is built before the widgets that take it as parent and destroyed after
    // the other members. The raw pointers below don't own their widgets; Qt's parent chain, which
    // ends here, deletes them.
    QWidget page;
    QScrollArea *scrollArea = new QScrollArea(&page);
    QWidget *content = new QWidget(scrollArea);
    QWidget *listPage = new QWidget(&page);
    QVBoxLayout *centerLayout = new QVBoxLayout(listPage);
    BreadcrumbNavWidget *breadcrumb = new BreadcrumbNavWidget(listPage);
    LazyFileBrowseListWidget *grid = new LazyFileBrowseListWidget(listPage);
    ConnectDevBtn *connectDevName = new ConnectDevBtn(&page);
    QPushButton *removeBtn = new QPushButton(&page);
    QComboBox *sortCBox = new QComboBox(&page);
    // Takes scrollArea and content, so both must stay declared above it.
    CategorySideBar sideBar { FolderSettings(SystemSettings::instance()), scrollArea, content, 1.0 };
    MTPDeviceManager mtp;
    // The controller reads this through parts.currentCategory, and the handlers in the constructor
    // write it. It stands in for the page's own record of the open category.
    int current = kCategoryAll;
    // The answer given to the next confirmation; a test sets it before the call that will ask.
    bool confirmAnswer = true;
    QStringList questions;
    // Declared last, so it is destroyed before the widgets, the side bar and the MTP manager it
    // was given.
    std::unique_ptr<AlbumDeviceController> device;

    // The lambdas below hold this, so a Rig must stay where it was built. Album folder settings
    // have to be in place beforehand, because the side bar counts from them here.
    Rig(int cameraType, quint16 port)
    {
        AlbumDeviceParts parts;
        parts.page = &page;
        parts.connectDevName = connectDevName;
        parts.removeBtn = removeBtn;
        parts.sortCBox = sortCBox;
        parts.centerLayout = centerLayout;
        parts.breadcrumb = breadcrumb;
        parts.lazyWidget = grid;
        parts.sideBar = &sideBar;
        parts.currentCategory = [this] { return current; };
        AlbumDeviceSeams seams;
        seams.confirm = [this](const QString &question) {
            questions << question;
            return confirmAnswer;
        };
        device = std::make_unique<AlbumDeviceController>(parts, std::move(seams), mtp, SystemSettings::instance());
        AlbumEnvironment env = loopbackCamera(port);
        // Replaces the helper's empty route match, so that connecting finds a camera. cameraType
        // is captured by value because the lambda is called after the constructor has returned.
        env.findRoute = [cameraType] { return CameraRouteMatch { cameraType, QStringLiteral("127.0.0.1") }; };
        device->link()->setEnvironment(env);
        sideBar.updateAllMediaFileNum(SystemSettings::instance().albumDir(), 0);
        // Matches the initial value of current, so the button and the category agree before the
        // first request.
        sideBar.button(kCategoryAll)->setChecked(true);
        // The grid is only the context object: the connection ends with it. Emitted on the test's
        // thread, the signal runs this directly, so the category is already open when the emitting
        // code goes on.
        QObject::connect(device.get(), &AlbumDeviceController::deviceCategoryRequested, grid, [this] {
            current = kCategoryDevice;
            sideBar.button(kCategoryDevice)->setChecked(true);
        });
        // Stores the id and leaves the buttons alone. A test that finds a category button checked
        // after this signal therefore knows that the rig did not check it.
        QObject::connect(device.get(), &AlbumDeviceController::categoryRequested, grid,
                         [this](int id) { current = id; });
        QObject::connect(device.get(), &AlbumDeviceController::gridResetRequested, grid,
                         [this] { grid->clearItems(); });
    }
};
} // namespace

class TestAlbumDeviceController : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void connectListsAndDisconnects();
    void downloadsSaveIntoTheAlbum();
    void cancelledDownloadSaysSo_data();
    void cancelledDownloadSaysSo();
    void cameraNotServingListsNothing();
    void familyAAsksForTheIpLogin();

private:
    QTemporaryDir m_work;
    QString m_cameraRoot;
    QString m_albumRoot;
};

void TestAlbumDeviceController::initTestCase()
{
    // Comes before loadSettings so that standard paths looked up there already point to the test
    // locations and not to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    // QSignalSpy stores arguments as QVariant, and queued signals copy them, so both custom types
    // must be known to the meta-object system before a spy or a worker uses them.
    qRegisterMetaType<QList<FtpDownInfo>>();
    qRegisterMetaType<FolderButton *>();
    SystemSettings::instance().loadSettings();
}

// QtTest runs this before each data row too, but the folder names come from the function alone.
// Both rows of cancelledDownloadSaysSo thus share one camera and one album folder, and what the
// first row leaves behind is seen by the second.
void TestAlbumDeviceController::init()
{
    m_cameraRoot = m_work.filePath(QStringLiteral("camera-%1").arg(QString::fromUtf8(QTest::currentTestFunction())));
    m_albumRoot = m_work.filePath(QStringLiteral("album-%1").arg(QString::fromUtf8(QTest::currentTestFunction())));
    QDir().mkpath(m_albumRoot);
    SystemSettings &settings = SystemSettings::instance();
    settings.setAlbumDir(m_albumRoot);
    settings.setFamilyBFtpUser(QStringLiteral("camera"));
    settings.setFamilyBFtpPassword(kPassword);
    // The account store outlives a single test, so a default account replaces whatever was saved
    // for this type.
    FtpAccountDb::instance().save(kFamilyB, FtpAccount());
}

// Goes through the one button that both connects and disconnects: without a camera it connects,
// with one it first asks. Each call has done its work when it returns, so the results are checked
// without waiting.
void TestAlbumDeviceController::connectListsAndDisconnects()
{
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/IMG") + kStamp + QLatin1String(".jpg"), "thumb1");
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/VIDEO") + kStamp + QLatin1String(".jpg"), "thumb2");
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    Rig rig(kFamilyB, server.port());
    // The spies must exist before the call, since they record only what is emitted after their
    // creation.
    QSignalSpy entered(rig.device.get(), &AlbumDeviceController::deviceCategoryRequested);
    QSignalSpy listed(rig.device.get(), &AlbumDeviceController::listingReady);
    QSignalSpy opened(rig.device.get(), &AlbumDeviceController::categoryRequested);
    QSignalSpy tips(rig.device.get(), &AlbumDeviceController::tipRequested);

    rig.device->delConnectOrDisconnet();
    QCOMPARE(entered.size(), 1);
    QCOMPARE(rig.grid->count(), 2);
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.at(0).at(0).value<FolderButton *>(), rig.sideBar.button(kCategoryDevice));
    QCOMPARE(listed.at(0).at(1).toInt(), int(kCategoryDevice));
    QCOMPARE(listed.at(0).at(2).toBool(), false);
    QCOMPARE(rig.connectDevName->devType(), kFamilyB);
    QCOMPARE(rig.connectDevName->text(), deviceDisplayName(kFamilyB));
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("连接成功"));
    // The page is never shown, so isVisible() would be false in any case. isHidden() is true for
    // these children only if something hid them explicitly.
    QVERIFY(rig.removeBtn->isHidden());
    QVERIFY(rig.sortCBox->isHidden());
    QCOMPARE(rig.breadcrumb->rootPath(), QStringLiteral("ftp://127.0.0.1:%1/pic_thumbnail").arg(server.port()));
    QVERIFY(rig.breadcrumb->isHidden());
    // Gives the counter a value other than 0, so that the 0 expected after disconnecting shows a
    // real reset.
    rig.sideBar.button(kCategoryDevice)->setFileCount(2);

    // The disconnect question is asked with the camera's name; no keeps the connection.
    rig.confirmAnswer = false;
    rig.device->delConnectOrDisconnet();
    // Exactly one question so far, which also shows that connecting asked none.
    QCOMPARE(rig.questions, QStringList { QStringLiteral("是否断开") + deviceDisplayName(kFamilyB) });
    QCOMPARE(rig.connectDevName->devType(), kFamilyB);
    QVERIFY(opened.isEmpty());

    rig.confirmAnswer = true;
    rig.device->delConnectOrDisconnet();
    QCOMPARE(rig.connectDevName->devType(), -1);
    QCOMPARE(rig.connectDevName->text(), QStringLiteral("连接设备"));
    QCOMPARE(rig.sideBar.button(kCategoryDevice)->fileCount(), qint64(0));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.at(0).at(0).toInt(), int(kCategoryAll));
    // The rig's handler only stores the id, so this check mark was set by the code under test.
    QVERIFY(rig.sideBar.button(kCategoryAll)->isChecked());
    // Still the one entry from connecting: neither the refused nor the accepted disconnect opened
    // the camera category again.
    QCOMPARE(entered.size(), 1);
}

// Runs both download paths on one connection: the selection handed to the worker, and single files
// fetched by name and URL. Both stamp the photo's model field, point the grid item at the saved
// file and raise the photo count.
void TestAlbumDeviceController::downloadsSaveIntoTheAlbum()
{
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/IMG") + kStamp + QLatin1String(".jpg"), "thumb");
    write(m_cameraRoot + QLatin1String("/pic/") + kStamp + QLatin1String(".jpg"), taggedPhoto());
    // Has no thumbnail, so the grid lists one item only; this file is reached just by its explicit
    // path further down.
    write(m_cameraRoot + QLatin1String("/pic/IMG_2.jpg"), taggedPhoto());
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    Rig rig(kFamilyB, server.port());
    rig.device->delConnectOrDisconnet();
    QCOMPARE(rig.grid->count(), 1);
    // Later counts are compared with this value, so the test does not depend on the number the
    // side bar starts with.
    const qint64 photosBefore = rig.sideBar.button(kCategoryPhotos)->fileCount();
    QSignalSpy tips(rig.device.get(), &AlbumDeviceController::tipRequested);
    QSignalSpy leftMode(rig.device.get(), &AlbumDeviceController::selectModeExitRequested);
    QSignalSpy handed(rig.device.get(), &AlbumDeviceController::downFtpFiles);

    // The selection, to the worker; the progress dialog closes by itself once the last file is in.
    rig.grid->setSelectMode(1);
    rig.grid->selectAll();
    // Returns only after the progress dialog has closed, so the saved file and the item can be
    // checked at once.
    rig.device->delDownClicked();
    const QString saved = m_albumRoot + QLatin1String("/") + kStamp + QLatin1String(".jpg");
    QCOMPARE(handed.size(), 1);
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("下载成功，并保存到本地相册"));
    QCOMPARE(read(saved).right(20), ModelTag::bytes(kFamilyB));
    QVERIFY(!rig.grid->items().at(0)->needsDownload);
    QCOMPARE(rig.grid->items().at(0)->filePath, saved);
    QCOMPARE(leftMode.size(), 1);
    QCOMPARE(rig.sideBar.button(kCategoryPhotos)->fileCount(), photosBefore + 1);

    // One file: a name the album refuses, a file the camera does not have, then one it has.
    rig.device->toDownSingleFile(0, QStringLiteral(".."), QStringLiteral("/pic/IMG_2.jpg"));
    // The number after the text tells the two failures apart: 0 for the refused name, another
    // value for the file the camera lacks.
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("下载失败0"));
    rig.device->toDownSingleFile(0, QStringLiteral("none.jpg"), QStringLiteral("/pic/none.jpg"));
    QVERIFY(tips.last().at(0).toString().startsWith(QStringLiteral("下载失败")));
    QVERIFY(tips.last().at(0).toString() != QStringLiteral("下载失败0"));
    QVERIFY(!QFileInfo::exists(m_albumRoot + QLatin1String("/none.jpg")));
    // Neither failure touched the item, which still points to the file from the selection.
    QCOMPARE(rig.grid->items().at(0)->filePath, saved);
    // The first argument picks the grid item to update, whatever the URL names: item 0 stood for
    // the stamped photo and now points to IMG_2.jpg.
    rig.device->toDownSingleFile(0, QStringLiteral("IMG_2.jpg"), QStringLiteral("/pic/IMG_2.jpg"));
    QCOMPARE(tips.last().at(0).toString(), QStringLiteral("下载成功，并保存到本地相册"));
    QCOMPARE(read(m_albumRoot + QLatin1String("/IMG_2.jpg")).right(20), ModelTag::bytes(kFamilyB));
    QCOMPARE(rig.grid->items().at(0)->filePath, m_albumRoot + QLatin1String("/IMG_2.jpg"));
    // Two successes, one per path; the two failed attempts added nothing.
    QCOMPARE(rig.sideBar.button(kCategoryPhotos)->fileCount(), photosBefore + 2);
}

void TestAlbumDeviceController::cancelledDownloadSaysSo_data()
{
    QTest::addColumn<bool>("single");
    QTest::newRow("selection") << false;
    QTest::newRow("one file from its icon") << true;
}

// At 64 bytes/s the 4000 bytes would take about 62 seconds, and the click at 700 ms comes after
// some 45 of them. The download therefore can't finish before it is cancelled.
void TestAlbumDeviceController::cancelledDownloadSaysSo()
{
    QFETCH(bool, single);
    write(m_cameraRoot + QLatin1String("/pic_thumbnail/IMG") + kStamp + QLatin1String(".jpg"), "thumb");
    write(m_cameraRoot + QLatin1String("/pic/") + kStamp + QLatin1String(".jpg"), QByteArray(4000, 'p'));
    TestPeers::CameraFtpServer server;
    QVERIFY(server.start(m_cameraRoot, kPassword));
    Rig rig(kFamilyB, server.port());
    rig.device->delConnectOrDisconnet();
    QCOMPARE(rig.grid->count(), 1);
    // The "slow" user reads at 64 bytes/s: the transfer still runs when the close button is pressed.
    rig.device->link()->nameAndPwd = QLatin1String("slow:") + kPassword;
    QSignalSpy tips(rig.device.get(), &AlbumDeviceController::tipRequested);
    QString shown;
    QString name;
    // Must be set before the download starts, because that call blocks in the dialog and the timer
    // fires inside it. The captured locals are still alive then. If no dialog is found, shown
    // stays empty and the comparison below fails.
    QTimer::singleShot(700, &rig.page, [&] {
        auto *dialog = rig.page.findChild<DownDialog *>();
        QVERIFY(dialog);
        shown = dialog->stateText();
        name = dialog->fileNameText();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("closeBtn")), Qt::LeftButton);
    });
    if (single) {
        rig.device->toDownSingleFile(0, kStamp + QLatin1String(".jpg"),
                                     QLatin1String("/pic/") + kStamp + QLatin1String(".jpg"));
    } else {
        rig.grid->setSelectMode(1);
        rig.grid->selectAll();
        rig.device->delDownClicked();
    }
    QCOMPARE(shown, QStringLiteral("正在下载 0/1"));
    // The file from its icon is named; the selection's dialog counts its files only.
    QCOMPARE(name, single ? kStamp + QLatin1String(".jpg") : QString());
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("下载已取消"));
    // Hidden files are listed as well, so a partial file under a hidden name would also be
    // noticed.
    QCOMPARE(QDir(m_albumRoot).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(rig.grid->items().at(0)->needsDownload);
}

void TestAlbumDeviceController::cameraNotServingListsNothing()
{
    // Nothing listens on this port, while the address still answers the ping: the camera is
    // reachable and only its FTP service is off.
    Rig rig(kFamilyB, TestPeers::freePort());
    QSignalSpy listed(rig.device.get(), &AlbumDeviceController::listingReady);
    QSignalSpy tips(rig.device.get(), &AlbumDeviceController::tipRequested);
    rig.device->delConnectOrDisconnet();
    QCOMPARE(tips.size(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), QStringLiteral("请开启%1的FTP服务").arg(deviceDisplayName(kFamilyB)));
    QVERIFY(listed.isEmpty());
    QCOMPARE(rig.connectDevName->devType(), -1);
    QCOMPARE(rig.grid->count(), 0);
}

void TestAlbumDeviceController::familyAAsksForTheIpLogin()
{
    // The settings object is shared by the whole process, so the logged-out state is set here
    // explicitly.
    SystemSettings::instance().setLoggedIn(false);
    Rig rig(kFamilyA, TestPeers::freePort());
    QSignalSpy login(rig.device.get(), &AlbumDeviceController::ipLoginRequested);
    QSignalSpy entered(rig.device.get(), &AlbumDeviceController::deviceCategoryRequested);
    rig.device->delConnectOrDisconnet();
    // The request is not sent during the call itself. It arrives once the event loop runs, which
    // wait() does for up to two seconds.
    QVERIFY(login.isEmpty());
    QVERIFY(login.wait(2000));
    QCOMPARE(login.at(0).at(0).toInt(), kFamilyA);
    QVERIFY(entered.isEmpty());
    QCOMPARE(rig.current, int(kCategoryAll));
    QCOMPARE(rig.connectDevName->devType(), -1);
}

// The test class is declared in this source file, so its generated moc code has to be included
// after it.
QTEST_MAIN(TestAlbumDeviceController)
#include "tst_albumdevicecontroller.moc"
