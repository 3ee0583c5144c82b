/*
 * Turns clicks and slider moves into request signals and shows whatever time and state the player
 * reports back. Form builds the child widgets and the constructor wires slider and button to the
 * signals. Reported seconds become slider steps through m_sliderScale; a user's move goes the
 * other way and leaves as seconds in seek. The slots that move the slider block its signals first,
 * so a reported position doesn't come back as a seek request.
 */
#include "media/ui/vplayerwidget.h"

#include "media/ui/playerresources.h"
#include "widgets/svgbuttons.h"
#include "widgets/switches.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>

#include <cmath>

namespace {

const char *const PlayIcon = ":/analysis/voice/ic_play";
const char *const PauseIcon = ":/analysis/voice/ic_pause";
constexpr int IconMargin = 10;
constexpr int IconStyle = 3;

// Whole seconds of a time in seconds; 0 for anything not finite or negative.
qint64 wholeSeconds(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? qint64(seconds) : 0;
}

QLabel *whiteLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 255, 255);"));
    return label;
}

} // namespace

// Lays out the bar and keeps pointers to the children needed later. The widgets are parented to
// the bar, which deletes them, so Form owns none of them.
struct VPlayerWidget::Form {
    explicit Form(VPlayerWidget *bar)
    {
        bar->setObjectName(QStringLiteral("VPlayerWidget"));
        bar->resize(668, 40);
        bar->setWindowTitle(QStringLiteral("Form"));
        auto *layout = new QHBoxLayout(bar);
        layout->setObjectName(QStringLiteral("horizontalLayout"));
        layout->setSpacing(8);
        layout->setContentsMargins(9, 0, 9, 0);

        playBtn = new SvgToolButton(bar);
        playBtn->setObjectName(QStringLiteral("playBtn"));
        playBtn->setEnabled(true);
        playBtn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        playBtn->setFocusPolicy(Qt::WheelFocus);
        playBtn->setStyleSheet(QStringLiteral("QToolButton{\n\tborder: 0px ;\n   \toutline: 0px;\n"
                                              "\tborder-bottom-left-radius:6px;\n\tborder-top-left-radius:6px;\n}\n"));
        playBtn->setIconSize(QSize(22, 22));
        playBtn->setShortcut(QKeySequence(QStringLiteral("Space")));
        playBtn->setToolTip(VPlayerWidget::tr("播放"));
        layout->addWidget(playBtn);

        seekSlider = new Slider(Qt::Horizontal, bar);
        seekSlider->setObjectName(QStringLiteral("seekSlider"));
        seekSlider->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        // Without focus the slider takes no arrow or page keys, which would otherwise change its
        // value and so send a seek.
        seekSlider->setFocusPolicy(Qt::NoFocus);
        seekSlider->setPageStep(1);
        seekSlider->setValue(0);
        seekSlider->setTickInterval(0);
        layout->addWidget(seekSlider, 1);

        curTimeLabel = whiteLabel(QStringLiteral("curTimeLabel"), QStringLiteral("00:00:00"), bar);
        layout->addWidget(curTimeLabel);
        layout->addWidget(whiteLabel(QStringLiteral("label"), QStringLiteral("-"), bar));
        totalTimeLabel = whiteLabel(QStringLiteral("totalTimeLabel"), QStringLiteral("00:00:00"), bar);
        layout->addWidget(totalTimeLabel);
    }

    SvgToolButton *playBtn = nullptr;
    Slider *seekSlider = nullptr;
    QLabel *curTimeLabel = nullptr;
    QLabel *totalTimeLabel = nullptr;
};

VPlayerWidget::VPlayerWidget(QWidget *parent)
    : QWidget(parent)
{
    ensureMediaPlayerResources();
    m_form = std::make_unique<Form>(this);
    m_form->playBtn->setIconName(QLatin1String(PlayIcon), IconMargin, IconStyle);
    // With tracking off, a drag sends valueChanged once, on release, instead of a seek for each
    // step passed. Value 125 then leaves as 12.5 seconds.
    m_form->seekSlider->setTracking(false);
    resizeControls();
    connect(m_form->seekSlider, &QSlider::valueChanged, this,
            [this](int value) { emit seek(value / double(m_sliderScale)); });
    connect(m_form->playBtn, &QToolButton::clicked, this, &VPlayerWidget::on_playBtn_clicked);
}

