#pragma once

// The emulator's RTP packetiser for H.264 (RFC 6184) and H.265 (RFC 7798): each access unit's
// NAL units go out as single NAL unit packets, small neighbours aggregated (STAP-A, AP) and units
// larger than the MTU fragmented (FU-A, FU). Payload type 96, 90 kHz time stamps, the marker on
// the last packet of a unit; optional CSRC entries and a header extension.

#include <QByteArray>
#include <QVector>

struct RtpPacketizerOptions {
    bool h265 = false;
    // Largest datagram written.
    int mtu = 1400;
    int csrcCount = 0;
    bool extension = false;
};

class RtpPacketizer final {
public:
    enum class Kind { Single, Aggregate, FragmentStart, FragmentMiddle, FragmentEnd };
    struct Packet {
        QByteArray bytes;
        Kind kind = Kind::Single;
    };

    explicit RtpPacketizer(const RtpPacketizerOptions &options);

    QVector<Packet> packetize(const QVector<QByteArray> &units, quint32 timestamp);
    // A STAP-A (AP) packet whose first unit is an access unit delimiter and whose second size
    // claims more bytes than follow.
    Packet badAggregate(quint32 timestamp);

private:
    QByteArray header(quint32 timestamp, bool marker);
    int headerBytes() const;
    QByteArray aggregateHeader() const;
    void fragment(const QByteArray &unit, quint32 timestamp, bool lastUnit, QVector<Packet> &out);

    RtpPacketizerOptions m_options;
    quint16 m_sequence = 1000;
    quint32 m_ssrc = 0x12345678;
};
