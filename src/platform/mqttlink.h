#pragma once

// An MQTT 3.1.1 client on libmosquitto: one connection to a broker, subscriptions and received
// messages. The object lives on the thread that creates it (the GUI thread); libmosquitto's own
// network thread runs the connection, and every callback is handed to the object's thread by
// queued invocation, so all signals are emitted there. The destructor disconnects and stops the
// network thread before the object goes, so no callback outlives it.

#include <QByteArray>
#include <QObject>
#include <QString>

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
    // the client could not be set up. A lost connection is retried by the network thread.
    bool connectToHost();
    // Ends the connection and the network thread; nothing is emitted for it afterwards.
    void disconnectFromHost();
    // False when the request could not be queued (no connection).
    bool subscribe(const QString &topic, int qos);
    bool publish(const QString &topic, const QByteArray &message, int qos);
    bool isConnected() const { return m_connected; }

signals:
    void connected();
    void disconnected();
    void messageReceived(const QByteArray &message, const QString &topic);

private:
    // Network-thread callbacks of libmosquitto; `self` is the link.
    static void onConnect(mosquitto *client, void *self, int result);
    static void onDisconnect(mosquitto *client, void *self, int result);
    static void onMessage(mosquitto *client, void *self, const mosquitto_message *message);

    void stopLoop();

    MqttLinkSettings m_settings;
    mosquitto *m_client = nullptr;
    bool m_loopRunning = false;
    bool m_connected = false;
};
