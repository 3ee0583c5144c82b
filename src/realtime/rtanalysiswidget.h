#pragma once

#include <QWidget>

class QLabel;

// The live page: a connected camera's live image, tools and capture. Page 1 of the main window; GUI thread.
class RtAnalysisWidget final : public QWidget {
    Q_OBJECT
public:
    explicit RtAnalysisWidget(QWidget *parent = nullptr);

signals:
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);
    void requestIpLogin(int devType);
    void requestLenAndTempGear();
    void setTempGearToDev(int tmpGear);

public slots:
    // Applies the pixel font size and DPI factor to the page.
    void dpiToChangedUI(float targetDpi, int fontSize);
    void delDisconnectDevSignals(int devType);
    void delDisconnect();
    void updateFloatingWidgetsPos();
    void refreshFromSettings();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title = nullptr;
};
