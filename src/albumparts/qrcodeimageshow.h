#pragma once

#include "base/settingsviews.h"

#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;
class QrCodeWidget;

// The album-category QR code of the picture being analysed, with an export to a one-page PDF whose
// question starts in the album folder. GUI thread only.
class QrCodeImageShow final : public QWidget {
    Q_OBJECT
public:
    explicit QrCodeImageShow(FolderSettings folders, QWidget *parent = nullptr);

    void setQrText(const QString &text);
    void updateFont(const QFont &font);
    void adjustIconSize();
    // Asks for the target and writes the PDF there; the dialog is a seam for tests.
    void setSaveFileAsker(std::function<QString()> asker) { m_askSavePath = std::move(asker); }

signals:
    // The PDF could not be written.
    void exportFailed(const QString &path);
    // The PDF was written whole.
    void exported(const QString &path);

public slots:
    void on_exportBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_titleLabel = nullptr;
    QToolButton *m_exportBtn = nullptr;
    QrCodeWidget *m_qrcodeWidget = nullptr;
    QLabel *m_qrCodeValue = nullptr;
    std::function<QString()> m_askSavePath;
};
