// The network-camera login area and its HTTP client end to end, against the camera emulator's
// "/ipc/" server on loopback: the one-at-a-time queue, errors and time-outs, the reply results and
// the IP login through its dialogs into the stored profile. Set THERMAL_SCREENSHOT_DIR to keep
// pictures of the logged-in area and its menu.

#include "device/httpcameraclient.h"
#include "device/ui/choicedialogs.h"
#include "device/ui/iplogindialog.h"
#include "device/ui/logindialog.h"
#include "device/ui/loginmenu.h"
#include "device/ui/networkwidget.h"
#include "platform/pingprobe.h"
#include "support/ownsettings.h"
#include "support/testpeers.h"
#include "widgets/autowidthbtn.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <deque>
#include <functional>

namespace {

// Carries no port: that is passed separately through NetWorkOptions or the client's constructor,
// since the emulator's port is known only after it has started.
const QString kLocalBaseUrl = QStringLiteral("http://127.0.0.1");
// A bare path, because it is used both in the expected request and in the emulator's reply option.
// The constants below include the method and match whole entries of HttpCamera::requests().
const QString kLoginPath = QStringLiteral("/ipc/system/user-login");
const QString kDevLens = QStringLiteral("GET /ipc/infrared/dev-lens");
const QString kTempMode = QStringLiteral("GET /ipc/infrared/temp-mode");
const QString kJxShot = QStringLiteral("GET /ipc/infrared/jx-shot");
const QString kSetGear3 = QStringLiteral("POST /ipc/infrared/temp-mode {\"value\":3}");

QString tr8(const char *text)
{
    return QString::fromUtf8(text);
}

// The emulator's HTTP camera with the user admin:secret; it logs each request as "<method> <path> <body>".
class HttpCamera final {
public:
    // Returns false when no port could be read. Extra arguments come after the fixed ones and
    // choose the faults and replies a test needs.
    bool start(const QStringList &arguments = {})
    {
        // Set here and not in the constructor, so a camera that was never started has no log name
        // and requests() returns an empty list.
        m_log = m_dir.filePath(QStringLiteral("requests.log"));
        const QStringList all
            = QStringList { QStringLiteral("--role"), QStringLiteral("http-camera"), QStringLiteral("--log"), m_log,
                            QStringLiteral("--user"), QStringLiteral("admin:secret") }
            + arguments;
        m_port = m_peer.startAndReadPort(QStringLiteral(CAM_EMU_PATH), all, "port http-camera");
        return m_port != 0;
    }

    quint16 port() const { return m_port; }

    // Reads the log afresh on each call, so the result is a snapshot of what the camera has logged
    // up to now.
    QStringList requests() const
    {
        QFile file(m_log);
        QStringList lines;
        if (m_log.isEmpty() || !file.open(QIODevice::ReadOnly))
            return lines;
        // The first two space-separated fields are cut off and the rest kept whole, including
        // spaces in the body. For "12 a GET /x" the cut is at 2 + 1 + 2 = 5, leaving "GET /x".
        // Shorter lines, such as the empty piece after the last newline, are skipped, and
        // trimmed() removes the blank left by an empty body.
        for (const QByteArray &line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(' ');
            if (fields.size() >= 3)
                lines.append(QString::fromUtf8(line.mid(fields[0].size() + fields[1].size() + 2)).trimmed());
        }
        return lines;
    }

private:
    // Members are destroyed in reverse order, so the peer process object goes before the directory
    // that holds its log.
    QTemporaryDir m_dir;
    QString m_log;
    TestPeers::PeerProcess m_peer;
    quint16 m_port = 0;
};

// Answers for 127.0.0.1 only and counts the probes.
class FakePingRunner final : public PingRunner {
public:
    bool ping(const QHostAddress &address) const override
    {
        ++probes;
        // Compares addresses as values, so the spelling does not matter here.
        return address == QHostAddress(QHostAddress::LocalHost);
    }
    mutable int probes = 0;
};

// Handles the modal dialogs that open next, one handler per dialog in the given order.
class DialogScript final : public QObject {
public:
    // Adds a step for a dialog of type T. Steps must be added in the order in which the dialogs
    // will open, because only the front one is ever tried.
    template<typename T> void then(std::function<void(T &)> handler)
    {
        // The handler is captured by copy, as the step runs long after then() has returned. The
        // cast gives null for no dialog or for one of another type; the step then reports false
        // and stays in front for the next tick.
        m_steps.push_back([handler](QWidget *modal) {
            auto *dialog = qobject_cast<T *>(modal);
            if (dialog)
                handler(*dialog);
            // True means that the dialog was met, not that its checks passed: a failing QCOMPARE()
            // leaves just the handler, and QtTest records the failure.
            return dialog != nullptr;
        });
    }

