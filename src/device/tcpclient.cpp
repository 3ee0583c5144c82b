/*
 * Runs the control link to a device and turns its bytes into signals with image data, temperature
 * parameters, lens, mode and gear. connectToDevice opens a socket thread and starts the sequence
 * of the device's family, whose delayed steps are tied to the current connection number. Received
 * bytes pass through one parser set to the family's framing and then to that family's handler.
 * Lens, mode, gear, palette and image mode are cached with -1 for not yet known, and start-up
 * steps use this to ask again. Family A also takes mode and lens from MQTT messages.
 */
#include "device/tcpclient.h"

#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "base/units.h"
#include "device/devicelog.h"
#include "platform/mqttlink.h"
#include "platform/wintcpsocket.h"
#include "tempcalc/qvokeatempcalculautil.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// Payload offsets of the image data; a shorter payload lacks the fields before it.
constexpr int kBinaryImageOffset = 8;
constexpr int kTypedImageOffset = 8;
constexpr int kSystemImageOffset = 12;
constexpr int kSystemImageOffset384 = 8;

float hundredths(const char *bytes)
{
    // The two bytes are read as unsigned: 10 27 (hex) is 10000 and gives 100.0, and the largest
    // value is 655.35.
    return float(double(readU16LE(bytes)) / 100.0);
}

float readFloatLE(const char *bytes)
{
    const quint32 bits = readU32LE(bytes);
    float value = 0.0f;
    // Copying the bits avoids reading a float through a pointer into the payload, which may not be
    // aligned for it.
    std::memcpy(&value, &bits, sizeof(value));
    return value;
}

QByteArray payloadFrom(const ControlFrame &frame, int offset)
{
    // Copies the bytes, so the emitted data does not depend on the frame. Callers compare
    // payloadSize with the offset first, because QByteArray takes a negative size as a request to
    // search for a terminating zero.
    return QByteArray(frame.payload + offset, frame.payloadSize - offset);
}

// An absent or non-number value gives 0.
int jsonInt(const QJsonObject &object, const QString &key)
{
    return object.value(key).toInt();
}

// The numbers of an alignment line "alignLeft:<n> alignTop:<n>": the text behind the ':' of
// every non-empty piece that has one with something behind it; 0 for a piece that is no number.
QVector<int> alignmentNumbers(const QByteArray &text)
{
    QVector<int> numbers;
    const QStringList pieces = QString::fromUtf8(text).split(QLatin1Char(' '));
    for (const QString &piece : pieces) {
        const QString trimmed = piece.trimmed();
        const int colon = trimmed.indexOf(QLatin1Char(':'));
        if (trimmed.isEmpty() || colon < 0 || colon + 1 >= trimmed.size())
            continue;
        // "alignLeft:12 alignTop:-3" gives 12 and -3.
        numbers.append(trimmed.mid(colon + 1).trimmed().toInt());
    }
    return numbers;
}

// Start-up sequence and timers, in ms after the connect.
constexpr int kFamilyBImageModeMs = 200;
constexpr int kFamilyBPaletteMs = 400;
constexpr int kFamilyBFitMs = 1400;
constexpr int kFamilyAStartMs = 300;
constexpr int kFamilyCProjectionMs = 200;
constexpr int kFamilyCQueryMs = 400;
constexpr int kFamilyCFitMs = 1200;
constexpr int kHeartbeatIntervalMs = 4000;
constexpr int kProjectionDelayMs = 100;
constexpr int kFamilyBMaxGear = 3;
constexpr int kFamilyCMaxGear = 2;

const char *const kMqttClientId = "qvoKla_client";
// The "shot" of a mode message is the engine's lens table: three target and three measured counts.
constexpr int kLensShotCount = 6;
constexpr int kMqttKeepAliveS = 1000;
const QString kModeTopic = QStringLiteral("get/ir/dev/mode");
const QString kLensTopic = QStringLiteral("get/ir/dev/lens");

