#pragma once

// Views of SystemSettings, one per subsystem. The page or window that builds a widget hands it the
// view of the settings it reads (and, on the settings page, writes); the widget never reaches
// SystemSettings::instance() itself. A view refers to its SystemSettings, which must outlive it, so a
// value is read when it is asked for and a change made elsewhere is seen at the next read. Tests hand
// a view over a SystemSettings of their own file.

#include "base/systemsettings.h"

// The live page's captures: the photo and video modes, their intervals, counts and formats, and the
// album folder the captures go to.
class CaptureSettings final {
public:
    explicit CaptureSettings(SystemSettings &settings)
        : m_settings(&settings)
    { }

    QString albumCategoryDir() const { return m_settings->albumCategoryDir(); }
    int pModel() const { return m_settings->pModel(); }
    void setPModel(int value) { m_settings->setPModel(value); }
    int vModel() const { return m_settings->vModel(); }
    void setVModel(int value) { m_settings->setVModel(value); }
    int pInterval() const { return m_settings->pInterval(); }
    void setPInterval(int value) { m_settings->setPInterval(value); }
    int photoNum() const { return m_settings->photoNum(); }
    void setPhotoNum(int value) { m_settings->setPhotoNum(value); }
    int vInterval() const { return m_settings->vInterval(); }
    void setVInterval(int value) { m_settings->setVInterval(value); }
    int vDuration() const { return m_settings->vDuration(); } // minutes
    void setVDuration(int value) { m_settings->setVDuration(value); }
    int vFormat() const { return m_settings->vFormat(); } // 0 radiometric recording, 1 MP4
    void setVFormat(int value) { m_settings->setVFormat(value); }
    bool enableCountdown() const { return m_settings->enableCountdown(); }
    void setEnableCountdown(bool value) { m_settings->setEnableCountdown(value); }

private:
    SystemSettings *m_settings;
};

// What is drawn on the pictures (date and time, colour bar) and how the images are processed and shown.
class ImageSettings final {
public:
    explicit ImageSettings(SystemSettings &settings)
        : m_settings(&settings)
    { }

    bool dateTimeMark() const { return m_settings->dateTimeMark(); }
    void setDateTimeMark(bool value) { m_settings->setDateTimeMark(value); }
    bool colorBarMark() const { return m_settings->colorBarMark(); }
    void setColorBarMark(bool value) { m_settings->setColorBarMark(value); }
    bool twb() const { return m_settings->twb(); }
    void setTwb(bool value) { m_settings->setTwb(value); }
    bool irEdge() const { return m_settings->irEdge(); }
    void setIrEdge(bool value) { m_settings->setIrEdge(value); }
    // See SystemSettings::isSupportGpu: probes OpenGL at the first call (GUI thread).
    bool isSupportGpu() const { return m_settings->isSupportGpu(); }

private:
    SystemSettings *m_settings;
};

// The interface language and the units temperatures and distances are shown in.
class UnitSettings final {
public:
    explicit UnitSettings(SystemSettings &settings)
        : m_settings(&settings)
    { }

    QString language() const { return m_settings->language(); }
    void setLanguage(const QString &value) { m_settings->setLanguage(value); }
    QString tempUnit() const { return m_settings->tempUnit(); } // symbol, see tempUnitFromSymbol
    void setTempUnit(const QString &value) { m_settings->setTempUnit(value); }
    QString distanceUnit() const { return m_settings->distanceUnit(); } // see distanceUnitFromName
    void setDistanceUnit(const QString &value) { m_settings->setDistanceUnit(value); }

private:
    SystemSettings *m_settings;
};

// The reports' header: logo, company, people and title.
class ReportSettings final {
public:
    explicit ReportSettings(SystemSettings &settings)
        : m_settings(&settings)
    { }