    void start()
    {
        // A modal dialog blocks the code that opened it, but its own event loop keeps timers
        // running. Polling from a timer is therefore how the script gets hold of the dialog, and
        // start() must be called before the action that opens the first one.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (!m_steps.empty() && m_steps.front()(QApplication::activeModalWidget()))
                m_steps.pop_front();
        });
        m_timer.start(20);
    }

    // Stays false when an expected dialog never opened, so tests check it in addition to the final
    // state.
    bool done() const { return m_steps.empty(); }

private:
    std::deque<std::function<bool(QWidget *)>> m_steps;
    QTimer m_timer;
};

// Rejects and counts every modal dialog that opens.
class ModalCounter final : public QObject {
public:
    ModalCounter()
    {
        // Rejecting matters as much as counting: an unexpected modal dialog left open would block
        // the test that opened it.
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++opened;
                dialog->reject();
            }
        });
        m_timer.start(20);
    }
    int opened = 0;

private:
    QTimer m_timer;
};

// Finds the button by object name. The result is null if the name changes, and the tests use it
// unchecked.
AutoWidthBtn *loginButton(const NetWorkWidget &widget)
{
    return widget.findChild<AutoWidthBtn *>(QStringLiteral("loginBtn"));
}

QToolButton *arrowButton(const NetWorkWidget &widget)
{
    return widget.findChild<QToolButton *>(QStringLiteral("loginMenuBtn"));
}

QPushButton *dialogLoginButton(const QDialog &dialog)
{
    return dialog.findChild<QPushButton *>(QStringLiteral("login"));
}

// Saves a picture of the widget when THERMAL_SCREENSHOT_DIR is set.
void keepScreenshot(QWidget &widget, const QString &name)
{
    // QVERIFY() returns from this helper only, so a failed save marks the test as failed while the
    // caller carries on.
    const QString keep = qEnvironmentVariable("THERMAL_SCREENSHOT_DIR");
    if (!keep.isEmpty())
        QVERIFY(widget.grab().save(QDir(keep).filePath(name + QLatin1String(".png"))));
}

// Leaves the device type at its default; a test that needs one sets it on the returned item.
HttpRequestItem item(HttpCommandId command, const QStringList &args = {})
{
    HttpRequestItem request;
    request.cmdType = int(command);
    request.args = args;
    return request;
}

} // namespace

// Tests share the fixtures below, which init() renews. Each test starts the camera with its own
// arguments if it needs one, then builds a local widget or client on its port, so these go away
// before the fixtures do.
class TestNetWorkWidget final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void queriesGoOneAfterAnother();
    void busyClientRefusesTheQueries();
    void gearWaitsForTheQueryInFlight();
    void errorDropsTheQueue_data();
    void errorDropsTheQueue();
    void timeOutFreesTheClient();
    void replies_data();
    void replies();
    void commandBeforeLoginSendsNothing();

    void firstLoginShowsTheDefaults();
    void ipLoginFillsTheProfileAndLogsIn();
    void cloudLoginSaysItIsNotAvailable();
    void fontSizeResizesTheLoginButton();

private:
    // Builds the options for a widget that talks to the given port and probes through the fake
    // runner.
    NetWorkOptions options(quint16 port) const;

    FakePingRunner m_pinger;
    std::unique_ptr<HttpCamera> m_camera;
    std::unique_ptr<OwnSettings> m_own;
};

void TestNetWorkWidget::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// QtTest calls this before each test function and again before each data row. New objects drop the
// previous camera and settings; the ping runner is reused, so its count is reset by hand.
void TestNetWorkWidget::init()
{
    m_camera = std::make_unique<HttpCamera>();
    m_own = std::make_unique<OwnSettings>();
    m_pinger.probes = 0;
}

