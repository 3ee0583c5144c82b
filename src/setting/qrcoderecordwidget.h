#pragma once

#include "base/settingsviews.h"

#include <QWidget>

#include <memory>

class QDateTime;

// One row of the QR-code history: the code, its text elided in the middle and its creation time, with
// buttons to delete the record and to export its code as a PDF into the album. GUI thread only.
class QrcodeRecordWidget final : public QWidget {
    Q_OBJECT
public:
    explicit QrcodeRecordWidget(FolderSettings folders, QWidget *parent = nullptr);
    ~QrcodeRecordWidget() override;

    // Shows the text elided and encodes all of it.
    void setRecordText(const QString &text);
    QString recordText() const;
    // The key becomes the date-time as "yyyy/MM/dd hh:mm:ss:zzz"; the row shows it to the second.
    void setCreateDateTime(const QDateTime &dateTime);
    QString createDateTimeStr() const { return m_createDateTimeStr; }
    void setNewFont(const QFont &font);

signals:
    void delThis(QString createDateTimeStr);

private slots:
    void on_exportBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    FolderSettings m_folders;
    std::unique_ptr<Form> m_form;
    QString m_createDateTimeStr;
};
