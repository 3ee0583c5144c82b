#pragma once

// The widget tree of the multi-image statistics page with its object names: the head bar (time
// range and commands), the photo strip on the left, the chart column in the centre and the side
// panel with the statistics table, the info block and the note. Built once; GUI thread only.

#include <QCoreApplication>
#include <QList>

class AddAnalysisObjBtn;
class AnalysisListWidget;
class CountInfoTableWidget;
class DpiLabel;
class ImgInfoTableWidget;
class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSplitter;
class QVBoxLayout;
class QWidget;
class SvgPushButton;
class SvgToolButton;

class MImgStatisticForm final {
    Q_DECLARE_TR_FUNCTIONS(MultiImgStatisticWidget)
public:
    void setupUi(QWidget *page);
    void retranslateUi();
    // The icons of the head bar, the display choice and the strip's tools.
    void applyIcons();
    // Head bar, strip tools and display buttons at the scale: v = int(scale x 20 + 10) square.
    void applyScale(float scale);
    // The strip's column, its thumbnails and the add tile at the scale.
    void applyScaleLayout(float scale);
    // The labels, note and time buttons that take the page font on a DPI change.
    QList<QWidget *> dpiFontWidgets() const;

    QWidget *mainWidget = nullptr;
    QWidget *headWidget = nullptr;
    QWidget *optWidget = nullptr;
    QHBoxLayout *titleLayout = nullptr;
    QLabel *startTimeLabel = nullptr;
    QLabel *endTimeLabel = nullptr;
    QPushButton *startTimeBtn = nullptr;
    QPushButton *endTimeBtn = nullptr;
    SvgPushButton *readFileBtn = nullptr;
    SvgPushButton *saveBtn = nullptr;
    SvgPushButton *toSaveBtn = nullptr;
    SvgPushButton *pdfBtn = nullptr;
    SvgPushButton *excelBtn = nullptr;
    SvgPushButton *rightExpandBtn = nullptr;

    QWidget *leftWidget = nullptr;
    QWidget *widget_2 = nullptr;
    SvgToolButton *addObjBtn = nullptr;
    SvgToolButton *removeObjBtn = nullptr;
    QScrollArea *scrollArea = nullptr;
    AnalysisListWidget *thumbnailListView = nullptr;
    QWidget *widget_5 = nullptr;
    AddAnalysisObjBtn *addItemBtn = nullptr;

    QSplitter *splitter = nullptr;
    QWidget *chartWidget = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QLabel *chartLabel = nullptr;
    QWidget *selectWidget = nullptr;
    SvgPushButton *maxTRB = nullptr;
    SvgPushButton *minTRB = nullptr;
    SvgPushButton *avgTRB = nullptr;
    DpiLabel *maxTName = nullptr;
    DpiLabel *minTName = nullptr;
    DpiLabel *avgTName = nullptr;
    ImgInfoTableWidget *imgTableWidget = nullptr;

    QWidget *rightWidget = nullptr;
    QScrollArea *rightScrollArea = nullptr;
    QLabel *titleLabel = nullptr;
    CountInfoTableWidget *countTableView = nullptr;
    DpiLabel *fileNameName = nullptr;
    DpiLabel *fileNameValue = nullptr;
    DpiLabel *imgNumName = nullptr;
    DpiLabel *imgNumValue = nullptr;
    DpiLabel *firstPTimeName = nullptr;
    DpiLabel *firstPTimeValue = nullptr;
    DpiLabel *tailPTimeName = nullptr;
    DpiLabel *tailPTimeValue = nullptr;
    DpiLabel *messMedackN = nullptr;
    QPlainTextEdit *messMedackV = nullptr;

private:
    QWidget *buildHead(QWidget *parent);
    QWidget *buildLeft(QWidget *parent);
    QWidget *buildCentre(QWidget *parent);
    QWidget *buildRight(QWidget *parent);
};
