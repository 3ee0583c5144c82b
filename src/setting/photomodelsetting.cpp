/*
 * Builds the capture page and keeps it in step with the capture settings. Form creates the rows
 * and keeps pointers to their controls, the constructor wires them, and loadSettings() fills them.
 * Photo and video each have a button group whose ids 0 and 1 are the mode values; a click goes
 * through selectPhotoMode() or selectVideoMode(), which write the mode and then call the same
 * setter that loading uses. The spin boxes, the countdown button and the format combo box each
 * have a slot that writes one setting.
 */
#include "setting/photomodelsetting.h"

#include "widgets/svgbuttons.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kBlockStyle = QStringLiteral("color:white;\nbackground-color: rgb(37, 40, 43);");
const QString kSpinBoxStyle = QStringLiteral(
    "QSpinBox{border:1px solid rgba(50, 54, 57, 1);border-radius:4px;background-color: rgb(66, 70, 73);}"
    "QSpinBox:hover{border:1px solid rgba(117, 126, 135, 1);}");
const QString kComboStyle
    = QStringLiteral("QComboBox{border:1px solid gray;border-radius:3px;background:transparent;color:white;}");

} // namespace

// Holds plain pointers only: the widgets belong to the page through their Qt parents, so
// destroying the Form deletes none of them. The pointers are null until setupUi() has run, and the
// list functions below must not be used before that.
struct PhotoModelSetting::Form {
    QWidget *countdownWidget = nullptr;
    QLabel *countdownLabel = nullptr;
    QSpinBox *countdownSpinBox = nullptr;
    SvgPushButton *countdownBtn = nullptr;

    QWidget *normalPhotoWidget = nullptr;
    QLabel *normalPhotoLabel = nullptr;
    SvgPushButton *normalPhotoBtn = nullptr;
    QWidget *timedPhotoWidget = nullptr;
    QLabel *timedPhotoLabel = nullptr;
    SvgPushButton *timedPhotoBtn = nullptr;
    QWidget *photoIntervalWidget = nullptr;
    QLabel *photoIntervalLabel = nullptr;
    QSpinBox *photoIntervalSpinBox = nullptr;
    QWidget *imgNumWidget = nullptr;
    QLabel *imgNumLabel = nullptr;
    QSpinBox *imgNumSpinBox = nullptr;

    QWidget *videoWidget = nullptr;
    QLabel *videoLabel = nullptr;
    SvgPushButton *videoBtn = nullptr;
    QWidget *timedVideoWidget = nullptr;
    QLabel *timedVideoLabel = nullptr;
    SvgPushButton *timedVideoBtn = nullptr;
    QWidget *recordDurationWidget = nullptr;
    QLabel *recordDurationLabel = nullptr;
    QSpinBox *recordDurationSpinBox = nullptr;
    QWidget *videoFormatWidget = nullptr;
    QLabel *videoFormatLabel = nullptr;
    QComboBox *videoFormatCB = nullptr;

    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    // Rows that updateRowHeights() gives a common fixed height; a new row has to be listed here to
    // follow the font.
    QVector<QWidget *> rows() const
    {
        return { countdownWidget, normalPhotoWidget, timedPhotoWidget,     photoIntervalWidget, imgNumWidget,
                 videoWidget,     timedVideoWidget,  recordDurationWidget, videoFormatWidget };
    }
    QVector<QLabel *> labels() const
    {
        return { countdownLabel, normalPhotoLabel, timedPhotoLabel,     photoIntervalLabel, imgNumLabel,
                 videoLabel,     timedVideoLabel,  recordDurationLabel, videoFormatLabel };
    }
    // Used for fonts and also by the destructor to cut the connections, so a new spin box with a
    // slot on this page must be added here.
    QVector<QSpinBox *> spinBoxes() const
    {
        return { countdownSpinBox, photoIntervalSpinBox, imgNumSpinBox, recordDurationSpinBox };
    }
    // The four buttons that belong to a group. countdownBtn is left out because it toggles on its
    // own and gets a different size and icon alignment.
    QVector<SvgPushButton *> modeButtons() const { return { normalPhotoBtn, timedPhotoBtn, videoBtn, timedVideoBtn }; }
};

