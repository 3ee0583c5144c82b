/*
 * Lets the user set brightness and contrast with two sliders in a small frame. The widget itself
 * covers its parent, which lets it notice a press beside the frame and ask to be closed. Slider
 * moves by the user update the number and emit a signal, whereas setValues changes slider and
 * number silently. The owner opens it with showDialog and has to react to toCloseSetting, since
 * the widget does not hide itself.
 */
#include "measurepanels/imageadjustsetting.h"

#include "measurepanels/analysispanelresources.h"
#include "widgets/labels.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace {

constexpr int defaultValue = 50;

const char *const sliderStyle = "QSlider::groove:horizontal{\n\tbackground:rgb(44, 44, 44);\n\theight:6px;\n"
                                "\tborder-radius:3px;\n}\n"
                                "QSlider::handle:horizontal{\n\tbackground:rgb(255, 107, 0);\n\twidth:14px;\n"
                                "\tborder-radius:7px;\n\tmargin:-4px 0px;\n}\n"
                                "QSlider::sub-page:horizontal{\n\tbackground:rgb(255, 107, 0);\n"
                                "\tborder-radius:2px;\n}";

// The slider and value parameters are references to pointers, so the caller's members are filled
// in here. Both widgets belong to the frame, and the row layout passes to the given column.
void addSliderRow(QWidget *frame, QVBoxLayout *layout, QSlider *&slider, QLabel *&value, const char *sliderName,
                  const char *valueName)
{
    auto *row = new QHBoxLayout;
    slider = new QSlider(Qt::Horizontal, frame);
    slider->setObjectName(QLatin1String(sliderName));
    slider->setRange(0, 100);
    slider->setValue(defaultValue);
    slider->setFixedHeight(26);
    slider->setTickPosition(QSlider::NoTicks);
    slider->setStyleSheet(QLatin1String(sliderStyle));
    value = new QLabel(QString::number(defaultValue), frame);
    value->setObjectName(QLatin1String(valueName));
    value->setMinimumSize(42, 26);
    value->setFixedHeight(26);
    value->setAlignment(Qt::AlignCenter);
    row->addWidget(slider);
    row->addWidget(value);
    layout->addLayout(row);
}

// Blocking the slider keeps valueChanged from reaching the slot that normally updates the number,
// so the label is written by hand. The value has to lie within the slider's 0 to 100, as the label
// shows it as given.
void setSliderBlocked(QSlider *slider, QLabel *label, int value)
{
    const QSignalBlocker blocker(slider);
    slider->setValue(value);
    label->setText(QString::number(value));
}

} // namespace

ImageAdjustSetting::ImageAdjustSetting(QWidget *parent)
    : QWidget(parent)
{
    ensureAnalysisPanelResources();
    setObjectName(QStringLiteral("ImageAdjustSetting"));
    resize(849, 357);
    m_frame = new QWidget(this);
    m_frame->setObjectName(QStringLiteral("widget"));
    // Position and height are provisional, as showDialog sets both; the width of 244 stays.
    m_frame->setGeometry(300, 100, 244, 171);
    m_frame->setStyleSheet(QStringLiteral("color:white;\nbackground: rgba(37, 40, 43, 1);"));
    m_frame->setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QVBoxLayout(m_frame);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(2);
    // Takes over the style's left, top and right margins and fixes just the bottom one.
    QMargins margins = layout->contentsMargins();
    margins.setBottom(9);
    layout->setContentsMargins(margins);

    auto *bar = new QWidget(m_frame);
    bar->setObjectName(QStringLiteral("widget_2"));
    bar->setFixedHeight(30);
    bar->setStyleSheet(QStringLiteral("color:black;"));
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setSpacing(0);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addStretch(1);
    m_restoreBtn = new QPushButton(bar);
    m_restoreBtn->setObjectName(QStringLiteral("restoreBtn"));
    m_restoreBtn->setFixedSize(30, 30);
    m_restoreBtn->setIcon(QIcon(QStringLiteral(":/analysis/ic_reset_mirror.png")));
    m_restoreBtn->setIconSize(QSize(22, 22));
    m_restoreBtn->setStyleSheet(
        QStringLiteral("QPushButton{\n\tborder:none;\n\toutline:none;\n\tborder-radius:6px;\n}\n"
                       "QPushButton:hover{\n\tborder:1px solid rgba(255, 107, 0, 100%);\n}"));
    barLayout->addWidget(m_restoreBtn);
    layout->addWidget(bar);

    m_brightnessName = new DpiLabel(m_frame);
    m_brightnessName->setObjectName(QStringLiteral("brightnessName"));
    layout->addWidget(m_brightnessName);
    addSliderRow(m_frame, layout, m_brightnessSlider, m_brightnessValue, "brightnessSlider", "brightnessValue");
    m_ratioName = new DpiLabel(m_frame);
    m_ratioName->setObjectName(QStringLiteral("ratioName"));
    layout->addWidget(m_ratioName);
    addSliderRow(m_frame, layout, m_ratioSlider, m_ratioValue, "ratioSlider", "ratioValue");
    layout->addStretch(1);

    retranslate();
    m_brightnessName->setExtraHeight(1);
    m_ratioName->setExtraHeight(1);
    coverParent();

    // Connected after the sliders got their start values, so construction emits nothing.
    connect(m_brightnessSlider, &QSlider::valueChanged, this, &ImageAdjustSetting::on_brightnessSlider_valueChanged);
    connect(m_ratioSlider, &QSlider::valueChanged, this, &ImageAdjustSetting::on_ratioSlider_valueChanged);
    connect(m_restoreBtn, &QPushButton::clicked, this, &ImageAdjustSetting::on_restoreBtn_clicked);
    // An explicit hide keeps this child from appearing together with its parent; showDialog brings
    // it up.
    hide();
}

