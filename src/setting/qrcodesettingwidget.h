#pragma once

#include "base/settingsviews.h"

#include <QDateTime>
#include <QMap>
#include <QWidget>

#include <functional>
#include <memory>

class QrcodeRecordWidget;

// Settings page that turns a text into a QR code, keeps the history of generated codes (the rows, newest
// first, in step with QrCodeRecordsJson) and exports a code as a one-page PDF into the album. GUI thread only.
class QrCodeSettingWidget final : public QWidget {
    Q_OBJECT
public:
    using Clock = std::function<QDateTime()>;

    explicit QrCodeSettingWidget(FolderSettings folders, QWidget *parent = nullptr);
    ~QrCodeSettingWidget() override;

    // Builds the rows from the stored history; calls after the first do nothing.
    void loadRecords();
    void setNewFont(const QFont &font);
    // The creation time of new records; local current time by default.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // The rows by key, and in the order shown (newest first).
    const QMap<QString, QrcodeRecordWidget *> &recordRows() const { return m_recordRows; }
    QList<QrcodeRecordWidget *> shownRows() const;

public slots:
    // Removes the row and the stored record of the key; an unknown key changes nothing.
    void delThis(const QString &createDateTimeStr);

private slots:
    void on_qrcodeTextEdit_textChanged();
    void on_generateQrCodeBtn_clicked();
    void on_generatePdf_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    QrcodeRecordWidget *addRow(const QString &text, const QDateTime &created);

    FolderSettings m_folders;
    std::unique_ptr<Form> m_form;
    QMap<QString, QrcodeRecordWidget *> m_recordRows;
    bool m_recordsLoaded = false;
    Clock m_clock = [] { return QDateTime::currentDateTime(); };
};
