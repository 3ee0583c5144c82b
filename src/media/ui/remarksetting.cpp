/*
 * Builds the note panel and carries voice-note paths between its two child widgets. A finished
 * recording goes from the recorder into the playback bar and then out through recordFinish. The
 * bar reports a load or a reset with playVoicePathChange: a path makes the recorder refuse a new
 * recording, an empty one lets it record again. The empty path also leaves the panel as an empty
 * recordFinish, so a listener on that one signal hears of a new note and of the bar's reset.
 */
#include "media/ui/remarksetting.h"

#include "base/storepaths.h"
#include "media/audiocapture.h"
#include "media/ui/voiceplayer.h"
#include "media/ui/voicerecorderwidget.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

RemarkSetting::RemarkSetting(const StorePaths &paths, QWidget *parent)
    : RemarkSetting(paths, std::make_unique<QtAudioCapture>(), parent)
{ }

RemarkSetting::RemarkSetting(const StorePaths &paths, std::unique_ptr<AudioCapture> capture, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RemarkSetting"));
    resize(400, 300);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(19, 19, 19, 19);
    outer->setSpacing(0);
    m_analyNoteWidget = new QWidget(this);
    m_analyNoteWidget->setObjectName(QStringLiteral("analyNoteWidget"));
    // The selector names the object set just above, which keeps the border off the child widgets.
    m_analyNoteWidget->setStyleSheet(
        QStringLiteral("QWidget#analyNoteWidget{\nborder: 1px solid rgba(31, 29, 27, 1);\nborder-radius: 8px;\n}"));
    outer->addWidget(m_analyNoteWidget);
    auto *column = new QVBoxLayout(m_analyNoteWidget);
    auto *header = new QHBoxLayout();
    m_messMedackN = new QLabel(m_analyNoteWidget);
    m_messMedackN->setObjectName(QStringLiteral("messMedackN"));
    m_messMedackN->setMaximumWidth(200);
    m_messMedackN->setStyleSheet(QStringLiteral("QLabel{\nborder:none;\n}"));
    header->addWidget(m_messMedackN);
    header->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_voiceRecordW = new VoiceRecorderWidget(paths.voiceNotes, std::move(capture), m_analyNoteWidget);
    m_voiceRecordW->setObjectName(QStringLiteral("voiceRecordW"));
    m_voiceRecordW->setStyleSheet(QStringLiteral("color:#555;"));
    header->addWidget(m_voiceRecordW);
    column->addLayout(header);
    m_voiceMedackWidget = new VoicePlayer(paths.voiceNotes, m_analyNoteWidget);
    m_voiceMedackWidget->setObjectName(QStringLiteral("voiceMedackWidget"));
    m_voiceMedackWidget->setStyleSheet(QStringLiteral("color:#555;"));
    column->addWidget(m_voiceMedackWidget);
    m_messMedackV = new QPlainTextEdit(m_analyNoteWidget);
    m_messMedackV->setObjectName(QStringLiteral("messMedackV"));
    m_messMedackV->setStyleSheet(QStringLiteral(
        "border: 1px solid rgba(31, 29, 27, 1);\nborder-radius: 8px;\nbackground-color: rgba(0, 0, 0, 0);"));
    column->addWidget(m_messMedackV);
    retranslateUi();

    connect(m_voiceRecordW, &VoiceRecorderWidget::showTip, this, &RemarkSetting::showTip);
    // Loading comes first: on success the bar emits playVoicePathChange, so the recorder already
    // holds the path when a listener hears recordFinish. The signal goes out even if the bar could
    // not open the file.
    connect(m_voiceRecordW, &VoiceRecorderWidget::recordFinish, this, [this](const QString &path) {
        m_voiceMedackWidget->setAudioFile(path);
        emit recordFinish(path);
    });
    connect(m_voiceMedackWidget, &VoicePlayer::playVoicePathChange, m_voiceRecordW,
            &VoiceRecorderWidget::setCurrentPlayAudio);
    // A non-empty path is not passed on: it was announced by the handler above or came from the
    // caller through setVoiceNoteFile.
    connect(m_voiceMedackWidget, &VoicePlayer::playVoicePathChange, this, [this](const QString &path) {
        if (path.isEmpty())
            emit recordFinish(QString());
    });
    updateFont(font());
}

RemarkSetting::~RemarkSetting() = default;

QString RemarkSetting::remarkText() const
{
    return m_messMedackV->toPlainText();
}

void RemarkSetting::setRemarkText(const QString &text)
{
    m_messMedackV->setPlainText(text);
}

// An empty path returns false and unloads the note; recordFinish with an empty path follows once
// the bar has reset.
bool RemarkSetting::setVoiceNoteFile(const QString &path)
{
    return m_voiceMedackWidget->setAudioFile(path);
}

// The bar does not reset here and emits no playVoicePathChange, so the recorder goes on refusing
// until the note is unloaded.
void RemarkSetting::deleteVoiceNote()
{
    m_voiceMedackWidget->deleteVoiceFile();
}

void RemarkSetting::updateFont(const QFont &font)
{
    setFont(font);
    m_messMedackN->setFont(font);
    m_messMedackV->setFont(font);
    const int fh = QFontMetrics(font).height();
    m_messMedackN->setFixedHeight(fh + 6);
    m_voiceRecordW->updateFont(font);
    m_voiceRecordW->setFixedHeight(fh + 6);
    m_voiceMedackWidget->updateFont(font);
    // Must follow the bar's updateFont, which fixes the heights that preferredHeight adds up.
    m_voiceMedackWidget->setFixedHeight(m_voiceMedackWidget->preferredHeight());
}

void RemarkSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Sets this panel's own texts; the recorder and the bar handle the language change themselves.
void RemarkSetting::retranslateUi()
{
    m_messMedackN->setText(tr("备注"));
    m_messMedackV->setPlaceholderText(tr("请输入需要的备注内容"));
}
