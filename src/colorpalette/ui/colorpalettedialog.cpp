/*
 * Builds and runs a dialog for editing one colour palette: its name, its gradient stops and the
 * picked colour. Form creates the widgets; the constructor scales them to the font and then wires
 * the hue strip, the colour square and the stop bar together. A colour from the strip reaches the
 * square, the square passes its colour to the bar, and the bar sends positions back to both. The
 * edited palette lives in these widgets: setColorPaletteUnit loads it, toColorPaletteUnit copies
 * it out, and the OK button just checks the name and accepts.
 */
#include "colorpalette/ui/colorpalettedialog.h"

#include "base/colorpaletteunit.h"
#include "colorpalette/ui/colorpaletteuiresources.h"
#include "colorpalette/ui/colorpickers.h"
#include "colorpalette/ui/colorstopbar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Marked for translation here and translated by tr() where it is shown. The context has to be the
// class name, since that is where tr() looks.
const char *const kEmptyNameMessage = QT_TRANSLATE_NOOP("ColorPaletteDialog", "自定义色板名称不能为空");

// name() gives "#rrggbb" without alpha, and the "#" is dropped because prefixLabel already shows
// it: QColor(255, 107, 0) becomes "ff6b00".
QString hexDigits(const QColor &color)
{
    return color.name().mid(1);
}

} // namespace

// Plain pointers to widgets owned through Qt's parent chain, so Form deletes nothing. They are
// null until setupUi has run. Many sizes set by the setup methods are starting values that
// applyScale replaces.
struct ColorPaletteDialog::Form {
    QVBoxLayout *verticalLayout = nullptr;
    QWidget *widget = nullptr;
    QVBoxLayout *verticalLayout_2 = nullptr;
    QWidget *titleMenu = nullptr;
    QPushButton *cancelBtn = nullptr;
    QPushButton *okBtn = nullptr;
    QWidget *headWidget = nullptr;
    QWidget *logoWidget = nullptr;
    QLabel *logoLabel = nullptr;
    QLabel *errLabel = nullptr;
    QLineEdit *colorNameEdit = nullptr;
    QToolButton *remBtn = nullptr;
    QLineEdit *showSliceNum = nullptr;
    QToolButton *addBtn = nullptr;
    ModifyColorBorWidget *modifyColorBar = nullptr;
    ColorSelector *colorSelector = nullptr;
    RainbowColorExtractor *rainbowColorExt = nullptr;
    QWidget *bottomWidget = nullptr;
    QLabel *prefixLabel = nullptr;
    QLineEdit *colorHex = nullptr;

    void setupUi(QDialog *dialog);
    void retranslateUi();

private:
    QPushButton *makeTitleButton(const char *objectName, const QString &icon);
    QToolButton *makeStopButton(const char *objectName, const QString &icon);
    void setupTitle();
    void setupHead();
    void setupBottom();
};

// The parent is titleMenu, so setupTitle has to create that first; makeStopButton depends on
// headWidget in the same way.
QPushButton *ColorPaletteDialog::Form::makeTitleButton(const char *objectName, const QString &icon)
{
    auto *button = new QPushButton(titleMenu);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumSize(24, 24);
    button->setStyleSheet(QStringLiteral(
        "QPushButton{border:none;border-radius:6px;}QPushButton:hover{background-color:rgba(255, 107, 0, 0.5);}"));
    button->setIcon(QIcon(icon));
    return button;
}

QToolButton *ColorPaletteDialog::Form::makeStopButton(const char *objectName, const QString &icon)
{
    auto *button = new QToolButton(headWidget);
    button->setObjectName(QLatin1String(objectName));
    button->setIconSize(QSize(20, 20));
    button->setStyleSheet(QStringLiteral("QToolButton{border:none;}"));
    button->setIcon(QIcon(icon));
    return button;
}

