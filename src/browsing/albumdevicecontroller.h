#pragma once

#include <QObject>

#include <functional>

class AlbumDeviceLink;
class BrowsingPage;
class FolderButton;
class MTPDeviceManager;
struct BrowsingPageForm;

// The album page's device category: connecting and disconnecting the camera, listing its files
// into the grid, folder navigation and the single and bulk downloads. Works on its page's widgets;
// GUI thread only.
class DeviceCategoryController final : public QObject {
    Q_OBJECT
public:
    DeviceCategoryController(BrowsingPage *page, MTPDeviceManager *mtpManager);

    AlbumDeviceLink *link() const { return m_link; }
    void setConfirm(const std::function<bool(const QString &)> &confirm) { m_confirm = confirm; }

    int resolveDeviceType();
    void toConnectDevice(int devType);
    void onFtpDeviceConnected(int categoryId, FolderButton *button, int devType, const QString &cacheDir);
    void setBreadcrumbVisible(bool show);
    void delConnectOrDisconnet();
    void delDisconnectDevSignals(int devType);
    void handleCurrentPathChanged(const QString &newPath);
    void delDownClicked();
    void downFtpResult(int row, const QString &saveFilePath);
    void toDownSingleFile(int row, const QString &fileName, const QString &downUrl);

private:
    const BrowsingPageForm &ui() const;
    void leaveDeviceCategory();

    BrowsingPage *m_page = nullptr;
    AlbumDeviceLink *m_link = nullptr;
    std::function<bool(const QString &)> m_confirm;
};