NetWorkOptions TestNetWorkWidget::options(quint16 port) const
{
    NetWorkOptions options;
    options.httpPort = port;
    // Just a pointer is passed, so the runner must outlive the widget. Taking it in a const method
    // works because ping() is const.
    options.pingRunner = &m_pinger;
    return options;
}

void TestNetWorkWidget::queriesGoOneAfterAnother()
{
    QVERIFY(m_camera->start());
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, options(m_camera->port()));
    // Stands in for a login: a client without a base URL refuses these commands, as
    // commandBeforeLoginSendsNothing() shows.
    widget.httpClient()->setBaseUrl(kLocalBaseUrl);
    QList<int> commands;
    QList<QVariant> results;
    // Notes how many requests the camera had logged when each reply arrived. If all three were
    // sent together, the first entry would already be able to exceed 1.
    QList<int> requestsAtReply;
    connect(&widget, &NetWorkWidget::httpExecutSuccessful, this, [&](int command, const QVariant &result) {
        commands << command;
        results << result;
        requestsAtReply << m_camera->requests().size();
    });
    QSignalSpy errors(&widget, &NetWorkWidget::httpOccurError);
    widget.getLensTypeAndTempGear();
    // Still 3 although the first request has been started: an item stays in the queue until its
    // reply is handled.
    QCOMPARE(widget.httpClient()->requestQueue().size(), 3);
    QTRY_COMPARE(commands.size(), 3);
    // Commands 7, 8 and 9 belong to the dev-lens, temp-mode and jx-shot requests, in the order the
    // log confirms below.
    QCOMPARE(commands, QList<int>({ 7, 8, 9 }));
    // Each request left only after the previous reply had come in.
    QCOMPARE(requestsAtReply, QList<int>({ 1, 2, 3 }));
    QCOMPARE(m_camera->requests(), QStringList({ kDevLens, kTempMode, kJxShot }));
    QCOMPARE(results.at(0), QVariant(2));
    QCOMPARE(results.at(1), QVariant(1));
    // The main window reads these bytes as the float 1.0.
    QCOMPARE(results.at(2).toByteArray(), QByteArray::fromHex("0000803f"));
    QCOMPARE(errors.count(), 0);
    QVERIFY(!widget.httpClient()->isBusy());
}

void TestNetWorkWidget::busyClientRefusesTheQueries()
{
    // The delay of 300 ms keeps the gear command in flight while the queries are asked for.
    QVERIFY(m_camera->start({ QStringLiteral("--fault"), QStringLiteral("delay"), QStringLiteral("--delay-ms"),
                              QStringLiteral("300"), QStringLiteral("--fault-path"),
                              QStringLiteral("/ipc/infrared/temp-mode") }));
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, options(m_camera->port()));
    widget.httpClient()->setBaseUrl(kLocalBaseUrl);
    QSignalSpy tips(&widget, &NetWorkWidget::showTip);
    QSignalSpy successes(&widget, &NetWorkWidget::httpExecutSuccessful);
    widget.addTempGearData(3);
    // The three queries are refused as a group: one tip appears, nothing is added to the queue,
    // and the camera sees the gear command alone. A gear command is treated the other way round,
    // see the next test.
    widget.getLensTypeAndTempGear();
    QCOMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), tr8("网络正忙"));
    QCOMPARE(widget.httpClient()->requestQueue().size(), 1);
    QTRY_COMPARE(successes.count(), 1);
    QCOMPARE(successes.at(0).at(0).toInt(), 10);
    QCOMPARE(m_camera->requests(), QStringList({ kSetGear3 }));
}