// Defined here because unique_ptr needs the complete Form to destroy it, and the header merely
// declares it.
VPlayerWidget::~VPlayerWidget() = default;

SvgToolButton *VPlayerWidget::playButton() const
{
    return m_form->playBtn;
}

Slider *VPlayerWidget::seekSlider() const
{
    return m_form->seekSlider;
}

QLabel *VPlayerWidget::currentTimeLabel() const
{
    return m_form->curTimeLabel;
}

QLabel *VPlayerWidget::totalTimeLabel() const
{
    return m_form->totalTimeLabel;
}

void VPlayerWidget::updateFont(const QFont &font)
{
    setFont(font);
    // The dash is looked up by object name since Form keeps no pointer to it; if it were renamed
    // there, this lookup would return null and the loop would dereference it.
    for (QWidget *widget :
         { static_cast<QWidget *>(m_form->curTimeLabel), findChild<QWidget *>(QStringLiteral("label")),
           static_cast<QWidget *>(m_form->totalTimeLabel), static_cast<QWidget *>(m_form->playBtn) })
        widget->setFont(font);
    resizeControls();
}

void VPlayerWidget::resizeControls()
{
    const int h = QFontMetrics(font()).height();
    m_form->playBtn->setFixedSize(h + 10, h + 10);
    // A font 20 pixels high gives scale 1.0 and a 30 x 30 button.
    m_form->seekSlider->setDpiScale(float(h / 20.0));
}

QString VPlayerWidget::timeText(qint64 seconds) const
{
    return QTime(0, 0).addSecs(int(seconds)).toString(m_timeFormat);
}

void VPlayerWidget::durationChanged(double duration)
{
    // The fraction is cut: 90.7 s gives 90, a range of 0 to 900 steps and the text 00:01:30. A
    // later position of 90.7 asks for step 907, which the slider holds at 900.
    m_duration = wholeSeconds(duration);
    const QSignalBlocker blocker(m_form->seekSlider); // a new range is no seek
    m_form->seekSlider->setRange(0, int(m_sliderScale * m_duration));
    m_form->totalTimeLabel->setText(timeText(m_duration));
    m_form->curTimeLabel->setText(timeText(0));
    m_form->seekSlider->setValue(0);
}

void VPlayerWidget::positionChanged(double newposition)
{
    m_form->curTimeLabel->setText(timeText(wholeSeconds(newposition)));
    // While the user holds the handle the label still follows playback, but the slider is left
    // alone so the drag isn't pulled away.
    if (m_form->seekSlider->isSliderDown())
        return;
    const QSignalBlocker blocker(m_form->seekSlider);
    m_form->seekSlider->setValue(std::isfinite(newposition) && newposition > 0 ? int(m_sliderScale * newposition) : 0);
}

void VPlayerWidget::playStateChanged(int state)
{
    m_playState = state;
    const bool playing = state == 1;
    m_form->playBtn->setIconName(QLatin1String(playing ? PauseIcon : PlayIcon), IconMargin, IconStyle);
    updatePlayToolTip();
}

void VPlayerWidget::updatePlayToolTip()
{
    m_form->playBtn->setToolTip(m_playState == 1 ? tr("暂停") : tr("播放"));
}

void VPlayerWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updatePlayToolTip();
    QWidget::changeEvent(event);
}

void VPlayerWidget::on_playBtn_clicked()
{
    // The click changes neither m_playState nor the icon; both wait for playStateChanged, so a
    // request the player ignores leaves the bar as it was.
    if (m_playState == 2)
        emit play();
    else if (m_playState == 1)
        emit pause();
    else
        emit sendStartPlay();
}
