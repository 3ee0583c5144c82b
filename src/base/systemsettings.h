#pragma once

// The process-wide settings: the user's preferences in an INI file (group "setting"), a few
// run-time values that are never stored, and the fixed paths of the local stores.
//
// Threads: getters and setters may be called from any thread (the stored values are guarded
// by one mutex; every setter writes its key and syncs the file at once). loadSettings and its
// OpenGL probe run once on the GUI thread.
//
// The password keys (the two logins and the MQTT link) are kept sealed by SecretStore in the
// file; a plain value found there is sealed and written back while loading.

#include "base/settingvalue.h"
#include "base/storepaths.h"

#include <QString>
#include <QVector>

#include <functional>

class SecretStore;

// Built-in login of the family A network cameras (device types 16 and 17), the defaults of their
// stored login user names and passwords.
inline constexpr char kDefaultFamilyALoginUserName[] = "admin";
inline constexpr char kDefaultFamilyALoginPassword[] = "admin";
// Built-in password of the family A cameras' MQTT broker; the user name defaults to
// kDefaultFamilyALoginUserName.
inline constexpr char kDefaultMqttPassword[] = "dravek";
// Default FTP logins of the family B and family C cameras' storage.
inline constexpr char kDefaultFamilyBFtpUser[] = "vorpk";
inline constexpr char kDefaultFamilyBFtpPassword[] = "vorpk";
inline constexpr char kDefaultFamilyCFtpUser[] = "root";
inline constexpr char kDefaultFamilyCFtpPassword[] = "kelp905";
// Default FTP login of the family A cameras' temperature parameter files.
inline constexpr char kDefaultFamilyAParamFtpUser[] = "root";
inline constexpr char kDefaultFamilyAParamFtpPassword[] = "kelp905";
// The default report title: stored as written, shown translated while the user has not changed it.
inline constexpr char kDefaultReportTitle[] = QT_TRANSLATE_NOOP("SystemSettings", "设备红外检查分析报告");

// True for OpenGL 3.3 and later.
bool isOpenGlVersionSupported(int major, int minor);
// True when a GL_RENDERER string names a software rasteriser (llvmpipe, softpipe, "Software Rasterizer").
bool isSoftwareOpenGlRenderer(const QString &renderer);
// Creates an OpenGL context with default settings and tests its version and renderer: a software
// rasteriser counts as no GPU. False without a QGuiApplication or when the context cannot be created
// or made current. Logs the renderer. GUI thread only.
bool probeOpenGlSupport();

class SystemSettings final {
public:
    // The settings over AppData + "/systemSetting.ini", created on first call, with the
    // process-wide SecretStore.
    static SystemSettings &instance();

    // Settings over the given INI file; secrets seals the password keys and must outlive this.
    SystemSettings(const QString &iniPath, const SecretStore &secrets);
    SystemSettings(const SystemSettings &) = delete;
    SystemSettings &operator=(const SystemSettings &) = delete;

    // Opens the INI file, reads every key (writing a missing key with its default); a file Qt
    // cannot parse is kept aside (keepDamagedFileAside) and started afresh. Calls after the first
    // do nothing. Before it, every key reads as empty, 0 or false, and setters change memory only.
    void loadSettings() { m_file.load(); }
    // Called, with the settings locked, the first time the INI file cannot be written; the handler
    // must not use the settings. Any thread.
    void setWriteFailureHandler(std::function<void()> handler) { m_file.setWriteFailureHandler(std::move(handler)); }

