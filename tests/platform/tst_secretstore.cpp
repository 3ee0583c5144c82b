/*
 * Checks that stored secrets survive a round trip through protect and unprotect, and that whatever
 * cannot be opened reads as an empty string. Most tests build their own SecretStore on one shared
 * key path, so a value sealed by one instance is opened by another through the key file alone.
 * Tests that need a missing, foreign or broken key file use a path of their own in the same
 * temporary directory.
 */
#include "platform/secretstore.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>
#include <thread>
#include <vector>

class TestSecretStore final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("ascii") << QStringLiteral("admin");
        QTest::newRow("unicode") << QStringLiteral("密码-Ünïcødé");
        QTest::newRow("long") << QString(500, QLatin1Char('x'));
        // Plain text that already starts with the prefix must be sealed like any other text, not
        // taken for a sealed value and passed through.
        QTest::newRow("looks protected") << QStringLiteral("enc1:abc");
    }
    void roundTrip()
    {
        QFETCH(QString, plain);
        const SecretStore store(keyPath());
        const QString sealed = store.protect(plain);
        QVERIFY(SecretStore::isProtected(sealed));
        QVERIFY(!sealed.contains(plain));
        QCOMPARE(store.unprotect(sealed), plain);
        QVERIFY(store.protect(plain) != sealed); // fresh nonce every time
    }

    void emptyStaysEmpty()
    {
        const SecretStore store(keyPath());
        QCOMPARE(store.protect(QString()), QString());
        QCOMPARE(store.unprotect(QString()), QString());
    }

    // A value without the prefix comes back unchanged, so settings stored as plain text stay
    // readable.
    void legacyPlainValuePasses()
    {
        const SecretStore store(keyPath());
        QVERIFY(!SecretStore::isProtected(QStringLiteral("hunter")));
        QCOMPARE(store.unprotect(QStringLiteral("hunter")), QStringLiteral("hunter"));
    }

    void damagedValueReadsEmpty_data()
    {
        QTest::addColumn<QString>("stored");
        const SecretStore store(keyPath());
        const QString sealed = store.protect(QStringLiteral("secret"));
        // The prefix enc1: is five characters long, so mid(5) leaves just the base64 text.
        // Flipping the lowest bit of the last byte keeps length and encoding valid, which leaves
        // the content check as the thing that must reject it.
        QByteArray raw = QByteArray::fromBase64(sealed.mid(5).toLatin1());
        raw[raw.size() - 1] = char(raw.at(raw.size() - 1) ^ 0x01);
        QTest::newRow("flipped bit") << QStringLiteral("enc1:") + QString::fromLatin1(raw.toBase64());
        QTest::newRow("truncated") << sealed.left(20);
        QTest::newRow("prefix only") << QStringLiteral("enc1:");
        QTest::newRow("not base64") << QStringLiteral("enc1:%%%%");
        // This value is intact, but sealed under another key file; opening it with the key at
        // keyPath() must fail.
        const SecretStore other(m_dir.filePath(QStringLiteral("other.key")));
        QTest::newRow("other key") << other.protect(QStringLiteral("secret"));
    }
    void damagedValueReadsEmpty()
    {
        QFETCH(QString, stored);
        QCOMPARE(SecretStore(keyPath()).unprotect(stored), QString());
    }

    void keyFileIsPrivate()
    {
        const QString path = m_dir.filePath(QStringLiteral("nested/folder/secret.key"));
        QVERIFY(!SecretStore(path).protect(QStringLiteral("x")).isEmpty());
        // The mask 07777 also covers the setuid, setgid and sticky bits, so the mode must be
        // exactly 0600. The path has two folders that do not exist yet, which the store has to
        // create.
        struct stat info { };
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0600));
        QCOMPARE(info.st_size, off_t(32));
    }

    void instancesOnOneKeyFileAgree()
    {
        const SecretStore first(keyPath());
        const SecretStore second(keyPath());
        QCOMPARE(second.unprotect(first.protect(QStringLiteral("shared"))), QStringLiteral("shared"));
    }

    // Stores that meet a missing key file at the same moment must end up with the same key.
    void concurrentFirstUseAgrees()
    {
        const QString path = m_dir.filePath(QStringLiteral("race.key"));
        constexpr int count = 8;
        std::vector<std::unique_ptr<SecretStore>> stores;
        for (int i = 0; i < count; ++i)
            stores.push_back(std::make_unique<SecretStore>(path));
        // Sized before the threads start, so each thread writes its own element and the vector
        // never reallocates under them.
        std::vector<QString> sealed(count);
        std::vector<std::thread> threads;
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&, i] { sealed[i] = stores[i]->protect(QString::number(i)); });
        for (auto &thread : threads)
            thread.join();
        // Each value is opened by the next store, and the last one, 7, by store 0 since (7 + 1) %
        // 8 is 0. One store with a different key would break the comparison.
        for (int i = 0; i < count; ++i)
            QCOMPARE(stores[(i + 1) % count]->unprotect(sealed[i]), QString::number(i));
    }

    void wrongSizeKeyFileNeverGivesPlainText()
    {
        QFile key(m_dir.filePath(QStringLiteral("short.key")));
        QVERIFY(key.open(QIODevice::WriteOnly));
        key.write("short");
        key.close();
        const SecretStore store(key.fileName());
        // With an unusable key, protect gives an empty string instead of the plain text, and must
        // not replace the key file.
        QCOMPARE(store.protect(QStringLiteral("secret")), QString());
        QCOMPARE(key.size(), qint64(5)); // left as it was
    }

private:
    QString keyPath() const { return m_dir.filePath(QStringLiteral("secret.key")); }

    // Lives as long as the test object, so the key at keyPath() is kept from one test to the next.
    QTemporaryDir m_dir;
};

QTEST_APPLESS_MAIN(TestSecretStore)
#include "tst_secretstore.moc"
