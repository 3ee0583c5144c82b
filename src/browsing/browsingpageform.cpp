/*
 * Builds the album page as one nested Qt widget tree and keeps pointers to its widgets and central
 * layout in the form's members. setupUi must run first, once, on a widget that has no layout yet:
 * the pointers are null until then, and retranslateUi dereferences them without a check. Looks and
 * sizes are set during the build, while user-visible texts come from retranslateUi alone, which
 * setupUi calls last and which can run again after a language change. Object names matter, because
 * many style rules select a widget by its name. No signals are connected here.
 */
#include "browsing/browsingpageform.h"

#include "albumparts/lazyfilebrowselistwidget.h"
#include "browsing/albumdetailpanel.h"
#include "browsing/folderdropwidget.h"
#include "device/ui/connectdevbtn.h"
#include "widgets/autowidthbtn.h"
#include "widgets/svgbuttons.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Set on mainWidget, so it reaches the buttons below it unless a button's own sheet says
// otherwise. The checked rule names QPushButton alone: a checked QToolButton gets no fill from
// here.
const char *const kToolStyle = "QToolButton,QPushButton{border:none;border-radius:6px;}"
                               "QToolButton:hover,QPushButton:hover{border:1px solid rgba(255, 107, 0, 100%);}"
                               "QPushButton:checked{border:1px solid rgba(255, 107, 0, 100%);"
                               "background-color:rgba(255, 107, 0, 20%);}";
// The right padding of 18px keeps the current entry's text off the arrow, which sits in a 20px
// wide drop-down area. Popup entries need the QAbstractItemView selectors because they are drawn
// by the combo box's view, not by the box.
const char *const kSortStyle
    = "QComboBox{border:1px solid gray;border-radius:3px;padding:2px 18px 1px 3px;min-width:5em;"
      "background:transparent;color:white;}"
      "QComboBox::drop-down{subcontrol-origin:padding;subcontrol-position:top right;width:20px;border:none;}"
      "QComboBox::down-arrow{image:url(:/base/ic_downArrow.png);}"
      "QComboBox QAbstractItemView::item{min-height:30px;}"
      "QComboBox QAbstractItemView::item:hover{border:1px solid rgba(255, 107, 0, 50%);}"
      "QComboBox QAbstractItemView::item:selected{background:rgba(255, 107, 0, 50%);border:1px solid rgb(255, 107, "
      "0);}";

// Returns its argument with the concrete type kept, so a widget can be created, named and stored
// in a typed member in one expression. The name must match the #name selector of the widget's
// style sheet, or that rule silently stops applying.
template<typename T> T *named(T *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Fixes the icon size at 20 by 20 but sets no icon. The parent only owns the button; the caller
// still has to add it to a layout to have it positioned.
SvgToolButton *toolButton(QWidget *parent, const char *name)
{
    auto *button = named(new SvgToolButton(parent), name);
    button->setIconSize(QSize(20, 20));
    return button;
}
} // namespace

