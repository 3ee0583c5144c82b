/*
 * Keeps one MQTT connection going from a background thread and reports its events on the object's
 * own thread. connectToHost sets up the client and starts that thread, which runs the library's
 * loop and, after an error, pauses and reconnects. The library's callbacks post their work to the
 * object's thread, where m_loopRunning and m_connected are used without a lock. A stop travels the
 * other way through m_stopRequested, and the thread is joined before the client is destroyed.
 */
#include "platform/mqttlink.h"

#include "platform/platformlog.h"

#include <QHostAddress>
#include <QMetaObject>

#include <mosquitto.h>

#include <chrono>
#include <mutex>

namespace {

// The library's global state, set up once per process and kept until exit.
void initLibraryOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { mosquitto_lib_init(); });
}

// Reconnect attempts after a lost or failed connection: 1 s, doubling up to 4 s, so a broker
// that is back is found again before a user would notice.
constexpr int kReconnectDelayMs = 1000;
constexpr int kReconnectDoublings = 2;
// The loop's longest wait for the socket; a stop request is seen within it.
constexpr int kLoopWaitMs = 100;

// The shift doubles the base pause: 0 gives 1000 ms, 1 gives 2000 and 2 gives 4000. The caller
// caps the count at kReconnectDoublings.
int reconnectDelayMs(int failedAttempts)
{
    return kReconnectDelayMs << failedAttempts;
}

} // namespace

MqttLink::MqttLink(const MqttLinkSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    initLibraryOnce();
}

MqttLink::~MqttLink()
{
    // The network thread uses m_client until it is joined, so the client must not be destroyed
    // before this returns.
    stopLoop();
    if (m_client)
        mosquitto_destroy(m_client);
}

bool MqttLink::connectToHost()
{
    // The client stays set after a disconnect and m_stopRequested is not cleared, so a stopped
    // link cannot be started again.
    if (m_client)
        return false;
    // QHostAddress parses literals only; a host name gives a null address and ends here.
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
    // Requests come from this thread while the network thread runs the loop.
    mosquitto_threaded_set(m_client, true);
    mosquitto_int_option(m_client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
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
    const bool linkOpen = result == MOSQ_ERR_SUCCESS;
    m_networkThread = std::thread([this, linkOpen] { runNetworkLoop(linkOpen); });
    // Set in time although the thread already runs: its queued calls wait until this thread is
    // back in its event loop.
    m_loopRunning = true;
    return true;
}

void MqttLink::runNetworkLoop(bool linkOpen)
{
    int failedAttempts = 0;
    for (;;) {
        if (linkOpen) {
            const int result = mosquitto_loop(m_client, kLoopWaitMs, 1);
            // onConnect runs inside mosquitto_loop on this same thread, so the flag needs no lock.
            if (m_acceptedSinceCheck) {
                m_acceptedSinceCheck = false;
                failedAttempts = 0;
            }
            {
                // Checked before the result, so a stop ends the thread without a reconnect even
                // when the loop has just failed.
                const std::lock_guard<std::mutex> lock(m_stopMutex);
                if (m_stopRequested)
                    break;
            }
            if (result == MOSQ_ERR_SUCCESS)
                continue;
            // Any error, a malformed packet of the broker included, leads to a fresh connection.
            qCDebug(lcPlatform) << "MQTT: link lost:" << mosquitto_strerror(result);
            linkOpen = false;
        }
        if (!pauseUnlessStopped(reconnectDelayMs(failedAttempts)))
            break;
        // Counted before the outcome is known. While the broker stays away the pauses are 1, 2, 4
        // and again 4 s; only an accepted connection resets them, not a reconnect that merely
        // started.
        failedAttempts = qMin(failedAttempts + 1, kReconnectDoublings);
        const int result = mosquitto_reconnect_async(m_client);
        linkOpen = result == MOSQ_ERR_SUCCESS;
        if (!linkOpen)
            qCDebug(lcPlatform) << "MQTT: reconnect failed:" << mosquitto_strerror(result);
    }
    // A connected link says goodbye; the socket closes once the request is written.
    if (mosquitto_disconnect(m_client) == MOSQ_ERR_SUCCESS)
        mosquitto_loop(m_client, kLoopWaitMs, 1);
}

bool MqttLink::pauseUnlessStopped(int delayMs)
{
    std::unique_lock<std::mutex> lock(m_stopMutex);
    // wait_for returns the predicate's value: true for a stop, even one requested before the wait
    // began, and false after a full pause.
    return !m_stopWake.wait_for(lock, std::chrono::milliseconds(delayMs), [this] { return m_stopRequested; });
}

void MqttLink::disconnectFromHost()
{
    stopLoop();
}

void MqttLink::stopLoop()
{
    // Not joinable means never started or already joined, so the destructor's call after
    // disconnectFromHost does nothing.
    if (!m_networkThread.joinable())
        return;
    {
        // Under the mutex, the change cannot fall between the waiter's predicate check and its
        // sleep, where the wake-up would be lost.
        const std::lock_guard<std::mutex> lock(m_stopMutex);
        m_stopRequested = true;
    }
    m_stopWake.notify_all();
    m_networkThread.join();
    m_loopRunning = false;
    // Emitted here because queued callbacks come too late: they then find both flags false and
    // emit nothing.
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
    link->m_acceptedSinceCheck = true;
    // Queued to the link's thread; dropped when the link is gone by then.
    QMetaObject::invokeMethod(
        link,
        [link] {
            if (!link->m_loopRunning)
                return;
            link->m_connected = true;
            emit link->connected();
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
            // A refused or never reported connection, or one stopLoop has already reported, gives
            // no signal.
            if (!link->m_connected)
                return;
            link->m_connected = false;
            emit link->disconnected();
        },
        Qt::QueuedConnection);
}

void MqttLink::onMessage(mosquitto *, void *self, const mosquitto_message *message)
{
    auto *link = static_cast<MqttLink *>(self);
    const QString topic = QString::fromUtf8(message->topic);
    if (message->payloadlen < 0 || message->payloadlen > link->m_settings.maxPayloadBytes) {
        qCDebug(lcPlatform) << "MQTT: message on" << topic << "dropped:" << message->payloadlen << "bytes";
        return;
    }
    // Copied because the library frees the message after this callback, before the queued call
    // runs.
    const QByteArray payload(static_cast<const char *>(message->payload), message->payloadlen);
    QMetaObject::invokeMethod(
        link,
        [link, payload, topic] {
            if (link->m_loopRunning)
                emit link->messageReceived(payload, topic);
        },
        Qt::QueuedConnection);
}
