// The sensor gate of the live view: which frames of a connection pass, when a camera without a
// registry row takes its size from a frame, and how a frame of another size ends the picture.

#include "realtime/rtsensorgate.h"

#include <QtTest>

namespace {

using Kind = RtSensorGate::FrameKind;
using Action = RtSensorGate::Verdict::Action;
using Reason = RtSensorGate::Reason;

// One frame offered to the gate and what it must answer.
struct Step {
    Kind kind;
    qint64 bytes;
    Action action;
    Reason reason;
};

} // namespace

// The steps travel through the data table inside a QVariant, so the vector needs a metatype before
// addColumn and QFETCH can use it. The type is named at file scope because the macro specialises a
// Qt template.
Q_DECLARE_METATYPE(QVector<Step>)

class TstRtSensorGate final : public QObject {
    Q_OBJECT

private slots:
    // Each row is a whole conversation with one gate, since most answers depend on the frames
    // before them. The sensor column is the size the gate must report at the end, and also with
    // each frame it lets through.
    void frames_data()
    {
        QTest::addColumn<QSize>("known");
        QTest::addColumn<bool>("fromFrames");
        QTest::addColumn<QVector<Step>>("steps");
        QTest::addColumn<QSize>("sensor");
        const qint64 small = 160 * 120;
        const qint64 wide = 256 * 192;
        const qint64 big = 640 * 512;
        // With 327680 pixels, a preview must have exactly that many bytes, while a raw frame may
        // carry a surplus: 655368 passes and 655359 is one byte short. The last step shows that a
        // wrong size here costs only that frame; the picture goes on.
        QTest::newRow("registry size: exact preview, raw of at least twice")
            << QSize(640, 512) << false
            << QVector<Step> { { Kind::Preview, big, Action::Pass, Reason::None },
                               { Kind::Preview, big + 1, Action::Drop, Reason::WrongSize },
                               { Kind::Temperature, 2 * big + 8, Action::Pass, Reason::None },
                               { Kind::Temperature, 2 * big - 1, Action::Drop, Reason::WrongSize },
                               { Kind::Preview, big, Action::Pass, Reason::None } }
            << QSize(640, 512);
        QTest::newRow("from a preview frame")
            << QSize() << true
            << QVector<Step> { { Kind::Preview, small, Action::Adopt, Reason::None },
                               { Kind::Temperature, 2 * small, Action::Pass, Reason::None },
                               { Kind::Preview, small, Action::Pass, Reason::None } }
            << QSize(160, 120);
        // 98304 raw bytes halve to 49152, which is 256 x 192, so the preview that follows already
        // has a size to match.
        QTest::newRow("from a raw frame, half its bytes")
            << QSize() << true
            << QVector<Step> { { Kind::Temperature, 2 * wide, Action::Adopt, Reason::None },
                               { Kind::Preview, wide, Action::Pass, Reason::None } }
            << QSize(256, 192);
        // A refused count leaves the gate undecided, so the fourth frame can still be adopted.
        // Zero bytes are refused like the odd counts 19201 and 38401.
        QTest::newRow("unknown counts refused until one fits")
            << QSize() << true
            << QVector<Step> { { Kind::Preview, small + 1, Action::Drop, Reason::Unrecognised },
                               { Kind::Temperature, 2 * small + 1, Action::Drop, Reason::Unrecognised },
                               { Kind::Preview, 0, Action::Drop, Reason::Unrecognised },
                               { Kind::Temperature, 2 * small, Action::Adopt, Reason::None } }
            << QSize(160, 120);
        // Once the size came from a frame, even two surplus raw bytes count as a change, unlike
        // the registry row above. The end is final: both later frames have the right size and are
        // still dropped, yet the adopted size stays readable.
        QTest::newRow("another size ends the picture")
            << QSize() << true
            << QVector<Step> { { Kind::Preview, wide, Action::Adopt, Reason::None },
                               { Kind::Temperature, 2 * wide + 2, Action::Drop, Reason::SizeChanged },
                               { Kind::Preview, wide, Action::Drop, Reason::PictureEnded },
                               { Kind::Temperature, 2 * wide, Action::Drop, Reason::PictureEnded } }
            << QSize(256, 192);
        // An empty 0 x 0 size counts as none, and the gate then reports the invalid QSize(), not
        // the 0 x 0 it was given.
        QTest::newRow("no size and none from frames")
            << QSize(0, 0) << false
            << QVector<Step> { { Kind::Preview, small, Action::Drop, Reason::NoSensor },
                               { Kind::Temperature, 2 * small, Action::Drop, Reason::NoSensor } }
            << QSize();
    }

    void frames()
    {
        QFETCH(QSize, known);
        QFETCH(bool, fromFrames);
        QFETCH(QVector<Step>, steps);
        QFETCH(QSize, sensor);
        RtSensorGate gate;
        gate.reset(known, fromFrames);
        for (int i = 0; i < steps.size(); ++i) {
            const RtSensorGate::Verdict verdict = gate.take(steps[i].kind, steps[i].bytes);
            // The message carries the step index and the gate's reason, because a row name alone
            // would not tell which frame of the sequence went wrong.
            QVERIFY2(
                verdict.action == steps[i].action && verdict.reason == steps[i].reason,
                qPrintable(
                    QStringLiteral("step %1: %2").arg(i).arg(QString::fromLatin1(dropReasonText(verdict.reason)))));
            // Dropped frames make no promise about the size in their verdict. The row's final size
            // can stand for all passing steps because no row adopts two sizes.
            if (verdict.action != Action::Drop)
                QCOMPARE(verdict.sensor, sensor);
        }
        QCOMPARE(gate.sensor(), sensor);
    }

    void resetStartsOver()
    {
        RtSensorGate gate;
        gate.reset(QSize(), true);
        QCOMPARE(gate.take(Kind::Preview, 160 * 120).action, Action::Adopt);
        // The second size has to end the picture first, otherwise the reset below would have
        // nothing to undo.
        QCOMPARE(gate.take(Kind::Preview, 256 * 192).reason, Reason::SizeChanged);
        QVERIFY(gate.pictureEnded());
        gate.reset(QSize(), true);
        QVERIFY(!gate.pictureEnded());
        QVERIFY(!gate.sensor().isValid());
        // The very size that ended the picture is now adopted, so neither the ended state nor the
        // old 160 x 120 survived the reset.
        QCOMPARE(gate.take(Kind::Preview, 256 * 192).action, Action::Adopt);
        QCOMPARE(gate.sensor(), QSize(256, 192));
    }
};

QTEST_APPLESS_MAIN(TstRtSensorGate)
#include "tst_rtsensorgate.moc"
