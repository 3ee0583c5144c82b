/*
 * Shows a percentage slider in a popup and throttles what it reports while it is being dragged. A
 * slider change may emit fuseValueChanged at once, depending on m_clock and m_lastEmissionMs, and
 * it also restarts a single-shot timer that sends m_pendingValue once the changes stop.
 * setFuseValue() brings a value in from outside and bypasses this path. The final pixel sizes
 * follow from the font height in applyScale(), which runs at construction and again from
 * setNewFont().
 */
#include "measurepanels/transparencywidget.h"

#include "measurepanels/analysispanelresources.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>

namespace {

constexpr qint64 immediateIntervalMs = 150;
constexpr int trailingDelayMs = 100;

const char *const sliderStyleTemplate
    = "QSlider::groove:horizontal {\n\tborder-image: url(:/analysis/ic_transparent_bg.png);\n\theight:%1px;\n"
      "\tborder-radius: 4px;\n}\nQSlider::handle:horizontal {\n   width:%2px;\n\theight:%2px;\n"
      "   border-radius: %3px;\n\tbackground-color: rgb(255, 255, 255);\n\tmargin:-5px 0px;\n}\n"
      "QSlider::sub-page:horizontal {\n   background:rgba(0, 0, 0,0);\n\tborder-radius: 4px;\n}";

// The timer sits in a shared_ptr because std::function copies its callable: all copies then read
// the same running timer, which lives as long as the last of them.
TransparencyWidget::MonotonicClock steadyClock()
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    return [timer] { return timer->elapsed(); };
}

QPushButton *makeHeaderButton(QWidget *parent, const char *objectName, const char *icon)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(QIcon(QLatin1String(icon)));
    button->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));
    return button;
}

} // namespace

TransparencyWidget::TransparencyWidget(QWidget *parent)
    : QWidget(parent)
    , m_trailingTimer(new QTimer(this))
    , m_clock(steadyClock())
{
    ensureAnalysisPanelResources();
    setObjectName(QStringLiteral("TransparencyWidget"));
    resize(405, 148);
    setMinimumSize(360, 90);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(2, 2, 2, 2);
    auto *main = new QWidget(this);
    main->setObjectName(QStringLiteral("cmainwidget"));
    main->setStyleSheet(QStringLiteral("background-color: rgb(37, 40, 43);"));
    main->setAttribute(Qt::WA_StyledBackground);
    auto *mainLayout = new QVBoxLayout(main);
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(main);

    m_header = new QWidget(main);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setFixedHeight(30);
    // The leading dot limits the rule to plain QWidget objects, so the buttons inside the header
    // do not inherit its borders.
    m_header->setStyleSheet(QStringLiteral(".QWidget{\n\tborder-radius:0px;\n\tborder-left:1px solid rgb(32, 33, 36);\n"
                                           "\tborder-right:1px solid rgb(32, 33, 36);\n"
                                           "\tborder-top:1px solid rgb(32, 33, 36);\n}"));
    auto *headerLayout = new QHBoxLayout(m_header);
    headerLayout->setSpacing(10);
    headerLayout->setContentsMargins(0, 0, 10, 0);
    headerLayout->addStretch(1);
    m_cancelBtn = makeHeaderButton(m_header, "cancelBtn", ":/base/ic_cancel.svg");
    m_okBtn = makeHeaderButton(m_header, "okBtn", ":/base/ic_ok.svg");
    headerLayout->addWidget(m_cancelBtn);
    headerLayout->addWidget(m_okBtn);
    mainLayout->addWidget(m_header);

    auto *body = new QWidget(main);
    body->setObjectName(QStringLiteral("widget_3"));
    body->setStyleSheet(QStringLiteral(".QWidget{\n\tborder:1px solid rgb(32, 33, 36);\n}"));
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setSpacing(10);
    bodyLayout->setContentsMargins(10, 0, 10, 0);
    m_slider = new QSlider(Qt::Horizontal, body);
    m_slider->setObjectName(QStringLiteral("horizontalSlider"));
    m_slider->setRange(0, 100);
    // Set before valueChanged is connected, so the start value emits nothing and starts no timer.
    // The label therefore gets its matching text separately.
    m_slider->setValue(50);
    m_slider->setMinimumHeight(80);
    m_valueLabel = new QLabel(QStringLiteral("50"), body);
    m_valueLabel->setObjectName(QStringLiteral("fuseValueLabel"));
    m_valueLabel->setFixedSize(50, 30);
    m_valueLabel->setAlignment(Qt::AlignCenter);
    m_valueLabel->setStyleSheet(
        QStringLiteral("border:1px solid white;\nborder-radius:2px;\ncolor: rgb(255, 255, 255);\n"
                       "background-color: rgb(50, 50, 50);"));
    m_suffixLabel = new QLabel(QStringLiteral("%"), body);
    m_suffixLabel->setObjectName(QStringLiteral("suffixLabel"));
    m_suffixLabel->setStyleSheet(QStringLiteral("color: white;"));
    bodyLayout->addWidget(m_slider);
    bodyLayout->addWidget(m_valueLabel);
    bodyLayout->addWidget(m_suffixLabel);
    mainLayout->addWidget(body, 1);

    // Needs the header, both buttons, the slider and the value label to exist. Its fixed sizes
    // replace the provisional ones given above.
    applyScale();
    m_trailingTimer->setSingleShot(true);
    m_trailingTimer->setInterval(trailingDelayMs);
    // The throttle interval starts at construction, so a change within the first 150 ms is
    // reported by the trailing timer alone.
    m_lastEmissionMs = m_clock();
    connect(m_trailingTimer, &QTimer::timeout, this, &TransparencyWidget::emitPending);
    connect(m_slider, &QSlider::valueChanged, this, &TransparencyWidget::on_horizontalSlider_valueChanged);
    connect(m_okBtn, &QPushButton::clicked, this, &TransparencyWidget::on_okBtn_clicked);
    connect(m_cancelBtn, &QPushButton::clicked, this, &TransparencyWidget::on_cancelBtn_clicked);
}

