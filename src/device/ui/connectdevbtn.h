#pragma once

#include <QPushButton>

// The connect button of the album and the live page; it also holds the device type of the camera
// they connected, -1 while none is.
class ConnectDevBtn final : public QPushButton {
    Q_OBJECT
public:
    explicit ConnectDevBtn(QWidget *parent = nullptr);

    int devType() const { return m_devType; }
    void setDevType(int devType) { m_devType = devType; }

private:
    int m_devType = -1;
};
