#pragma once

// The emulator's RTP stream to one client: encoded frames packetised and sent at the frame rate
// from the server's RTP port to the client port of the SETUP, bent by the stream faults.

#include "h26xencoder.h"
#include "rtppacketizer.h"

#include <QHostAddress>
#include <QObject>
#include <QTimer>
#include <QUdpSocket>

struct RtpFaults {
    // A 13-byte datagram before every frame.
    bool runt = false;
    // The fragmentation start of every third frame is not sent.
    bool lostFragmentStart = false;
    // A STAP-A (AP) with a bad second size before every frame.
    bool badAggregate = false;
    // Everything is sent from another port, or from 127.0.0.2.
    bool foreignPort = false;
    bool foreignHost = false;
};

struct RtpStreamOptions {
    bool h265 = false;
    int width = 640;
    int height = 512;
    int fps = 25;
    // Frames sent before the stream stops; 0 never stops.
    int frames = 0;
    RtpPacketizerOptions packetizer;
    RtpFaults faults;
};

class RtpSender final : public QObject {
    Q_OBJECT
public:
    RtpSender(const RtpStreamOptions &options, QObject *parent = nullptr);

    // Binds the server's RTP port on 127.0.0.1; 0 on failure.
    quint16 bind();
    void start(const QHostAddress &client, quint16 clientPort);
    void stop();

private:
    void sendFrame();
    void send(const QByteArray &datagram);

    RtpStreamOptions m_options;
    H26xEncoder m_encoder;
    RtpPacketizer m_packetizer;
    QUdpSocket m_socket;
    QUdpSocket m_foreignSocket;
    QTimer m_timer;
    QHostAddress m_client;
    quint16 m_clientPort = 0;
    int m_sent = 0;
};
