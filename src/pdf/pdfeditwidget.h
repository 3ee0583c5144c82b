#pragma once

#include "base/settingsviews.h"
#include "pdf/pdfeditdialogs.h"
#include "reportitems/pdfcomponentinfo.h"

#include <QList>
#include <QMap>
#include <QThreadPool>
#include <QTime>
#include <QWidget>

#include <functional>
#include <memory>

class ImagePdfOptWidget;
class PdfAttrPanels;
class PdfReportExporter;
class QButtonGroup;
struct AnalysisObjItem;
struct PdfEditForm;

// The report editor page, page 4 of the main window: the photos brought here as a list of entries, one
// report document per entry in the middle, the tool bar that adds items to the shown document and the
// property panels on the right. Only the shown document is connected. A document's first load runs on the
// page's loading thread while the page waits in a wait box; calls that would change the list or the documents
// meanwhile run after the wait. GUI thread.
class PdfEditWidget final : public QWidget {
    Q_OBJECT
public:
    // The units are read by updateUnitSettings, the report folder at each export.
    PdfEditWidget(UnitSettings units, FolderSettings folders, QWidget *parent = nullptr);
    ~PdfEditWidget() override;

    bool openDocument(AnalysisObjItem *item);
    void switchToDocument(const QString &key);
    // False for a path without a file.
    bool addAnalysisFile(const QString &path);
    // Rounded, at the list's thumbnail size; the error picture for an unreadable file.
    QImage makeThumbnail(const QString &path) const;
    // Not owned; the application's modal dialogs when none is set.
    void setDialogs(PdfEditDialogs *dialogs);

    const PdfEditForm &form() const { return *m_form; }
    const QMap<QString, ImagePdfOptWidget *> &documents() const { return m_documents; }
    ImagePdfOptWidget *currentDocument() const { return m_currentDocument; }
    QString currentKey() const { return m_currentKey; }
    QString selectedItemName() const { return m_selectedItemName; }
    int templateType() const { return m_templateType; }
    double scaleFactor() const { return m_scaleFactor; }
    QButtonGroup *componentButtons() const { return m_componentButtons; }
    PdfAttrPanels *panels() const { return m_panels; }
    PdfReportExporter *exporter() const { return m_exporter; }
    bool isWaiting() const { return m_waiting; }
    // The open reports differ from what the last successful export wrote; no report counts as exported.
    bool hasUnexportedChanges() const;

signals:
    void addComponentOpt(int opt);
    void stringAttrChanged(const QString &itemName, int attrType, const QString &value);
    void imageAttrChanged(const QString &itemName, int attrType, const QImage &img);
    void boolAttrChanged(const QString &itemName, int attrType, bool value);
    void intAttrChanged(const QString &itemName, int attrType, int value);
    void boolTableAttrChanged(const QString &itemName, int attrType, int subAttr, bool value);
    void toChangeDataSouce();
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);
    void toOpenAllItems();
    void setPdfSelectTemplateType(int newPdfSelectTemplateType);

public slots:
    void thumbnailListViewAnalysisClicked(AnalysisObjItem *item);
    void delSendSelectItemInfo(const QString &itemName, const PdfComponentInfo &info);
    void delStringAttrChanged(int attrType, const QString &value);
    void delImageAttrChanged(int attrType, const QImage &img);
    void delBoolAttrChanged(int attrType, bool value);
    void delBoolTableAttrChanged(int attrType, int subAttr, bool value);
    void delIntAttrChanged(int attrType, int value);
    void hideAttrWidgets();
    void addPdfAnalysisObjItem();
    void remPdfAnalysisObjItem();
    void delOpenPdf(const QString &filePath, int pdfTemplateType);
    void delToModifyThumbnail(const QString &filePath);
    void dpiToChangedUI(float targetDpi, int fontSize);
    void handleItems();
    void handleClearAllItems();
    void updateUnitSettings();
    // PDF or Word, as the export type dialog answers; a cancel does nothing.
    void exportFun();
    // Every open document into one file; nothing without a current document.
    void exportPdf();
    void exportWord();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void connectDocument();
    void disconnectDocument();
    void initComponentButtons();
    void applyScaleFactor();
    void applyButtonSizes(int side);
    void fixListHeight();
    void showVisibleButton();
    void closeDocument(ImagePdfOptWidget *document);
    AnalysisObjItem *newEntry(const QString &path, const QString &key) const;
    void rebuildList();
    void openRightPanel();
    void delSplitterMoved(int position, int index);
    // True when the call was kept for after the running load.
    bool deferWhileWaiting(std::function<void()> call);
    void runDeferred();
    // The default target, or the save dialog's answer when that file exists; empty to stop.
    QString exportTarget(const QString &suffix, const QString &filter);
    // What an export of the open reports would print, as a digest.
    QByteArray reportDigest() const;

    UnitSettings m_units;
    FolderSettings m_folders;
    PdfModalDialogs m_modalDialogs;
    std::unique_ptr<PdfEditForm> m_form;
    QButtonGroup *m_componentButtons = nullptr;
    PdfAttrPanels *m_panels = nullptr;
    PdfEditDialogs *m_dialogs = nullptr;
    PdfReportExporter *m_exporter = nullptr;
    QMap<QString, ImagePdfOptWidget *> m_documents;
    ImagePdfOptWidget *m_currentDocument = nullptr;
    QString m_currentKey;
    QString m_selectedItemName;
    double m_scaleFactor = 1.0;
    int m_baseSpacing = 12;
    int m_tempUnit = 0;
    int m_distanceUnit = 0;
    int m_templateType = -1;
    QTime m_loadStartTime;
    // Runs every first load on one thread, so that the loads share that thread's allocator arena: the
    // buffers a load passes through are given back to it for the next load, where each load on another
    // pool thread would leave them resident in an arena of its own.
    QThreadPool m_loadPool;
    bool m_waiting = false;
    QList<std::function<void()>> m_deferred;
    QList<QMetaObject::Connection> m_documentConnections;
    QByteArray m_exportedDigest;
};
