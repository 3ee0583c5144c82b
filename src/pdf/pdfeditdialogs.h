#pragma once

// The questions the report editor asks in modal dialogs, behind one small interface so that tests answer
// them without opening a dialog. GUI thread only.

#include "base/settingsviews.h"

#include <QString>
#include <QStringList>

class QWidget;

class PdfEditDialogs {
public:
    virtual ~PdfEditDialogs() = default;

    // Photos for new reports (several files); empty when cancelled.
    virtual QStringList pickPhotoPaths(QWidget *parent) = 0;
    // Another source photo for a report (one file, check marks); empty when cancelled.
    virtual QString pickSourcePhoto(QWidget *parent) = 0;
    // The report template 0 to 2, or -1 when the dialog was closed.
    virtual int pickTemplate(QWidget *parent) = 0;
    // 0 for PDF, any other value for Word, -1 when cancelled.
    virtual int pickExportType(QWidget *parent) = 0;
    // The file to write, started at startPath; empty when cancelled.
    virtual QString pickSavePath(QWidget *parent, const QString &title, const QString &startPath, const QString &filter)
        = 0;
};

// The application's own dialogs; the photos are picked from the album of folders.
class PdfModalDialogs final : public PdfEditDialogs {
public:
    explicit PdfModalDialogs(FolderSettings folders)
        : m_folders(folders)
    { }

    QStringList pickPhotoPaths(QWidget *parent) override;
    QString pickSourcePhoto(QWidget *parent) override;
    int pickTemplate(QWidget *parent) override;
    int pickExportType(QWidget *parent) override;
    QString pickSavePath(QWidget *parent, const QString &title, const QString &startPath,
                         const QString &filter) override;

private:
    FolderSettings m_folders;
};
