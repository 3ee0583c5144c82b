#pragma once

#include <QWidget>

class QLabel;

// The multi-image statistics page. Page 3 of the main window; GUI thread.
class MultiImgStatisticWidget final : public QWidget {
    Q_OBJECT
public:
    explicit MultiImgStatisticWidget(QWidget *parent = nullptr);

signals:
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);

public slots:
    // Applies the pixel font size and DPI factor to the page.
    void dpiToChangedUI(float targetDpi, int fontSize);
    void updateTempUnit();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title = nullptr;
};