void TestNetWorkWidget::gearWaitsForTheQueryInFlight()
{
    // Here the first query is the slow one, so the gear command arrives while the client is busy.
    QVERIFY(m_camera->start({ QStringLiteral("--fault"), QStringLiteral("delay"), QStringLiteral("--delay-ms"),
                              QStringLiteral("300"), QStringLiteral("--fault-path"),
                              QStringLiteral("/ipc/infrared/dev-lens") }));
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, options(m_camera->port()));
    widget.httpClient()->setBaseUrl(kLocalBaseUrl);
    QList<int> requestsAtReply;
    connect(&widget, &NetWorkWidget::httpExecutSuccessful, this,
            [&](int, const QVariant &) { requestsAtReply << m_camera->requests().size(); });
    widget.getLensTypeAndTempGear();
    widget.addTempGearData(3);
    // Unlike the queries, a gear command is accepted by a busy client and waits at the end: three
    // queries plus one make 4.
    QCOMPARE(widget.httpClient()->requestQueue().size(), 4);
    QTRY_COMPARE(requestsAtReply.size(), 4);
    QCOMPARE(requestsAtReply, QList<int>({ 1, 2, 3, 4 }));
    QCOMPARE(m_camera->requests(), QStringList({ kDevLens, kTempMode, kJxShot, kSetGear3 }));
}

void TestNetWorkWidget::errorDropsTheQueue_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("error");
    // Limits the fault to the first query. The other two would be answered normally if they were
    // sent, so a queue that was not dropped would show up as successes.
    const QStringList onDevLens { QStringLiteral("--fault-path"), QStringLiteral("/ipc/infrared/dev-lens") };
    QTest::newRow("dropped connection") << (QStringList { QStringLiteral("--fault"), QStringLiteral("drop") }
                                            + onDevLens)
                                        << int(QNetworkReply::RemoteHostClosedError);
    QTest::newRow("HTTP 500") << (QStringList { QStringLiteral("--fault"), QStringLiteral("status500") } + onDevLens)
                              << int(QNetworkReply::InternalServerError);
    // Empty arguments tell the test not to start a camera at all.
    QTest::newRow("connection refused") << QStringList() << int(QNetworkReply::ConnectionRefusedError);
    // 200 without a length and a body that goes on for 30 s: it fails at the body bound instead.
    QTest::newRow("endless body") << (QStringList { QStringLiteral("--fault"), QStringLiteral("endless") } + onDevLens)
                                  << int(QNetworkReply::UnknownContentError);
}

void TestNetWorkWidget::errorDropsTheQueue()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, error);
    const bool refused = arguments.isEmpty();
    // A port on which no camera was started, for the refused case; the other rows replace it with
    // the camera's port.
    quint16 port = TestPeers::freePort();
    if (!refused) {
        QVERIFY(m_camera->start(arguments));
        port = m_camera->port();
    }
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, options(port));
    widget.httpClient()->setBaseUrl(kLocalBaseUrl);
    QSignalSpy errors(&widget, &NetWorkWidget::httpOccurError);
    QSignalSpy successes(&widget, &NetWorkWidget::httpExecutSuccessful);
    widget.getLensTypeAndTempGear();
    QTRY_COMPARE(errors.count(), 1);
    // The error carries command 7, the first of the three queries. The two behind it are dropped
    // without an error of their own, hence the count of 1.
    QCOMPARE(errors.at(0).at(0).toInt(), 7);
    QCOMPARE(errors.at(0).at(1).toInt(), error);
    QVERIFY(!widget.httpClient()->isBusy());
    // Gives requests that were wrongly kept in the queue time to go out before the counts are
    // compared again.
    QTest::qWait(200);
    QCOMPARE(errors.count(), 1);
    QCOMPARE(successes.count(), 0);
    // The number of entries is left open: with a refused connection there are none and the loop
    // does nothing. What must not appear is one of the later queries.
    for (const QString &request : m_camera->requests())
        QCOMPARE(request, kDevLens);
}

