#pragma once

#include <QCoreApplication>
#include <QList>

class AddAnalysisObjBtn;
class AnalysisListWidget;
class QHBoxLayout;
class QLabel;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class SvgPushButton;
class SvgToolButton;

// The report editor page's widgets: the file column, the tool bar over the document stack and the
// right-hand property column. Built once by the page; texts set by retranslateUi. GUI thread.
struct PdfEditForm {
    Q_DECLARE_TR_FUNCTIONS(PdfEditWidget)

public:
    void setupUi(QWidget *page);
    void retranslateUi(QWidget *page);

    // The thirteen add-item buttons in screen order, then the group ids they carry.
    QList<SvgPushButton *> componentButtons() const;
    static QList<int> componentCodes();

    QWidget *mainWidget = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *centerWidget = nullptr;
    QWidget *headWidget = nullptr;
    QWidget *listviewOptWidget = nullptr;
    SvgToolButton *addObjBtn = nullptr;
    SvgToolButton *removeObjBtn = nullptr;
    QWidget *optWidget = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    QWidget *exportWidget = nullptr;
    QHBoxLayout *exportLayout = nullptr;
    SvgPushButton *addLogoBtn = nullptr;
    SvgPushButton *addTitleBtn = nullptr;
    SvgPushButton *addIrBtn = nullptr;
    SvgPushButton *addVBtn = nullptr;
    SvgPushButton *addParamBtn = nullptr;
    SvgPushButton *addToolTableBtn = nullptr;
    SvgPushButton *addDiffTableBtn = nullptr;
    SvgPushButton *addImgInfoBtn = nullptr;
    SvgPushButton *addChartBtn = nullptr;
    SvgPushButton *addHistogramBtn = nullptr;
    SvgPushButton *addTableBtn = nullptr;
    SvgPushButton *addTextBtn = nullptr;
    SvgPushButton *delEleBtn = nullptr;
    SvgPushButton *saveBtn = nullptr;
    SvgPushButton *exportBtn = nullptr;
    SvgPushButton *rightExpandBtn = nullptr;
    QScrollArea *scrollArea = nullptr;
    AnalysisListWidget *thumbnailListView = nullptr;
    QWidget *widget_5 = nullptr;
    AddAnalysisObjBtn *addItemBtn = nullptr;
    QWidget *spacingWidget = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *rightWidget = nullptr;
    QWidget *rightTitle = nullptr;
    QLabel *label = nullptr;
    QScrollArea *rightScrollArea = nullptr;
    QWidget *rightContent = nullptr;
    QVBoxLayout *rightVLayout = nullptr;
};
