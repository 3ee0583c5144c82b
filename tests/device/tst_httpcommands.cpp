/*
 * Checks the functions that turn a command number into a method and path, build the request URL
 * and JSON body, and read a reply body into a QVariant. Each test is a pair: the _data function
 * fills a table, and QtTest runs its partner once per row, which fetches the values by column
 * name. No network is used and the tests share no state, so rows can be added or reordered freely.
 * An empty URL or an invalid QVariant in a table stands for the expected refusal.
 */
#include "device/httpcommands.h"

#include <QtTest>

class TestHttpCommands final : public QObject {
    Q_OBJECT
private slots:
    void commandTable_data();
    void commandTable();
    void requestUrl_data();
    void requestUrl();
    void requestBody_data();
    void requestBody();
    void replyResult_data();
    void replyResult();
};

void TestHttpCommands::commandTable_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("post");
    QTest::addColumn<QString>("path");
    // The command numbers are written out instead of being taken from an enum, so a renumbering
    // that moves a command to another path fails here.
    QTest::newRow("login") << 0 << true << "/ipc/system/user-login";
    QTest::newRow("server ip") << 1 << false << "/ipc/gb28181/server-ip";
    QTest::newRow("dev lens") << 7 << false << "/ipc/infrared/dev-lens";
    // Commands 8 and 10 share one path and differ only in the method, which is why the table
    // checks both columns.
    QTest::newRow("get temp mode") << 8 << false << "/ipc/infrared/temp-mode";
    QTest::newRow("jx shot") << 9 << false << "/ipc/infrared/jx-shot";
    QTest::newRow("set temp mode") << 10 << true << "/ipc/infrared/temp-mode";
    QTest::newRow("set distance") << 14 << true << "/ipc/infrared/distance";
    QTest::newRow("fixed jpeg") << 15 << false << "/userdata/video3/20241012113105_n.jpeg";
}

void TestHttpCommands::commandTable()
{
    QFETCH(int, command);
    QFETCH(bool, post);
    QFETCH(QString, path);
    HttpCommandSpec spec;
    QVERIFY(httpCommandSpec(command, spec));
    QCOMPARE(spec.method == HttpMethod::Post, post);
    QCOMPARE(spec.path, path);
    // -1 and 16 lie just outside the commands 0 to 15 and must give false.
    QVERIFY(!httpCommandSpec(-1, spec));
    QVERIFY(!httpCommandSpec(16, spec));
}

void TestHttpCommands::requestUrl_data()
{
    QTest::addColumn<QString>("baseUrl");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("url");
    const QString path = QStringLiteral("/ipc/infrared/dev-lens");
    QTest::newRow("default port") << "http://127.0.0.1" << -1 << "http://127.0.0.1/ipc/infrared/dev-lens";
    QTest::newRow("given port") << "http://127.0.0.1" << 8081 << "http://127.0.0.1:8081/ipc/infrared/dev-lens";
    // The base URL carries the IPv6 address without brackets. The built URL must add them, since
    // otherwise the port 81 would read as part of the address.
    QTest::newRow("ipv6") << "http://::1" << 81 << "http://[::1]:81/ipc/infrared/dev-lens";
    // No login yet: would otherwise become a local file URL.
    QTest::newRow("empty") << "" << -1 << "";
    QTest::newRow("no scheme") << "127.0.0.1" << -1 << "";
    QTest::newRow("other scheme") << "file://127.0.0.1" << -1 << "";
    QTest::newRow("host name") << "http://camera.local" << -1 << "";
    QTest::newRow("user info") << "http://user:pw@127.0.0.1" << -1 << "";
    QTest::newRow("trailing path") << "http://127.0.0.1/x" << -1 << "";
}

void TestHttpCommands::requestUrl()
{
    QFETCH(QString, baseUrl);
    QFETCH(int, port);
    QFETCH(QString, url);
    const QUrl built = httpRequestUrl(baseUrl, port, QStringLiteral("/ipc/infrared/dev-lens"));
    // An empty expected URL means that the result must be invalid, in which case there is no text
    // to compare.
    QCOMPARE(built.isValid(), !url.isEmpty());
    if (!url.isEmpty())
        QCOMPARE(built.toString(), url);
}