    // Unit symbol; tempUnitFromSymbol turns it into a TemperatureUnit
    QString tempUnit() const { return m_tempUnit.get(); }
    void setTempUnit(const QString &value) { m_tempUnit.set(value); }
    // "m", "yd" or "ft"; distanceUnitFromName turns it into a DistanceUnit
    QString distanceUnit() const { return m_distanceUnit.get(); }
    void setDistanceUnit(const QString &value) { m_distanceUnit.set(value); }
    QString language() const { return m_language.get(); }
    void setLanguage(const QString &value) { m_language.set(value); }
    // The album folder. On the first start a missing folder is created with its parents and
    // "isFirstStart" is stored as false; later a missing folder is not created.
    QString albumDir();
    void setAlbumDir(const QString &value) { m_albumDir.set(value); }
    QString ftpDir() const { return m_ftpDir.get(); }
    void setFtpDir(const QString &value) { m_ftpDir.set(value); }
    QString cloudDir() const { return m_cloudDir.get(); }
    void setCloudDir(const QString &value) { m_cloudDir.set(value); }
    QString pdfDir() const { return m_pdfDir.get(); }
    void setPdfDir(const QString &value) { m_pdfDir.set(value); }
    QString mImgDir() const { return m_mImgDir.get(); }
    void setMImgDir(const QString &value) { m_mImgDir.set(value); }
    QString albumCategoryDir() const { return m_albumCategoryDir.get(); }
    void setAlbumCategoryDir(const QString &value) { m_albumCategoryDir.set(value); }
    QString logo() const { return m_logo.get(); }
    void setLogo(const QString &value) { m_logo.set(value); }
    QString company() const { return m_company.get(); }
    void setCompany(const QString &value) { m_company.set(value); }
    QString reportPerson() const { return m_reportPerson.get(); }
    void setReportPerson(const QString &value) { m_reportPerson.set(value); }
    QString reviewer() const { return m_reviewer.get(); }
    void setReviewer(const QString &value) { m_reviewer.set(value); }
    QString reportTitle() const;
    void setReportTitle(const QString &value) { m_reportTitle.set(value); }

    int pModel() const { return m_pModel.get(); }
    void setPModel(int value) { m_pModel.set(value); }
    int vModel() const { return m_vModel.get(); }
    void setVModel(int value) { m_vModel.set(value); }
    int pInterval() const { return m_pInterval.get(); }
    void setPInterval(int value) { m_pInterval.set(value); }
    int photoNum() const { return m_photoNum.get(); }
    void setPhotoNum(int value) { m_photoNum.set(value); }
    int vInterval() const { return m_vInterval.get(); }
    void setVInterval(int value) { m_vInterval.set(value); }
    int vDuration() const { return m_vDuration.get(); } // minutes
    void setVDuration(int value) { m_vDuration.set(value); }
    int vFormat() const { return m_vFormat.get(); } // 0 radiometric recording, 1 MP4
    void setVFormat(int value) { m_vFormat.set(value); }

    bool enableCountdown() const { return m_enableCountdown.get(); }
    void setEnableCountdown(bool value) { m_enableCountdown.set(value); }
    bool dateTimeMark() const { return m_dateTimeMark.get(); }
    void setDateTimeMark(bool value) { m_dateTimeMark.set(value); }
    bool colorBarMark() const { return m_colorBarMark.get(); }
    void setColorBarMark(bool value) { m_colorBarMark.set(value); }
    bool twb() const { return m_twb.get(); }
    void setTwb(bool value) { m_twb.set(value); }
    bool irEdge() const { return m_irEdge.get(); }
    void setIrEdge(bool value) { m_irEdge.set(value); }

    // Last successful network logins to device types 16 (KeA) and 17 (KfA).
    QString qvoKeALoginIp() const { return m_qvoKeALoginIp.get(); }
    void setQvoKeALoginIp(const QString &value) { m_qvoKeALoginIp.set(value); }
    QString qvoKeALoginUserName() const { return m_qvoKeALoginUserName.get(); }
    void setQvoKeALoginUserName(const QString &value) { m_qvoKeALoginUserName.set(value); }
    QString qvoKeALoginPwd() const { return m_qvoKeALoginPwd.get(); }
    void setQvoKeALoginPwd(const QString &value) { m_qvoKeALoginPwd.set(value); }
    QString qvoKfALoginIp() const { return m_qvoKfALoginIp.get(); }
    void setQvoKfALoginIp(const QString &value) { m_qvoKfALoginIp.set(value); }
    QString qvoKfALoginUserName() const { return m_qvoKfALoginUserName.get(); }
    void setQvoKfALoginUserName(const QString &value) { m_qvoKfALoginUserName.set(value); }
    QString qvoKfALoginPwd() const { return m_qvoKfALoginPwd.get(); }
    void setQvoKfALoginPwd(const QString &value) { m_qvoKfALoginPwd.set(value); }
    // Login of the family A cameras' MQTT broker.
    QString mqttUserName() const { return m_mqttUserName.get(); }
    void setMqttUserName(const QString &value) { m_mqttUserName.set(value); }
    QString mqttPassword() const { return m_mqttPassword.get(); }
    void setMqttPassword(const QString &value) { m_mqttPassword.set(value); }
    // Default FTP logins of the album's camera storage (passwords sealed like the others).
    QString familyBFtpUser() const { return m_familyBFtpUser.get(); }
    void setFamilyBFtpUser(const QString &value) { m_familyBFtpUser.set(value); }
    QString familyBFtpPassword() const { return m_familyBFtpPassword.get(); }
    void setFamilyBFtpPassword(const QString &value) { m_familyBFtpPassword.set(value); }
    QString familyCFtpUser() const { return m_familyCFtpUser.get(); }
    void setFamilyCFtpUser(const QString &value) { m_familyCFtpUser.set(value); }
    QString familyCFtpPassword() const { return m_familyCFtpPassword.get(); }
    void setFamilyCFtpPassword(const QString &value) { m_familyCFtpPassword.set(value); }
    // Login of the family A cameras' temperature parameter folder (password sealed like the others).
    QString familyAParamFtpUser() const { return m_familyAParamFtpUser.get(); }
    void setFamilyAParamFtpUser(const QString &value) { m_familyAParamFtpUser.set(value); }
    QString familyAParamFtpPassword() const { return m_familyAParamFtpPassword.get(); }
    void setFamilyAParamFtpPassword(const QString &value) { m_familyAParamFtpPassword.set(value); }