// Each widget gets its parent when it is made, so deleting pageWidget deletes the whole tree and
// leaves the form's pointers dangling; the form must not be used after that.
void BrowsingPageForm::setupUi(QWidget *pageWidget)
{
    page = pageWidget;
    pageWidget->resize(1278, 674);
    auto *pageLayout = new QVBoxLayout(pageWidget);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    mainWidget = named(new QWidget(pageWidget), "mainWidget");
    mainWidget->setStyleSheet(QLatin1String(kToolStyle));
    pageLayout->addWidget(mainWidget);
    // The splitter is a plain child of mainWidget and is put into no layout here, so it does not
    // follow mainWidget's size by itself.
    splitter = named(new QSplitter(Qt::Horizontal, mainWidget), "splitter");
    // At width 0 no gap shows between the panes. Qt then lets the handle's grab area overlap its
    // neighbours, so the panes can still be dragged.
    splitter->setHandleWidth(0);
    splitter->setChildrenCollapsible(true);

    // Left pane: connect row, folder options, category buttons.
    leftWidget = named(new QWidget(splitter), "leftWidget");
    // The #leftWidget selector keeps the border on the pane itself; a rule without a selector
    // would be inherited by every child widget.
    leftWidget->setStyleSheet(QStringLiteral("#leftWidget{border-right:1px solid #1F1D1B;}"));
    leftWidget->setMinimumWidth(1); // the splitter may narrow or collapse the pane
    auto *leftLayout = new QVBoxLayout(leftWidget);
    leftLayout->setSpacing(0);
    leftLayout->setContentsMargins(0, 0, 0, 8);
    leftTitle = named(new QWidget(leftWidget), "leftTitle");
    leftTitle->setStyleSheet(QStringLiteral("#leftTitle{border-bottom:1px solid #1F1D1B;}"));
    leftTitle->setFixedHeight(36);
    auto *titleLayout = new QHBoxLayout(leftTitle);
    titleLayout->setContentsMargins(7, 0, 0, 0);
    connectDevBtn = named(new QPushButton(leftTitle), "connectDevBtn");
    connectDevBtn->setMinimumSize(22, 22);
    // A widget's own sheet wins over an ancestor's, so this also removes the orange hover border
    // that mainWidget's sheet would give.
    connectDevBtn->setStyleSheet(QStringLiteral("border:none;"));
    connectDevBtn->setIcon(QIcon(QStringLiteral(":/base/ic_connect_btn.svg")));
    connectDevBtn->setIconSize(QSize(22, 22));
    connectDevName = named(new ConnectDevBtn(leftTitle), "connectDevName");
    connectDevName->setStyleSheet(QStringLiteral("border:none;color:rgba(255, 107, 0, 1);text-align:left;"));
    titleLayout->addWidget(connectDevBtn);
    titleLayout->addWidget(connectDevName, 1);
    leftLayout->addWidget(leftTitle);

    leftOptWidget = named(new QWidget(leftWidget), "leftOptWidget");
    auto *optLayout = new QHBoxLayout(leftOptWidget);
    optLayout->setSpacing(14);
    optLayout->setContentsMargins(9, 0, 9, 0);
    showFolderBtn = toolButton(leftOptWidget, "showFolderBtn");
    newFolderBtn = toolButton(leftOptWidget, "newFolderBtn");
    removeBtn = toolButton(leftOptWidget, "removeBtn");
    optLayout->addWidget(showFolderBtn);
    optLayout->addWidget(newFolderBtn);
    optLayout->addStretch();
    optLayout->addWidget(removeBtn);
    leftLayout->addWidget(leftOptWidget);

    leftScrollArea = named(new QScrollArea(leftWidget), "leftScrollArea");
    leftScrollArea->setFrameShape(QFrame::NoFrame);
    // The content is stretched to the viewport but never made smaller than its minimum height, so
    // the vertical scroll bar appears once that minimum exceeds the viewport.
    leftScrollArea->setWidgetResizable(true);
    leftScrollArea->setStyleSheet(QStringLiteral("QScrollArea{background:transparent;}"));
    leftContent = named(new FolderDropWidget(leftScrollArea), "leftContent");
    leftContent->setStyleSheet(QStringLiteral("#leftContent{background:transparent;}"));
    leftScrollArea->setWidget(leftContent);
    leftLayout->addWidget(leftScrollArea, 1);

    // Centre: tool row over the grid or the empty page.
    auto *centerWidget = named(new QWidget(splitter), "centerWidget");
    auto *centerOuter = new QVBoxLayout(centerWidget);
    centerOuter->setSpacing(0);
    centerOuter->setContentsMargins(0, 0, 0, 0);
    headWidget = named(new QWidget(centerWidget), "headWidget");
    headWidget->setStyleSheet(QStringLiteral("#headWidget{border-bottom:1px solid #1F1D1B;}"));
    headWidget->setFixedHeight(36);
    auto *headLayout = new QHBoxLayout(headWidget);
    headLayout->setContentsMargins(4, 0, 4, 0);
    leftExpandBtn = named(new SvgPushButton(headWidget), "leftExpandBtn");
    optWidget = named(new QWidget(headWidget), "optWidget");
    auto *toolLayout = new QHBoxLayout(optWidget);
    toolLayout->setSpacing(20);
    toolLayout->setContentsMargins(8, 0, 8, 0);
    selectModeSwBtn = named(new AutoWidthToolBtn(optWidget), "selectModeSwBtn");
    selectModeSwBtn->setStyleSheet(QStringLiteral("border:none;"));
    addFileToBtn = toolButton(optWidget, "addFileToBtn");
    downBtn = toolButton(optWidget, "downBtn");
    analysisBtn = toolButton(optWidget, "analysisBtn");
    delBtn = toolButton(optWidget, "delBtn");
    selectAllBtn = toolButton(optWidget, "selectAllBtn");
    selectAllBtn->setCheckable(true);
    singleDelBtn = toolButton(optWidget, "singleDelBtn");
    sortCBox = named(new QComboBox(optWidget), "sortCBox");
    sortCBox->setStyleSheet(QLatin1String(kSortStyle));
    // Three empty entries reserve the indexes 0 to 2, because setItemText in retranslateUi only
    // changes entries that already exist.
    sortCBox->addItems({ QString(), QString(), QString() });
    // The element type is spelled out because the buttons have different pointer types, from which
    // a braced list could not deduce a common one.
    for (QWidget *w :
         std::initializer_list<QWidget *> { selectModeSwBtn, addFileToBtn, downBtn, analysisBtn, delBtn, selectAllBtn })
        toolLayout->addWidget(w);
    // Pushes the single delete button and the sort box to the right end of the row.
    toolLayout->addStretch();
    toolLayout->addWidget(singleDelBtn);
    toolLayout->addWidget(sortCBox);
    rightExpandBtn = named(new SvgPushButton(headWidget), "rightExpandBtn");
    headLayout->addWidget(leftExpandBtn);
    headLayout->addWidget(optWidget, 1);
    headLayout->addWidget(rightExpandBtn);
    centerOuter->addWidget(headWidget);

    // The grid page is added first, so it gets index 0 and is the page shown at the start; the
    // empty page gets index 1.
    stackedWidget = named(new QStackedWidget(centerWidget), "stackedWidget");
    localFileListPage = named(new QWidget(stackedWidget), "localFileListPage");
    localFileListPage->setStyleSheet(QStringLiteral("#localFileListPage{background-color:rgb(51, 52, 56);}"));
    localFileListPage->setAttribute(Qt::WA_StyledBackground);
    // Kept as a member because deviceParts and listingParts hand this layout on.
    centerLayout = new QVBoxLayout(localFileListPage);
    centerLayout->setContentsMargins(10, 28, 10, 20);
    lazyWidget = named(new LazyFileBrowseListWidget(localFileListPage), "lazyWidget");
    lazyWidget->setFrameShape(QFrame::NoFrame);
    lazyWidget->setStyleSheet(QStringLiteral("QListView{background-color:rgb(51, 52, 56);border:none;}"));
    centerLayout->addWidget(lazyWidget);
    stackedWidget->addWidget(localFileListPage);

    noFileListPage = named(new QWidget(stackedWidget), "noFileListPage");
    noFileListPage->setStyleSheet(QStringLiteral("#noFileListPage{background-color:rgb(51, 52, 56);}"));
    noFileListPage->setAttribute(Qt::WA_StyledBackground);
    auto *emptyLayout = new QVBoxLayout(noFileListPage);
    auto *nodataWidget = named(new QWidget(noFileListPage), "nodataWidget");
    nodataWidget->setMinimumSize(348, 348);
    auto *nodataLayout = new QVBoxLayout(nodataWidget);
    auto *picture = named(new QLabel(nodataWidget), "label_4");
    picture->setPixmap(QPixmap(QStringLiteral(":/base/ic_nofilelist.png")));
    picture->setAlignment(Qt::AlignCenter);
    nodataLabel = named(new QLabel(nodataWidget), "nodataLabel");
    nodataLabel->setStyleSheet(QStringLiteral("color:white;"));
    nodataLabel->setAlignment(Qt::AlignCenter);
    nodataLayout->addStretch();
    nodataLayout->addWidget(picture);
    nodataLayout->addWidget(nodataLabel);
    nodataLayout->addStretch();
    emptyLayout->addStretch();
    emptyLayout->addWidget(nodataWidget, 0, Qt::AlignCenter);
    emptyLayout->addStretch();
    stackedWidget->addWidget(noFileListPage);
    centerOuter->addWidget(stackedWidget, 1);

    rightWidget = named(new AlbumDetailPanel(splitter), "rightWidget");
    rightWidget->setStyleSheet(QStringLiteral("#rightWidget{border-left:1px solid #1F1D1B;}"));
    // A QWidget subclass does not paint a style sheet's background or border unless this attribute
    // is set or its own paintEvent draws them.
    rightWidget->setAttribute(Qt::WA_StyledBackground);
    rightWidget->setMinimumWidth(1);
    // Adding the panes explicitly fixes their order as left, centre, right. The stretch factor
    // below addresses the centre pane by its index 1, so it has to be set after these calls.
    splitter->addWidget(leftWidget);
    splitter->addWidget(centerWidget);
    splitter->addWidget(rightWidget);
    splitter->setStretchFactor(1, 1); // the side panes keep their widths, the grid takes the rest
    // Has to stay last, as it touches widgets from all three panes.
    retranslateUi();
}