void ImageAdjustSetting::on_brightnessSlider_valueChanged(int value)
{
    m_brightnessValue->setText(QString::number(value));
    emit brightnessValueChanged(value);
}

void ImageAdjustSetting::on_ratioSlider_valueChanged(int value)
{
    m_ratioValue->setText(QString::number(value));
    emit ratioValueChanged(value);
}

// The sliders are reset silently and the signals then sent by hand. Listeners thus hear each
// default exactly once, even when a slider already stood at 50 and would not have reported a
// change.
void ImageAdjustSetting::on_restoreBtn_clicked()
{
    setValues(defaultValue, defaultValue);
    emit brightnessValueChanged(defaultValue);
    emit ratioValueChanged(defaultValue);
}

// Emits nothing, so a page can show stored values without getting them back as user changes.
void ImageAdjustSetting::setValues(int brightness, int contrast)
{
    setSliderBlocked(m_brightnessSlider, m_brightnessValue, brightness);
    setSliderBlocked(m_ratioSlider, m_ratioValue, contrast);
}

// The parent's rect starts at 0, 0, so positions in this widget equal positions in the parent.
// Without a parent the geometry stays as it is.
void ImageAdjustSetting::coverParent()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
}

void ImageAdjustSetting::showDialog(int posX, int posY)
{
    coverParent();
    adjustLabelSizes();
    // Reads the minimum heights of the name labels, so adjustLabelSizes has to come first. Two
    // labels of 20 give a frame 152 high.
    m_frame->resize(m_frame->width(), m_brightnessName->minimumHeight() + m_ratioName->minimumHeight() + 112);
    m_frame->move(posX, posY);
    show();
    // Puts the widget above its siblings, without which they could cover the frame and take the
    // presses.
    raise();
}

// For a parent that was resized while the frame is open: covers it again and moves the frame,
// leaving the frame's size and visibility alone.
void ImageAdjustSetting::moveDialog(int posX, int posY)
{
    coverParent();
    m_frame->move(posX, posY);
}

// The frame height does not follow at once; the next showDialog measures the names again.
void ImageAdjustSetting::setNewFont(const QFont &font)
{
    m_brightnessName->setFont(font);
    m_ratioName->setFont(font);
}

void ImageAdjustSetting::adjustLabelSizes()
{
    m_brightnessName->adjustSizeToText();
    m_ratioName->adjustSizeToText();
}

void ImageAdjustSetting::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    // Presses on the frame's free area can arrive here too, because a plain child widget passes
    // them up, hence the test. The event position and the frame's geometry are both in this
    // widget's coordinates.
    if (!m_frame->geometry().contains(event->pos()))
        emit toCloseSetting();
}

// The two number labels need no translation and keep their values.
void ImageAdjustSetting::retranslate()
{
    setWindowTitle(tr("Form"));
    m_restoreBtn->setToolTip(tr("恢复默认"));
    m_brightnessName->setText(tr("亮度"));
    m_ratioName->setText(tr("对比度"));
}

void ImageAdjustSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}