// The clock must be callable, since it is read right away. The reference time is taken from the
// new clock because two clocks need not share a zero point, and a difference between their
// readings would mean nothing.
void TransparencyWidget::setMonotonicClock(MonotonicClock clock)
{
    m_clock = std::move(clock);
    m_lastEmissionMs = m_clock();
}

void TransparencyWidget::on_horizontalSlider_valueChanged(int value)
{
    const qint64 now = m_clock();
    // The limit itself does not count as passed: with the last immediate emission at 1000, a
    // change at 1150 waits and one at 1151 goes out. The absolute difference lets a clock that
    // jumps far back count as elapsed time too, instead of holding back emissions until it catches
    // up.
    if (std::llabs(now - m_lastEmissionMs) > immediateIntervalMs) {
        m_lastEmissionMs = now;
        m_valueLabel->setText(QString::number(value));
        emit fuseValueChanged(value);
    }
    // Runs after an immediate emission as well, so a single isolated change is emitted twice with
    // the same value. Each further change puts the timer back to its full 100 ms.
    m_trailingTimer->stop();
    m_pendingValue = value;
    m_trailingTimer->start();
}

// Leaves m_lastEmissionMs untouched, so the next slider change can still go out at once even if it
// follows this emission closely.
void TransparencyWidget::emitPending()
{
    m_valueLabel->setText(QString::number(m_pendingValue));
    emit fuseValueChanged(m_pendingValue);
}

void TransparencyWidget::on_okBtn_clicked()
{
    hide();
}

void TransparencyWidget::on_cancelBtn_clicked()
{
    hide();
}

void TransparencyWidget::setFuseValue(int value)
{
    {
        // Without the blocker, valueChanged would run the throttle and report the value back as if
        // the user had moved the slider. The label is normally written on that path, so it is set
        // by hand after the block.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(value);
    }
    m_valueLabel->setText(QString::number(value));
    m_pendingValue = value;
}

void TransparencyWidget::setNewFont(const QFont &font)
{
    setFont(font);
    m_valueLabel->setFont(font);
    m_suffixLabel->setFont(font);
    applyScale();
}

// Scales from a font height of 20 pixels. At a height of 30, s is 1.5: the slider becomes 60 high,
// the groove 30, the handle 40 with radius 20, the header buttons 28, the header 38, and the
// widget 450 by 118.
void TransparencyWidget::applyScale()
{
    const float s = fontMetrics().height() / 20.0f;
    m_slider->setFixedHeight(static_cast<int>(s * 40));
    m_valueLabel->setFixedSize(static_cast<int>(s * 50), static_cast<int>(s * 25));
    const int groove = static_cast<int>(s * 20);
    m_slider->setStyleSheet(
        QString::fromLatin1(sliderStyleTemplate).arg(groove).arg(groove + 10).arg((groove + 10) / 2));
    const int side = static_cast<int>(s * 16) + 4;
    m_header->setFixedHeight(side + 10);
    for (QPushButton *button : { m_cancelBtn, m_okBtn }) {
        button->setIconSize(QSize(side - 4, side - 4));
        button->setFixedSize(side, side);
    }
    setFixedWidth(static_cast<int>(s * 300));
    // setFixedHeight() also sets the maximum, so maximumHeight() gives the heights chosen above
    // without waiting for a layout pass.
    setFixedHeight(m_header->maximumHeight() + m_slider->maximumHeight() + 20);
}
