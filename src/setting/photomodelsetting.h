#pragma once

#include "base/settingsviews.h"

#include <QWidget>

#include <memory>

class QButtonGroup;

// Settings page of the capture modes: the countdown and its length, normal or timed photo (interval and
// number of images), normal or timed recording (duration) and the video format. Every change is written
// at once through the capture settings handed in: the spin boxes when their editing finishes, the rest when
// clicked. GUI thread only.
class PhotoModelSetting final : public QWidget {
    Q_OBJECT
public:
    explicit PhotoModelSetting(CaptureSettings settings, QWidget *parent = nullptr);
    ~PhotoModelSetting() override;

    // Shows the stored values, clamped to the controls' ranges; writes nothing but a video format that
    // changes the combo box.
    void loadSettings();
    void setNewFont(const QFont &font);

    // Bring a block into mode 0 (normal) or timed (any other) without writing.
    void setPhotoMode(int mode);
    void setVideoMode(int mode);

    int photoMode() const { return m_photoMode; }
    int videoMode() const { return m_videoMode; }

private slots:
    void on_countdownBtn_clicked(bool checked);
    void on_countdownSpinBox_editingFinished();
    void on_photoIntervalSpinBox_editingFinished();
    void on_imgNumSpinBox_editingFinished();
    void on_recordDurationSpinBox_editingFinished();
    void on_videoFormatCB_currentIndexChanged(int index);

    void selectPhotoMode(int mode);
    void selectVideoMode(int mode);

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void updateRowHeights();

    CaptureSettings m_settings;
    std::unique_ptr<Form> m_form;
    QButtonGroup *m_photoGroup = nullptr;
    QButtonGroup *m_videoGroup = nullptr;
    int m_photoMode = 0;
    int m_videoMode = 0;
};