void TestNetWorkWidget::timeOutFreesTheClient()
{
    QVERIFY(m_camera->start({ QStringLiteral("--fault"), QStringLiteral("delay"), QStringLiteral("--delay-ms"),
                              QStringLiteral("5000"), QStringLiteral("--fault-path"),
                              QStringLiteral("/ipc/infrared/dev-lens") }));
    NetWorkOptions silent = options(m_camera->port());
    // Set before the widget is built from the options. 300 ms is far below the camera's delay of
    // 5000 ms, so the time-out always comes first.
    silent.transferTimeoutMs = 300;
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, silent);
    widget.httpClient()->setBaseUrl(kLocalBaseUrl);
    QSignalSpy errors(&widget, &NetWorkWidget::httpOccurError);
    QSignalSpy successes(&widget, &NetWorkWidget::httpExecutSuccessful);
    widget.getLensTypeAndTempGear();
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0).at(0).toInt(), 7);
    // A transfer time-out aborts the request, which Qt reports as a cancelled operation.
    QCOMPARE(errors.at(0).at(1).toInt(), int(QNetworkReply::OperationCanceledError));
    QVERIFY(!widget.httpClient()->isBusy());
    // The delay applies to the dev-lens path alone, so this command is answered normally and
    // proves that the client can be used again. The log also shows that the two waiting queries
    // were discarded.
    widget.addTempGearData(3);
    QTRY_COMPARE(successes.count(), 1);
    QCOMPARE(successes.at(0).at(0).toInt(), 10);
    QCOMPARE(m_camera->requests(), QStringList({ kDevLens, kSetGear3 }));
}

void TestNetWorkWidget::replies_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QVariant>("result");
    const QStringList good { QStringLiteral("admin"), QStringLiteral("secret") };
    const QVariant ok = QStringLiteral("ok");
    const QVariant none;
    // The option has the form "--reply=<path>=<body>". Whatever is appended becomes the reply
    // body, and appending nothing makes an empty one.
    const QString login = QStringLiteral("--reply=") + kLoginPath + QLatin1Char('=');
    // No reply is prescribed, so the emulator itself compares the account and turns the wrong
    // password down.
    QTest::newRow("login refused") << QStringList() << 0
                                   << QStringList { QStringLiteral("admin"), QStringLiteral("nope") } << false << none;
    QTest::newRow("login accepted") << QStringList() << 0 << good << true << ok;
    // A numeric -1 must be understood as a refusal even though the account is right.
    QTest::newRow("login -1 as a number")
        << QStringList { login + QLatin1String("{\"value\":-1}") } << 0 << good << false << none;
    QTest::newRow("login empty body") << QStringList { login } << 0 << good << false << none;
    // The split and chunked rows deliver the reply in a different way over the connection; the
    // client must arrive at the same result as for a plain one.
    QTest::newRow("login split") << QStringList { QStringLiteral("--fault"), QStringLiteral("split") } << 0 << good
                                 << true << ok;
    QTest::newRow("login chunked") << QStringList { QStringLiteral("--fault"), QStringLiteral("chunked") } << 0 << good
                                   << true << ok;
    // A value sent as a string still counts as a success but yields an invalid QVariant, while the
    // number 2 in the next row comes through as 2.
    QTest::newRow("dev-lens string") << QStringList {
        QStringLiteral("--reply=/ipc/infrared/dev-lens={\"value\":\"2\"}")
    } << 7 << QStringList() << true << none;
    QTest::newRow("dev-lens number") << QStringList() << 7 << QStringList() << true << QVariant(2);
    QTest::newRow("jx-shot split") << QStringList { QStringLiteral("--fault"), QStringLiteral("split") } << 9
                                   << QStringList() << true << QVariant(QByteArray::fromHex("0000803f"));
}