    // Run-time values, never stored.
    bool isLoggedIn() const { return m_loggedIn.get(); }
    void setLoggedIn(bool value) { m_loggedIn.set(value); }
    int loginMode() const { return m_loginMode.get(); } // 1 is an IP login
    void setLoginMode(int value) { m_loginMode.set(value); }
    QString loginIp() const { return m_loginIp.get(); }
    void setLoginIp(const QString &value) { m_loginIp.set(value); }
    int loginDevType() const { return m_loginDevType.get(); }
    void setLoginDevType(int value) { m_loginDevType.set(value); }
    int lensType() const { return m_lensType.get(); }
    void setLensType(int value) { m_lensType.set(value); }
    int tempGear() const { return m_tempGear.get(); }
    void setTempGear(int value) { m_tempGear.set(value); }
    QVector<float> lensCompensation() const { return m_lensCompensation.get(); }
    void setLensCompensation(const QVector<float> &value) { m_lensCompensation.set(value); }
    // The OpenGL probe, made once at the first call (GUI thread), not while the settings load: it
    // costs start-up time that only the OpenGL image views need.
    bool isSupportGpu() const;
    // The probe isSupportGpu makes; probeOpenGlSupport by default. Set before the first isSupportGpu.
    void setOpenGlProbe(std::function<bool()> probe);

    // Paths of the local stores; nothing is created.
    QString favoriteConfigDir() const { return m_favoriteConfigDir; }
    QString markConfigDir() const { return m_markConfigDir; }
    QString qrRecordFile() const { return m_qrRecordFile; }
    // Inside appTempDir, which it does not create.
    QString ftpCacheDir() const;
    // Created (one level) when missing.
    QString vexoDir() const;
    // The application's temporary folder, created when missing and kept private (mode 0700,
    // no symbolic link). When the shared name belongs to someone else a fresh private folder
    // is used for the rest of the process.
    QString appTempDir() const;
    // The engine's working folders, all inside appTempDir.
    StorePaths storePaths() const;

private:
    // The pictures folder + "/Analyzer".
    static QString defaultAlbumDir();

    SettingsFile m_file;
    const QString m_favoriteConfigDir;
    const QString m_markConfigDir;
    const QString m_vexoDir;
    const QString m_qrRecordFile;
    const QString m_tempRoot;
    mutable QString m_appTempDir;