void TestHttpCommands::requestBody_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QByteArray>("body");
    // The arguments map by position, first to name and then to password. The quote in the password
    // must come out escaped, or the JSON would end early.
    QTest::newRow("login") << 0 << QStringList { QStringLiteral("admin"), QStringLiteral("p\"w") }
                           << QByteArray(R"({"name":"admin","password":"p\"w"})");
    // Arguments are text, but the value is sent as a bare JSON number: whole for commands 10 and
    // 13, with decimals for 11 and 14.
    QTest::newRow("temp mode int") << 10 << QStringList { QStringLiteral("3") } << QByteArray(R"({"value":3})");
    QTest::newRow("humidity int") << 13 << QStringList { QStringLiteral("50") } << QByteArray(R"({"value":50})");
    QTest::newRow("emissivity double") << 11 << QStringList { QStringLiteral("0.95") }
                                       << QByteArray(R"({"value":0.95})");
    QTest::newRow("distance double") << 14 << QStringList { QStringLiteral("2.5") } << QByteArray(R"({"value":2.5})");
    QTest::newRow("get has none") << 7 << QStringList {} << QByteArray();
}

void TestHttpCommands::requestBody()
{
    QFETCH(int, command);
    QFETCH(QStringList, args);
    QFETCH(QByteArray, body);
    HttpRequestItem item;
    item.cmdType = command;
    item.args = args;
    // The comparison is byte for byte, so key order and the absence of spaces count too.
    QCOMPARE(httpRequestBody(item), body);
}

void TestHttpCommands::replyResult_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QVariant>("result");
    // A refused login is a valid QVariant that holds a null string, which differs from the invalid
    // QVariant other commands give for an unusable reply.
    const QVariant refused = QString();
    QTest::newRow("login accepted") << 0 << QByteArray(R"({"value":"0"})") << QVariant(QStringLiteral("ok"));
    QTest::newRow("login refused") << 0 << QByteArray(R"({"value":"-1"})") << refused;
    QTest::newRow("login number") << 0 << QByteArray(R"({"value":-1})") << refused;
    QTest::newRow("login empty body") << 0 << QByteArray() << refused;
    QTest::newRow("login no value") << 0 << QByteArray(R"({"other":"0"})") << refused;
    QTest::newRow("login half body") << 0 << QByteArray(R"({"value")") << refused;
    QTest::newRow("server ip") << 1 << QByteArray(R"({"value":"10.0.0.2"})") << QVariant(QStringLiteral("10.0.0.2"));
    QTest::newRow("dev lens int") << 7 << QByteArray(R"({"value":2})") << QVariant(2);
    QTest::newRow("dev lens string") << 7 << QByteArray(R"({"value":"2"})") << QVariant();
    // A fraction where a whole number is expected gives a valid 0, neither 1 nor an invalid
    // result. Callers cannot tell it from a real 0.
    QTest::newRow("temp mode fraction") << 8 << QByteArray(R"({"value":1.5})") << QVariant(0);
    QTest::newRow("emissivity") << 3 << QByteArray(R"({"value":0.95})") << QVariant(0.95);
    QTest::newRow("not json") << 8 << QByteArray("<html>") << QVariant();
    // The array elements become raw bytes in array order: 0, 0, 128, 63 gives 00 00 80 3f.
    QTest::newRow("jx shot") << 9 << QByteArray(R"({"value":[0,0,128,63]})")
                             << QVariant(QByteArray::fromHex("0000803f"));
    // Only the low eight bits of an element are kept: 256 is 0x100 and gives 00, -1 gives ff, and
    // 511 is 0x1ff and gives ff.
    QTest::newRow("jx shot low bits") << 9 << QByteArray(R"({"value":[256,-1,511]})")
                                      << QVariant(QByteArray::fromHex("00ffff"));
    QTest::newRow("jx shot empty") << 9 << QByteArray(R"({"value":[]})") << QVariant();
    QTest::newRow("jx shot not array") << 9 << QByteArray(R"({"value":5})") << QVariant();
    // The bodies of commands 10 and 15 are not turned into a value, even when they hold
    // well-formed data.
    QTest::newRow("set not read") << 10 << QByteArray(R"({"value":"ok"})") << QVariant();
    QTest::newRow("jpeg not stored") << 15 << QByteArray("\xff\xd8") << QVariant();
}

void TestHttpCommands::replyResult()
{
    QFETCH(int, command);
    QFETCH(QByteArray, body);
    QFETCH(QVariant, result);
    const QVariant parsed = httpReplyResult(command, body);
    // QVariant equality can convert between types, as with int 1 and double 1.0, so validity and
    // type are compared separately.
    QCOMPARE(parsed.isValid(), result.isValid());
    QCOMPARE(parsed, result);
    if (result.isValid())
        QCOMPARE(parsed.userType(), result.userType());
}

QTEST_APPLESS_MAIN(TestHttpCommands)
#include "tst_httpcommands.moc"
