/*
 * Streams encoded frames over UDP at a timer's pace. bind() comes first and yields the port for
 * the SETUP answer, start() opens the encoder and the timer, and each tick encodes, packetises and
 * sends one frame. m_sent drives the time stamps, the frame limit and the choice of frames that
 * lose a packet; stop() leaves it as it is.
 */
#include "rtpsender.h"

#include <cstdio>

RtpSender::RtpSender(const RtpStreamOptions &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_packetizer(options.packetizer)
{
    // Whole milliseconds: 25 frames per second give 40, 30 give 33.
    m_timer.setInterval(1000 / qMax(1, options.fps));
    connect(&m_timer, &QTimer::timeout, this, &RtpSender::sendFrame);
}

quint16 RtpSender::bind()
{
    if (!m_socket.bind(QHostAddress::LocalHost, 0))
        return 0;
    if (m_options.faults.foreignPort && !m_foreignSocket.bind(QHostAddress::LocalHost, 0))
        return 0;
    if (m_options.faults.foreignHost && !m_foreignSocket.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0))
        return 0;
    return m_socket.localPort();
}

void RtpSender::start(const QHostAddress &client, quint16 clientPort)
{
    if (!m_encoder.open(m_options.h265, m_options.width, m_options.height, m_options.fps)) {
        std::fprintf(stderr, "cam-emu: cannot open the %s encoder\n", m_options.h265 ? "libx265" : "libx264");
        return;
    }
    m_client = client;
    m_clientPort = clientPort;
    m_timer.start();
}

void RtpSender::stop()
{
    m_timer.stop();
}

void RtpSender::send(const QByteArray &datagram)
{
    // The client was told the port of m_socket, so these datagrams come from a source it doesn't
    // expect.
    QUdpSocket &from = m_options.faults.foreignPort || m_options.faults.foreignHost ? m_foreignSocket : m_socket;
    from.writeDatagram(datagram, m_client, m_clientPort);
}

void RtpSender::sendFrame()
{
    if (m_options.frames > 0 && m_sent >= m_options.frames) {
        m_timer.stop();
        return;
    }
    const QVector<QByteArray> units = m_encoder.encodeNext();
    // At 25 frames per second the step is 3600, so the third frame carries 7200.
    const quint32 timestamp = quint32(m_sent) * quint32(90000 / qMax(1, m_options.fps));
    const bool dropStart = m_options.faults.lostFragmentStart && m_sent % 3 == 2;
    ++m_sent;
    if (m_options.faults.runt)
        send(QByteArray(13, char(0x80)));
    if (m_options.faults.badAggregate)
        send(m_packetizer.badAggregate(timestamp).bytes);
    bool droppedOne = false;
    for (const RtpPacketizer::Packet &packet : m_packetizer.packetize(units, timestamp)) {
        // Skipped after packetising, so its sequence number is missing on the wire. A frame
        // without fragments loses nothing.
        if (dropStart && !droppedOne && packet.kind == RtpPacketizer::Kind::FragmentStart) {
            droppedOne = true;
            continue;
        }
        send(packet.bytes);
    }
}
