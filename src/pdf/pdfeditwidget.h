#pragma once

#include <QWidget>

class QLabel;

// The report editor page: a report as a stack of A4 pages. Page 4 of the main window; GUI thread.
class PdfEditWidget final : public QWidget {
    Q_OBJECT
public:
    explicit PdfEditWidget(QWidget *parent = nullptr);

signals:
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);
    void setPdfSelectTemplateType(int newPdfSelectTemplateType);

public slots:
    // Applies the pixel font size and DPI factor to the page.
    void dpiToChangedUI(float targetDpi, int fontSize);
    void delOpenPdf(const QString &filePath, int pdfTemplateType);
    void updateUnitSettings();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title = nullptr;
};