    // Each stored setting: its key and its default, read in this order. The album folder is the
    // default of the five folders after it.
    // A first start until the file says otherwise, before it loads too.
    SettingValue<bool> m_isFirstStart { m_file, "isFirstStart", true, true };
    SettingValue<QString> m_tempUnit { m_file, "tempUnit", QStringLiteral("C") };
    SettingValue<QString> m_distanceUnit { m_file, "distanceUnit", QStringLiteral("m") };
    SettingValue<QString> m_language { m_file, "language", QStringLiteral("chinese") };
    SettingValue<QString> m_albumDir { m_file, "albumDir", &defaultAlbumDir };
    SettingValue<QString> m_ftpDir { m_file, "ftpDir", m_albumDir };
    SettingValue<QString> m_cloudDir { m_file, "cloudDir", m_albumDir };
    SettingValue<QString> m_pdfDir { m_file, "pdfDir", m_albumDir };
    SettingValue<QString> m_mImgDir { m_file, "mImgDir", m_albumDir };
    SettingValue<QString> m_albumCategoryDir { m_file, "albumCategoryDir", m_albumDir };
    SettingValue<QString> m_logo { m_file, "logo", QString() };
    SettingValue<QString> m_company { m_file, "company", QStringLiteral("xx") };
    SettingValue<QString> m_reportPerson { m_file, "reportPerson", QString() };
    SettingValue<QString> m_reviewer { m_file, "reviewer", QString() };
    SettingValue<QString> m_reportTitle { m_file, "reportTitle", QString::fromUtf8(kDefaultReportTitle) };
    SettingValue<int> m_pModel { m_file, "pModel", 0 };
    SettingValue<int> m_vModel { m_file, "vModel", 0 };
    SettingValue<int> m_pInterval { m_file, "pInterval", 3 };
    SettingValue<int> m_photoNum { m_file, "photoNum", 3 };
    SettingValue<int> m_vInterval { m_file, "vInterval", 3 };
    SettingValue<int> m_vDuration { m_file, "vDuration", 1 };
    SettingValue<int> m_vFormat { m_file, "vFormat", 0 };
    SettingValue<bool> m_enableCountdown { m_file, "enableCountdown", false };
    SettingValue<bool> m_dateTimeMark { m_file, "dateTimeMark", false };
    SettingValue<bool> m_colorBarMark { m_file, "colorBarMark", false };
    SettingValue<bool> m_twb { m_file, "twb", false };
    SettingValue<bool> m_irEdge { m_file, "irEdge", false };
    SettingValue<QString> m_qvoKeALoginIp { m_file, "qvoKeALoginIp", QString() };
    SettingValue<QString> m_qvoKeALoginUserName { m_file, "qvoKeALoginUserName",
                                                  QLatin1String(kDefaultFamilyALoginUserName) };
    SealedSetting m_qvoKeALoginPwd { m_file, "qvoKeALoginPwd", QLatin1String(kDefaultFamilyALoginPassword) };
    SettingValue<QString> m_qvoKfALoginIp { m_file, "qvoKfALoginIp", QString() };
    SettingValue<QString> m_qvoKfALoginUserName { m_file, "qvoKfALoginUserName",
                                                  QLatin1String(kDefaultFamilyALoginUserName) };
    SealedSetting m_qvoKfALoginPwd { m_file, "qvoKfALoginPwd", QLatin1String(kDefaultFamilyALoginPassword) };
    SettingValue<QString> m_mqttUserName { m_file, "mqttUserName", QLatin1String(kDefaultFamilyALoginUserName) };
    SealedSetting m_mqttPassword { m_file, "mqttPassword", QLatin1String(kDefaultMqttPassword) };
    SettingValue<QString> m_familyBFtpUser { m_file, "familyBFtpUser", QLatin1String(kDefaultFamilyBFtpUser) };
    SealedSetting m_familyBFtpPassword { m_file, "familyBFtpPassword", QLatin1String(kDefaultFamilyBFtpPassword) };
    SettingValue<QString> m_familyCFtpUser { m_file, "familyCFtpUser", QLatin1String(kDefaultFamilyCFtpUser) };
    SealedSetting m_familyCFtpPassword { m_file, "familyCFtpPassword", QLatin1String(kDefaultFamilyCFtpPassword) };
    SettingValue<QString> m_familyAParamFtpUser { m_file, "familyAParamFtpUser",
                                                  QLatin1String(kDefaultFamilyAParamFtpUser) };
    SealedSetting m_familyAParamFtpPassword { m_file, "familyAParamFtpPassword",
                                              QLatin1String(kDefaultFamilyAParamFtpPassword) };

    RunTimeValue<bool> m_loggedIn { m_file };
    RunTimeValue<int> m_loginMode { m_file };
    RunTimeValue<QString> m_loginIp { m_file };
    RunTimeValue<int> m_lensType { m_file };
    RunTimeValue<int> m_tempGear { m_file };
    RunTimeValue<int> m_loginDevType { m_file };
    RunTimeValue<QVector<float>> m_lensCompensation { m_file };
    std::function<bool()> m_openGlProbe = &probeOpenGlSupport;
    mutable bool m_isSupportGpu = false;
    mutable bool m_gpuProbed = false;
};
