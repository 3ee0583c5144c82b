/*
 * Shows the settings of one picture item and turns the user's clicks into attribute signals. The
 * constructor builds the widgets, sets their texts, picks the infrared layout, computes the sizes
 * and connects the signals last. Toggles and edit buttons share one button group whose ids are the
 * attribute codes, so a single handler serves them. Which rows are visible and what the mode list
 * holds follow from the current kind. A language change runs texts, mode list and sizes again in
 * that order.
 */
#include "pdf/irattrwidget.h"

#include "pdf/pdfattrframe.h"
#include "pdf/pdfeditorresources.h"
#include "widgets/imageviews.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Preview size at scale 1. setDpiScale multiplies both and cuts to whole pixels, so a scale of
// 1.25 gives 300 by 240.
constexpr int kPreviewWidth = 240;
constexpr int kPreviewHeight = 192;
constexpr int kToggleCount = 5;
// Toggles take the group ids 0 to 4, so the edit buttons start at 5. A start below kToggleCount
// would make ids collide, and the click handler looks its button up by id.
constexpr int kFirstEditCode = 5;

// The position is the attribute code: entry i labels the toggle that addToggleRow registers under
// id i. The context string has to equal the class name, because tr() looks the text up under it.
const char *const kToggleCaptions[kToggleCount] = {
    QT_TRANSLATE_NOOP("IrAttrWidget", "分析工具显示"), QT_TRANSLATE_NOOP("IrAttrWidget", "色条显示"),
    QT_TRANSLATE_NOOP("IrAttrWidget", "高温点显示"),   QT_TRANSLATE_NOOP("IrAttrWidget", "低温点显示"),
    QT_TRANSLATE_NOOP("IrAttrWidget", "中心点显示"),
};
// The position in this list is the index sent with intAttrChanged and taken by setImageMode, so
// reordering the entries changes the meaning of those numbers.
const char *const kInfraredModes[] = {
    QT_TRANSLATE_NOOP("IrAttrWidget", "热成像"),
    QT_TRANSLATE_NOOP("IrAttrWidget", "融合"),
    QT_TRANSLATE_NOOP("IrAttrWidget", "Vexo"),
    QT_TRANSLATE_NOOP("IrAttrWidget", "画中画"),
};
const char *const kVisibleModes[] = {
    QT_TRANSLATE_NOOP("IrAttrWidget", "可见光"),
    QT_TRANSLATE_NOOP("IrAttrWidget", "校准可见光"),
};
// Same order as editButtons in buildForm; retranslate pairs the two by position.
const char *const kEditTips[] = {
    QT_TRANSLATE_NOOP("IrAttrWidget", "水平翻转"),
    QT_TRANSLATE_NOOP("IrAttrWidget", "镜像翻转"),
    QT_TRANSLATE_NOOP("IrAttrWidget", "恢复"),
};

const QString kEditStyle = QStringLiteral("QPushButton{border:none;border-radius:6px;}"
                                          "QPushButton:hover{background-color:rgba(255, 107, 0, 50%);}"
                                          "QPushButton:checked{background-color:rgba(255, 107, 0, 50%);}");
const QString kModifyStyle = QStringLiteral("QPushButton{color:white;background-color:rgb(54, 57, 60);"
                                            "border:1px solid rgb(54, 57, 60);border-radius:6px;}"
                                            "QPushButton:hover{border:1px solid rgb(255, 107, 0);}");
const QString kComboStyle = QStringLiteral("QComboBox{background:transparent;color:white;"
                                           "border:1px solid grey;border-radius:3px;}");

} // namespace

// Texts must be set before setDpiScale, which measures the labels, and setInfraredKind fills the
// mode list for the first time.
IrAttrWidget::IrAttrWidget(double scale, QWidget *parent)
    : QWidget(parent)
{
    ensurePdfEditorResources();
    buildForm();
    retranslate();
    setInfraredKind(true);
    setDpiScale(scale);
    // idClicked comes after a checkable button has flipped, so isChecked is already the new state.
    // The edit buttons are never made checkable here, which is why their codes 5 to 7 carry false.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) {
        QAbstractButton *button = m_group->button(id);
        emit boolAttrChanged(id, button && button->isChecked());
    });
    connect(m_modifyBtn, &QPushButton::clicked, this, &IrAttrWidget::toChangeDataSouce);
    // currentIndexChanged also fires when code changes the list, hence the signal blockers in
    // fillModes and setImageMode.
    connect(m_modeList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { emit intAttrChanged(0, index); });
}

