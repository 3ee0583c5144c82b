/*
 * Builds the page's widget tree in code and fills the public pointers through which the page
 * reaches its widgets. setupUi must run first: its four build methods create the head, left,
 * centre and right parts, and retranslateUi then sets their texts. The remaining methods
 * dereference the pointers set there. setupUi gives only starting sizes and no button icons;
 * applyIcons, applyScale and applyScaleLayout supply these afterwards. The widgets belong to their
 * Qt parents, so the form deletes nothing and its pointers are good only while the page lives.
 */
#include "multiimg/mimgstatisticform.h"

#include "colorpalette/tooldrawing.h"
#include "measurepanels/addanalysisobjbtn.h"
#include "measurepanels/list/analysislistwidget.h"
#include "multiimg/countinfotablewidget.h"
#include "multiimg/imginfotablewidget.h"
#include "widgets/labels.h"
#include "widgets/svgbuttons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QVBoxLayout>

namespace {

// The orange frame shows only on hover or when checked. headButton gives this style to each button
// it makes; buildCentre replaces it for the three display buttons.
const QString kHeadButtonStyle
    = QStringLiteral("QPushButton{border:none;border-radius:6px;}"
                     "QPushButton:hover{border:1px solid rgb(255, 107, 0);}"
                     "QPushButton:checked{border:1px solid rgb(255, 107, 0);background:rgba(255, 107, 0, 51);}");
const QString kTimeButtonStyle
    = QStringLiteral("QPushButton{color:white;background:#484848;border:1px solid #00000080;border-radius:4px;}");
// Bare declarations without a selector, because they are spliced between the braces of the
// optWidget and widget_2 rules.
const QString kBorderLeftBottom = QStringLiteral("border-left:1px solid #1F1D1B;border-bottom:1px solid #1F1D1B;");

// The unscaled base. applyScale multiplies this constant and not the current spacing, so repeated
// scaling does not add up.
constexpr int kTitleSpacing = 12;

// The object name is what the #name selectors in the style sheets match: the rule
// QWidget#optWidget takes effect only on a widget named exactly so. Renaming a widget therefore
// means changing its rule as well. The parent owns the new widget.
template<class T> T *named(QWidget *parent, const char *name)
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The button starts as a 30 pixel square without an icon; applyIcons and applyScale replace both
// later.
SvgPushButton *headButton(QWidget *parent, const char *name)
{
    auto *button = named<SvgPushButton>(parent, name);
    button->setIconSize(QSize(20, 20));
    button->setStyleSheet(kHeadButtonStyle);
    button->setFixedSize(30, 30);
    return button;
}

QWidget *plainWidget(QWidget *parent, const char *name, const QString &style = QString())
{
    auto *widget = named<QWidget>(parent, name);
    // With this attribute the widget's background is drawn by the style, which is how the
    // backgrounds and borders of a style sheet get painted.
    widget->setAttribute(Qt::WA_StyledBackground);
    if (!style.isEmpty())
        widget->setStyleSheet(style);
    return widget;
}

} // namespace

void MImgStatisticForm::setupUi(QWidget *page)
{
    page->resize(944, 690);
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->setSpacing(0);
    mainWidget = plainWidget(page, "mainWidget");
    pageLayout->addWidget(mainWidget);
    auto *mainVLayout = new QVBoxLayout(mainWidget);
    mainVLayout->setContentsMargins(0, 0, 0, 0);
    mainVLayout->setSpacing(0);
    mainVLayout->addWidget(buildHead(mainWidget));

    auto *bodyWidget = plainWidget(mainWidget, "bodyWidget");
    auto *bodyLayout = new QHBoxLayout(bodyWidget);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    bodyLayout->addWidget(buildLeft(bodyWidget));
    auto *separate = plainWidget(bodyWidget, "separate", QStringLiteral("background:#1F1D1B;"));
    separate->setFixedWidth(1);
    bodyLayout->addWidget(separate);
    splitter = named<QSplitter>(bodyWidget, "splitter");
    // The handle takes no width, so the panes touch and the visible line between them is the left
    // border of rightWidget, which goes away with that panel. Qt still lets the seam be dragged,
    // as the grab area of so thin a handle overlaps its neighbours.
    splitter->setOrientation(Qt::Horizontal);
    splitter->setHandleWidth(0);
    splitter->setChildrenCollapsible(true);
    splitter->addWidget(buildCentre(splitter));
    splitter->addWidget(buildRight(splitter));
    // Index 0 is the centre column, because it was added first. Extra window width goes to it and
    // not to the side panel.
    splitter->setStretchFactor(0, 1);
    bodyLayout->addWidget(splitter, 1);
    // An eight pixel margin at the right edge. It lies outside the splitter, so it remains when
    // the side panel is collapsed.
    auto *widget_3 = plainWidget(bodyWidget, "widget_3");
    widget_3->setFixedWidth(8);
    bodyLayout->addWidget(widget_3);
    mainVLayout->addWidget(bodyWidget, 1);
    // Has to come last, since it sets texts on widgets from all four build methods.
    retranslateUi();
}

