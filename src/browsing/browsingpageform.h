#pragma once

#include <QCoreApplication>

class AlbumDetailPanel;
class AutoWidthToolBtn;
class ConnectDevBtn;
class FolderDropWidget;
class LazyFileBrowseListWidget;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class SvgPushButton;
class SvgToolButton;

// The widget tree of the album page: side bar, tool row over the grid or the empty page, and the
// detail panel, in a three-pane splitter. Built in code; the page owns the widgets through Qt.
struct BrowsingPageForm {
    Q_DECLARE_TR_FUNCTIONS(BrowsingPage)
public:
    void setupUi(QWidget *pageWidget);
    void retranslateUi();

    QWidget *page = nullptr;
    QWidget *mainWidget = nullptr;
    QSplitter *splitter = nullptr;
    QWidget *leftWidget = nullptr;
    QWidget *leftTitle = nullptr;
    QPushButton *connectDevBtn = nullptr;
    ConnectDevBtn *connectDevName = nullptr;
    QWidget *leftOptWidget = nullptr;
    SvgToolButton *showFolderBtn = nullptr;
    SvgToolButton *newFolderBtn = nullptr;
    SvgToolButton *removeBtn = nullptr;
    QScrollArea *leftScrollArea = nullptr;
    FolderDropWidget *leftContent = nullptr;
    QWidget *headWidget = nullptr;
    SvgPushButton *leftExpandBtn = nullptr;
    QWidget *optWidget = nullptr;
    AutoWidthToolBtn *selectModeSwBtn = nullptr;
    SvgToolButton *addFileToBtn = nullptr;
    SvgToolButton *downBtn = nullptr;
    SvgToolButton *analysisBtn = nullptr;
    SvgToolButton *delBtn = nullptr;
    SvgToolButton *selectAllBtn = nullptr;
    SvgToolButton *singleDelBtn = nullptr;
    QComboBox *sortCBox = nullptr;
    SvgPushButton *rightExpandBtn = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *localFileListPage = nullptr;
    QVBoxLayout *centerLayout = nullptr;
    LazyFileBrowseListWidget *lazyWidget = nullptr;
    QWidget *noFileListPage = nullptr;
    QLabel *nodataLabel = nullptr;
    AlbumDetailPanel *rightWidget = nullptr;
};
