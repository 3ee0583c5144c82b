#pragma once

#include <QWidget>

class DpiLabel;
class QLabel;
class QPushButton;
class QSlider;

// Brightness and contrast popup: an overlay over the whole parent with a small frame holding two
// sliders (0 to 100) and a restore button. Every slider change not made by setValues is reported; a
// press on the overlay beside the frame asks the page to close it. GUI thread only.
class ImageAdjustSetting final : public QWidget {
    Q_OBJECT
public:
    explicit ImageAdjustSetting(QWidget *parent = nullptr);

    // Emits nothing.
    void setValues(int brightness, int contrast);
    void setNewFont(const QFont &font);
    void adjustLabelSizes();

    QWidget *frame() const { return m_frame; }

signals:
    void brightnessValueChanged(int value);
    void ratioValueChanged(int value);
    void toCloseSetting();

public slots:
    void showDialog(int posX, int posY);
    void moveDialog(int posX, int posY);

private slots:
    void on_brightnessSlider_valueChanged(int value);
    void on_ratioSlider_valueChanged(int value);
    void on_restoreBtn_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void coverParent();
    void retranslate();

    QWidget *m_frame = nullptr;
    QPushButton *m_restoreBtn = nullptr;
    DpiLabel *m_brightnessName = nullptr;
    DpiLabel *m_ratioName = nullptr;
    QSlider *m_brightnessSlider = nullptr;
    QSlider *m_ratioSlider = nullptr;
    QLabel *m_brightnessValue = nullptr;
    QLabel *m_ratioValue = nullptr;
};
