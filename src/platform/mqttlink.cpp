#include "platform/mqttlink.h"

#include "platform/platformlog.h"

#include <QHostAddress>
#include <QMetaObject>

#include <mosquitto.h>

#include <mutex>

namespace {

// The library's global state, set up once per process and kept until exit.
void initLibraryOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// Reconnect attempts after a lost or failed connection: 1 s, doubling up to 30 s.
constexpr unsigned int kReconnectDelayS = 1;
constexpr unsigned int kReconnectDelayMaxS = 30;

} // namespace

MqttLink::MqttLink(const MqttLinkSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    initLibraryOnce();
}

MqttLink::~MqttLink()
{
    stopLoop();
    if (m_client)
        mosquitto_destroy(m_client);
}

bool MqttLink::connectToHost()
{
    if (m_client)
        return false;
    const QHostAddress address(m_settings.host);
    if (address.isNull()) {
        qCDebug(lcPlatform) << "MQTT: no address" << m_settings.host;
        return false;
    }
    m_client = mosquitto_new(m_settings.clientId.toUtf8().constData(), true, this);
    if (!m_client) {
        qCDebug(lcPlatform) << "MQTT: cannot create a client";
        return false;
    }
    mosquitto_int_option(m_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    mosquitto_reconnect_delay_set(m_client, kReconnectDelayS, kReconnectDelayMaxS, true);
    mosquitto_connect_callback_set(m_client, &MqttLink::onConnect);
    mosquitto_disconnect_callback_set(m_client, &MqttLink::onDisconnect);
    mosquitto_message_callback_set(m_client, &MqttLink::onMessage);
    if (!m_settings.userName.isEmpty() || !m_settings.password.isEmpty()) {
        const QByteArray user = m_settings.userName.toUtf8();
        const QByteArray password = m_settings.password.toUtf8();
        mosquitto_username_pw_set(m_client, user.constData(), password.constData());
    }
    const QByteArray host = address.toString().toUtf8();
    const int result
        = mosquitto_connect_async(m_client, host.constData(), m_settings.port, m_settings.keepAliveSeconds);
    if (result != MOSQ_ERR_SUCCESS)
        qCDebug(lcPlatform) << "MQTT: connect to" << address.toString() << m_settings.port
                            << "failed:" << mosquitto_strerror(result);
    // Started even after a failed first attempt: the network thread retries.
    m_loopRunning = mosquitto_loop_start(m_client) == MOSQ_ERR_SUCCESS;
    if (!m_loopRunning)
        qCDebug(lcPlatform) << "MQTT: cannot start the network thread";
    return m_loopRunning;
}

void MqttLink::disconnectFromHost()
{
    stopLoop();
}

void MqttLink::stopLoop()
{
    if (!m_client || !m_loopRunning)
        return;
    // The request ends the network thread's loop and its retries; the join then returns soon.
    mosquitto_disconnect(m_client);
    mosquitto_loop_stop(m_client, false);
    m_loopRunning = false;
    if (m_connected) {
        m_connected = false;
        emit disconnected();
    }
}

bool MqttLink::subscribe(const QString &topic, int qos)
{
    return m_client && mosquitto_subscribe(m_client, nullptr, topic.toUtf8().constData(), qos) == MOSQ_ERR_SUCCESS;
}

bool MqttLink::publish(const QString &topic, const QByteArray &message, int qos)
{
    return m_client
        && mosquitto_publish(m_client, nullptr, topic.toUtf8().constData(), message.size(), message.constData(), qos,
                             false)
        == MOSQ_ERR_SUCCESS;
}

void MqttLink::onConnect(mosquitto *, void *self, int result)
{
    auto *link = static_cast<MqttLink *>(self);
    if (result != 0) {
        qCDebug(lcPlatform) << "MQTT: connection refused:" << mosquitto_connack_string(result);
        return;
    }
    // Queued to the link's thread; dropped when the link is gone by then.
    QMetaObject::invokeMethod(
        link,
        [link] {
            if (!link->m_loopRunning)
                return;
            link->m_connected = true;
            emit link->connected(); // the link's own signal, from its C callback
        },
        Qt::QueuedConnection);
}

void MqttLink::onDisconnect(mosquitto *, void *self, int result)
{
    auto *link = static_cast<MqttLink *>(self);
    if (result != 0)
        qCDebug(lcPlatform) << "MQTT: connection lost:" << mosquitto_strerror(result);
    QMetaObject::invokeMethod(
        link,
        [link] {
            if (!link->m_connected)
                return;
            link->m_connected = false;
            emit link->disconnected(); // the link's own signal, from its C callback
        },
        Qt::QueuedConnection);
}

void MqttLink::onMessage(mosquitto *, void *self, const mosquitto_message *message)
{
    auto *link = static_cast<MqttLink *>(self);
    const QByteArray payload(static_cast<const char *>(message->payload), message->payloadlen);
    const QString topic = QString::fromUtf8(message->topic);
    QMetaObject::invokeMethod(
        link,
        [link, payload, topic] {
            if (link->m_loopRunning)
                emit link->messageReceived(payload, topic); // the link's own signal, from its C callback
        },
        Qt::QueuedConnection);
}