// A JSON number with a whole value in the int range, the lowest int excepted (a mode becomes
// the gear mode - 1).
bool wholeNumber(const QJsonValue &value, int &number)
{
    const double given = value.toDouble();
    // The range is tested on the double, since casting a value outside the int range is undefined.
    // A number such as 3.5 fails because its floor is 3.
    if (!value.isDouble() || given <= double(std::numeric_limits<int>::min())
        || given > double(std::numeric_limits<int>::max()) || std::floor(given) != given)
        return false;
    number = int(given);
    return true;
}

// The lens table of a mode message: exactly kLensShotCount numbers, each finite as a float.
bool lensShot(const QJsonValue &value, QVector<float> &shot)
{
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != kLensShotCount)
        return false;
    // The list is filled while it is checked, so after false it may hold a part of the numbers and
    // must not be used.
    shot.clear();
    for (const QJsonValue &element : array) {
        // Tested after the conversion: 1e39 is a finite double but no longer finite as a float.
        const float number = float(element.toDouble());
        if (!element.isDouble() || !std::isfinite(number))
            return false;
        shot.append(number);
    }
    return true;
}

// The temperature mode a family A "mode" value stands for.
int familyATempType(int mode)
{
    // Modes 2 and 102 give 1; 101 and the remaining values give 0.
    if (mode == 101)
        return 0;
    if (mode == 102)
        return 1;
    return mode == 2 ? 1 : 0;
}

ControlFraming framingOf(int devType)
{
    if (isFamilyB(devType))
        return ControlFraming::TypedReply;
    if (isFamilyC(devType))
        return ControlFraming::SystemFrame;
    // Types outside the three families end up here too, but delRevDataSlot drops their bytes
    // before they are parsed.
    return ControlFraming::BinaryFrame;
}

} // namespace

FamilyAMqttSettings FamilyAMqttSettings::fromSystemSettings()
{
    const SystemSettings &settings = SystemSettings::instance();
    FamilyAMqttSettings mqtt;
    // The port is not taken from the system settings; it keeps the value the struct starts with.
    mqtt.userName = settings.mqttUserName();
    mqtt.password = settings.mqttPassword();
    return mqtt;
}

TcpClient::TcpClient(QObject *parent)
    : QObject(parent)
{ }

TcpClient::~TcpClient()
{
    // The socket thread is a child of this object, so it has to be over before the QObject
    // destructor deletes it.
    if (m_socketThread && m_socketThread->isRunning()) {
        m_socketThread->disconnectForHost(false);
        m_socketThread->wait();
    }
}

bool TcpClient::connectToDevice(int devType, const QString &ip, int port)
{
    // The new number turns delayed steps of the earlier link into no-ops when their timers fire.
    ++m_connection;
    // One MQTT client per link: an earlier one would deliver every message again.
    releaseMqttClient();
    // Stored before the socket opens, because openSocketThread picks the framing from it.
    m_devType = devType;
    m_ip = ip;
    m_port = port;
    m_lensType = -1;
    m_tempMode = -1;
    m_tempGear = -1;
    m_paletteIndex = -1;
    m_imageMode = -1;
    if (!openSocketThread(ip, port))
        return false;
    if (isFamilyB(devType))
        startFamilyB();
    else if (isFamilyA(devType))
        startFamilyA();
    else if (isFamilyC(devType))
        startFamilyC();
    // A type outside the three families also gets here, with an open socket but without a start-up
    // sequence.
    return true;
}

template<typename Action> void TcpClient::afterDelay(int delayMs, Action action)
{
    // The number is copied now and compared when the timer fires: a step planned on connection 3
    // does nothing once connection 4 exists. A link reopened by delDisconnect keeps its number, so
    // steps planned before that still run.
    const quint64 connection = m_connection;
    QTimer::singleShot(delayMs, this, [this, connection, action] {
        if (connection == m_connection)
            action();
    });
}

