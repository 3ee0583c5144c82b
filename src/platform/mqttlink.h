#pragma once

// An MQTT 3.1.1 client on libmosquitto: one connection to a broker, subscriptions and received
// messages. The object lives on the thread that creates it (the GUI thread); a network thread of
// its own runs libmosquitto's loop and reopens the connection after every loss, and every callback
// is handed to the object's thread by queued invocation, so all signals are emitted there. The
// destructor disconnects and ends the network thread before the object goes, so no callback
// outlives it.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

struct mosquitto;
struct mosquitto_message;

struct MqttLinkSettings {
    // An IP address literal; it is normalised through QHostAddress.
    QString host;
    quint16 port = 1883;
    QString clientId;
    QString userName;
    QString password;
    int keepAliveSeconds = 60;
    // A message with a longer payload is dropped on the network thread before it is copied.
    int maxPayloadBytes = 64 * 1024;
};

class MqttLink final : public QObject {
    Q_OBJECT
public:
    // Clean session, protocol version 3.1.1.
    explicit MqttLink(const MqttLinkSettings &settings, QObject *parent = nullptr);
    ~MqttLink() override;
    MqttLink(const MqttLink &) = delete;
    MqttLink &operator=(const MqttLink &) = delete;

    // Starts connecting in the background, once per link; false when the host is no address or
    // the client could not be set up. A failed attempt, a lost connection or a protocol error
    // of the broker is followed by a new attempt until disconnectFromHost, after a pause of 1 s
    // that doubles with each failed attempt up to 4 s and starts again once one is accepted.
    bool connectToHost();
    // Ends the connection and the network thread; nothing is emitted for it afterwards.
    void disconnectFromHost();
    // False when the request could not be queued (no connection).
    bool subscribe(const QString &topic, int qos);
    bool publish(const QString &topic, const QByteArray &message, int qos);
    bool isConnected() const { return m_connected; }

signals:
    // Emitted for every accepted connection, the reopened ones included (subscriptions are gone
    // then: the session is clean).
    void connected();
    void disconnected();
    void messageReceived(const QByteArray &message, const QString &topic);

private:
    // Network-thread callbacks of libmosquitto; `self` is the link.
    static void onConnect(mosquitto *client, void *self, int result);
    static void onDisconnect(mosquitto *client, void *self, int result);
    static void onMessage(mosquitto *client, void *self, const mosquitto_message *message);

    // The network thread: runs the loop and the reconnects until a stop is requested.
    void runNetworkLoop(bool linkOpen);
    // Waits delayMs on the network thread; false when a stop was requested meanwhile.
    bool pauseUnlessStopped(int delayMs);
    void stopLoop();

    const MqttLinkSettings m_settings;
    mosquitto *m_client = nullptr;
    std::thread m_networkThread;
    std::mutex m_stopMutex;
    std::condition_variable m_stopWake;
    bool m_stopRequested = false; // guarded by m_stopMutex
    // Network thread only: the broker accepted the connection since the loop last looked.
    bool m_acceptedSinceCheck = false;
    // GUI thread only.
    bool m_loopRunning = false;
    bool m_connected = false;
};
