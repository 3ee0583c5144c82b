/*
 * Checks that FtpAccountDb keeps one login per device type in an SQLite file, with passwords
 * protected through a SecretStore. init() gives each test its own folder, database path and key
 * file. The tests write with save() and read with account(), and also query the table or scan the
 * file's bytes directly, because a correct read alone would not show how a password is stored.
 */
#include "base/ftpaccountdb.h"
#include "platform/secretstore.h"

#include "filetestutil.h"
#include "sqlitecheck.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

FtpAccount makeAccount(const QString &name, const QString &pwd, bool isAnonymous)
{
    FtpAccount account;
    account.ftpName = name;
    account.ftpPwd = pwd;
    account.isAnonymous = isAnonymous;
    return account;
}

// A file that cannot be opened gives empty bytes, so callers that look for the absence of
// something must first check that there is content.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestFtpAccountDb final : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // QtTest calls init() before each test function; replacing the QTemporaryDir deletes the
        // folder of the test before.
        m_dir.reset(new QTemporaryDir);
        m_path = m_dir->filePath(QStringLiteral("AppData/ftp.db"));
        m_secrets.reset(new SecretStore(m_dir->filePath(QStringLiteral("AppData/secret.key"))));
    }

    void roundTripKeepsNoPasswordInTheClear()
    {
        const QString password = QStringLiteral("Pässwort-4711");
        {
            // The inner block closes this store before the next one opens the file, so the values
            // read below come from disk.
            FtpAccountDb store(m_path, *m_secrets);
            QVERIFY(store.isReady());
            // The apostrophe would break an SQL statement put together from plain text.
            store.save(13, makeAccount(QStringLiteral("o'brien"), password, false));
            store.save(4, makeAccount(QString(), QString(), true));
        }
        FtpAccountDb store(m_path, *m_secrets);
        FtpAccount account;
        store.account(13, account);
        QCOMPARE(account.ftpName, QStringLiteral("o'brien"));
        QCOMPARE(account.ftpPwd, password);
        QVERIFY(!account.isAnonymous);
        FtpAccount anonymous;
        store.account(4, anonymous);
        QVERIFY(anonymous.isAnonymous);
        QCOMPARE(sqliteRows(m_path, QStringLiteral("SELECT isAnonymous FROM Ftp WHERE devType = 4")).value(0).value(0),
                 QVariant(1));

        const QByteArray bytes = fileBytes(m_path);
        QVERIFY(!bytes.isEmpty());
        QVERIFY(!bytes.contains(password.toUtf8()));
        // QString holds UTF-16, two bytes per code unit, so this looks for the password in that
        // form as well as in UTF-8.
        QVERIFY(!bytes.contains(QByteArray(reinterpret_cast<const char *>(password.utf16()), password.size() * 2)));
        // These digits are the same bytes in any ASCII-based encoding, so this also catches a
        // password stored in part or in another such encoding.
        QVERIFY(!bytes.contains("4711"));
    }

    void secondSaveReplacesTheRow()
    {
        FtpAccountDb store(m_path, *m_secrets);
        store.save(13, makeAccount(QStringLiteral("a"), QStringLiteral("1"), false));
        store.save(13, makeAccount(QStringLiteral("b"), QStringLiteral("2"), true));
        // One row in the whole table shows that the second save replaced the first instead of
        // adding to it.
        QCOMPARE(sqliteRows(m_path, QStringLiteral("SELECT ftpName FROM Ftp")),
                 QList<QVariantList>({ { QStringLiteral("b") } }));
        FtpAccount account;
        store.account(13, account);
        QCOMPARE(account.ftpPwd, QStringLiteral("2"));
        QVERIFY(account.isAnonymous);
    }

    void unknownDeviceTypeLeavesTheRecord()
    {
        FtpAccountDb store(m_path, *m_secrets);
        store.save(13, makeAccount(QStringLiteral("a"), QStringLiteral("1"), true));
        FtpAccount account = makeAccount(QStringLiteral("mine"), QStringLiteral("x"), false);
        // There is no row for type 5, so account() leaves all fields as they were. A caller can
        // therefore fill the record with defaults first.
        store.account(5, account);
        QCOMPARE(account.ftpName, QStringLiteral("mine"));
        QCOMPARE(account.ftpPwd, QStringLiteral("x"));
        QVERIFY(!account.isAnonymous);
    }

    // A password written in the clear before: read as it is, then stored protected.
    void legacyPlainPasswordIsProtectedOnRead()
    {
        FtpAccountDb store(m_path, *m_secrets);
        // Writing by SQL goes round save() and so leaves the password in the clear. The store has
        // to be opened first, as that creates the table. Of the two rows for type 13, the one with
        // the lower id is read.
        sqliteRows(m_path,
                   QStringLiteral("INSERT INTO Ftp (devType, ftpName, ftpPwd, isAnonymous) VALUES "
                                  "(13, 'first', 'plain-old', 0), (13, 'second', 'other', 1)"));
        FtpAccount account;
        store.account(13, account);
        QCOMPARE(account.ftpName, QStringLiteral("first"));
        QCOMPARE(account.ftpPwd, QStringLiteral("plain-old"));
        QVERIFY(!account.isAnonymous);
        const QString stored
            = sqliteRows(m_path, QStringLiteral("SELECT ftpPwd FROM Ftp ORDER BY id")).value(0).value(0).toString();
        QVERIFY(SecretStore::isProtected(stored));
        // SQLite can leave old content in freed parts of the file, so checking the row alone would
        // not prove that the plain password is gone.
        QVERIFY(!fileBytes(m_path).contains("plain-old"));
        FtpAccount again;
        // The second read goes through the protected form and must give the same password.
        store.account(13, again);
        QCOMPARE(again.ftpPwd, QStringLiteral("plain-old"));
    }

    // A file that does not open as a database is kept aside with its bytes; the fresh database
    // keeps the next login.
    void damagedDatabaseIsKeptAside()
    {
        // The damaged file has to be in place before the store is constructed, since that is when
        // it is moved aside.
        const QByteArray damaged = writeDamagedDatabase(m_path);
        FtpAccountDb store(m_path, *m_secrets);
        QVERIFY(store.isReady());
        store.save(13, makeAccount(QStringLiteral("admin"), QStringLiteral("pw"), false));
        FtpAccount account;
        FtpAccountDb(m_path, *m_secrets).account(13, account);
        QCOMPARE(account.ftpName, QStringLiteral("admin"));
        QCOMPARE(account.ftpPwd, QStringLiteral("pw"));
        QCOMPARE(keptAsideBytes(m_path), QList<QByteArray> { damaged });
    }

private:
    QScopedPointer<QTemporaryDir> m_dir;
    QString m_path;
    QScopedPointer<SecretStore> m_secrets;
};

QTEST_APPLESS_MAIN(TestFtpAccountDb)
#include "tst_ftpaccountdb.moc"