void TcpClient::startFamilyB()
{
    sendTextCommand(TextCommandId::TempInfo, QString());
    afterDelay(kFamilyBImageModeMs, [this] { sendTextCommand(TextCommandId::QueryImageMode, QString()); });
    afterDelay(kFamilyBPaletteMs, [this] {
        sendTextCommand(TextCommandId::QueryPaletteInfo, QString());
        // The query sent 200 ms earlier may have been answered by now; -1 means the mode is still
        // unknown, so it is asked for once more.
        if (m_imageMode == -1)
            sendTextCommand(TextCommandId::QueryImageMode, QString());
    });
    afterDelay(kFamilyBFitMs, [this] {
        // Second and last try of this sequence for the palette, 1000 ms after the first. toFitThis
        // follows whether or not an answer has come.
        if (m_paletteIndex == -1)
            sendTextCommand(TextCommandId::QueryPaletteInfo, QString());
        emit toFitThis();
    });
}

void TcpClient::startFamilyA()
{
    startMqttClient();
    // Setup goes first and Start follows 300 ms later; sendSetupAndStart keeps the same order for
    // a reopened link.
    sendBinaryCommand(BinaryCommandId::Setup, setupCommandValue(m_devType));
    afterDelay(kFamilyAStartMs, [this] {
        sendBinaryCommand(BinaryCommandId::Start, 0);
        emit toFitThis();
    });
}

void TcpClient::startFamilyC()
{
    // The timer is created once and used again on later connections; connecting its signal a
    // second time would send two heartbeats per interval.
    if (!m_heartbeatTimer) {
        m_heartbeatTimer = new QTimer(this);
        // A coarse timer of this length may fire 200 ms early.
        m_heartbeatTimer->setTimerType(Qt::PreciseTimer);
        connect(m_heartbeatTimer, &QTimer::timeout, this, &TcpClient::sendToKeepLive);
    }
    m_heartbeatTimer->setInterval(kHeartbeatIntervalMs);
    m_heartbeatTimer->start();
    afterDelay(kFamilyCProjectionMs,
               [this] { sendSystemCommand(SystemCommandId::ProjectionMode, QStringLiteral("0")); });
    afterDelay(kFamilyCQueryMs, [this] { sendSystemCommand(SystemCommandId::ALL, QStringLiteral("?")); });
    afterDelay(kFamilyCFitMs, [this] {
        // The gear becomes known through the answer to the query or through a temperature frame.
        // While it is -1 the signal is held back, unlike in the other two families.
        if (m_tempGear != -1)
            emit toFitThis();
    });
}

void TcpClient::sendSetupAndStart()
{
    // Neither an MQTT client nor toFitThis is needed here: the client outlives the reopening of
    // the socket, and the first connection has already planned the signal.
    sendBinaryCommand(BinaryCommandId::Setup, setupCommandValue(m_devType));
    afterDelay(kFamilyAStartMs, [this] { sendBinaryCommand(BinaryCommandId::Start, 0); });
}

void TcpClient::setMqttSettings(const FamilyAMqttSettings &settings)
{
    m_mqttSettings = settings;
}

void TcpClient::startMqttClient()
{
    // Settings given through setMqttSettings take precedence over the system settings. The host is
    // the device itself in both cases.
    const FamilyAMqttSettings login = m_mqttSettings ? *m_mqttSettings : FamilyAMqttSettings::fromSystemSettings();
    MqttLinkSettings settings;
    settings.host = m_ip;
    settings.port = login.port;
    settings.clientId = QLatin1String(kMqttClientId);
    settings.userName = login.userName;
    settings.password = login.password;
    settings.keepAliveSeconds = kMqttKeepAliveS;
    m_mqttClient = new MqttLink(settings, this);
    // Connected before connectToHost, so that no early signal of the client is missed.
    connect(m_mqttClient, &MqttLink::messageReceived, this, &TcpClient::delMqttMessageReceived);
    connect(m_mqttClient, &MqttLink::connected, this, &TcpClient::subMqttTopic);
    // A failure is only logged, as the control link works without MQTT.
    if (!m_mqttClient->connectToHost())
        qCDebug(lcDevice) << "MQTT client not started for" << m_ip;
}