    QString logo() const { return m_settings->logo(); }
    void setLogo(const QString &value) { m_settings->setLogo(value); }
    QString company() const { return m_settings->company(); }
    void setCompany(const QString &value) { m_settings->setCompany(value); }
    QString reportPerson() const { return m_settings->reportPerson(); }
    void setReportPerson(const QString &value) { m_settings->setReportPerson(value); }
    QString reviewer() const { return m_settings->reviewer(); }
    void setReviewer(const QString &value) { m_settings->setReviewer(value); }
    QString reportTitle() const { return m_settings->reportTitle(); }
    void setReportTitle(const QString &value) { m_settings->setReportTitle(value); }

private:
    SystemSettings *m_settings;
};

// The user's folders: the album and its capture folder, and where FTP and cloud downloads, reports
// and multi-image statistics go.
class FolderSettings final {
public:
    explicit FolderSettings(SystemSettings &settings)
        : m_settings(&settings)
    { }

    // See SystemSettings::albumDir: may create the folder on the first start.
    QString albumDir() const { return m_settings->albumDir(); }
    void setAlbumDir(const QString &value) { m_settings->setAlbumDir(value); }
    QString albumCategoryDir() const { return m_settings->albumCategoryDir(); }
    void setAlbumCategoryDir(const QString &value) { m_settings->setAlbumCategoryDir(value); }
    QString ftpDir() const { return m_settings->ftpDir(); }
    void setFtpDir(const QString &value) { m_settings->setFtpDir(value); }
    QString cloudDir() const { return m_settings->cloudDir(); }
    void setCloudDir(const QString &value) { m_settings->setCloudDir(value); }
    QString pdfDir() const { return m_settings->pdfDir(); }
    void setPdfDir(const QString &value) { m_settings->setPdfDir(value); }
    QString mImgDir() const { return m_settings->mImgDir(); }
    void setMImgDir(const QString &value) { m_settings->setMImgDir(value); }
    // See SystemSettings::storePaths.
    StorePaths storePaths() const { return m_settings->storePaths(); }

private:
    SystemSettings *m_settings;
};

// The network cameras' logins: the last accepted login of each network type (16 and 17) and the
// run-time state of the current one.
class LoginSettings final {
public:
    explicit LoginSettings(SystemSettings &settings)
        : m_settings(&settings)
    { }

    QString qvoKeALoginIp() const { return m_settings->qvoKeALoginIp(); }
    void setQvoKeALoginIp(const QString &value) { m_settings->setQvoKeALoginIp(value); }
    QString qvoKeALoginUserName() const { return m_settings->qvoKeALoginUserName(); }
    void setQvoKeALoginUserName(const QString &value) { m_settings->setQvoKeALoginUserName(value); }
    QString qvoKeALoginPwd() const { return m_settings->qvoKeALoginPwd(); }
    void setQvoKeALoginPwd(const QString &value) { m_settings->setQvoKeALoginPwd(value); }
    QString qvoKfALoginIp() const { return m_settings->qvoKfALoginIp(); }
    void setQvoKfALoginIp(const QString &value) { m_settings->setQvoKfALoginIp(value); }
    QString qvoKfALoginUserName() const { return m_settings->qvoKfALoginUserName(); }
    void setQvoKfALoginUserName(const QString &value) { m_settings->setQvoKfALoginUserName(value); }
    QString qvoKfALoginPwd() const { return m_settings->qvoKfALoginPwd(); }
    void setQvoKfALoginPwd(const QString &value) { m_settings->setQvoKfALoginPwd(value); }

    // Run-time values, never stored.
    bool isLoggedIn() const { return m_settings->isLoggedIn(); }
    void setLoggedIn(bool value) { m_settings->setLoggedIn(value); }
    int loginMode() const { return m_settings->loginMode(); } // 1 is an IP login
    void setLoginMode(int value) { m_settings->setLoginMode(value); }
    QString loginIp() const { return m_settings->loginIp(); }
    void setLoginIp(const QString &value) { m_settings->setLoginIp(value); }
    int loginDevType() const { return m_settings->loginDevType(); }
    void setLoginDevType(int value) { m_settings->setLoginDevType(value); }

private:
    SystemSettings *m_settings;
};
