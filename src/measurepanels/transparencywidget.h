#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QSlider;
class QTimer;

// Blend transparency popup: one slider, 0 to 100 percent. While the slider moves, fuseValueChanged is
// emitted at once when more than 150 ms passed since the last immediate emission, and always once
// more with the last value 100 ms after the slider comes to rest. GUI thread only; the trailing timer
// runs on the GUI event loop.
class TransparencyWidget final : public QWidget {
    Q_OBJECT
public:
    // Milliseconds on a monotonic clock.
    using MonotonicClock = std::function<qint64()>;

    explicit TransparencyWidget(QWidget *parent = nullptr);

    // Sets slider and label and the value a pending trailing emission will carry; emits nothing and
    // leaves the timer running as it was.
    void setFuseValue(int value);
    void setNewFont(const QFont &font);
    // Replaces the steady clock of the throttle (tests); the last emission counts from now.
    void setMonotonicClock(MonotonicClock clock);

    QSlider *slider() const { return m_slider; }
    QLabel *valueLabel() const { return m_valueLabel; }
    QPushButton *okButton() const { return m_okBtn; }
    QPushButton *cancelButton() const { return m_cancelBtn; }
    QWidget *header() const { return m_header; }

signals:
    void fuseValueChanged(int value);

private slots:
    void on_horizontalSlider_valueChanged(int value);
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

private:
    void applyScale();
    void emitPending();

    QWidget *m_header = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
    QSlider *m_slider = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLabel *m_suffixLabel = nullptr;
    QTimer *m_trailingTimer = nullptr;
    MonotonicClock m_clock;
    qint64 m_lastEmissionMs = 0;
    int m_pendingValue = 0;
};
