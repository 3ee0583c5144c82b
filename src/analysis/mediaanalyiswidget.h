#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

class AnalysisWidget;
class QLabel;

// The media analysis page: the list of opened files and their analysis. Page 2 of the main window; GUI thread.
class MediaAnalyisWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MediaAnalyisWidget(QWidget *parent = nullptr);

    AnalysisWidget *analysisWidget() const { return m_analysisWidget; }

signals:
    void showTip(const QString &message);
    void toUpdateImgThumbnail(const QString &filepath, const QImage &img);
    void toAddModifyDir(const QString &dir, int type);
    void openPdf(const QString &filePath, int pdfTemplateType);

public slots:
    // Applies the pixel font size and DPI factor to the page.
    void dpiToChangedUI(float targetDpi, int fontSize);
    void delAnalysis(const QString &filePath);
    void delAnalysiss(const QStringList &filePaths);
    void repositionSideBarButton();
    void applyUnitSettings();
    void setPdfSelectTemplateType(int pdfTemplateType);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title = nullptr;
    AnalysisWidget *m_analysisWidget = nullptr;
};