// The time range and the commands sit in optWidget, which takes the stretch. rightExpandBtn is its
// sibling and not its child, so it stays at the far right and outside the style of optWidget.
QWidget *MImgStatisticForm::buildHead(QWidget *parent)
{
    headWidget = plainWidget(parent, "headWidget");
    headWidget->setFixedHeight(36);
    auto *headLayout = new QHBoxLayout(headWidget);
    headLayout->setContentsMargins(0, 0, 0, 0);
    headLayout->setSpacing(0);
    // The #optWidget selector confines the border to this widget. Declarations without a selector
    // would reach its children too and draw the lines around each label.
    optWidget = plainWidget(headWidget, "optWidget",
                            QStringLiteral("QWidget#optWidget{color:white;") + kBorderLeftBottom
                                + QStringLiteral("} QLabel{color:white;}"));
    // Kept as a member because applyScale changes its spacing.
    titleLayout = new QHBoxLayout(optWidget);
    titleLayout->setObjectName(QStringLiteral("titleLayout"));
    titleLayout->setSpacing(kTitleSpacing);
    titleLayout->setContentsMargins(20, 0, 20, 0);
    startTimeLabel = named<QLabel>(optWidget, "startTimeLabel");
    startTimeBtn = named<QPushButton>(optWidget, "startTimeBtn");
    endTimeLabel = named<QLabel>(optWidget, "endTimeLabel");
    endTimeBtn = named<QPushButton>(optWidget, "endTimeBtn");
    for (QPushButton *button : { startTimeBtn, endTimeBtn }) {
        button->setStyleSheet(kTimeButtonStyle);
        // A starting size only; applyScale measures the text and sets the real width.
        button->setFixedSize(170, 26);
    }
    titleLayout->addWidget(startTimeLabel);
    titleLayout->addWidget(startTimeBtn);
    titleLayout->addWidget(endTimeLabel);
    titleLayout->addWidget(endTimeBtn);
    // Takes up the free width, so the times stay left and the commands right.
    titleLayout->addStretch(1);
    readFileBtn = headButton(optWidget, "readFileBtn");
    saveBtn = headButton(optWidget, "saveBtn");
    toSaveBtn = headButton(optWidget, "toSaveBtn");
    pdfBtn = headButton(optWidget, "pdfBtn");
    excelBtn = headButton(optWidget, "excelBtn");
    for (QWidget *button : { readFileBtn, saveBtn, toSaveBtn, pdfBtn, excelBtn })
        titleLayout->addWidget(button);
    headLayout->addWidget(optWidget, 1);
    rightExpandBtn = headButton(headWidget, "rightExpandBtn");
    headLayout->addWidget(rightExpandBtn);
    return headWidget;
}

