#pragma once

// The control and data client of a connected camera: the commands of its family's framing go out
// through a WinTcpSocket, and the frames its receive thread delivers become signals. Opening a
// link runs the family's start-up sequence (timed queries, the family C heartbeat, the family A
// MQTT client); a family A link that ends with an error is reopened. GUI thread only: the socket
// thread's and the MQTT client's signals arrive queued, and every signal here is emitted on the
// GUI thread with copied values.

#include "device/controlcommands.h"
#include "device/controlframeparser.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <optional>

class MqttLink;
class QTimer;
class WinTcpSocket;

// The broker of a family A camera, on the camera's address. Never logged.
struct FamilyAMqttSettings {
    static constexpr quint16 kDefaultPort = 3601;

    QString userName;
    QString password;
    quint16 port = kDefaultPort;

    // The MQTT user name and password of SystemSettings, the default port.
    static FamilyAMqttSettings fromSystemSettings();
};

class TcpClient final : public QObject {
    Q_OBJECT
public:
    explicit TcpClient(QObject *parent = nullptr);
    // Stops a receive loop that still runs and waits for it.
    ~TcpClient() override;

    // Stores the camera, opens the link and starts the family's start-up sequence; the device
    // state starts unknown (-1). False when the TCP connection could not be made (address not
    // answering within 3 s, refused, malformed); nothing else is started then. Blocks while it
    // connects. Call it only while no link is open.
    bool connectToDevice(int devType, const QString &ip, int port);
    // Family A stops its stream, family C its temperature stream; then the link closes and one
    // disconnectedSignal follows (at once when there was no link).
    void disconnectDevice();
    bool isSocketAlive() const;
    // The broker login of the family A connects that follow; SystemSettings' when never set.
    void setMqttSettings(const FamilyAMqttSettings &settings);

    // Family B at most gear 3, family C at most gear 2; other families send nothing.
    void setTempGear(int gear);
    // Family C only, 100 ms later: "1" on, "0" off.
    void setProjectionMode(bool on);

    // The values of the keys of a JSON object text, in the order of the keys; empty when the
    // text is no JSON document or any key is missing.
    static QList<QJsonValue> jsonValues(const QByteArray &text, const QStringList &keys);

    // Family A; nothing is sent without a link.
    void sendBinaryCommand(BinaryCommandId command, int value);
    // Family B; nothing is sent without a link.
    void sendTextCommand(TextCommandId id, const QString &argument);
    // Family C; nothing is sent without a link.
    void sendSystemCommand(SystemCommandId id, const QString &argument);

    // Device state as last reported by the camera; -1 until reported.
    int lensType() const { return m_lensType; }
    int tempMode() const { return m_tempMode; }
    int tempGear() const { return m_tempGear; }
    int paletteIndex() const { return m_paletteIndex; }
    int imageMode() const { return m_imageMode; }

signals:
    void sendIrY8Data(const QByteArray &irY8Data);
    // Temperatures in degrees Celsius; the board temperature is 0 for families B and C.
    void sendIrTempY16Data(const QByteArray &irTempY16Data, float boardTemp, float realFPATemp);
    void disconnectedSignal();
    // A family A link that ended with an error was opened again at once and set up.
    void linkReopened();
    void sendLensType(int devType, int type);
    void sendTempType(int devType, int type);
    void sendMenuTempGear(int devType, int type);
    void sendDevSn(int devType, const QString &sn);
    void sendLensCompensationData(const QVector<float> &newLensGray);
    // A QJsonObject of measurement parameters.
    void sendRtTempParam(const QVariant &jsonVariant);
    void toCloseRtspStream();
    void sendNoDataTip();
    // A QJsonDocument of smart-meter readings.
    void sendSmartMeter(const QVariant &jsonVariant);
    // cmdType 0: palette id; 1: image mode.
    void devChangeUiToPC(int cmdType, int value);
    void toFitThis();
    void sendVexoParam(int left, int top);

public slots:
    void delDisconnect(bool isHasErr);
    // Appends received bytes and handles every complete frame of the family's framing.
    void delRevDataSlot(const QByteArray &sendData);
    void delSendNoDataTip();
    // A "mode" message needs both keys; of those, a whole-number "mode" is taken, and a "shot" of
    // six finite numbers that the temperature calculation can use as its lens table. A "lens"
    // message is taken when "lens" is a whole number. Anything else changes nothing.
    void delMqttMessageReceived(const QByteArray &message, const QString &topic);
    void subMqttTopic();
    // Family B only.
    void setFocusAtPoint(QPoint point);
    // The family C heartbeat; nothing for other families.
    void sendToKeepLive();

private:
    bool openSocketThread(const QString &ip, int port);
    void closeSocketThread();
    void startFamilyB();
    void startFamilyA();
    void startFamilyC();
    void sendSetupAndStart();
    void startMqttClient();
    void releaseMqttClient();
    // Runs action after delayMs unless another connect came in between.
    template<typename Action> void afterDelay(int delayMs, Action action);
    void handleModeMessage(const QByteArray &message);
    void handleLensMessage(const QByteArray &message);
    void sendBytes(const QByteArray &bytes);

    void handleBinaryFrame(const ControlFrame &frame);
    void handleTypedReply(const ControlFrame &frame);
    void handleParameters(const ControlFrame &frame);
    void handleSystemFrame(const ControlFrame &frame);
    void handleTemperatureFrame(const ControlFrame &frame);
    void handleSystemText(const QByteArray &text);
    // Emits the parameter set of the current temperature mode and the mode, when tempConfig has it.
    void emitModeParameters();

    int m_devType = -1;
    int m_port = 0;
    QString m_ip;
    WinTcpSocket *m_socketThread = nullptr;
    // Family A only; a child of the client, replaced at every connect.
    MqttLink *m_mqttClient = nullptr;
    std::optional<FamilyAMqttSettings> m_mqttSettings;
    // Received bytes not yet consumed, with the header of a frame still arriving.
    ControlFrameParser m_parser;
    bool m_paramsChanged = false;
    int m_lensType = -1;
    int m_tempMode = -1;
    int m_tempGear = -1;
    int m_paletteIndex = -1;
    int m_imageMode = -1;
    QJsonObject m_tempConfig;
    // Family C; created on the first family C connect.
    QTimer *m_heartbeatTimer = nullptr;
    // Counts connects, so that a timer of an earlier connection does nothing.
    quint64 m_connection = 0;
};