void IrAttrWidget::buildForm()
{
    setObjectName(QStringLiteral("IrAttrWidget"));
    QWidget *widget = nullptr;
    QVBoxLayout *layout = makePdfAttrFrame(this, &widget);

    m_preview = new PreviewLabel(widget);
    m_preview->setObjectName(QStringLiteral("irLabel"));
    layout->addWidget(m_preview, 0, Qt::AlignHCenter);
    m_modifyWidget = new QWidget(widget);
    m_modifyWidget->setObjectName(QStringLiteral("modifyWidget"));
    auto *modifyLayout = new QHBoxLayout(m_modifyWidget);
    modifyLayout->setContentsMargins(0, 0, 0, 0);
    m_modifyBtn = new QPushButton(m_modifyWidget);
    m_modifyBtn->setObjectName(QStringLiteral("modifyBtn"));
    m_modifyBtn->setIconSize(QSize(20, 20));
    m_modifyBtn->setStyleSheet(kModifyStyle);
    modifyLayout->addWidget(m_modifyBtn, 0, Qt::AlignHCenter);
    layout->addWidget(m_modifyWidget);

    m_group = new QButtonGroup(this);
    // A button group is exclusive by default; the toggles are independent of each other, so
    // several must be able to stay checked.
    m_group->setExclusive(false);
    m_addShowTitle = new DpiLabel(widget);
    m_addShowTitle->setObjectName(QStringLiteral("addShowTitle"));
    layout->addWidget(m_addShowTitle);
    // Object names of row, label and button for each toggle, in the order of kToggleCaptions. The
    // loop index becomes the attribute code.
    const char *const rows[kToggleCount][3] = {
        { "analysisToolWidget", "analysisToolName", "analysisToolRB" },
        { "colorBarWidget", "colorBarName", "colorBarRB" },
        { "highTempWidget", "highTempName", "highTempRB" },
        { "lowTempWidget", "lowTempName", "lowTempRB" },
        { "centerTempWidget", "centerTempName", "centerTempRB" },
    };
    for (int i = 0; i < kToggleCount; ++i)
        layout->addWidget(addToggleRow(widget, rows[i][0], rows[i][1], rows[i][2], i));

    m_editTitle = new DpiLabel(widget);
    m_editTitle->setObjectName(QStringLiteral("editTitle"));
    layout->addWidget(m_editTitle);
    m_editBar = new QWidget(widget);
    m_editBar->setObjectName(QStringLiteral("widget_2"));
    auto *editLayout = new QHBoxLayout(m_editBar);
    editLayout->setContentsMargins(0, 0, 0, 0);
    editLayout->addStretch(1);
    const char *const editButtons[3][2] = {
        { "levelBtn", ":/analysis/ic_lr_mirror" },
        { "mirrorFlipBtn", ":/analysis/ic_ud_mirror" },
        { "restoreBtn", ":/analysis/ic_reset_mirror" },
    };
    for (int i = 0; i < 3; ++i) {
        auto *button = new SvgPushButton(m_editBar);
        button->setObjectName(QLatin1String(editButtons[i][0]));
        button->setIconName(QLatin1String(editButtons[i][1]), 10);
        button->setMinimumSize(30, 30);
        button->setStyleSheet(kEditStyle);
        editLayout->addWidget(button);
        // Gives levelBtn 5, mirrorFlipBtn 6 and restoreBtn 7.
        m_group->addButton(button, kFirstEditCode + i);
        m_editButtons.append(button);
    }
    layout->addWidget(m_editBar);

    m_modeRow = new QWidget(widget);
    m_modeRow->setObjectName(QStringLiteral("imgModelWidget"));
    auto *modeLayout = new QHBoxLayout(m_modeRow);
    modeLayout->setContentsMargins(0, 0, 0, 0);
    m_modeLabel = new DpiLabel(m_modeRow);
    m_modeLabel->setObjectName(QStringLiteral("label"));
    modeLayout->addWidget(m_modeLabel, 1);
    m_modeList = new QComboBox(m_modeRow);
    m_modeList->setObjectName(QStringLiteral("modelCB"));
    m_modeList->setMinimumWidth(83);
    m_modeList->setStyleSheet(kComboStyle);
    modeLayout->addWidget(m_modeList);
    layout->addWidget(m_modeRow);
    // Takes up the spare height so that the rows stay together at the top, also when some of them
    // are hidden.
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

// Builds one caption and toggle line, registers the toggle under code and leaves placing the
// returned row to the caller. m_group must exist already. The three lists grow together, and
// setDisplayFlags and retranslate use the position in them as the code, so rows have to be added
// in code order.
QWidget *IrAttrWidget::addToggleRow(QWidget *parent, const char *rowName, const char *labelName, const char *buttonName,
                                    int code)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QLatin1String(rowName));
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new DpiLabel(row);
    label->setObjectName(QLatin1String(labelName));
    layout->addWidget(label, 1);
    auto *toggle = new SvgPushButton(row);
    toggle->setObjectName(QLatin1String(buttonName));
    toggle->setCheckable(true);
    toggle->setIconName(QStringLiteral(":/base/ic_radio"), 16);
    toggle->setStyleSheet(QStringLiteral("QPushButton{\n\tborder:none;\n}"));
    layout->addWidget(toggle);
    m_group->addButton(toggle, code);
    m_toggleRows.append(row);
    m_toggleLabels.append(label);
    m_toggles.append(toggle);
    return row;
}

