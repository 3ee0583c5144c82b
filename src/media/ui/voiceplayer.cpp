/*
 * Plays one voice note and keeps the bar in step with its Player. setAudioFile loads a note, and
 * from then on the player's duration, position and state signals fill the labels, the slider and
 * the play icon, while slider changes go back to the player as seeks. Unloading stops playback,
 * removes the file if it is private and resets the bar after a short delay. m_audioPath says
 * whether a note is loaded, and playVoicePathChange tells the outside of each successful load and
 * each reset.
 */
#include "media/ui/voiceplayer.h"

#include "media/player.h"
#include "media/ui/voicenoteresources.h"
#include "media/voicenotefiles.h"
#include "widgets/switches.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kResetDelayMs = 100;

} // namespace

VoicePlayer::VoicePlayer(const QString &noteFolder, QWidget *parent)
    : QWidget(parent)
    , m_noteFolder(noteFolder)
    , m_player(new Player(1, this))
{
    // Has to run before the icons below are loaded, or they could come out empty.
    ensureVoiceNoteResources();
    setObjectName(QStringLiteral("VoicePlayer"));
    resize(278, 57);
    setStyleSheet(QStringLiteral("QWidget{\n\t\n\tbackground-color: rgb(226, 226, 226);\n}"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_mainWidget = new QWidget(this);
    m_mainWidget->setObjectName(QStringLiteral("mainWidget"));
    m_mainWidget->setStyleSheet(
        QStringLiteral("QWidget#mainWidget{\nborder-radius: 4px;\nborder: 1px solid rgba(31, 29, 27, 1);\n}"));
    outer->addWidget(m_mainWidget);
    auto *row = new QHBoxLayout(m_mainWidget);
    row->setContentsMargins(10, 0, 10, 0);
    m_playBtn = new QToolButton(m_mainWidget);
    m_playBtn->setObjectName(QStringLiteral("playBtn"));
    m_playBtn->setStyleSheet(QStringLiteral("QToolButton{\n\tborder: 0px ;\n   \toutline: 0px;\n\tborder-bottom-left-"
                                            "radius:6px;\n\tborder-top-left-radius:6px;\n}"));
    m_playBtn->setIcon(QIcon(QStringLiteral(":/analysis/voice/ic_play.svg")));
    row->addWidget(m_playBtn);
    m_sliderColumn = new QVBoxLayout();
    m_sliderColumn->setSpacing(0);
    m_seekSlider = new Slider(Qt::Horizontal, m_mainWidget);
    m_seekSlider->setObjectName(QStringLiteral("seekSlider"));
    // A provisional range; durationChanged sets the maximum to the real length of the note.
    m_seekSlider->setRange(0, 100000);
    m_seekSlider->setPageStep(0);
    m_sliderColumn->addWidget(m_seekSlider);
    auto *times = new QHBoxLayout();
    m_curTime = new QLabel(QStringLiteral("00:00:00"), m_mainWidget);
    m_curTime->setObjectName(QStringLiteral("curTime"));
    m_curTime->setStyleSheet(QStringLiteral("font-weight: 400;\nline-height: 10px;\ncolor: #9A9A9A;"));
    times->addWidget(m_curTime);
    times->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_totalTime = new QLabel(QStringLiteral("00:00:00"), m_mainWidget);
    m_totalTime->setObjectName(QStringLiteral("totalTime"));
    m_totalTime->setStyleSheet(QStringLiteral("font-weight: 400;\nline-height: 14px;\ncolor: #9A9A9A;"));
    times->addWidget(m_totalTime);
    m_sliderColumn->addLayout(times);
    row->addLayout(m_sliderColumn, 1);
    m_delBtn = new QPushButton(m_mainWidget);
    m_delBtn->setObjectName(QStringLiteral("delBtn"));
    m_delBtn->setStyleSheet(
        QStringLiteral("QPushButton{\n\tborder:none;\n\tborder-radius: 10px;\n\tbackground: "
                       "#FFFFFF;\n}\n\nQPushButton::hover{\n\tbackground: rgb(249, 121, 50);\n\n}"));
    m_delBtn->setIcon(QIcon(QStringLiteral(":/analysis/voice/ic_cha.svg")));
    row->addWidget(m_delBtn);
    retranslateUi();

    connect(m_player, &Player::durationChanged, this, &VoicePlayer::durationChanged);
    // The player reports a double; the fraction is cut off, since the slider and the time text
    // work with whole numbers.
    connect(m_player, &Player::positionChanged, this,
            [this](double position) { positionChanged(qlonglong(position)); });
    connect(m_player, &Player::playStateChanged, this, &VoicePlayer::playStateChanged);
    connect(m_seekSlider, &QSlider::valueChanged, this, &VoicePlayer::seek);
    connect(m_playBtn, &QToolButton::clicked, this, &VoicePlayer::on_playBtn_clicked);
    connect(m_delBtn, &QPushButton::clicked, this, &VoicePlayer::on_delBtn_clicked);

    // With no note loaded the bar shows no times and no delete button, and disabling the main
    // widget locks the play button and slider with it. resetBar returns to this same state.
    m_curTime->clear();
    m_totalTime->clear();
    m_delBtn->hide();
    m_seekSlider->setValue(0);
    m_mainWidget->setEnabled(false);
    updateFont(font());
}

VoicePlayer::~VoicePlayer()
{
    // The player reports its stop while it is destroyed; this bar is gone by then.
    disconnect(m_player, nullptr, this, nullptr);
}

// Replacing a loaded note by another path deletes no file; only an empty path does that.
bool VoicePlayer::setAudioFile(const QString &path)
{
    if (m_player->playState() != 0)
        m_player->stop();
    if (path.isEmpty()) {
        // m_audioPath must still hold the old note here, because it names the file to remove.
        unloadAndDelete();
        return false;
    }
    m_audioPath = path;
    if (!m_player->openMedia(path)) {
        // With the path cleared, the play button and deleteVoiceFile do nothing. No signal is sent
        // for a note that failed to open.
        m_audioPath.clear();
        return false;
    }
    m_player->startPlay();
    m_player->paly();
    m_delBtn->show();
    m_mainWidget->setEnabled(true);
    // Sent last, so a listener that queries the bar finds the path set and the controls enabled.
    emit playVoicePathChange(m_audioPath);
    return true;
}

// Unlike unloadAndDelete this leaves the path, the times and the delete button as they are and
// sends no signal.
void VoicePlayer::deleteVoiceFile()
{
    if (m_audioPath.isEmpty())
        return;
    m_player->stop();
    VoiceNoteFiles::removeIfPrivate(m_audioPath, m_noteFolder);
}

void VoicePlayer::unloadAndDelete()
{
    // Playback ends before the file is removed, since a platform such as Windows may refuse to
    // delete a file that is still open.
    m_player->stop();
    VoiceNoteFiles::removeIfPrivate(m_audioPath, m_noteFolder);
    // Until the timer fires, audioPath() still returns the old note. With this widget as context
    // object, the call is dropped if the bar is destroyed first.
    QTimer::singleShot(kResetDelayMs, this, &VoicePlayer::resetBar);
}

void VoicePlayer::resetBar()
{
    m_audioPath.clear();
    {
        // Without the blocker the jump to 0 would reach seek and set a position on the stopped
        // player.
        const QSignalBlocker blocker(m_seekSlider);
        m_seekSlider->setValue(0);
    }
    m_curTime->clear();
    m_totalTime->clear();
    m_delBtn->hide();
    m_mainWidget->setEnabled(false);
    // The path is already empty when listeners run. In the note panel this is what allows the next
    // recording.
    emit playVoicePathChange(QString());
}

// With a font height of 20 the buttons are 20 pixels square with 16 pixel icons, and the slider
// gets scale 1 and a height of 15.
void VoicePlayer::updateFont(const QFont &font)
{
    setFont(font);
    const int fh = QFontMetrics(font).height();
    for (QAbstractButton *button :
         { static_cast<QAbstractButton *>(m_playBtn), static_cast<QAbstractButton *>(m_delBtn) }) {
        button->setFixedSize(fh, fh);
        button->setIconSize(QSize(fh - 4, fh - 4));
    }
    QFont smaller = font;
    // pixelSize() is -1 for a font set in points, so each kind of font is reduced in its own unit:
    // 14 pixels become 10, 9 points become 6. The lower bound of 1 is there because QFont does not
    // accept sizes of zero or less.
    if (smaller.pixelSize() > 0)
        smaller.setPixelSize(qMax(1, smaller.pixelSize() - 4));
    else
        smaller.setPointSizeF(qMax(1.0, smaller.pointSizeF() - 3.0));
    const int labelHeight = QFontMetrics(smaller).height();
    for (QLabel *label : { m_curTime, m_totalTime }) {
        label->setFont(smaller);
        label->setFixedHeight(labelHeight);
    }
    m_seekSlider->setDpiScale(float(fh) / 20.0f);
    m_seekSlider->setFixedHeight(int(float(fh) / 20.0f * 15.0f));
}

// Also changes the layout, hence not const: a top margin as high as the time labels balances the
// row below, so the slider sits level with the buttons. With a slider of 15 and labels of 14 the
// result is 14 + 15 + 14 = 43. updateFont must have run, because maximumHeight is a huge default
// until a height is fixed.
int VoicePlayer::preferredHeight()
{
    const int labelHeight = m_totalTime->maximumHeight(); // fixed by updateFont
    m_sliderColumn->setContentsMargins(0, labelHeight, 0, 0);
    return m_seekSlider->maximumHeight() + 2 * labelHeight;
}

QString VoicePlayer::totalTimeText() const
{
    return m_totalTime->text();
}

int VoicePlayer::sliderValue() const
{
    return m_seekSlider->value();
}

int VoicePlayer::sliderMaximum() const
{
    return m_seekSlider->maximum();
}

bool VoicePlayer::deleteButtonVisible() const
{
    // Reads the button's own flag, so the answer is right even while the bar itself is not on
    // screen.
    return !m_delBtn->isHidden();
}

void VoicePlayer::durationChanged(qlonglong duration)
{
    m_duration = duration;
    // From here on slider values and player positions share one unit, which lets seek pass a value
    // on unchanged.
    m_seekSlider->setMaximum(int(duration));
    m_curTime->setText(QStringLiteral("00:00:00"));
    m_totalTime->setText(VoiceNoteFiles::timeText(duration));
}

void VoicePlayer::positionChanged(qlonglong position)
{
    m_curTime->setText(VoiceNoteFiles::timeText(position));
    // Without the blocker every position report would come back through valueChanged as a seek and
    // disturb playback.
    const QSignalBlocker blocker(m_seekSlider);
    m_seekSlider->setValue(int(position));
}

void VoicePlayer::seek(int position)
{
    m_player->setPosition(double(position));
}

// State 0 starts playback anew, state 1 is playing and gets paused, and any other state is
// resumed.
void VoicePlayer::on_playBtn_clicked()
{
    if (m_audioPath.isEmpty())
        return;
    switch (m_player->playState()) {
    case 0:
        m_player->startPlay();
        break;
    case 1:
        m_player->pause();
        break;
    default:
        m_player->paly();
        break;
    }
}

void VoicePlayer::on_delBtn_clicked()
{
    unloadAndDelete();
}

void VoicePlayer::playStateChanged(int state)
{
    // The icon shows what a click would do, so a playing note shows the pause icon.
    m_playBtn->setIcon(QIcon(state == 1 ? QStringLiteral(":/analysis/voice/ic_pause.svg")
                                        : QStringLiteral(":/analysis/voice/ic_play.svg")));
}

void VoicePlayer::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void VoicePlayer::retranslateUi()
{
    // Only the tooltips depend on the language; the time texts are digits.
    m_playBtn->setToolTip(tr("播放"));
    m_delBtn->setToolTip(tr("删除"));
}