void TestNetWorkWidget::replies()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, command);
    QFETCH(QStringList, args);
    QFETCH(bool, succeeds);
    QFETCH(QVariant, result);
    QVERIFY(m_camera->start(arguments));
    // Tests the client without the widget, so signals are taken from it directly.
    HttpCameraClient client(m_camera->port());
    client.setBaseUrl(kLocalBaseUrl);
    QSignalSpy successes(&client, &HttpCameraClient::httpExecutSuccessful);
    QSignalSpy errors(&client, &HttpCameraClient::httpOccurError);
    int accepted = 0;
    connect(&client, &HttpCameraClient::loginAccepted, this, [&](const HttpRequestItem &login) {
        // The accepted login hands back the request item with its device type, 17 as set below. A
        // mismatch leaves the lambda before the counter goes up, so the final count fails as well.
        QCOMPARE(login.devType, 17);
        ++accepted;
    });
    HttpRequestItem request = item(static_cast<HttpCommandId>(command), args);
    request.devType = 17;
    client.enqueueRequest(request);
    // Waits for the sum, so that the wrong outcome ends the wait too and is reported by the next
    // line.
    QTRY_COMPARE(successes.count() + errors.count(), 1);
    QCOMPARE(successes.count(), succeeds ? 1 : 0);
    if (succeeds) {
        QCOMPARE(successes.at(0).at(0).toInt(), command);
        QCOMPARE(successes.at(0).at(1).value<QVariant>(), result);
    } else {
        // -1 marks a reply that arrived but was refused, in contrast to the QNetworkReply codes
        // that stand for transport errors.
        QCOMPARE(errors.at(0), QVariantList({ command, -1 }));
    }
    // loginAccepted must come once for a successful command 0 and not at all for refused logins or
    // other commands.
    QCOMPARE(accepted, command == 0 && succeeds ? 1 : 0);
    // Restricted to the login because the other rows have no arguments and args.at(0) would be out
    // of range. value(0) gives an empty string if nothing was logged, so that case fails the
    // comparison.
    if (command == 0)
        QCOMPARE(
            m_camera->requests().value(0),
            QStringLiteral("POST %1 {\"name\":\"%2\",\"password\":\"%3\"}").arg(kLoginPath, args.at(0), args.at(1)));
    QVERIFY(!client.isBusy());
}

void TestNetWorkWidget::commandBeforeLoginSendsNothing()
{
    // The camera runs although no request is expected. Its empty log then shows that the client
    // held the commands back, not that there was nobody to receive them.
    QVERIFY(m_camera->start());
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, options(m_camera->port()));
    QSignalSpy errors(&widget, &NetWorkWidget::httpOccurError);
    widget.getLensTypeAndTempGear();
    // No base URL is set, so each of the three commands fails on its own with 7, 8 and 9. This
    // differs from a network error, which reports once and drops the rest.
    QTRY_COMPARE(errors.count(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(errors.at(i), QVariantList({ 7 + i, int(QNetworkReply::ProtocolUnknownError) }));
    QVERIFY(!widget.httpClient()->isBusy());
    QCOMPARE(m_camera->requests(), QStringList());
}

void TestNetWorkWidget::firstLoginShowsTheDefaults()
{
    QVERIFY(m_camera->start());
    SystemSettings &settings = m_own->settings;
    // Precondition: the profile for type 16 must be empty for the defaults to appear.
    QVERIFY(settings.qvoKeALoginIp().isEmpty());
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, options(m_camera->port()));
    QSignalSpy errors(&widget, &NetWorkWidget::httpOccurError);
    DialogScript script;
    script.then<IpLoginDialog>([this](IpLoginDialog &dialog) {
        // With no stored address the widget leaves the field empty, whereas the dialog on its own
        // starts with a complete one.
        QCOMPARE(dialog.getIp(), QString());
        QCOMPARE(dialog.getUserName(), QString::fromLatin1(kDefaultFamilyALoginUserName));
        QCOMPARE(dialog.getPassword(), QString::fromLatin1(kDefaultFamilyALoginPassword));
        dialog.setIp(QStringLiteral("127.0.0.1"));
        dialog.setPassword(QString());
        QTest::mouseClick(dialogLoginButton(dialog), Qt::LeftButton);
        QCOMPARE(dialog.tipText(), tr8("密码错误"));
        QCOMPARE(dialog.isVisible(), true);
        // The camera has seen nothing so far: an incomplete form is caught in the dialog and the
        // account is not sent.
        QCOMPARE(m_camera->requests(), QStringList());
        // Once the camera refuses it, the login area stays as it was.
        dialog.setPassword(QStringLiteral("nope"));
        QTest::mouseClick(dialogLoginButton(dialog), Qt::LeftButton);
    });
    script.start();
    // Returns after the dialog has closed, which is why the script is started beforehand and can
    // be checked as done on the next line without waiting.
    widget.delRequestIpLogin(16);
    QVERIFY(script.done());
    QTRY_COMPARE(errors.count(), 1);
    QCOMPARE(errors.at(0), QVariantList({ 0, -1 }));
    // The login button was clicked twice with the same address, and the second click reused the
    // first answer.
    QCOMPARE(m_pinger.probes, 1);
    QCOMPARE(loginButton(widget)->btnText(), tr8("登录"));
    // The widget is never shown here, so isVisible() would be false in any case. isHidden() tells
    // whether the button itself was hidden.
    QVERIFY(arrowButton(widget)->isHidden());
    QVERIFY(!settings.isLoggedIn());
    // A refused account is not written to the profile. The base URL, in contrast, has been set by
    // the attempt and stays.
    QVERIFY(settings.qvoKeALoginIp().isEmpty());
    QCOMPARE(widget.httpClient()->baseUrl(), kLocalBaseUrl);
}

