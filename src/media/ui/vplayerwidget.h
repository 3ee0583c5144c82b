#pragma once

// The one-line video control bar: play/pause button, seek slider, current and total time. It
// talks only through signals and slots, so it drives any player. GUI thread only.

#include <QWidget>

#include <memory>

class QLabel;
class Slider;
class SvgToolButton;

class VPlayerWidget final : public QWidget {
    Q_OBJECT
public:
    explicit VPlayerWidget(QWidget *parent = nullptr);
    ~VPlayerWidget() override;

    // The last state received: 0 stopped, 1 playing, 2 paused.
    int playState() const { return m_playState; }
    // Sets the font on the bar, its labels and button, then sizes the controls to it.
    void updateFont(const QFont &font);

    SvgToolButton *playButton() const;
    Slider *seekSlider() const;
    QLabel *currentTimeLabel() const;
    QLabel *totalTimeLabel() const;

signals:
    void seek(double position); // seconds
    void play();
    void pause();
    void sendStartPlay();

public slots:
    void durationChanged(double duration); // seconds
    void positionChanged(double newposition); // seconds
    void playStateChanged(int state);
    void on_playBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void resizeControls();
    void updatePlayToolTip();
    QString timeText(qint64 seconds) const;

    std::unique_ptr<Form> m_form;
    int m_sliderScale = 10; // slider steps per second
    QString m_timeFormat = QStringLiteral("hh:mm:ss");
    qint64 m_duration = 0; // whole seconds
    int m_playState = 0;
};