void TcpClient::releaseMqttClient()
{
    if (!m_mqttClient)
        return;
    // Its network thread ends here; the object itself may still be inside one of its signals.
    m_mqttClient->disconnectFromHost();
    disconnect(m_mqttClient, nullptr, this, nullptr);
    m_mqttClient->deleteLater();
    m_mqttClient = nullptr;
}

bool TcpClient::openSocketThread(const QString &ip, int port)
{
    // Ends the earlier thread first, so that two links never run side by side.
    closeSocketThread();
    m_socketThread = new WinTcpSocket(this);
    if (!m_socketThread->connectToHost(ip, port)) {
        m_socketThread->deleteLater();
        m_socketThread = nullptr;
        return false;
    }
    // The slots are connected and the parser is reset before the thread starts, so the first bytes
    // already meet the right framing.
    connect(m_socketThread, &WinTcpSocket::readyRead, this, &TcpClient::delRevDataSlot);
    connect(m_socketThread, &WinTcpSocket::disConnect, this, &TcpClient::delDisconnect);
    connect(m_socketThread, &WinTcpSocket::sendNoDataTip, this, &TcpClient::delSendNoDataTip);
    m_parser.reset(framingOf(m_devType));
    m_socketThread->start(QThread::InheritPriority);
    return true;
}

void TcpClient::closeSocketThread()
{
    if (!m_socketThread)
        return;
    if (m_socketThread->isRunning())
        m_socketThread->disconnectForHost(false);
    m_socketThread->wait();
    // Deleted later, because delDisconnect comes here while it handles a signal of this very
    // object.
    m_socketThread->deleteLater();
    m_socketThread = nullptr;
}

bool TcpClient::isSocketAlive() const
{
    return m_socketThread && m_socketThread->peekAlive();
}

void TcpClient::disconnectDevice()
{
    m_lensType = -1;
    m_tempMode = -1;
    m_tempGear = -1;
    if (m_heartbeatTimer)
        m_heartbeatTimer->stop();
    releaseMqttClient();
    // Without a socket thread nobody would report the end, so the signal is emitted here.
    if (!m_socketThread) {
        emit disconnectedSignal();
        return;
    }
    // The closing command has to be handed over before the thread is told to end. Family B gets
    // none.
    if (isFamilyA(m_devType))
        sendBinaryCommand(BinaryCommandId::Stop, 0);
    else if (isFamilyC(m_devType))
        sendSystemCommand(SystemCommandId::TempY16, QStringLiteral("OFF"));
    // The loop's disConnect(false) then reaches delDisconnect, which emits disconnectedSignal.
    m_socketThread->disconnectForHost(false);
    // The pointer is not cleared here; closeSocketThread does that when delDisconnect runs.
    m_socketThread->wait();
}

void TcpClient::delDisconnect(bool isHasErr)
{
    // The end of an earlier link, queued before it was replaced, must not close the current one.
    if (sender() && sender() != m_socketThread)
        return;
    qCDebug(lcDevice) << "control link ended" << isHasErr;
    closeSocketThread();
    // Family and error flag are tested first, so a requested end, reported with false, does not
    // reopen the link. If the reopening fails, control falls through to disconnectedSignal.
    if (isFamilyA(m_devType) && isHasErr && openSocketThread(m_ip, m_port)) {
        qCDebug(lcDevice) << "control link reopened";
        sendSetupAndStart();
        emit linkReopened();
        return;
    }
    emit disconnectedSignal();
}

