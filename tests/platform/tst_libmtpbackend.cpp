#include "platform/libmtpbackend.h"

#include <QRegularExpression>
#include <QtTest>

// Smoke test of the libmtp backend; it needs an attached portable device and is skipped without one.
class TestLibMtpBackend final : public QObject {
    Q_OBJECT

private slots:
    void listsAttachedDevices();
};

void TestLibMtpBackend::listsAttachedDevices()
{
    LibMtpBackend backend;
    // Nothing is open yet: no storage, no listing and no stream.
    QVERIFY(backend.firstStorageId().isEmpty());
    QVERIFY(!backend.children(QStringLiteral("65537")).has_value());
    QVERIFY(!backend.openStream(QStringLiteral("65537:12")));
    QCOMPARE(backend.open(QStringLiteral("usb#vid_0000&pid_0000#0-0"), {}, MtpAccess::ReadOnly), MtpOpenResult::Failed);

    const QVector<MtpDeviceEntry> devices = backend.devices();
    if (devices.isEmpty())
        QSKIP("no portable device attached");
    const QRegularExpression idForm(QStringLiteral("^usb#vid_[0-9a-f]{4}&pid_[0-9a-f]{4}#\\d+-\\d+$"));
    for (const MtpDeviceEntry &device : devices)
        QVERIFY2(idForm.match(device.id).hasMatch(), qPrintable(device.id));
}

QTEST_APPLESS_MAIN(TestLibMtpBackend)
#include "tst_libmtpbackend.moc"
