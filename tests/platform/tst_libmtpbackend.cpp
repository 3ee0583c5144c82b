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
    const QVector<MtpDeviceEntry> devices = backend.devices();
    if (devices.isEmpty())
        QSKIP("no portable device attached");
    const QRegularExpression idForm(QStringLiteral("^usb#vid_[0-9a-f]{4}&pid_[0-9a-f]{4}#\\d+-\\d+$"));
    for (const MtpDeviceEntry &device : devices)
        QVERIFY2(idForm.match(device.id).hasMatch(), qPrintable(device.id));
    // Nothing is open yet: no storage and no listing.
    QVERIFY(backend.firstStorageId().isEmpty());
    QVERIFY(!backend.children(QStringLiteral("1")).has_value());
}

QTEST_APPLESS_MAIN(TestLibMtpBackend)
#include "tst_libmtpbackend.moc"
