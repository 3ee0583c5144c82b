#pragma once

#include "base/settingsviews.h"

#include <QWidget>

#include <memory>

class QButtonGroup;

// The views of the settings the pages read and write.
struct SettingPageViews {
    CaptureSettings capture;
    ImageSettings image;
    UnitSettings units;
    ReportSettings report;
    FolderSettings folders;
};

// The settings page, page 5 of the main window: a column of seven navigation buttons beside a stack of
// six settings pages and a help page. A page is reloaded from the settings just before it is shown; the
// pages write every change themselves. GUI thread only.
class SettingWidget final : public QWidget {
    Q_OBJECT
public:
    enum PageId { PhotoPage, TaggingPage, ImagePage, DocumentPage, BasePage, QrCodePage, HelpPage, PageCount };

    explicit SettingWidget(const SettingPageViews &views, QWidget *parent = nullptr);
    ~SettingWidget() override;

    // The manual opened by the help page's button.
    QString manualPath() const { return m_manualPath; }

signals:
    // After the user picked a language and it was written to the settings.
    void toChangeLanguage();

public slots:
    // Applies the pixel font size to the shell and its pages; targetDpi is not used.
    void dpiToChangedUI(float targetDpi, int fontSize);
    // Reloads page id (0 to 5) and shows it; id 6 only shows the help page.
    void switchSettingPage(int id);

private slots:
    void on_viewHelpBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void updateNavSize();
    void updateVersionLabel();

    std::unique_ptr<Form> m_form;
    QButtonGroup *m_navGroup = nullptr;
    QString m_manualPath;
};
