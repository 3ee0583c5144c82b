/*
 * Builds the widget tree of the report editor page and keeps the pointers that the page works
 * with. Two tables describe the icon buttons: setupUi creates the buttons from them, retranslateUi
 * walks the same tables for the tool tips, and componentButtons returns the first table's buttons
 * in its order. The order of calls matters, because the members are null until setupUi has run and
 * retranslateUi dereferences them. setupUi sets no visible texts itself, so a language change
 * needs only retranslateUi.
 */
#include "pdf/pdfeditform.h"

#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/list/analysislistwidget.h"
#include "widgets/materialscrollbar.h"
#include "widgets/svgbuttons.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Margins handed to the SVG buttons along with the icon name: 14 for the two tool buttons over the
// list, 10 for the buttons made from the tables.
constexpr int kToolIconMargin = 14;
constexpr int kButtonIconMargin = 10;

const QString kButtonStyle
    = QStringLiteral("QPushButton{border:none;border-radius:6px;}"
                     "QPushButton:hover{border:1px solid rgb(255, 107, 0);}"
                     "QPushButton:checked{border:1px solid rgb(255, 107, 0);background-color:rgba(255, 107, 0, 20%);}");
const QString kToolStyle = QStringLiteral("QToolButton{border:none;}");

// One table row for a button. The pointer to member says which field of the form receives it, so
// one loop can create the buttons and later loops can find them again. The tip is the untranslated
// source text.
struct ButtonSpec {
    SvgPushButton *PdfEditForm::*member;
    const char *name;
    const char *icon;
    const char *tip;
};

// Screen order from left to right, matched by position with componentCodes(): a row added, removed
// or moved here needs the same change there. QT_TRANSLATE_NOOP only marks the tips for extraction
// under the PdfEditWidget context; tr() looks them up in retranslateUi.
const ButtonSpec kComponentButtons[] = {
    { &PdfEditForm::addLogoBtn, "addLogoBtn", ":/pdf/ic_add_logo", QT_TRANSLATE_NOOP("PdfEditWidget", "添加Logo") },
    { &PdfEditForm::addTitleBtn, "addTitleBtn", ":/pdf/ic_main_title", QT_TRANSLATE_NOOP("PdfEditWidget", "添加标题") },
    { &PdfEditForm::addIrBtn, "addIrBtn", ":/analysis/ic_ir", QT_TRANSLATE_NOOP("PdfEditWidget", "添加热成像照片") },
    { &PdfEditForm::addVBtn, "addVBtn", ":/analysis/ic_vimg", QT_TRANSLATE_NOOP("PdfEditWidget", "添加可见光") },
    { &PdfEditForm::addParamBtn, "addParamBtn", ":/pdf/ic_add_param",
      QT_TRANSLATE_NOOP("PdfEditWidget", "添加测温参数") },
    { &PdfEditForm::addToolTableBtn, "addToolTableBtn", ":/pdf/ic_tool_table",
      QT_TRANSLATE_NOOP("PdfEditWidget", "添加测温分析表格") },
    { &PdfEditForm::addDiffTableBtn, "addDiffTableBtn", ":/analysis/ic_diff_tool",
      QT_TRANSLATE_NOOP("PdfEditWidget", "添加测温对比表格") },
    { &PdfEditForm::addImgInfoBtn, "addImgInfoBtn", ":/pdf/ic_add_devinfo",
      QT_TRANSLATE_NOOP("PdfEditWidget", "添加产品信息") },
    { &PdfEditForm::addChartBtn, "addChartBtn", ":/analysis/ic_chart_btn",
      QT_TRANSLATE_NOOP("PdfEditWidget", "添加折线图") },
    { &PdfEditForm::addHistogramBtn, "addHistogramBtn", ":/analysis/ic_histogram",
      QT_TRANSLATE_NOOP("PdfEditWidget", "添加直方图") },
    { &PdfEditForm::addTableBtn, "addTableBtn", ":/pdf/ic_add_table", QT_TRANSLATE_NOOP("PdfEditWidget", "添加表格") },
    { &PdfEditForm::addTextBtn, "addTextBtn", ":/pdf/ic_add_text", QT_TRANSLATE_NOOP("PdfEditWidget", "添加文本") },
    { &PdfEditForm::delEleBtn, "delEleBtn", ":/analysis/ic_del_tool", QT_TRANSLATE_NOOP("PdfEditWidget", "删除") },
};
// These share the fixed-width box at the right end of the bar. rightExpandBtn is created with the
// others, but the page shows it only when the property column is collapsed.
const ButtonSpec kExportButtons[] = {
    { &PdfEditForm::saveBtn, "saveBtn", ":/base/ic_save", QT_TRANSLATE_NOOP("PdfEditWidget", "保存") },
    { &PdfEditForm::exportBtn, "exportBtn", ":/base/ic_export", QT_TRANSLATE_NOOP("PdfEditWidget", "导出") },
    { &PdfEditForm::rightExpandBtn, "rightExpandBtn", ":/base/ic_rightexpand",
      QT_TRANSLATE_NOOP("PdfEditWidget", "展开侧边栏") },
};