void ColorPaletteDialog::Form::setupTitle()
{
    titleMenu = new QWidget(widget);
    titleMenu->setObjectName(QStringLiteral("titleMenu"));
    titleMenu->setFixedHeight(30);
    titleMenu->setStyleSheet(QStringLiteral("#titleMenu{border-bottom:1px solid #1F1D1B;}"));
    titleMenu->setAttribute(Qt::WA_StyledBackground);
    auto *horizontalLayout = new QHBoxLayout(titleMenu);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(12);
    horizontalLayout->setContentsMargins(0, 0, 10, 0);
    // The expanding spacer takes the spare width and keeps both buttons at the right edge.
    horizontalLayout->addItem(new QSpacerItem(454, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cancelBtn = makeTitleButton("cancelBtn", QStringLiteral(":/base/ic_cancel.svg"));
    okBtn = makeTitleButton("okBtn", QStringLiteral(":/base/ic_ok.svg"));
    horizontalLayout->addWidget(cancelBtn);
    horizontalLayout->addWidget(okBtn);
}

void ColorPaletteDialog::Form::setupHead()
{
    headWidget = new QWidget(widget);
    headWidget->setObjectName(QStringLiteral("headWidget"));
    headWidget->setFixedHeight(60);
    auto *horizontalLayout_2 = new QHBoxLayout(headWidget);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setContentsMargins(10, 0, 12, 0);

    logoWidget = new QWidget(headWidget);
    logoWidget->setObjectName(QStringLiteral("logoWidget"));
    logoWidget->setFixedWidth(26);
    logoLabel = new QLabel(logoWidget);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    logoLabel->setGeometry(0, 18, 26, 25);
    logoLabel->setMinimumSize(26, 23);
    logoLabel->setScaledContents(true);
    // The pixmap is requested at 56 by 50 and fitted to the label, which leaves detail to spare
    // when applyScale enlarges the label from its base of 26 by 23.
    logoLabel->setPixmap(QIcon(QStringLiteral(":/base/ic_tricolor_circle.svg")).pixmap(56, 50));
    horizontalLayout_2->addWidget(logoWidget);

    errLabel = new QLabel(headWidget);
    errLabel->setObjectName(QStringLiteral("errLabel"));
    errLabel->setStyleSheet(QStringLiteral("color:rgb(255, 0, 0);"));
    horizontalLayout_2->addWidget(errLabel);

    colorNameEdit = new QLineEdit(headWidget);
    colorNameEdit->setObjectName(QStringLiteral("colorNameEdit"));
    colorNameEdit->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid rgba(57, 57, 57, 1);background:"
                                                "transparent;color:white;}QLineEdit:hover{border:1px solid "
                                                "rgba(255, 107, 0, 0.5);}"));
    horizontalLayout_2->addWidget(colorNameEdit);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));

    remBtn = makeStopButton("remBtn", QStringLiteral(":/base/ic_left_arrow_btn.svg"));
    horizontalLayout_2->addWidget(remBtn);
    showSliceNum = new QLineEdit(headWidget);
    showSliceNum->setObjectName(QStringLiteral("showSliceNum"));
    showSliceNum->setMinimumSize(60, 28);
    showSliceNum->setMaximumSize(60, 28);
    showSliceNum->setReadOnly(true);
    showSliceNum->setAlignment(Qt::AlignCenter);
    showSliceNum->setStyleSheet(QStringLiteral("QLineEdit{border:none;border-radius:4px;}"));
    // A provisional text: applyScale calls showStopCount during construction, which replaces it
    // with the bar's count.
    showSliceNum->setText(QStringLiteral("2"));
    horizontalLayout_2->addWidget(showSliceNum);
    addBtn = makeStopButton("addBtn", QStringLiteral(":/base/ic_right_arrow_btn.svg"));
    horizontalLayout_2->addWidget(addBtn);
}