// The photo list and the add tile share one scroll area. The list does not scroll by itself but is
// made as tall as its rows, so the tile follows directly below the last photo and both move
// together.
QWidget *MImgStatisticForm::buildLeft(QWidget *parent)
{
    leftWidget = plainWidget(parent, "leftWidget");
    leftWidget->setFixedWidth(166);
    auto *verticalLayout_4 = new QVBoxLayout(leftWidget);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    verticalLayout_4->setContentsMargins(0, 0, 0, 20);
    verticalLayout_4->setSpacing(0);
    widget_2 = plainWidget(leftWidget, "widget_2",
                           QStringLiteral("QWidget#widget_2{color:white;font-size:14px;") + kBorderLeftBottom
                               + QStringLiteral("}"));
    widget_2->setFixedHeight(30);
    auto *toolLayout = new QHBoxLayout(widget_2);
    toolLayout->setSpacing(9);
    toolLayout->setContentsMargins(14, 0, 0, 0);
    addObjBtn = named<SvgToolButton>(widget_2, "addObjBtn");
    removeObjBtn = named<SvgToolButton>(widget_2, "removeObjBtn");
    for (SvgToolButton *button : { addObjBtn, removeObjBtn }) {
        button->setStyleSheet(QStringLiteral("border:none;"));
        button->setFixedSize(30, 30);
        toolLayout->addWidget(button);
    }
    toolLayout->addStretch(1);
    verticalLayout_4->addWidget(widget_2);

    scrollArea = named<QScrollArea>(leftWidget, "scrollArea");
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The contents follow the width of the viewport, so no sideways scrolling is needed and the
    // horizontal bar can stay off.
    scrollArea->setWidgetResizable(true);
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *contents = plainWidget(scrollArea, "scrollAreaWidgetContents",
                                 QStringLiteral("QWidget#scrollAreaWidgetContents{background:rgba(37, 40, 43, 1);}"));
    auto *contentsLayout = new QVBoxLayout(contents);
    contentsLayout->setContentsMargins(0, 0, 0, 0);
    contentsLayout->setSpacing(0);
    thumbnailListView = named<AnalysisListWidget>(contents, "thumbnailListView");
    thumbnailListView->setFrameShape(QFrame::NoFrame);
    thumbnailListView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Zero suits the empty list. Code that fills it must also set the height, as
    // MImgThumbnailStrip::fitHeight does, or the rows stay hidden.
    thumbnailListView->setFixedHeight(0);
    contentsLayout->addWidget(thumbnailListView);
    widget_5 = plainWidget(contents, "widget_5", QStringLiteral("QWidget#widget_5{background:rgb(37, 40, 43);}"));
    auto *tileLayout = new QVBoxLayout(widget_5);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    addItemBtn = named<AddAnalysisObjBtn>(widget_5, "addItemBtn");
    addItemBtn->setFixedSize(140, 112);
    addItemBtn->setFocusPolicy(Qt::NoFocus);
    tileLayout->addWidget(addItemBtn, 0, Qt::AlignHCenter | Qt::AlignTop);
    contentsLayout->addWidget(widget_5);
    // Holds the list and the tile at the top while they are shorter than the scroll area.
    contentsLayout->addStretch(1);
    // Called once the contents have their layout, as QScrollArea requires; a layout added later
    // would leave them invisible. The scroll area then owns the contents.
    scrollArea->setWidget(contents);
    verticalLayout_4->addWidget(scrollArea, 1);
    return leftWidget;
}