// The rule is bound to the object name, as in #spacingWidget{...}, so the border or background
// does not spread to child widgets. Both arguments go into one arg call, which keeps a percent
// sign inside the style from being taken for a place marker. WA_StyledBackground makes a plain
// QWidget paint the style's background.
QWidget *styledWidget(QWidget *parent, const char *name, const QString &style)
{
    auto *widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setAttribute(Qt::WA_StyledBackground);
    widget->setStyleSheet(QStringLiteral("#%1{%2}").arg(QLatin1String(name), style));
    return widget;
}

// Passing the widget to the constructor installs the layout on it. Margins start at zero instead
// of the style's defaults; callers that need some set them afterwards.
template<class Layout> Layout *boxOf(QWidget *widget, const char *name, int spacing)
{
    auto *layout = new Layout(widget);
    layout->setObjectName(QLatin1String(name));
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

SvgPushButton *addButton(PdfEditForm &form, const ButtonSpec &spec, QWidget *parent, QHBoxLayout *layout)
{
    auto *button = new SvgPushButton(parent);
    button->setObjectName(QLatin1String(spec.name));
    button->setStyleSheet(kButtonStyle);
    // The expand button keeps its default icon size; the others get 20 by 20.
    if (spec.member != &PdfEditForm::rightExpandBtn)
        button->setIconSize(QSize(20, 20));
    button->setIconName(QLatin1String(spec.icon), kButtonIconMargin);
    layout->addWidget(button);
    // Fills the field named by the table row; retranslateUi and componentButtons read it back
    // through the same pointer.
    form.*spec.member = button;
    return button;
}

SvgToolButton *addToolButton(QWidget *parent, QHBoxLayout *layout, const char *name, const char *icon)
{
    auto *button = new SvgToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setStyleSheet(kToolStyle);
    button->setIconName(QLatin1String(icon), kToolIconMargin);
    layout->addWidget(button);
    return button;
}

const QString kSeparator = QStringLiteral("1px solid #1F1D1B");

} // namespace