void TcpClient::delSendNoDataTip()
{
    if (sender() && sender() != m_socketThread)
        return;
    // The other families pass the tip on and keep the link; family A answers the silence by
    // renewing the link itself.
    if (!isFamilyA(m_devType)) {
        emit sendNoDataTip();
        return;
    }
    if (!m_socketThread)
        return;
    // The loop's disConnect(true) then reopens the link in delDisconnect.
    sendBinaryCommand(BinaryCommandId::Stop, 0);
    m_socketThread->disconnectForHost(true);
    m_socketThread->wait();
}

void TcpClient::sendToKeepLive()
{
    // connectToDevice does not stop the timer when the next device is of another family, so the
    // family is checked at each tick.
    if (isFamilyC(m_devType))
        sendSystemCommand(SystemCommandId::Heart, QString());
}

void TcpClient::setTempGear(int gear)
{
    // Gears above the family's highest are lowered to it: 5 is sent as 3 here and as 2 for family
    // C.
    if (isFamilyB(m_devType))
        sendTextCommand(TextCommandId::ChangeGear, QString::number(qMin(gear, kFamilyBMaxGear)));
    else if (isFamilyC(m_devType))
        sendSystemCommand(SystemCommandId::TempRange, QString::number(qMin(gear, kFamilyCMaxGear)));
}

void TcpClient::setProjectionMode(bool on)
{
    if (!isFamilyC(m_devType))
        return;
    const QString argument = on ? QStringLiteral("1") : QStringLiteral("0");
    // The argument is copied into the action, since this call has returned long before the timer
    // fires.
    afterDelay(kProjectionDelayMs, [this, argument] { sendSystemCommand(SystemCommandId::ProjectionMode, argument); });
}

void TcpClient::setFocusAtPoint(QPoint point)
{
    if (isFamilyB(m_devType))
        sendTextCommand(TextCommandId::FocusAtPoint, QStringLiteral("(%1,%2)").arg(point.x()).arg(point.y()));
}

void TcpClient::subMqttTopic()
{
    // The client may have been released between its signal and this call. Subscribing on the
    // connected signal also renews the topics after a reconnect.
    if (!m_mqttClient)
        return;
    m_mqttClient->subscribe(kModeTopic, 0);
    m_mqttClient->subscribe(kLensTopic, 0);
}

void TcpClient::delMqttMessageReceived(const QByteArray &message, const QString &topic)
{
    if (topic == kModeTopic)
        handleModeMessage(message);
    else if (topic == kLensTopic)
        handleLensMessage(message);
}

void TcpClient::handleModeMessage(const QByteArray &message)
{
    // Both keys must be present, but their values may still have the wrong type; that is tested
    // for each field below.
    const QList<QJsonValue> values = jsonValues(message, { QStringLiteral("mode"), QStringLiteral("shot") });
    if (values.size() != 2) {
        qCDebug(lcDevice) << "MQTT mode message ignored," << message.size() << "bytes";
        return;
    }
    // Each field is taken on its own: the gear follows a valid mode whatever the lens table holds.
    int mode = 0;
    if (wholeNumber(values[0], mode)) {
        // Mode 1 gives gear 0 and temperature type 0; mode 2 gives gear 1 and type 1.
        emit sendMenuTempGear(m_devType, mode - 1);
        emit sendTempType(m_devType, familyATempType(mode));
    } else {
        qCDebug(lcDevice) << "MQTT mode value ignored";
    }
    QVector<float> shot;
    // The order matters: lensShot fills the table that the second test examines.
    if (lensShot(values[1], shot) && QvoKeATempCalculaUtil::isUsableLensGray(shot))
        emit sendLensCompensationData(shot);
    else
        qCDebug(lcDevice) << "MQTT lens table ignored, the one before is kept";
}