void ColorPaletteDialog::Form::setupBottom()
{
    bottomWidget = new QWidget(widget);
    bottomWidget->setObjectName(QStringLiteral("bottomWidget"));
    bottomWidget->setStyleSheet(QStringLiteral("color:rgb(255, 255, 255);"));
    auto *horizontalLayout_3 = new QHBoxLayout(bottomWidget);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    const QMargins margins = horizontalLayout_3->contentsMargins();
    // The side margins are fixed at 25, while top and bottom keep the layout's defaults, which is
    // why those are read first.
    horizontalLayout_3->setContentsMargins(25, margins.top(), 25, margins.bottom());
    horizontalLayout_3->addItem(new QSpacerItem(394, 19, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Index 0 is the spacer just added, so this has to follow it. The stretch gives it the spare
    // width and keeps the hex field at the right.
    horizontalLayout_3->setStretch(0, 1);
    prefixLabel = new QLabel(bottomWidget);
    prefixLabel->setObjectName(QStringLiteral("prefixLabel"));
    prefixLabel->setText(QStringLiteral("#"));
    horizontalLayout_3->addWidget(prefixLabel);
    colorHex = new QLineEdit(bottomWidget);
    colorHex->setObjectName(QStringLiteral("colorHex"));
    colorHex->setMinimumSize(72, 30);
    colorHex->setMaximumSize(72, 30);
    colorHex->setReadOnly(true);
    colorHex->setStyleSheet(QStringLiteral("QLineEdit{border:1px solid white;background:transparent;}"));
    horizontalLayout_3->addWidget(colorHex);
}

void ColorPaletteDialog::Form::setupUi(QDialog *dialog)
{
    ensureColorPaletteUiResources();
    dialog->setObjectName(QStringLiteral("ColorPaletteDialog"));
    dialog->resize(540, 510);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    widget = new QWidget(dialog);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setStyleSheet(QStringLiteral("#widget{background:rgba(37, 40, 43, 1);}"));
    widget->setAttribute(Qt::WA_StyledBackground);
    verticalLayout->addWidget(widget);
    verticalLayout_2 = new QVBoxLayout(widget);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);

    setupTitle();
    setupHead();
    modifyColorBar = new ModifyColorBorWidget(widget);
    modifyColorBar->setObjectName(QStringLiteral("modifyColorBar"));
    modifyColorBar->setMinimumHeight(70);
    colorSelector = new ColorSelector(widget);
    colorSelector->setObjectName(QStringLiteral("colorSelector"));
    colorSelector->setMinimumHeight(232);
    rainbowColorExt = new RainbowColorExtractor(widget);
    rainbowColorExt->setObjectName(QStringLiteral("rainbowColorExt"));
    rainbowColorExt->setMinimumHeight(70);
    setupBottom();

    // The order of these calls is the order on screen. They follow the setup methods because those
    // create the widgets, and the closing spacer takes leftover height.
    verticalLayout_2->addWidget(titleMenu);
    verticalLayout_2->addWidget(headWidget);
    verticalLayout_2->addWidget(modifyColorBar);
    verticalLayout_2->addWidget(colorSelector);
    verticalLayout_2->addWidget(rainbowColorExt);
    verticalLayout_2->addWidget(bottomWidget);
    verticalLayout_2->addItem(new QSpacerItem(20, 294, QSizePolicy::Minimum, QSizePolicy::Expanding));

    retranslateUi();
}

// Form is not a QObject and has no tr() of its own, so the texts go through the dialog's
// translation context. The buttons and the name field have to exist by now.
void ColorPaletteDialog::Form::retranslateUi()
{
    cancelBtn->setToolTip(ColorPaletteDialog::tr("取消"));
    okBtn->setToolTip(ColorPaletteDialog::tr("确定"));
    colorNameEdit->setPlaceholderText(ColorPaletteDialog::tr("请输入自定义色板名称"));
    remBtn->setToolTip(ColorPaletteDialog::tr("删除"));
    addBtn->setToolTip(ColorPaletteDialog::tr("添加"));
}

ColorPaletteDialog::ColorPaletteDialog(QWidget *parent)
    : NativeWindowTemplate<QDialog>(parent)
    , m_form(std::make_unique<Form>())
{
    m_form->setupUi(this);
    setWindowTitle(QString());
    // Both sizes are read before applyScale overwrites them on the widgets. Scaling from stored
    // values keeps a further call from multiplying a scaled size: an icon of 20 at scale 1.5 gives
    // 30 again, not 45.
    m_stopButtonIconSize = m_form->addBtn->iconSize();
    m_stopCountSize = m_form->showSliceNum->minimumSize();
    applyScale();
    // Rejects whitespace while typing, but the pattern also matches an empty text, so the empty
    // name is caught in on_okBtn_clicked.
    m_form->colorNameEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^\\S*$")), m_form->colorNameEdit));

    ColorSelector *square = m_form->colorSelector;
    RainbowColorExtractor *strip = m_form->rainbowColorExt;
    ModifyColorBorWidget *bar = m_form->modifyColorBar;
    // Wired after applyScale, so signals sent while scaling do not reach these slots; applyScale
    // fills the hex field and the stop count itself. Strip, square and bar form a loop, so a
    // further connection can feed back into the widget that started a change.
    connect(strip, &RainbowColorExtractor::colorChanged, square, &ColorSelector::setBgColor);
    connect(strip, &RainbowColorExtractor::colorChangedManual, square, &ColorSelector::setBgColorManual);
    connect(square, &ColorSelector::moveHandleColorChanged, bar, &ModifyColorBorWidget::delMoveHandleColorChanged);
    connect(strip, &RainbowColorExtractor::colorChanged, this, &ColorPaletteDialog::showHexColor);
    connect(strip, &RainbowColorExtractor::colorChangedManual, this, &ColorPaletteDialog::showHexColor);
    connect(bar, &ModifyColorBorWidget::setActiveHandleBgColorPos, square, &ColorSelector::setSelectorPosPersent);
    connect(bar, &ModifyColorBorWidget::setActiveHandleBarColorPos, strip, &RainbowColorExtractor::setCurrentPos);
    // Connected by hand, because setupUi does not call QMetaObject::connectSlotsByName and the on_
    // names alone link nothing.
    connect(m_form->addBtn, &QToolButton::clicked, this, &ColorPaletteDialog::on_addBtn_clicked);
    connect(m_form->remBtn, &QToolButton::clicked, this, &ColorPaletteDialog::on_remBtn_clicked);
    connect(m_form->cancelBtn, &QPushButton::clicked, this, &ColorPaletteDialog::on_cancelBtn_clicked);
    connect(m_form->okBtn, &QPushButton::clicked, this, &ColorPaletteDialog::on_okBtn_clicked);
    connect(m_form->colorNameEdit, &QLineEdit::textChanged, this, &ColorPaletteDialog::on_colorNameEdit_textChanged);
}

// Defined here because unique_ptr needs the complete Form to delete it, and Form is defined in
// this source.
ColorPaletteDialog::~ColorPaletteDialog() = default;

// The square gets its background before its selector position. Hex text and stop count are written
// last, so they win over anything the widgets' signals wrote while loading.
void ColorPaletteDialog::setColorPaletteUnit(const ColorPaletteUnit &palette)
{
    m_form->rainbowColorExt->setCurrentPosAndColor(palette.colorBoardPos(), palette.pickColor());
    m_form->colorSelector->setBgColor(float(palette.colorBoardPos()), palette.pickColor());
    m_form->colorSelector->setSelectorPosPersent(QPointF(palette.pickPosX(), palette.pickPosY()));
    m_form->modifyColorBar->setGradientStops(palette.stops());
    m_form->colorHex->setText(hexDigits(palette.pickColor()));
    showStopCount();
}

// Sets the picked colour, the strip and square positions and the stops on the caller's palette.
// The name is left out and comes from colorName(). The picked colour is the one reported by the
// strip, not by the square.
void ColorPaletteDialog::toColorPaletteUnit(ColorPaletteUnit &palette) const
{
    palette.setPickColor(m_form->rainbowColorExt->currentColor());
    palette.setColorBoardPos(m_form->rainbowColorExt->currentPos());
    const QPointF pick = m_form->colorSelector->selectorPosPersent();
    palette.setPickPosX(pick.x());
    palette.setPickPosY(pick.y());
    QVector<GradientUnit> stops;
    m_form->modifyColorBar->gradientStops(stops);
    palette.setStops(stops);
}

// A changed text triggers on_colorNameEdit_textChanged, so replacing a name with an empty one
// shows the error at once, while an empty name on a new dialog changes nothing and shows none.
void ColorPaletteDialog::setColorName(const QString &name)
{
    m_form->colorNameEdit->setText(name);
}

QString ColorPaletteDialog::colorName() const
{
    return m_form->colorNameEdit->text();
}

QLinearGradient ColorPaletteDialog::colorGradient() const
{
    return m_form->modifyColorBar->gradient();
}

// The dialog keeps ownership. The number field is refreshed by loading, scaling and the two
// buttons, so code that changes stops through this pointer does not update it.
ModifyColorBorWidget *ColorPaletteDialog::colorStopBar() const
{
    return m_form->modifyColorBar;
}

ColorSelector *ColorPaletteDialog::colorSelector() const
{
    return m_form->colorSelector;
}

RainbowColorExtractor *ColorPaletteDialog::hueStrip() const
{
    return m_form->rainbowColorExt;
}

void ColorPaletteDialog::on_addBtn_clicked()
{
    // The count is read again just when the bar reports true; removal works the same way.
    if (m_form->modifyColorBar->addColorHandle())
        showStopCount();
}

void ColorPaletteDialog::on_remBtn_clicked()
{
    if (m_form->modifyColorBar->removeColorHandle())
        showStopCount();
}

void ColorPaletteDialog::on_cancelBtn_clicked()
{
    // Nothing needs undoing, since edits stay in the widgets until the caller fetches them with
    // toColorPaletteUnit.
    reject();
}

void ColorPaletteDialog::on_okBtn_clicked()
{
    // An empty name keeps the dialog open with the error shown. Accepting copies nothing out; the
    // caller reads the result from the dialog afterwards.
    if (m_form->colorNameEdit->text().isEmpty())
        m_form->errLabel->setText(tr(kEmptyNameMessage));
    else
        accept();
}

void ColorPaletteDialog::on_colorNameEdit_textChanged(const QString &text)
{
    m_form->errLabel->setText(text.isEmpty() ? tr(kEmptyNameMessage) : QString());
}

void ColorPaletteDialog::applyScale()
{
    Form &form = *m_form;
    const int fontHeight = fontMetrics().height();
    // The factors below are based on a font 20 pixels high. A height of 30 gives s = 1.5, a window
    // of 774 by 736 (736.5 cut by int) and a title bar of 16 * 1.5 + 14 = 38.
    const float s = float(fontHeight) / 20.0f;
    resize(int(516 * s), int(491 * s));
    form.okBtn->setIconSize(QSize(int(16 * s), int(16 * s)));
    form.cancelBtn->setIconSize(form.okBtn->iconSize());
    form.logoWidget->setFixedWidth(int(26 * s));
    form.logoLabel->setFixedSize(int(26 * s), int(23 * s));
    form.titleMenu->setFixedHeight(int(16 * s + 14));
    form.addBtn->setIconSize(QSize(int(m_stopButtonIconSize.width() * s), int(m_stopButtonIconSize.height() * s)));
    form.remBtn->setIconSize(form.addBtn->iconSize());
    // The width follows the scale, but the height is the text height plus a fixed 10: 90 by 40 for
    // a font height of 30.
    form.showSliceNum->setFixedSize(int(m_stopCountSize.width() * s), fontHeight + 10);
    form.colorNameEdit->setFixedHeight(fontHeight + 10);
    form.headWidget->setFixedHeight(fontHeight + 30);
    form.colorHex->setFixedSize(int(77 * s), fontHeight + 10);
    form.rainbowColorExt->setDpiScale(s);
    form.modifyColorBar->setDpiScale(s);
    form.colorSelector->setDpiScale(s);
    form.colorSelector->setFixedHeight(int(232 * s));
    form.colorHex->setText(hexDigits(form.rainbowColorExt->currentColor()));
    showStopCount();
    setTitleBar(form.titleMenu, FramelessWindowAgent::LabelsAsCaption::Yes);
}

// Takes both arguments of the strip's signals but uses just the colour.
void ColorPaletteDialog::showHexColor(float, const QColor &color)
{
    m_form->colorHex->setText(hexDigits(color));
}

// The bar holds the real count and the field is a copy, so this has to run after a change to the
// stops.
void ColorPaletteDialog::showStopCount()
{
    m_form->showSliceNum->setText(QString::number(m_form->modifyColorBar->handleCount()));
}
