#pragma once

#include <QWidget>

class QLabel;

// The settings page. Page 5 of the main window; GUI thread.
class SettingWidget final : public QWidget {
    Q_OBJECT
public:
    explicit SettingWidget(QWidget *parent = nullptr);

signals:
    // After the user picked a language and it was written to the settings.
    void toChangeLanguage();

public slots:
    // Applies the pixel font size and DPI factor to the page.
    void dpiToChangedUI(float targetDpi, int fontSize);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_title = nullptr;
};