void TcpClient::handleLensMessage(const QByteArray &message)
{
    const QJsonDocument document = QJsonDocument::fromJson(message);
    int lens = 0;
    if (!document.isObject() || !wholeNumber(document.object().value(QStringLiteral("lens")), lens)) {
        qCDebug(lcDevice) << "MQTT lens message ignored," << message.size() << "bytes";
        return;
    }
    emit sendLensType(m_devType, lens);
}

QList<QJsonValue> TcpClient::jsonValues(const QByteArray &text, const QStringList &keys)
{
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (document.isNull())
        return {};
    const QJsonObject object = document.object();
    QList<QJsonValue> values;
    // All or nothing, in the order of the keys, so a caller that has checked the size may index
    // the result. A document that is an array has an empty object and fails at the first key.
    for (const QString &key : keys) {
        if (!object.contains(key))
            return {};
        values.append(object.value(key));
    }
    return values;
}

void TcpClient::sendBytes(const QByteArray &bytes)
{
    // Without a link the bytes are dropped silently, so a delayed step may run after the link has
    // ended.
    if (m_socketThread)
        m_socketThread->sendData(bytes);
}

void TcpClient::sendBinaryCommand(BinaryCommandId command, int value)
{
    DeviceBinaryCommand binary;
    binary.command = command;
    binary.value = value;
    sendBytes(binary.toBytes());
}

void TcpClient::sendTextCommand(TextCommandId id, const QString &argument)
{
    sendBytes(textCommand(id, argument).toUtf8());
}

void TcpClient::sendSystemCommand(SystemCommandId id, const QString &argument)
{
    sendBytes(systemCommand(id, argument));
}

void TcpClient::delRevDataSlot(const QByteArray &sendData)
{
    auto *socket = qobject_cast<WinTcpSocket *>(sender());
    // A direct call has no sender; its bytes are then handled as those of the current link.
    if (socket) {
        // Reported before the check below, so that dropped bytes of an earlier link are counted as
        // received too.
        socket->releaseReceivedBytes(sendData.size());
        // Bytes of an earlier link, queued before it was replaced.
        if (socket != m_socketThread)
            return;
    }
    if (!isFamilyA(m_devType) && !isFamilyB(m_devType) && !isFamilyC(m_devType))
        return;
    // Reset only on a change of framing, because a reset for each block would lose a frame that is
    // split over two blocks.
    if (m_parser.framing() != framingOf(m_devType))
        m_parser.reset(framingOf(m_devType));
    m_parser.append(sendData);
    ControlFrame frame;
    // One block may hold several frames or a part of one. A bad length does not end the loop,
    // since valid frames may follow it; NeedMore does, and the rest waits for the next block.
    for (;;) {
        const ControlFrameParser::Result result = m_parser.next(frame);
        if (result == ControlFrameParser::Result::NeedMore)
            break;
        if (result == ControlFrameParser::Result::Bad) {
            qCDebug(lcDevice) << "bad frame length, resynchronising";
            continue;
        }
        if (isFamilyA(m_devType))
            handleBinaryFrame(frame);
        else if (isFamilyB(m_devType))
            handleTypedReply(frame);
        else
            handleSystemFrame(frame);
    }
}

void TcpClient::handleBinaryFrame(const ControlFrame &frame)
{
    // A frame too short for its image header is skipped whole.
    if (frame.payloadSize < kBinaryImageOffset)
        return;
    // The size check above also covers bytes 6 and 7, the last header bytes read for kind 5.
    if (frame.kind == 4) {
        emit sendIrY8Data(payloadFrom(frame, kBinaryImageOffset));
    } else if (frame.kind == 5) {
        emit sendIrTempY16Data(payloadFrom(frame, kBinaryImageOffset), hundredths(frame.payload + 6),
                               hundredths(frame.payload));
    }
}

