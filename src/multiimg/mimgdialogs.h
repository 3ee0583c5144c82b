#pragma once

// The questions the multi-image statistics page asks the user in modal dialogs, behind one small
// interface so that tests answer them without opening a dialog. GUI thread only.

#include "base/settingsviews.h"

#include <QDateTime>
#include <QStringList>

class QWidget;

class MImgDialogs {
public:
    virtual ~MImgDialogs() = default;

    // The photos picked in the file-selection dialog (pictures, several files); empty when cancelled.
    virtual QStringList pickPhotoPaths(QWidget *parent) = 0;
    // The date-time chosen in the date-time dialog preset to preset; invalid when not accepted.
    virtual QDateTime pickDateTime(QWidget *parent, double scale, const QDateTime &preset) = 0;
    // The path chosen in the save or open file dialog; empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter)
        = 0;
    virtual QString openFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter)
        = 0;
};

// The application's own dialogs; the photos are picked from the album of folders.
class MImgModalDialogs final : public MImgDialogs {
public:
    explicit MImgModalDialogs(FolderSettings folders)
        : m_folders(folders)
    { }

    QStringList pickPhotoPaths(QWidget *parent) override;
    QDateTime pickDateTime(QWidget *parent, double scale, const QDateTime &preset) override;
    QString saveFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter) override;
    QString openFileName(QWidget *parent, const QString &caption, const QString &start, const QString &filter) override;

private:
    FolderSettings m_folders;
};