QWidget *MImgStatisticForm::buildCentre(QWidget *parent)
{
    auto *centerWidget = plainWidget(parent, "centerWidget");
    auto *centerLayout = new QVBoxLayout(centerWidget);
    centerLayout->setContentsMargins(0, 0, 0, 0);
    centerLayout->setSpacing(0);
    chartWidget
        = plainWidget(centerWidget, "chartWidget", QStringLiteral("QWidget#chartWidget{background:rgb(51, 52, 56);}"));
    // A member, so that the page can insert the chart. Label, display choice and table are added
    // in that order here; a widget put in at index 1 pushes the last two down. Anything new placed
    // above the label would shift that index.
    mainLayout = new QVBoxLayout(chartWidget);
    mainLayout->setObjectName(QStringLiteral("mainLayout"));
    mainLayout->setContentsMargins(16, 16, 16, 16);
    mainLayout->setSpacing(0);
    chartLabel = named<QLabel>(chartWidget, "chartLabel");
    chartLabel->setFixedHeight(26);
    chartLabel->setStyleSheet(QStringLiteral("color:rgb(196, 196, 196);"));
    // The chart goes in at index 1, after the label.
    mainLayout->addWidget(chartLabel);

    selectWidget = plainWidget(chartWidget, "selectWidget", QStringLiteral("color:white;"));
    auto *selectLayout = new QHBoxLayout(selectWidget);
    selectLayout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer pushes the three choices to the right edge.
    selectLayout->addSpacerItem(new QSpacerItem(376, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    maxTRB = headButton(selectWidget, "maxTRB");
    maxTName = named<DpiLabel>(selectWidget, "maxTName");
    minTRB = headButton(selectWidget, "minTRB");
    minTName = named<DpiLabel>(selectWidget, "minTName");
    avgTRB = headButton(selectWidget, "avgTRB");
    avgTName = named<DpiLabel>(selectWidget, "avgTName");
    for (SvgPushButton *button : { maxTRB, minTRB, avgTRB }) {
        // The form only makes the three checkable and sets up no exclusive group; keeping exactly
        // one checked is left to the page.
        button->setCheckable(true);
        // Overrides the style from headButton, so these three show no orange frame on hover or
        // when checked.
        button->setStyleSheet(QStringLiteral("border:none;"));
    }
    // The page's display choice has to start at MImgShowMaximum to agree with this button.
    maxTRB->setChecked(true);
    selectLayout->addWidget(maxTRB);
    selectLayout->addWidget(maxTName);
    selectLayout->addWidget(minTRB);
    selectLayout->addWidget(minTName);
    selectLayout->addWidget(avgTRB);
    selectLayout->addWidget(avgTName);
    mainLayout->addWidget(selectWidget);

    imgTableWidget = named<ImgInfoTableWidget>(chartWidget, "imgTableWidget");
    // A fixed height, so the table does not compete with the chart for the height of the column.
    imgTableWidget->setFixedHeight(200);
    imgTableWidget->setFrameShape(QFrame::NoFrame);
    // Selected rows show in the delegate's text colour only.
    imgTableWidget->setStyleSheet(
        QStringLiteral("QTableView{border:none;background:transparent;selection-background-color:transparent;}"));
    mainLayout->addWidget(imgTableWidget);
    centerLayout->addWidget(chartWidget, 1);
    return centerWidget;
}

QWidget *MImgStatisticForm::buildRight(QWidget *parent)
{
    rightWidget
        = plainWidget(parent, "rightWidget", QStringLiteral("QWidget#rightWidget{border-left:1px solid #1F1D1B;}"));
    // Limits how far the splitter can widen the panel; the centre gets the rest.
    rightWidget->setMaximumWidth(400);
    auto *rightLayout = new QVBoxLayout(rightWidget);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightScrollArea = named<QScrollArea>(rightWidget, "rightScrollArea");
    rightScrollArea->setFrameShape(QFrame::NoFrame);
    rightScrollArea->setWidgetResizable(true);
    rightScrollArea->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;border:none;}"));
    auto *rightContent
        = plainWidget(rightScrollArea, "rightContent",
                      QStringLiteral("QWidget#rightContent{background:transparent;} QLabel{color:white;}"));
    auto *rightVLayout = new QVBoxLayout(rightContent);
    rightVLayout->setObjectName(QStringLiteral("rightVLayout"));
    rightVLayout->setContentsMargins(0, 0, 0, 8);

    auto *titleWidget = plainWidget(rightContent, "titleWidget");
    titleWidget->setFixedHeight(40);
    // The picture and the title overlap, which a layout would not allow, so both have fixed
    // geometry. titleLabel is created second and therefore lies on top. applyScale does not move
    // either of them.
    auto *bg = named<QLabel>(titleWidget, "bg");
    bg->setGeometry(10, 5, 232, 30);
    bg->setPixmap(QIcon(QStringLiteral(":/base/ic_base_title_bg.svg")).pixmap(232, 30));
    titleLabel = named<QLabel>(titleWidget, "titleLabel");
    titleLabel->setGeometry(23, 0, 168, 40);
    titleLabel->setStyleSheet(QStringLiteral("color:white;"));
    rightVLayout->addWidget(titleWidget);

    countTableView = named<CountInfoTableWidget>(rightContent, "countTableView");
    countTableView->setFrameShape(QFrame::NoFrame);
    countTableView->setStyleSheet(QStringLiteral(
        "QTableView{border:none;gridline-color:rgb(29, 32, 34);background:transparent;color:white;}"
        "QHeaderView::section{border:none;border-top:1px solid rgb(29, 32, 34);border-bottom:1px solid rgb(29, 32, "
        "34);border-right:1px solid rgb(29, 32, 34);background:rgb(37, 40, 43);color:white;}"));
    countTableView->setMinimumHeight(200);
    rightVLayout->addWidget(countTableView);

    auto *infoWidget = plainWidget(rightContent, "infoWidget");
    auto *infoLayout = new QGridLayout(infoWidget);
    infoLayout->setContentsMargins(20, 0, 16, 0);
    // Holds the addresses of the member pointers, so that one loop can create the labels and store
    // them: row 0 sets fileNameName and fileNameValue. The index i joins this table to names, so
    // both must keep the same order. Another pair needs a row in each table and a higher loop
    // limit.
    DpiLabel **pairs[][2] = { { &fileNameName, &fileNameValue },
                              { &imgNumName, &imgNumValue },
                              { &firstPTimeName, &firstPTimeValue },
                              { &tailPTimeName, &tailPTimeValue } };
    const char *names[][2] = { { "fileNameName", "fileNameValue" },
                               { "imgNumName", "imgNumValue" },
                               { "firstPTimeName", "firstPTimeValue" },
                               { "tailPTimeName", "tailPTimeValue" } };
    for (int i = 0; i < 4; ++i) {
        *pairs[i][0] = named<DpiLabel>(infoWidget, names[i][0]);
        *pairs[i][1] = named<DpiLabel>(infoWidget, names[i][1]);
        (*pairs[i][1])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        infoLayout->addWidget(*pairs[i][0], i, 0);
        infoLayout->addWidget(*pairs[i][1], i, 1);
    }
    rightVLayout->addWidget(infoWidget);

    auto *analyNoteWidget = plainWidget(rightContent, "analyNoteWidget",
                                        QStringLiteral("QWidget#analyNoteWidget{border:1px solid rgba(31, 29, 27, 1);"
                                                       "border-radius:8px;}"));
    auto *noteLayout = new QVBoxLayout(analyNoteWidget);
    noteLayout->setContentsMargins(10, 6, 10, 6);
    messMedackN = named<DpiLabel>(analyNoteWidget, "messMedackN");
    messMedackN->setStyleSheet(QStringLiteral("border:none;"));
    messMedackV = named<QPlainTextEdit>(analyNoteWidget, "messMedackV");
    messMedackV->setStyleSheet(QStringLiteral("QPlainTextEdit{border:1px solid rgba(31, 29, 27, 1);border-radius:8px;"
                                              "background:transparent;color:white;}"));
    noteLayout->addWidget(messMedackN);
    noteLayout->addWidget(messMedackV);
    // The only stretch in this column, so the note takes the height that the title, table and info
    // block leave over.
    rightVLayout->addWidget(analyNoteWidget, 1);
    rightScrollArea->setWidget(rightContent);
    rightLayout->addWidget(rightScrollArea);
    return rightWidget;
}

// setupUi does not call this, so the buttons have no icon until the page does. A new head button
// needs an entry in this table and one in the size list of applyScale.
void MImgStatisticForm::applyIcons()
{
    const struct {
        SvgPushButton *button;
        const char *icon;
    } head[] = { { readFileBtn, ":/base/ic_read_file" }, { saveBtn, ":/base/ic_save" },
                 { toSaveBtn, ":/base/ic_to_save" },     { pdfBtn, ":/base/ic_pdf" },
                 { excelBtn, ":/base/ic_excel" },        { rightExpandBtn, ":/base/ic_rightexpand" } };
    for (const auto &one : head)
        one.button->setIconName(QLatin1String(one.icon), 10);
    for (SvgPushButton *button : { maxTRB, minTRB, avgTRB })
        button->setIconName(QStringLiteral(":/base/ic_radio"), 16);
    addObjBtn->setIconName(QStringLiteral(":/base/ic_add_obj"), 14);
    removeObjBtn->setIconName(QStringLiteral(":/base/ic_rem_obj"), 14);
}

void MImgStatisticForm::applyScale(float scale)
{
    // Only 20 of the 30 pixels scale, so the buttons grow more slowly than the scale: 1 gives 30,
    // 1.5 gives 40 and 2 gives 50. The cast cuts off fractions.
    const int v = int(scale * 20 + 10);
    titleLayout->setSpacing(int(kTitleSpacing * scale));
    // Six pixels more than the buttons, which leaves three above and three below. At scale 1 this
    // is the 36 from buildHead; the tool row of the strip gets the same height.
    headWidget->setFixedHeight(v + 6);
    widget_2->setFixedHeight(v + 6);
    // The pattern serves as its own sample text: it has 19 characters, as many as a formatted time
    // such as 2024/01/31 08:05:09. The 30 pixels leave room around the text.
    const int timeWidth = labelTextSize(QStringLiteral("yyyy/MM/dd hh:mm:ss")).width() + 30;
    startTimeBtn->setFixedSize(timeWidth, v);
    endTimeBtn->setFixedSize(timeWidth, v);
    // The element type is spelled out because the list mixes SvgPushButton and SvgToolButton, from
    // which the compiler cannot deduce a common one.
    for (QWidget *button :
         std::initializer_list<QWidget *> { readFileBtn, saveBtn, toSaveBtn, pdfBtn, excelBtn, rightExpandBtn,
                                            addObjBtn, removeObjBtn, maxTRB, minTRB, avgTRB })
        button->setFixedSize(v, v);
}

void MImgStatisticForm::applyScaleLayout(float scale)
{
    leftWidget->setFixedWidth(int(scale * 166));
    thumbnailListView->setScaleFactor(scale);
    addItemBtn->setScaleFactor(scale);
    addItemBtn->setFixedSize(thumbnailListView->thumbnailSize());
    widget_5->setFixedSize(int(scale * 166), thumbnailListView->rowHeight());
}

// Built from the current pointers at each call, so it is of use only after setupUi. A new label
// that should follow the page font must be added here.
QList<QWidget *> MImgStatisticForm::dpiFontWidgets() const
{
    return { startTimeLabel, endTimeLabel,  avgTName,    maxTName,     minTName,       chartLabel,      titleLabel,
             fileNameName,   fileNameValue, imgNumName,  imgNumValue,  firstPTimeName, firstPTimeValue, tailPTimeName,
             tailPTimeValue, messMedackN,   messMedackV, startTimeBtn, endTimeBtn };
}

// Sets fixed texts only. The value labels, the time buttons and the text of the note are left
// alone, so a change of language while the page is open loses no data. tr looks in the context
// MultiImgStatisticWidget, named by the macro in the header, so translations must be filed under
// that name and not under this class. The source text is the lookup key; changing it detaches its
// translation.
void MImgStatisticForm::retranslateUi()
{
    startTimeLabel->setText(tr("开始时间"));
    endTimeLabel->setText(tr("结束时间"));
    readFileBtn->setToolTip(tr("读取"));
    saveBtn->setToolTip(tr("保存"));
    toSaveBtn->setToolTip(tr("另存为"));
    pdfBtn->setToolTip(tr("PDF"));
    excelBtn->setToolTip(tr("EXCEL"));
    rightExpandBtn->setToolTip(tr("展开侧栏"));
    addObjBtn->setToolTip(tr("添加分析对象"));
    removeObjBtn->setToolTip(tr("移除分析对象"));
    maxTName->setText(tr("最大值"));
    minTName->setText(tr("最小值"));
    avgTName->setText(tr("平均值"));
    titleLabel->setText(tr("显示内容"));
    fileNameName->setText(tr("文件名称"));
    imgNumName->setText(tr("图片张数"));
    firstPTimeName->setText(tr("首张图片时间"));
    tailPTimeName->setText(tr("尾张图片时间"));
    messMedackN->setText(tr("备注"));
    messMedackV->setPlaceholderText(tr("请输入需要的备注内容"));
}