void TcpClient::handleTypedReply(const ControlFrame &frame)
{
    switch (frame.kind) {
    case 0:
        if (frame.payloadSize < kTypedImageOffset)
            return;
        emit sendIrTempY16Data(payloadFrom(frame, kTypedImageOffset), 0.0f, hundredths(frame.payload));
        // The flag is set by handleParameters. The new values are asked for with the next image
        // frame, once per detected change.
        if (m_paramsChanged) {
            sendTextCommand(TextCommandId::TempInfo, QString());
            m_paramsChanged = false;
        }
        return;
    case 1:
    case 2:
        handleParameters(frame);
        return;
    case 3: {
        // The payload is wrapped without a copy, which holds because parsing is finished before
        // the frame is used again.
        const QJsonDocument document
            = QJsonDocument::fromJson(QByteArray::fromRawData(frame.payload, frame.payloadSize));
        if (!document.isNull())
            emit sendSmartMeter(QVariant::fromValue(document));
        return;
    }
    case 4: {
        if (frame.payloadSize < 1)
            return;
        // Read as a signed byte, so FF (hex) becomes -1.
        int v = qint8(frame.payload[0]);
        // Swaps two blocks of three: 10 becomes 7 and 8 becomes 11, while values outside 7 to 12
        // stay.
        if (v >= 10 && v <= 12)
            v -= 3;
        else if (v >= 7 && v <= 9)
            v += 3;
        // A -1 is stored as it is and keeps the palette unknown for the start-up check, while the
        // signal below uses 0 in its place.
        m_paletteIndex = v;
        emit devChangeUiToPC(0, fromFamilyBPaletteIndex(v == -1 ? 0 : v));
        return;
    }
    case 5: {
        if (frame.payloadSize < 1)
            return;
        const int v = qint8(frame.payload[0]);
        m_imageMode = v;
        emit devChangeUiToPC(1, v == -1 ? 0 : v);
        return;
    }
    default:
        return;
    }
}

void TcpClient::handleParameters(const ControlFrame &frame)
{
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromRawData(frame.payload, frame.payloadSize));
    if (document.isNull())
        return;
    const QJsonObject object = document.object();
    const QJsonValue lens = object.value(QStringLiteral("lensType"));
    const QJsonValue mode = object.value(QStringLiteral("tempMode"));
    const QJsonValue gear = object.value(QStringLiteral("gearRange"));
    const QJsonValue sn = object.value(QStringLiteral("sn"));
    // Each field is reported only if it is there with the right type, so a partial reply raises no
    // signals for the rest.
    if (lens.isDouble())
        emit sendLensType(m_devType, lens.toInt());
    if (mode.isDouble())
        emit sendTempType(m_devType, mode.toInt());
    if (gear.isDouble())
        emit sendMenuTempGear(m_devType, gear.toInt());
    if (sn.isString())
        emit sendDevSn(m_devType, sn.toString());
    emit sendRtTempParam(QVariant(object));

    // For the comparison a missing field counts as 0, unlike in the signals above.
    const int newLens = jsonInt(object, QStringLiteral("lensType"));
    const int newMode = jsonInt(object, QStringLiteral("tempMode"));
    const int newGear = jsonInt(object, QStringLiteral("gearRange"));
    // The first reply fills the cache without marking a change. Later a kind 1 reply that differs,
    // say gear 2 against a cached 1, updates it and sets the flag; kind 2 then leaves it alone.
    if (m_lensType == -1 && m_tempMode == -1 && m_tempGear == -1) {
        m_lensType = newLens;
        m_tempMode = newMode;
        m_tempGear = newGear;
    } else if (frame.kind == 1 && (newLens != m_lensType || newMode != m_tempMode || newGear != m_tempGear)) {
        m_paramsChanged = true;
        m_lensType = newLens;
        m_tempMode = newMode;
        m_tempGear = newGear;
    }
}

void TcpClient::handleSystemFrame(const ControlFrame &frame)
{
    if (frame.kind != 0)
        handleTemperatureFrame(frame);
    else
        handleSystemText(QByteArray::fromRawData(frame.payload, frame.payloadSize));
}

