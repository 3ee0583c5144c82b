/*
 * Exercises the C-style KX functions by writing configuration blocks at byte offsets, reading them
 * in and inspecting the TempEngine behind the handle. A rejected block must leave the engine's
 * values alone and print one error line, which StdoutCapture collects.
 */
#include "configblockbuilder.h"

#include "tempcalc/include/kxtempcalc.h"
#include "tempcalc/kxinternal.h"
#include "tempcalc/tempengine.h"
#include "tempcalc/transmittance.h"

#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {

// Everything the process writes to standard output while it lives.
class StdoutCapture final {
public:
    StdoutCapture()
    {
        m_file.open();
        // Text already buffered has to leave for the real output before descriptor 1 is pointed at
        // the file.
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        dup2(m_file.handle(), STDOUT_FILENO);
    }
    ~StdoutCapture() { restore(); }
    QByteArray text()
    {
        // Restoring first flushes the pending text into the file and gives the test log its normal
        // output back.
        restore();
        // The redirected descriptor shares its position with the file, so after the writes it
        // stands at the end.
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        // -1 means already restored, so the destructor may follow text() without closing a
        // descriptor twice.
        if (m_saved < 0)
            return;
        // Must come before the switch back, or the captured text still in the buffer would go to
        // the real output.
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

// Ties a KX handle to a scope and gives the tests a read-only view of the engine's state.
class Engine final {
public:
    Engine() { KXCreateInstance(&m_handle); }
    ~Engine() { KX_DeleteInstance(&m_handle); }
    KXHandle handle() const { return m_handle; }
    const TempEngine &engine() const { return *kxEngine(m_handle); }

private:
    KXHandle m_handle = nullptr;
};

} // namespace

class TstKxInterface final : public QObject {
    Q_OBJECT

private slots:
    void pairCountOutOfRange_data();
    void pairCountOutOfRange();
    void thirtyPairsAccepted();
    void shortBlockRejected();
    void pivotTruncated();
    void atmosphereFromBlock();
    void secondReadSettlesCurve();
    void nullHandles();
};

void TstKxInterface::pairCountOutOfRange_data()
{
    QTest::addColumn<int>("pairCount");
    QTest::newRow("0") << 0;
    QTest::newRow("31") << 31;
    QTest::newRow("negative") << -4;
}

void TstKxInterface::pairCountOutOfRange()
{
    QFETCH(int, pairCount);
    Engine e;
    ConfigBlockBuilder block(6);
    // Offset 64 holds the pair count. The block itself is built for 6 pairs, so the count is its
    // one wrong field.
    block.setInt(64, pairCount);
    StdoutCapture capture;
    QVERIFY(!KXReadData(e.handle(), block.data()));
    QCOMPARE(capture.text(), QByteArray("GET TEMP CONFIG ERROR !\r\n"));
    // 22 pairs and 33.33 are what the engine held before the read.
    QCOMPARE(e.engine().pairCount(), 22);
    QCOMPARE(e.engine().baseTemp(), 33.33f);
}

void TstKxInterface::thirtyPairsAccepted()
{
    Engine e;
    const ConfigBlockBuilder block(30);
    // 30 is the highest count accepted, one below the rejected 31.
    QCOMPARE(block.bytes().size(), 432);
    QVERIFY(KXReadData(e.handle(), block.data()));
    QCOMPARE(e.engine().pairCount(), 30);
}

void TstKxInterface::shortBlockRejected()
{
    Engine e;
    const ConfigBlockBuilder block(6);
    StdoutCapture capture;
    QVERIFY(!kxReadDataSized(e.handle(), block.data(), std::size_t(block.bytes().size() - 1)));
    // 60 bytes end before the pair count at offset 64, so the size must be checked before that
    // field is read.
    QVERIFY(!kxReadDataSized(e.handle(), block.data(), 60));
    QCOMPARE(e.engine().pairCount(), 22);
    QVERIFY(kxReadDataSized(e.handle(), block.data(), std::size_t(block.bytes().size())));
    QCOMPARE(e.engine().pairCount(), 6);
    // One line for each of the two refusals and none for the accepted read.
    QCOMPARE(capture.text(), QByteArray("GET TEMP CONFIG ERROR !\r\nGET TEMP CONFIG ERROR !\r\n"));
}

void TstKxInterface::pivotTruncated()
{
    Engine e;
    ConfigBlockBuilder block(6);
    block.setFloat(60, 7.9f);
    QVERIFY(KXReadData(e.handle(), block.data()));
    QCOMPARE(e.engine().segFlag(), 7);
    // Converting NaN to an integer is undefined in C++, so the reader has to handle it apart; the
    // result is 0.
    block.setFloat(60, std::nanf(""));
    QVERIFY(KXReadData(e.handle(), block.data()));
    QCOMPARE(e.engine().segFlag(), 0);
}

void TstKxInterface::atmosphereFromBlock()
{
    Engine e;
    ConfigBlockBuilder block(6);
    block.setFloat(4, 12.5f); // distance
    block.setFloat(12, 80.0f); // humidity
    block.setFloat(16, 33.0f); // ambient
    QVERIFY(KXReadData(e.handle(), block.data()));
    QCOMPARE(e.engine().distance(), 12.5f);
    QCOMPARE(e.engine().referenceDistance(), 1.0f);
    // The expected value is built from the block's ambient 33 and humidity 80, not from its
    // distance of 12.5.
    QCOMPARE(e.engine().transmittance(), transmittanceAtAxis(33.0f, 80.0f, 100.0f));
}

void TstKxInterface::secondReadSettlesCurve()
{
    Engine e;
    ConfigBlockBuilder block(6);
    block.setFloat(block.a() + 80, 0.25f); // norTemper
    block.setFloat(block.a() + 92, 2.0f); // low span coefficient
    QVERIFY(KXReadData(e.handle(), block.data()));
    // First read: rebuilt against the new engine's reference 25 with base 30.
    QCOMPARE(e.engine().workSpan(1), 1000.0f + 5.0f * 2.0f * 1.0f);
    // The first read also moves the reference from 25 to the base 30. On the second read the
    // difference is 0, so the spans return to 1000 from 1010.
    QCOMPARE(e.engine().referenceFpaTemp(), 30.0f);
    QVERIFY(KXReadData(e.handle(), block.data()));
    for (int i = 1; i < 6; ++i)
        QCOMPARE(e.engine().workSpan(i), 1000.0f);
    QCOMPARE(e.engine().workSpan(0), 0.0f);
    QCOMPARE(e.engine().fpaOffset(), 0.2501f);
    QCOMPARE(e.engine().fpaLowTemp(), 20.0f);
    QCOMPARE(e.engine().fpaHighTemp(), 40.0f);
    QCOMPARE(e.engine().fpaLowCoefs()[0], 2.0f);
}

void TstKxInterface::nullHandles()
{
    KXHandle none = nullptr;
    // Deleting an empty handle and passing no handle pointer at all must both do nothing.
    KX_DeleteInstance(&none);
    KX_DeleteInstance(nullptr);
    QVERIFY(!KXCreateInstance(nullptr));
    const ConfigBlockBuilder block(6);
    QVERIFY(!KXReadData(nullptr, block.data()));
    Engine e;
    QVERIFY(!KXReadData(e.handle(), nullptr));
    float out[21] = {};
    uint16_t raw[1] = {};
    KXGetTemp(nullptr, raw, 1, 1, out);
    KXSetDritoTemp(e.handle(), nullptr, 4);
    // None of the refused calls may have altered the live engine.
    QCOMPARE(e.engine().pairCount(), 22);
}

QTEST_APPLESS_MAIN(TstKxInterface)
#include "tst_kxinterface.moc"
