/*
 * Feeds DeviceNotices made-up USB removals and network changes and checks which device types come
 * out of its deviceGone signal. A fake hotplug source emits the removals, a lambda answers whether
 * Wi-Fi is still connected, and a signal spy records the results. The ids and types are read from
 * the device model table in initTestCase, which has to run before the tests that index them.
 */
#include "app/devicenotices.h"
#include "base/devicemodel.h"
#include "base/devicemodeltable.h"
#include "platform/usbhotplugsource.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {

class FakeUsbSource final : public UsbHotplugSource {
public:
    void remove(quint32 usbId) { emit deviceRemoved(usbVendorId(usbId), usbProductId(usbId)); }
    void remove(quint16 vendorId, quint16 productId) { emit deviceRemoved(vendorId, productId); }
};

} // namespace

class TestDeviceNotices final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void removalsAreDebouncedToTheLast();
    void unknownDevicesAreIgnored();
    void wifiLossKeepsAPendingRemoval();
    void wifiStillConnectedSaysNothing();

private:
    QList<int> m_types;
    // Parallel to m_types: keys() and values() of one map come in the same order, so index i names
    // the same model in both lists.
    QList<quint32> m_ids;
};

void TestDeviceNotices::initTestCase()
{
    const auto &map = DeviceModelTable::instance().secondUsbIdMap();
    m_types = map.keys();
    m_ids = map.values();
    // The debounce test removes the devices at indices 0 to 2.
    QVERIFY(m_types.size() >= 3);
}

void TestDeviceNotices::removalsAreDebouncedToTheLast()
{
    FakeUsbSource usb;
    DeviceNotices notices(&usb, [] { return true; });
    QSignalSpy gone(&notices, &DeviceNotices::deviceGone);
    QElapsedTimer sinceLast;
    for (int i = 0; i < 3; ++i) {
        usb.remove(m_ids.at(i));
        // Restarted after each removal, so it ends up counting from the third. A debounce counted
        // from the first would fire about 80 ms too early and fail the elapsed check.
        sinceLast.start();
        QTest::qWait(40);
    }
    QCOMPARE(notices.pendingRemovedDevType(), m_types.at(2));
    QVERIFY(gone.wait(2000));
    QVERIFY(sinceLast.elapsed() >= DeviceNotices::debounceMs);
    // Leaves time for a surplus signal, which the count would then show.
    QTest::qWait(100);
    QCOMPARE(gone.count(), 1);
    QCOMPARE(gone.at(0).at(0).toInt(), m_types.at(2));
    QCOMPARE(notices.pendingRemovedDevType(), -1);
}

void TestDeviceNotices::unknownDevicesAreIgnored()
{
    FakeUsbSource usb;
    DeviceNotices notices(&usb, [] { return true; });
    QSignalSpy gone(&notices, &DeviceNotices::deviceGone);
    const quint32 camera = m_ids.first();
    // Flipping the lowest bit always gives a different vendor id.
    usb.remove(static_cast<quint16>(usbVendorId(camera) ^ 0x1), usbProductId(camera)); // another vendor
    usb.remove(usbVendorId(camera), 0xFFFE); // a product the registry does not know
    QCOMPARE(notices.pendingRemovedDevType(), -1);
    QTest::qWait(DeviceNotices::debounceMs + 100);
    QCOMPARE(gone.count(), 0);
}

void TestDeviceNotices::wifiLossKeepsAPendingRemoval()
{
    FakeUsbSource usb;
    DeviceNotices notices(&usb, [] { return false; });
    QSignalSpy gone(&notices, &DeviceNotices::deviceGone);
    usb.remove(m_ids.at(1));
    notices.networkConfigurationChanged();
    // Checked without waiting: the Wi-Fi notice has to be emitted inside the call, while the
    // removal is still pending.
    QCOMPARE(gone.count(), 1);
    QCOMPARE(gone.at(0).at(0).toInt(), DeviceNotices::wifiLostType);
    QCOMPARE(notices.pendingRemovedDevType(), m_types.at(1));
    QTRY_COMPARE(gone.count(), 2);
    QCOMPARE(gone.at(1).at(0).toInt(), m_types.at(1));
    QTest::qWait(DeviceNotices::debounceMs + 100);
    QCOMPARE(gone.count(), 2); // and never -1
}

void TestDeviceNotices::wifiStillConnectedSaysNothing()
{
    DeviceNotices notices(nullptr, [] { return true; });
    QSignalSpy gone(&notices, &DeviceNotices::deviceGone);
    notices.networkConfigurationChanged();
    QCOMPARE(gone.count(), 0);
}

QTEST_GUILESS_MAIN(TestDeviceNotices)
#include "tst_devicenotices.moc"