void TcpClient::handleTemperatureFrame(const ControlFrame &frame)
{
    const bool floatFpa = isFamilyC384(m_devType);
    // For the 384 type the image begins at 8 and a four-byte float stands at 4 to 7; otherwise it
    // begins at 12 and two bytes at 4 hold hundredths. The size check covers both forms.
    const int imageOffset = floatFpa ? kSystemImageOffset384 : kSystemImageOffset;
    // A frame too short for its fields is skipped whole.
    if (frame.payloadSize < imageOffset)
        return;
    const int gear = qint8(frame.payload[0]);
    // The fields come with every frame, so signals go out only when a value differs from the
    // cached one.
    if (gear != m_tempGear) {
        m_tempGear = gear;
        emit sendMenuTempGear(m_devType, gear);
    }
    const int mode = qint8(frame.payload[1]);
    if (mode != m_tempMode) {
        // Stored before the call, because emitModeParameters chooses the parameter set by it.
        m_tempMode = mode;
        emitModeParameters();
    }
    const float fpa = floatFpa ? readFloatLE(frame.payload + 4) : hundredths(frame.payload + 4);
    emit sendIrTempY16Data(payloadFrom(frame, imageOffset), 0.0f, fpa);
}

void TcpClient::emitModeParameters()
{
    // Mode 0 selects "low", other modes "high". Before a configuration has arrived the lookup
    // gives no object and nothing is emitted; handleSystemText calls again once it has stored one.
    const QJsonValue parameters = m_tempConfig.value(m_tempMode != 0 ? QStringLiteral("high") : QStringLiteral("low"));
    if (!parameters.isObject())
        return;
    emit sendRtTempParam(QVariant(parameters.toObject()));
    emit sendTempType(m_devType, m_tempMode);
}

void TcpClient::handleSystemText(const QByteArray &text)
{
    if (text.startsWith("ON\n")) {
        // An unknown gear means the settings have not been read yet, so they are asked for again.
        if (m_tempGear == -1)
            sendSystemCommand(SystemCommandId::ALL, QStringLiteral("?"));
        return;
    }
    if (text.startsWith("alignLeft")) {
        const QVector<int> numbers = alignmentNumbers(text);
        if (numbers.size() == 2)
            emit sendVexoParam(numbers[0], numbers[1]);
        return;
    }
    // Once the gear is known, later settings texts are ignored; from then on gear and mode follow
    // the temperature frames.
    if (m_tempGear != -1)
        return;
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isNull()) {
        const QJsonObject object = document.object();
        emit sendLensType(m_devType, 0);
        const QJsonValue range = object.value(QStringLiteral("tempRange"));
        if (range.isDouble()) {
            // If the reply has no numeric range, the gear stays -1 and a later text is still
            // parsed.
            m_tempGear = range.toInt();
            emit sendMenuTempGear(m_devType, m_tempGear);
        }
        const QJsonValue scale = object.value(QStringLiteral("tempScale"));
        // Without a numeric scale the mode falls back to 0. Otherwise a mode already taken from a
        // temperature frame wins over the one in the text.
        if (!scale.isDouble())
            m_tempMode = 0;
        else if (m_tempMode == -1)
            m_tempMode = scale.toInt();
        if (object.contains(QStringLiteral("alignLeft")) && object.contains(QStringLiteral("alignTop")))
            emit sendVexoParam(jsonInt(object, QStringLiteral("alignLeft")),
                               jsonInt(object, QStringLiteral("alignTop")));
        const QJsonValue config = object.value(QStringLiteral("tempConfig"));
        if (config.isObject()) {
            // The configuration is stored after the mode has been settled above, so the call below
            // picks the matching set.
            m_tempConfig = config.toObject();
            emitModeParameters();
        }
    }
    // Reached while the gear was unknown on entry, also when the text was no valid JSON.
    sendSystemCommand(SystemCommandId::TempY16, QStringLiteral("ON"));
}
