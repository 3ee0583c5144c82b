#pragma once

#include <QImage>
#include <QStringList>
#include <QWidget>

class QLabel;

// The album page: categories, thumbnails and camera downloads. Page 0 of the main window; GUI thread.
class BrowsingPage final : public QWidget {
    Q_OBJECT
public:
    explicit BrowsingPage(QWidget *parent = nullptr);

signals:
    void toAnalysis(const QString &filePath);
    void toAnalysiss(const QStringList &filePaths);
    void showTip(const QString &message);
    void toSwitchRtAnalysis();
    void requestIpLogin(int devType);

public slots:
    // Applies the pixel font size and DPI factor to the page.
    void dpiToChangedUI(float targetDpi, int fontSize);
    void delDisconnectDevSignals(int devType);
    void delUpdateImgThumbnail(const QString &filepath, const QImage &img);
    void addModifyDir(const QString &dir, int mediaType);
    void layoutCategoryButtons();
    void refreshAlbum();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title = nullptr;
};