namespace {

// Returns the block and hands its layout back through blockLayout, which the caller needs for
// adding rows with makeRow().
QWidget *makeBlock(QWidget *page, QVBoxLayout *pageLayout, const char *name, QVBoxLayout **blockLayout)
{
    auto *block = new QWidget(page);
    block->setObjectName(QLatin1String(name));
    block->setStyleSheet(kBlockStyle);
    *blockLayout = new QVBoxLayout(block);
    (*blockLayout)->setSpacing(0);
    (*blockLayout)->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(block);
    return block;
}

// A row of the block: the label on the left, the control on the right.
QWidget *makeRow(QWidget *block, QBoxLayout *blockLayout, const char *name, QLabel **label, const char *labelName)
{
    auto *row = new QWidget(block);
    row->setObjectName(QLatin1String(name));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(20, 5, 20, 5);
    *label = new QLabel(row);
    (*label)->setObjectName(QLatin1String(labelName));
    rowLayout->addWidget(*label);
    rowLayout->addStretch(1);
    blockLayout->addWidget(row);
    return row;
}

// Appends control behind the label and the stretch, which pushes it to the right edge. A second
// control lands to the right of the first, as in the countdown row. The row must already have its
// layout, so it has to come from makeRow().
template<typename Control> Control *addControl(QWidget *row, Control *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    row->layout()->addWidget(control);
    return control;
}

QSpinBox *makeSpinBox(QWidget *row, const char *name, int minimum, int maximum, int value, const QString &suffix)
{
    auto *spinBox = addControl(row, new QSpinBox(row), name);
    spinBox->setMinimumSize(80, 30);
    spinBox->setAlignment(Qt::AlignCenter);
    spinBox->setButtonSymbols(QAbstractSpinBox::NoButtons);
    spinBox->setStyleSheet(kSpinBoxStyle);
    // The range comes before the value because setValue() clamps to the range in force at that
    // moment.
    spinBox->setRange(minimum, maximum);
    spinBox->setSingleStep(1);
    spinBox->setValue(value);
    spinBox->setSuffix(suffix);
    return spinBox;
}

// The open list as wide as its widest item: the styled list reserves a menu's check column.
void fitPopupToItems(QComboBox *combo)
{
    // The size hint covers the content alone, so the frame is added for both sides: a hint of 40
    // with a frame of 1 gives 42. The hint depends on the font, hence the repeated call in
    // setNewFont().
    QAbstractItemView *view = combo->view();
    view->setMinimumWidth(view->sizeHintForColumn(0) + 2 * view->frameWidth());
}

SvgPushButton *makeButton(QWidget *row, const char *name)
{
    auto *button = addControl(row, new SvgPushButton(row), name);
    // Checkable only; that one button of a pair excludes the other comes from the button groups in
    // the constructor.
    button->setCheckable(true);
    button->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));
    return button;
}

} // namespace

