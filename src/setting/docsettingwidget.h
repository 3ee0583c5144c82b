#pragma once

#include "base/settingsviews.h"

#include <QWidget>

#include <memory>

class QButtonGroup;
class QLabel;

// Settings page of the report header (company, logo, title, report person, reviewer) and the five default
// folders (album, FTP, cloud, PDF export, multi-image configuration). Each edit is written at once; the page
// fills itself from the settings at its first reload only. GUI thread only.
class DocSettingWidget final : public QWidget {
    Q_OBJECT
public:
    enum Folder { AlbumFolder, FtpFolder, CloudFolder, PdfFolder, MultiImageFolder, FolderCount };

    DocSettingWidget(ReportSettings report, FolderSettings folders, QWidget *parent = nullptr);
    ~DocSettingWidget() override;

    // Fills the page from the settings; calls after the first do nothing.
    void loadSettings();
    void setNewFont(const QFont &font);

    // Shows path in label, elided in the middle to the label width less 40 pixels.
    void showElidedPath(QLabel *label, const QString &path);

public slots:
    // Asks for the folder of kind id (a Folder) and stores it unless cancelled.
    void chooseFolder(int id);

private slots:
    void on_logoBtn_clicked();
    void on_companyEdit_editingFinished();
    void on_reportNameEdit_editingFinished();
    void on_reportPersonEdit_editingFinished();
    void on_reviewerEdit_editingFinished();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void updateRowHeights();

    ReportSettings m_report;
    FolderSettings m_folders;
    std::unique_ptr<Form> m_form;
    QButtonGroup *m_folderGroup = nullptr;
    bool m_settingsLoaded = false;
};