void TestNetWorkWidget::ipLoginFillsTheProfileAndLogsIn()
{
    QVERIFY(m_camera->start());
    SystemSettings &settings = m_own->settings;
    // A stored profile with an outdated password lets the test see both that the dialog is
    // prefilled and that the accepted password replaces the old one.
    settings.setQvoKfALoginIp(QStringLiteral("127.0.0.1"));
    settings.setQvoKfALoginUserName(QStringLiteral("admin"));
    settings.setQvoKfALoginPwd(QStringLiteral("old"));
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, options(m_camera->port()));
    widget.show();
    QSignalSpy successes(&widget, &NetWorkWidget::httpExecutSuccessful);
    DialogScript script;
    script.then<LoginTypeSelectDialog>([](LoginTypeSelectDialog &dialog) {
        QTest::mouseClick(dialog.buttonGroup()->button(1), Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    script.then<DevTypeSelectDialog>([](DevTypeSelectDialog &dialog) {
        QCOMPARE(dialog.buttonGroup()->buttons().size(), 2);
        // Type 16 is preselected, so choosing 17 proves that the choice decides which profile is
        // loaded and later saved.
        QVERIFY(dialog.buttonGroup()->button(16)->isChecked());
        QTest::mouseClick(dialog.buttonGroup()->button(17), Qt::LeftButton);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
    });
    script.then<IpLoginDialog>([](IpLoginDialog &dialog) {
        QCOMPARE(dialog.getIp(), QStringLiteral("127.0.0.1"));
        QCOMPARE(dialog.getUserName(), QStringLiteral("admin"));
        QCOMPARE(dialog.getPassword(), QStringLiteral("old"));
        // With a complete profile the focus starts on the login button and not in a field.
        QCOMPARE(dialog.focusWidget(), dialogLoginButton(dialog));
        dialog.setPassword(QStringLiteral("secret"));
        QTest::mouseClick(dialogLoginButton(dialog), Qt::LeftButton);
    });
    script.start();
    QTest::mouseClick(loginButton(widget), Qt::LeftButton);
    // Waits until the three dialogs have been handled in order; the login reply arrives after that
    // and is awaited separately.
    QTRY_VERIFY(script.done());
    QTRY_COMPARE(successes.count(), 1);
    QCOMPARE(successes.at(0), QVariantList({ 0, QStringLiteral("ok") }));
    QCOMPARE(m_pinger.probes, 1);

    // A successful login replaces the caption with the user name, turns the text white and shows
    // the arrow that opens the menu.
    QCOMPARE(loginButton(widget)->btnText(), QStringLiteral("admin"));
    QVERIFY(loginButton(widget)->styleSheet().contains(QLatin1String("color: white")));
    QVERIFY(arrowButton(widget)->isVisible());
    QVERIFY(settings.isLoggedIn());
    QCOMPARE(settings.loginMode(), 1);
    QCOMPARE(settings.loginIp(), QStringLiteral("127.0.0.1"));
    QCOMPARE(settings.loginDevType(), 17);
    QCOMPARE(settings.qvoKfALoginIp(), QStringLiteral("127.0.0.1"));
    QCOMPARE(settings.qvoKfALoginUserName(), QStringLiteral("admin"));
    QCOMPARE(settings.qvoKfALoginPwd(), QStringLiteral("secret"));
    // Looks at the raw file and not at the settings object, which hands back the readable
    // password.
    const QByteArray stored = m_own->iniBytes();
    QVERIFY(!stored.isEmpty());
    // The quote is optional because QSettings puts quotes around a value only if its characters
    // require it.
    QVERIFY(QString::fromUtf8(stored).contains(QRegularExpression(QStringLiteral("qvoKfALoginPwd=\"?enc1:"))));
    QVERIFY(!stored.contains("secret"));
    keepScreenshot(widget, QStringLiteral("login-area-logged-in"));
    keepScreenshot(*widget.findChild<LoginMenu *>(), QStringLiteral("login-menu"));

    {
        // Logged in, the button opens nothing.
        ModalCounter modals;
        // The counter lives in this block alone, so it stops polling before the logout part. 300
        // ms leave room for about 15 polls of 20 ms.
        QTest::mouseClick(loginButton(widget), Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(modals.opened, 0);
    }
    QEvent change(QEvent::LanguageChange);
    // A language change renews the captions, but must not put the login caption back over the name
    // of the logged-in user.
    QCoreApplication::sendEvent(&widget, &change);
    QCOMPARE(loginButton(widget)->btnText(), QStringLiteral("admin"));

    QSignalSpy loggedOut(&widget, &NetWorkWidget::toLoginOut);
    // click() works without opening the menu that holds this button.
    widget.findChild<QPushButton *>(QStringLiteral("loginOut"))->click();
    QCOMPARE(loggedOut.count(), 1);
    // This caption is not the same string as the one before the first login: the second character
    // differs, and both tests compare exactly.
    QCOMPARE(loginButton(widget)->btnText(), tr8("登陆"));
    QVERIFY(loginButton(widget)->styleSheet().contains(QLatin1String("#989898")));
    QVERIFY(arrowButton(widget)->isHidden());
    QVERIFY(!settings.isLoggedIn());
    // Logging out clears the logged-in state but keeps mode, address and device type of the last
    // login.
    QCOMPARE(settings.loginMode(), 1);
    QCOMPARE(settings.loginIp(), QStringLiteral("127.0.0.1"));
    QCOMPARE(settings.loginDevType(), 17);
}

// The default choice, the cloud login, takes an account but has no service: it says so and logs
// nobody in.
void TestNetWorkWidget::cloudLoginSaysItIsNotAvailable()
{
    SystemSettings &settings = m_own->settings;
    // The camera is not started, so the port is 0; the cloud path is expected to end in a tip
    // without any request.
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, options(m_camera->port()));
    widget.show();
    QSignalSpy tips(&widget, &NetWorkWidget::showTip);
    DialogScript script;
    // Accepts without touching the selection, which makes the preselected cloud login the one
    // under test.
    script.then<LoginTypeSelectDialog>([](LoginTypeSelectDialog &dialog) { dialog.okButton()->click(); });
    script.then<LoginDialog>([](LoginDialog &dialog) {
        dialog.setUserName(QStringLiteral("user@example.org"));
        dialog.setPassword(QStringLiteral("secret"));
        dialog.findChild<QPushButton *>(QStringLiteral("login"))->click();
    });
    script.start();
    QTest::mouseClick(loginButton(widget), Qt::LeftButton);
    QTRY_VERIFY(script.done());
    // The tip comes after the account dialog was accepted, so entering an account is possible
    // although it leads nowhere. Caption and settings must stay as they were.
    QTRY_COMPARE(tips.count(), 1);
    QCOMPARE(tips.at(0).at(0).toString(), tr8("此版本不提供云服务登录"));
    QCOMPARE(loginButton(widget)->btnText(), tr8("登录"));
    QVERIFY(!settings.isLoggedIn());
}

void TestNetWorkWidget::fontSizeResizesTheLoginButton()
{
    // No request is made here, so a free port without a camera is enough.
    NetWorkWidget widget(LoginSettings(m_own->settings), nullptr, options(TestPeers::freePort()));
    widget.updateFontSizeForCssBtn(12);
    // Exact sizes depend on the fonts of the machine, so the size at 12 pixels serves as the
    // baseline and the test asks just for growth at 24.
    const QSize small = loginButton(widget)->size();
    widget.updateFontSizeForCssBtn(24);
    QCOMPARE(loginButton(widget)->font().pixelSize(), 24);
    QVERIFY(loginButton(widget)->width() > small.width());
    QVERIFY(loginButton(widget)->height() > small.height());
}

QTEST_MAIN(TestNetWorkWidget)
#include "tst_networkwidget.moc"