void PhotoModelSetting::Form::setupUi(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    QVBoxLayout *blockLayout = nullptr;

    // This row sits directly in the page layout, not in a block, so it needs the block style set
    // on itself.
    countdownWidget = makeRow(page, layout, "widget", &countdownLabel, "countdownLabel");
    countdownWidget->setStyleSheet(kBlockStyle);
    countdownSpinBox = makeSpinBox(countdownWidget, "countdownSpinBox", 3, 100, 3, QStringLiteral("s"));
    countdownBtn = makeButton(countdownWidget, "countdownBtn");

    QWidget *block = makeBlock(page, layout, "photoSetting", &blockLayout);
    normalPhotoWidget = makeRow(block, blockLayout, "normalPhotoWidget", &normalPhotoLabel, "normalPhotoLabel");
    normalPhotoBtn = makeButton(normalPhotoWidget, "normalPhotoBtn");
    timedPhotoWidget = makeRow(block, blockLayout, "timedPhotoWidget", &timedPhotoLabel, "timedPhotoLabel");
    timedPhotoBtn = makeButton(timedPhotoWidget, "timedPhotoBtn");
    photoIntervalWidget = makeRow(block, blockLayout, "photoIntervalWidget", &photoIntervalLabel, "photoIntervalLabel");
    photoIntervalSpinBox = makeSpinBox(photoIntervalWidget, "photoIntervalSpinBox", 3, 100, 3, QStringLiteral("s"));
    imgNumWidget = makeRow(block, blockLayout, "imgNumWidget", &imgNumLabel, "imgNumLabel");
    imgNumSpinBox = makeSpinBox(imgNumWidget, "imgNumSpinBox", 1, 999, 3, QString());

    // Both variables now point to the video block, so rows made from here on go there and no
    // longer into the photo block.
    block = makeBlock(page, layout, "videoSetting", &blockLayout);
    videoWidget = makeRow(block, blockLayout, "videoWidget", &videoLabel, "videoLabel");
    videoBtn = makeButton(videoWidget, "videoBtn");
    timedVideoWidget = makeRow(block, blockLayout, "timedVideoWidget", &timedVideoLabel, "timedVideoLabel");
    timedVideoBtn = makeButton(timedVideoWidget, "timedVideoBtn");
    recordDurationWidget
        = makeRow(block, blockLayout, "recordDurationWidget", &recordDurationLabel, "recordDurationLabel");
    recordDurationSpinBox
        = makeSpinBox(recordDurationWidget, "recordDurationSpinBox", 1, 180, 1, QStringLiteral("min"));
    videoFormatWidget = makeRow(block, blockLayout, "videoFormatWidget", &videoFormatLabel, "videoFormatLabel");
    videoFormatCB = addControl(videoFormatWidget, new QComboBox(videoFormatWidget), "videoFormatCB");
    // The item order is part of the stored format: the index itself is written, 0 for Ktr and 1
    // for Mp4. Adding the items makes index 0 current, which writes nothing because the slot is
    // connected only after setupUi().
    videoFormatCB->addItems({ QStringLiteral("Ktr"), QStringLiteral("Mp4") });
    videoFormatCB->setStyleSheet(kComboStyle);
    fitPopupToItems(videoFormatCB);
    layout->addStretch(1);

    // Must come last, since it dereferences nearly every control created above.
    retranslateUi(page);
}

// Runs once from setupUi() and again on each language change, so it sets texts only and leaves
// values and checked states alone. Form has no tr() of its own; the calls name PhotoModelSetting
// so that its translation context is used.
void PhotoModelSetting::Form::retranslateUi(QWidget *page)
{
    page->setWindowTitle(QStringLiteral("Form"));
    countdownLabel->setText(PhotoModelSetting::tr("倒计时"));
    normalPhotoLabel->setText(PhotoModelSetting::tr("拍照"));
    timedPhotoLabel->setText(PhotoModelSetting::tr("定时拍照"));
    photoIntervalLabel->setText(PhotoModelSetting::tr("时间间隔"));
    imgNumLabel->setText(PhotoModelSetting::tr("图像总数"));
    videoLabel->setText(PhotoModelSetting::tr("录像"));
    timedVideoLabel->setText(PhotoModelSetting::tr("定时录像"));
    recordDurationLabel->setText(PhotoModelSetting::tr("持续时间"));
    videoFormatLabel->setText(PhotoModelSetting::tr("视频格式"));
    for (SvgPushButton *button : modeButtons())
        button->setText(QString());
    countdownBtn->setText(QString());
    countdownSpinBox->setPrefix(QString());
    photoIntervalSpinBox->setPrefix(QString());
    imgNumSpinBox->setSuffix(QString());
}

