// The family A parameter files fetched by the live worker from a loopback FTP server: the names of
// the range and lens, one load per change, the local copies while the camera is gone, and a missing
// pair that keeps the loaded one.

#include "rtworkerrig.h"

#include "../support/cameraftpserver.h"

#include "realtime/familyatempparams.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace RtRig;

namespace {

const QString kPassword = QStringLiteral("apply-pw");

} // namespace

// The tests share one server and its folder. loadsFromTheCamera stops the server halfway, so a
// test added after it that needs the camera has to start it again.
class TstFamilyATempParams final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        const QString apply = m_root.path() + QStringLiteral("/userdata/apply");
        QVERIFY(QDir().mkpath(apply));
        // Three pairs with different bases. Lens 5 deliberately has none, which the last part of
        // loadsFromTheCamera depends on.
        QVERIFY(writeFamilyAPair(apply, 0, 0, 30.0f));
        QVERIFY(writeFamilyAPair(apply, 1, 0, 35.0f));
        QVERIFY(writeFamilyAPair(apply, 1, 3, 40.0f));
        // A file that is not a parameter file, to show that the fetch leaves it behind.
        QFile other(apply + QStringLiteral("/notes.log"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        QVERIFY2(m_server.start(m_root.path(), kPassword), "the FTP server did not start");
        m_port = m_server.port();
    }

    void cleanupTestCase() { m_server.stop(); }

    void fileNames()
    {
        const FamilyATempParamFiles files = familyATempParamFiles(QStringLiteral("/p"), 1, 0);
        QCOMPARE(files.configPath, QStringLiteral("/p/temp_jx_param_2_0.txt"));
        QCOMPARE(files.paramPath, QStringLiteral("/p/temp_alg_param_2_0.txt"));
    }

    // Range 1 with lens 0 loads "…_2_0"; the same lens again loads nothing; with the server gone the
    // local copies load; a pair that does not exist keeps the loaded calculator and record.
    void loadsFromTheCamera()
    {
        QTemporaryDir local;
        WorkerRig rig(16, QSize(64, 48), local.path());
        // Copied to a local so that the source lambda, which the worker keeps, holds the port by
        // value and not the test object.
        const quint16 port = m_port;
        int loads = 0;
        rig.run([&] {
            rig.worker->setParamSource([port] {
                FamilyAParamSource source;
                source.folderUrl = QStringLiteral("ftp://127.0.0.1:%1/userdata/apply/").arg(port);
                source.credentials = QStringLiteral("camera:") + kPassword;
                source.limits.connectTimeoutSec = 2;
                return source;
            });
            rig.worker->delSendTempType(16, 1);
            loads = rig.worker->familyALoadCount();
        });
        QCOMPARE(loads, 1);
        // The pair of lens 3 is here although lens 0 is in use: one fetch brings the folder's
        // other pairs too, which makes the later offline change possible.
        QVERIFY(QFile::exists(local.filePath(QStringLiteral("temp_jx_param_2_3.txt"))));
        QVERIFY(!QFile::exists(local.filePath(QStringLiteral("notes.log"))));
        // The record was sent from the worker's thread and reaches the rig only when events are
        // processed.
        QCoreApplication::processEvents();
        QCOMPARE(rig.paramCount, 1);
        QFile expected(local.filePath(QStringLiteral("temp_jx_param_2_0.txt")));
        QVERIFY(expected.open(QIODevice::ReadOnly));
        const QString expectedConfig = QString::fromLatin1(expected.readAll().toBase64());
        QCOMPARE(rig.lastParamRecord.qvoKeAFristCalData(), expectedConfig);

        // Two identical requests raise the count by one, from 1 to 2.
        rig.run([&] {
            rig.worker->delSendLensType(16, 3);
            rig.worker->delSendLensType(16, 3);
            loads = rig.worker->familyALoadCount();
        });
        QCOMPARE(loads, 2);

        // From here only the files in local can serve a load. Going back to lens 0 is a real
        // change, so the count rises to 3 and the record again equals the first one.
        m_server.stop();
        rig.run([&] {
            rig.worker->delSendLensType(16, 0);
            loads = rig.worker->familyALoadCount();
        });
        QCOMPARE(loads, 3);
        QCoreApplication::processEvents();
        QCOMPARE(rig.lastParamRecord.qvoKeAFristCalData(), expectedConfig);

        const QByteArray y16 = y16Frame(QSize(64, 48));
        rig.sendY16(y16, 30.0f, 26.0f);
        QTRY_COMPARE_WITH_TIMEOUT(rig.frameCount, 1, 5000);
        // A copy of the 64 x 48 values, since the rig replaces lastFrame with the next frame.
        const std::vector<float> before(rig.lastFrame.data(), rig.lastFrame.data() + 64 * 48);
        rig.run([&] {
            rig.worker->delSendLensType(16, 5);
            loads = rig.worker->familyALoadCount();
        });
        // Both counters stay at 3, so the failed change neither counted as a load nor sent a
        // record. The same raw frame must then give the same temperatures, which proves that the
        // calculator of lens 0 is still in use.
        QCOMPARE(loads, 3);
        QCoreApplication::processEvents();
        QCOMPARE(rig.paramCount, 3);
        rig.sendY16(y16, 30.0f, 26.0f);
        QTRY_COMPARE_WITH_TIMEOUT(rig.frameCount, 2, 5000);
        QVERIFY(std::equal(before.begin(), before.end(), rig.lastFrame.data()));
    }

private:
    QTemporaryDir m_root;
    quint16 m_port = 0;
    TestPeers::CameraFtpServer m_server;
};

QTEST_MAIN(TstFamilyATempParams)
#include "tst_familyatempparams.moc"