void PdfEditForm::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("PdfEditWidget"));
    page->resize(1063, 490);
    auto *outer = boxOf<QVBoxLayout>(page, "verticalLayout", 0);
    mainWidget = styledWidget(page, "mainWidget", QStringLiteral("background-color:rgba(37, 40, 43, 1);"));
    outer->addWidget(mainWidget);
    auto *mainLayout = boxOf<QVBoxLayout>(mainWidget, "mainLayout", 0);
    splitter = new QSplitter(Qt::Horizontal, mainWidget);
    splitter->setObjectName(QStringLiteral("splitter"));
    // A handle of width 0 is not seen, but Qt still gives it a small grab area over the
    // neighbouring widgets, so the column can be dragged.
    splitter->setHandleWidth(0);
    mainLayout->addWidget(splitter);

    centerWidget = new QWidget(splitter);
    centerWidget->setObjectName(QStringLiteral("centerWidget"));
    auto *center = boxOf<QVBoxLayout>(centerWidget, "verticalLayout_2", 0);
    headWidget = new QWidget(centerWidget);
    headWidget->setObjectName(QStringLiteral("headWidget"));
    auto *head = boxOf<QHBoxLayout>(headWidget, "horizontalLayout", 0);
    listviewOptWidget = styledWidget(headWidget, "listviewOptWidget", QStringLiteral("border-bottom:") + kSeparator);
    auto *listOpt = boxOf<QHBoxLayout>(listviewOptWidget, "horizontalLayout_3", 6);
    listOpt->setContentsMargins(6, 0, 6, 0);
    addObjBtn = addToolButton(listviewOptWidget, listOpt, "addObjBtn", ":/base/ic_add_obj");
    removeObjBtn = addToolButton(listviewOptWidget, listOpt, "removeObjBtn", ":/base/ic_rem_obj");
    listOpt->addStretch(1);
    head->addWidget(listviewOptWidget, 1);
    // One arg call replaces both %1 marks, so the left and bottom borders share the separator
    // style.
    optWidget
        = styledWidget(headWidget, "optWidget",
                       QStringLiteral("border-left:%1;border-bottom:%1;color:white;font-size:14px;").arg(kSeparator));
    auto *opt = boxOf<QHBoxLayout>(optWidget, "horizontalLayout_4", 0);
    opt->setContentsMargins(3, 3, 3, 3);
    auto *buttons = new QWidget(optWidget);
    buttons->setObjectName(QStringLiteral("widget"));
    titleLayout = boxOf<QHBoxLayout>(buttons, "titleLayout", 12);
    titleLayout->setContentsMargins(10, 0, 0, 0);
    for (const ButtonSpec &spec : kComponentButtons)
        addButton(*this, spec, buttons, titleLayout);
    // Takes the spare width, so the buttons stay packed to the left.
    titleLayout->addStretch(1);
    opt->addWidget(buttons, 1);
    exportWidget = new QWidget(optWidget);
    exportWidget->setObjectName(QStringLiteral("exportWidget"));
    exportLayout = boxOf<QHBoxLayout>(exportWidget, "exportLayout", 12);
    exportLayout->setContentsMargins(0, 0, 10, 0);
    // Here the stretch comes first, which pushes the buttons to the right end.
    exportLayout->addStretch(1);
    for (const ButtonSpec &spec : kExportButtons)
        addButton(*this, spec, exportWidget, exportLayout);
    opt->addWidget(exportWidget);
    // The 1 to 8 split counts only until the page gives listviewOptWidget a fixed width; from then
    // on this part takes the rest.
    head->addWidget(optWidget, 8);
    center->addWidget(headWidget);

    auto *body = new QWidget(centerWidget);
    body->setObjectName(QStringLiteral("bodyWidget"));
    auto *bodyLayout = boxOf<QHBoxLayout>(body, "horizontalLayout_2", 0);
    scrollArea = new QScrollArea(body);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    scrollArea->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;border:none;}"));
    // Made without a parent because setWidget below takes ownership.
    auto *contents = new QWidget;
    contents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    contents->setStyleSheet(QStringLiteral("#scrollAreaWidgetContents{background:transparent;}"));
    auto *column = boxOf<QVBoxLayout>(contents, "verticalLayout_3", 0);
    // The list and the add button share one scroll area. The page fixes the list's height to its
    // row count, so the button follows the last row and the outer area does the scrolling.
    thumbnailListView = new AnalysisListWidget(contents);
    thumbnailListView->setObjectName(QStringLiteral("thumbnailListView"));
    thumbnailListView->setFrameShape(QFrame::NoFrame);
    column->addWidget(thumbnailListView);
    widget_5 = new QWidget(contents);
    widget_5->setObjectName(QStringLiteral("widget_5"));
    auto *addRow = boxOf<QHBoxLayout>(widget_5, "horizontalLayout_9", 0);
    addItemBtn = new AddAnalysisObjBtn(widget_5);
    addItemBtn->setObjectName(QStringLiteral("addItemBtn"));
    addItemBtn->setFocusPolicy(Qt::NoFocus);
    addItemBtn->setFixedSize(140, 112);
    addRow->addWidget(addItemBtn, 0, Qt::AlignCenter);
    column->addWidget(widget_5);
    column->addStretch(1);
    scrollArea->setWidget(contents);
    bodyLayout->addWidget(scrollArea);
    // A line one pixel wide, drawn by its left border, between the file column and the documents.
    spacingWidget = styledWidget(body, "spacingWidget", QStringLiteral("border-left:") + kSeparator);
    spacingWidget->setFixedWidth(1);
    bodyLayout->addWidget(spacingWidget);
    stackedWidget = new QStackedWidget(body);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    bodyLayout->addWidget(stackedWidget, 8);
    center->addWidget(body, 1);

    rightWidget = styledWidget(splitter, "rightWidget", QStringLiteral("border-left:") + kSeparator);
    auto *right = boxOf<QVBoxLayout>(rightWidget, "verticalLayout_4", 0);
    rightTitle
        = styledWidget(rightWidget, "rightTitle", QStringLiteral("border-left:%1;border-bottom:%1;").arg(kSeparator));
    auto *titleRow = boxOf<QHBoxLayout>(rightTitle, "horizontalLayout_7", 0);
    titleRow->setContentsMargins(2, 2, 2, 2);
    label = new QLabel(rightTitle);
    label->setObjectName(QStringLiteral("label"));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color:white;"));
    titleRow->addWidget(label);
    right->addWidget(rightTitle);
    rightScrollArea = new QScrollArea(rightWidget);
    rightScrollArea->setObjectName(QStringLiteral("rightScrollArea"));
    rightScrollArea->setFrameShape(QFrame::NoFrame);
    rightScrollArea->setWidgetResizable(true);
    rightScrollArea->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    // The scroll area takes ownership of a bar it is given and deletes the one it had.
    rightScrollArea->setVerticalScrollBar(new MaterialScrollBar(rightScrollArea, 8));
    rightScrollArea->setHorizontalScrollBar(new MaterialScrollBar(rightScrollArea, 8));
    rightContent = new QWidget;
    rightContent->setObjectName(QStringLiteral("rightContent"));
    rightContent->setStyleSheet(QStringLiteral("#rightContent{background:transparent;color:white;}"));
    rightVLayout = boxOf<QVBoxLayout>(rightContent, "rightVLayout", 0);
    rightVLayout->setContentsMargins(1, 1, 1, 10);
    // Spare height gathers in this stretch, so what is inserted before it stays at the top of the
    // column.
    rightVLayout->addStretch(1);
    rightScrollArea->setWidget(rightContent);
    right->addWidget(rightScrollArea, 1);
    // Index 0 is the centre and index 1 the property column. The page reads the splitter's sizes
    // and the moved handle's index by this order.
    splitter->addWidget(centerWidget);
    splitter->addWidget(rightWidget);
    // Extra width goes to the centre when the window grows.
    splitter->setStretchFactor(0, 1);
}