// Texts are looked up in the BrowsingPage translation context, which the form declares for itself
// although it is not a QObject.
void BrowsingPageForm::retranslateUi()
{
    showFolderBtn->setToolTip(QString());
    newFolderBtn->setToolTip(tr("添加本地文件夹"));
    removeBtn->setToolTip(tr("删除"));
    leftExpandBtn->setToolTip(tr("展开侧栏"));
    rightExpandBtn->setToolTip(tr("展开侧栏"));
    selectModeSwBtn->setBtnText(tr("选择"));
    addFileToBtn->setToolTip(tr("添加到"));
    downBtn->setToolTip(tr("下载"));
    analysisBtn->setToolTip(tr("分析"));
    delBtn->setToolTip(tr("删除"));
    selectAllBtn->setToolTip(tr("全选"));
    singleDelBtn->setToolTip(tr("删除 Delete"));
    // Setting the key again on a later call replaces the button's earlier shortcut, so Del is not
    // registered twice.
    singleDelBtn->setShortcut(QKeySequence(QStringLiteral("Del")));
    // The entries are renamed in place instead of being cleared and added again, so the chosen
    // index survives a language change.
    sortCBox->setItemText(0, tr("按编辑时间"));
    sortCBox->setItemText(1, tr("按文件名称"));
    sortCBox->setItemText(2, tr("按文件大小"));
    nodataLabel->setText(tr("暂无数据"));
}
