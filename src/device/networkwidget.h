#pragma once

#include <QVariant>
#include <QWidget>

class AutoWidthBtn;

// The commands of the network cameras' HTTP interface; the two result signals of NetWorkWidget carry
// them as int.
enum class HttpCommandId : int {
    UserLogin = 0,
    GetServerIp = 1,
    GetServerPort = 2,
    GetEmissivity = 3,
    GetReflectionTemp = 4,
    GetHumidity = 5,
    GetDistance = 6,
    GetDevLens = 7,
    GetTempMode = 8,
    GetJxShot = 9,
    SetTempMode = 10,
    SetEmissivity = 11,
    SetReflectionTemp = 12,
    SetHumidity = 13,
    SetDistance = 14,
    GetFixedJpeg = 15,
};

// The title bar's login area for the network cameras (device types 16 and 17): the login button, grey
// while nobody is logged in. The camera HTTP client and the IP login arrive with the device links; until
// then the request slots queue nothing and no result signal is emitted. GUI thread only.
class NetWorkWidget final : public QWidget {
    Q_OBJECT
public:
    explicit NetWorkWidget(QWidget *parent = nullptr);

signals:
    // A command failed: errorNum is the reply's network error, or -1 when the camera refused a login.
    void httpOccurError(int delCmdType, int errorNum);
    // A command succeeded; reslut is its result, invalid when the reply did not supply one.
    void httpExecutSuccessful(int delCmdType, const QVariant &reslut);
    void showTip(const QString &message);
    // The user was logged out; the live view drops its network link.
    void toLoginOut();

public slots:
    // Forgets the login: restores the login button, clears the run-time logged-in flag, emits toLoginOut.
    void loginOut();
    void delRequestIpLogin(int devType);
    void getLensTypeAndTempGear();
    void addTempGearData(int tmpGear);
    // Gives the buttons the widget's font at this pixel size.
    void updateFontSizeForCssBtn(int fontSize);

protected:
    void changeEvent(QEvent *event) override;

private:
    AutoWidthBtn *m_loginBtn = nullptr;
};