void PdfEditForm::retranslateUi(QWidget *page)
{
    page->setWindowTitle(tr("Form"));
    // Only the tool tip is set. Giving delEleBtn a text would replace the Del shortcut the page
    // puts on it.
    for (const ButtonSpec &spec : kComponentButtons)
        (this->*spec.member)->setToolTip(tr(spec.tip));
    for (const ButtonSpec &spec : kExportButtons) {
        (this->*spec.member)->setToolTip(tr(spec.tip));
        (this->*spec.member)->setText(QString());
    }
    addObjBtn->setToolTip(tr("添加分析对象"));
    removeObjBtn->setToolTip(tr("移除分析对象"));
    addItemBtn->setText(QString());
    label->setText(tr("页面设置"));
}

// The list holds null pointers if this is called before setupUi.
QList<SvgPushButton *> PdfEditForm::componentButtons() const
{
    QList<SvgPushButton *> buttons;
    for (const ButtonSpec &spec : kComponentButtons)
        buttons.append(this->*spec.member);
    return buttons;
}

QList<int> PdfEditForm::componentCodes()
{
    // Not in counting order: addToolTableBtn in sixth place carries 6, addImgInfoBtn in eighth
    // place carries 5, and 8 is not used. The page gives each id to the button at the same
    // position and sends it on when that button is clicked.
    return { 0, 1, 2, 3, 4, 6, 7, 5, 11, 10, 9, 12, 13 };
}
