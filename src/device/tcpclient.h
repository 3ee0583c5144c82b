#pragma once

// The control and data client of a connected camera: the commands of its family's framing go out
// through a WinTcpSocket, and the frames its receive thread delivers become signals. GUI thread
// only: the socket thread's signals arrive queued, and every signal here is emitted on the GUI
// thread with copied values.

#include "device/controlcommands.h"
#include "device/controlframeparser.h"

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class WinTcpSocket;

class TcpClient final : public QObject {
    Q_OBJECT
public:
    explicit TcpClient(QObject *parent = nullptr);
    // Stops a receive loop that still runs and waits for it.
    ~TcpClient() override;

    // Stores the camera and opens the link; the device state starts unknown (-1). False when the
    // TCP connection could not be made (address not answering within 3 s, refused, malformed).
    bool connectToDevice(int devType, const QString &ip, int port);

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

private:
    bool openSocketThread(const QString &ip, int port);
    void closeSocketThread();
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
    // Received bytes not yet consumed, with the header of a frame still arriving.
    ControlFrameParser m_parser;
    bool m_paramsChanged = false;
    int m_lensType = -1;
    int m_tempMode = -1;
    int m_tempGear = -1;
    int m_paletteIndex = -1;
    int m_imageMode = -1;
    QJsonObject m_tempConfig;
};