// The edit bar is left alone because both kinds have it, and the visibility of the mode row
// belongs to setImageMode. The mode list is refilled since the two kinds offer different entries.
void IrAttrWidget::setInfraredKind(bool infrared)
{
    m_infrared = infrared;
    m_modifyWidget->setVisible(infrared);
    m_modifyBtn->setVisible(infrared);
    m_addShowTitle->setVisible(infrared);
    for (QWidget *row : qAsConst(m_toggleRows))
        row->setVisible(infrared);
    fillModes();
}

// Rebuilds the entries in the current language and keeps the selected index if the new list still
// has it. Signals are blocked because clearing and refilling move the index, which would otherwise
// reach listeners as a user's choice.
void IrAttrWidget::fillModes()
{
    const QSignalBlocker blocker(m_modeList);
    const int current = m_modeList->currentIndex();
    m_modeList->clear();
    if (m_infrared) {
        for (const char *mode : kInfraredModes)
            m_modeList->addItem(tr(mode));
    } else {
        for (const char *mode : kVisibleModes)
            m_modeList->addItem(tr(mode));
    }
    // After the refill the combo box stands on entry 0. Going from infrared index 3 to the two
    // visible modes fails the test and stays at 0, while index 1 is restored. On the first fill
    // current is -1 and entry 0 remains.
    if (current >= 0 && current < m_modeList->count())
        m_modeList->setCurrentIndex(current);
}

// The index counts in the list of the current kind, so call setInfraredKind first when the kind
// changes too. Hiding the row leaves the selection as it was.
void IrAttrWidget::setImageMode(int mode)
{
    if (mode == -1) {
        m_modeRow->hide();
        return;
    }
    const QSignalBlocker blocker(m_modeList);
    m_modeList->setCurrentIndex(mode);
    m_modeRow->show();
}

// setChecked does not raise the clicked signal that the group reports, so no attribute change goes
// out. With fewer than five flags, the remaining toggles keep their state.
void IrAttrWidget::setDisplayFlags(const QVector<bool> &flags)
{
    for (int i = 0; i < flags.size() && i < m_toggles.size(); ++i)
        m_toggles.at(i)->setChecked(flags.at(i));
}

void IrAttrWidget::setPreviewImage(const QImage &image)
{
    m_preview->setPreviewImage(image);
}

// The scale is kept for the language change, which has to measure again. Only the preview is
// multiplied by it; the other sizes come from the preview's width or from the text.
void IrAttrWidget::setDpiScale(double scale)
{
    m_scale = scale;
    m_preview->setFixedSize(int(kPreviewWidth * scale), int(kPreviewHeight * scale));
    m_modifyBtn->setFixedWidth(m_preview->width());
    m_modifyWidget->setFixedHeight(m_modifyBtn->sizeHint().height() + 10);
    m_addShowTitle->adjustSizeToText();
    for (DpiLabel *label : qAsConst(m_toggleLabels))
        label->adjustSizeToText();
    m_editTitle->adjustSizeToText();
    m_modeLabel->adjustSizeToText();
    // Read after the labels were fitted to their text. This one height serves all rows and makes
    // the toggles and edit buttons square, so the lines match whatever the font. It needs at least
    // one toggle row.
    const int h = m_toggleLabels.first()->minimumHeight();
    for (SvgPushButton *button : qAsConst(m_toggles))
        button->setFixedSize(h, h);
    for (SvgPushButton *button : qAsConst(m_editButtons))
        button->setFixedSize(h, h);
    for (QWidget *row : qAsConst(m_toggleRows))
        row->setFixedHeight(h);
    m_modeRow->setFixedHeight(h);
    m_editBar->setFixedHeight(h);
}

void IrAttrWidget::setNewFont(const QFont &font)
{
    // The list type is spelled out because the pointers have different classes and the compiler
    // could not deduce a common one.
    for (QWidget *widget :
         std::initializer_list<QWidget *> { m_addShowTitle, m_modifyBtn, m_editTitle, m_modeLabel, m_modeList })
        widget->setFont(font);
    for (DpiLabel *label : qAsConst(m_toggleLabels))
        label->setFont(font);
}

// Changes texts only. The mode entries come from fillModes and the sizes from setDpiScale, so a
// language change has to run those as well.
void IrAttrWidget::retranslate()
{
    m_modifyBtn->setText(tr("修改"));
    m_addShowTitle->setText(tr("全图标记"));
    for (int i = 0; i < kToggleCount; ++i)
        m_toggleLabels.at(i)->setText(tr(kToggleCaptions[i]));
    m_editTitle->setText(tr("编辑"));
    for (int i = 0; i < m_editButtons.size(); ++i)
        m_editButtons.at(i)->setToolTip(tr(kEditTips[i]));
    m_modeLabel->setText(tr("图像模式"));
}

void IrAttrWidget::changeEvent(QEvent *event)
{
    // Sizes come last because they depend on the new texts. Refilling the mode list keeps the
    // user's index.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        fillModes();
        setDpiScale(m_scale);
    }
    QWidget::changeEvent(event);
}