PhotoModelSetting::PhotoModelSetting(CaptureSettings settings, QWidget *parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_form(std::make_unique<Form>())
    , m_photoGroup(new QButtonGroup(this))
    , m_videoGroup(new QButtonGroup(this))
{
    m_form->setupUi(this);
    connect(m_form->countdownBtn, &QPushButton::clicked, this, &PhotoModelSetting::on_countdownBtn_clicked);
    connect(m_form->countdownSpinBox, &QSpinBox::editingFinished, this,
            &PhotoModelSetting::on_countdownSpinBox_editingFinished);
    connect(m_form->photoIntervalSpinBox, &QSpinBox::editingFinished, this,
            &PhotoModelSetting::on_photoIntervalSpinBox_editingFinished);
    connect(m_form->imgNumSpinBox, &QSpinBox::editingFinished, this,
            &PhotoModelSetting::on_imgNumSpinBox_editingFinished);
    connect(m_form->recordDurationSpinBox, &QSpinBox::editingFinished, this,
            &PhotoModelSetting::on_recordDurationSpinBox_editingFinished);
    connect(m_form->videoFormatCB, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &PhotoModelSetting::on_videoFormatCB_currentIndexChanged);
    // The ids are the mode values that idClicked passes on and that get stored: 0 normal, 1 timed.
    m_photoGroup->addButton(m_form->normalPhotoBtn, 0);
    m_photoGroup->addButton(m_form->timedPhotoBtn, 1);
    m_form->countdownBtn->setIconName(QStringLiteral(":/base/ic_radio"), 16);
    for (SvgPushButton *button : m_form->modeButtons()) {
        button->setIconName(QStringLiteral(":/base/ic_radio"), 16);
        button->setIconAlignment(Qt::AlignRight);
    }
    updateRowHeights();
    m_videoGroup->addButton(m_form->videoBtn, 0);
    m_videoGroup->addButton(m_form->timedVideoBtn, 1);
    // Gives the page a consistent state before loadSettings(): the normal buttons checked and the
    // rows for timed modes hidden. The setters write no settings.
    setPhotoMode(0);
    setVideoMode(0);
    connect(m_photoGroup, &QButtonGroup::idClicked, this, &PhotoModelSetting::selectPhotoMode);
    connect(m_videoGroup, &QButtonGroup::idClicked, this, &PhotoModelSetting::selectVideoMode);
}

// A spin box with the focus finishes its editing as the base class deletes it, when this page is gone.
PhotoModelSetting::~PhotoModelSetting()
{
    // The slots use m_form and m_settings, which are destroyed before the QWidget destructor
    // deletes the child boxes; a late editingFinished would reach members that are gone.
    for (QSpinBox *box : m_form->spinBoxes())
        disconnect(box, nullptr, this, nullptr);
}

// Setting a spin box value or a checked state from code emits neither editingFinished nor clicked,
// so those slots stay quiet. A stored number outside a range is shown clamped while the setting
// keeps it: a photo count of 0 appears as 1 until an edit of that box finishes.
void PhotoModelSetting::loadSettings()
{
    const CaptureSettings &settings = m_settings;
    m_form->imgNumSpinBox->setValue(settings.photoNum());
    m_form->photoIntervalSpinBox->setValue(settings.pInterval());
    // The countdown length is stored as vInterval, not to be confused with pInterval, the time
    // between photos.
    m_form->countdownSpinBox->setValue(settings.vInterval());
    m_form->recordDurationSpinBox->setValue(settings.vDuration());
    m_form->countdownBtn->setChecked(settings.enableCountdown());
    setPhotoMode(settings.pModel());
    setVideoMode(settings.vModel());
    const int format = settings.vFormat();
    // Other values leave the combo box as it is. Passing on 2, for example, would clear the
    // selection, and the connected slot would then store -1.
    if (format == 0 || format == 1)
        m_form->videoFormatCB->setCurrentIndex(format);
}

// Checking one button unchecks the other through the exclusive group. Any nonzero mode counts as
// timed, but m_photoMode keeps the number as given: mode 2 checks the timed button, shows both
// extra rows and makes photoMode() return 2.
void PhotoModelSetting::setPhotoMode(int mode)
{
    const bool timed = mode != 0;
    (timed ? m_form->timedPhotoBtn : m_form->normalPhotoBtn)->setChecked(true);
    m_form->imgNumWidget->setVisible(timed);
    m_form->photoIntervalWidget->setVisible(timed);
    m_photoMode = mode;
}

void PhotoModelSetting::setVideoMode(int mode)
{
    const bool timed = mode != 0;
    (timed ? m_form->timedVideoBtn : m_form->videoBtn)->setChecked(true);
    m_form->recordDurationWidget->setVisible(timed);
    m_videoMode = mode;
}

// Reached from idClicked, which reports clicks and not setChecked(), so the call to setPhotoMode()
// cannot lead back here.
void PhotoModelSetting::selectPhotoMode(int mode)
{
    m_settings.setPModel(mode);
    setPhotoMode(mode);
}

void PhotoModelSetting::selectVideoMode(int mode)
{
    m_settings.setVModel(mode);
    setVideoMode(mode);
}

void PhotoModelSetting::on_countdownBtn_clicked(bool checked)
{
    m_settings.setEnableCountdown(checked);
}

// Runs on Enter or loss of focus, not for each typed digit. value() leaves out the suffix, so "5s"
// is stored as 5.
void PhotoModelSetting::on_countdownSpinBox_editingFinished()
{
    m_settings.setVInterval(m_form->countdownSpinBox->value());
}

void PhotoModelSetting::on_photoIntervalSpinBox_editingFinished()
{
    m_settings.setPInterval(m_form->photoIntervalSpinBox->value());
}

void PhotoModelSetting::on_imgNumSpinBox_editingFinished()
{
    m_settings.setPhotoNum(m_form->imgNumSpinBox->value());
}

void PhotoModelSetting::on_recordDurationSpinBox_editingFinished()
{
    m_settings.setVDuration(m_form->recordDurationSpinBox->value());
}

// Also runs from loadSettings() when the stored format differs from the shown one; it then writes
// back the value just read.
void PhotoModelSetting::on_videoFormatCB_currentIndexChanged(int index)
{
    m_settings.setVFormat(index);
}

void PhotoModelSetting::setNewFont(const QFont &font)
{
    // The page's own font has to be set before updateRowHeights(), which measures with the page's
    // font metrics.
    setFont(font);
    for (QLabel *label : m_form->labels())
        label->setFont(font);
    for (QSpinBox *spinBox : m_form->spinBoxes())
        spinBox->setFont(font);
    m_form->videoFormatCB->setFont(font);
    // The open list is a separate view and gets the font itself, before its width is measured
    // again.
    m_form->videoFormatCB->view()->setFont(font);
    fitPopupToItems(m_form->videoFormatCB);
    updateRowHeights();
}

// A row is 20 pixels taller than the font; its layout margins take 5 above and 5 below, leaving
// exactly the button height. With a font height of 16 the row is 36, the space inside 26 and the
// buttons 26.
void PhotoModelSetting::updateRowHeights()
{
    const int h = fontMetrics().height();
    for (QWidget *row : m_form->rows())
        row->setFixedHeight(h + 20);
    // Square, unlike the mode buttons, whose width stays free so that their right-aligned icon can
    // sit at the edge.
    m_form->countdownBtn->setFixedSize(h + 10, h + 10);
    for (SvgPushButton *button : m_form->modeButtons())
        button->setFixedHeight(h + 10);
}

void PhotoModelSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_form->retranslateUi(this);
        return;
    }
    QWidget::changeEvent(event);
}
