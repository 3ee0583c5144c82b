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

#include <QMutex>
#include <QString>
#include <QVector>

#include <functional>
#include <memory>

class QSettings;
class QVariant;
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
    ~SystemSettings();
    SystemSettings(const SystemSettings &) = delete;
    SystemSettings &operator=(const SystemSettings &) = delete;

    // Opens the INI file, reads every key (writing a missing key with its default) and probes
    // OpenGL; a file Qt cannot parse is kept aside (keepDamagedFileAside) and started afresh.
    // Calls after the first do nothing. Before it, every key reads as empty, 0 or
    // false, and setters change memory only.
    void loadSettings();
    // Called, with the settings locked, the first time the INI file cannot be written; the handler
    // must not use the settings. Any thread.
    void setWriteFailureHandler(std::function<void()> handler);

    QString tempUnit() const; // unit symbol; tempUnitFromSymbol turns it into a TemperatureUnit
    void setTempUnit(const QString &value);
    QString distanceUnit() const; // "m", "yd" or "ft"; distanceUnitFromName turns it into a DistanceUnit
    void setDistanceUnit(const QString &value);
    QString language() const;
    void setLanguage(const QString &value);
    // The album folder. On the first start a missing folder is created with its parents and
    // "isFirstStart" is stored as false; later a missing folder is not created.
    QString albumDir();
    void setAlbumDir(const QString &value);
    QString ftpDir() const;
    void setFtpDir(const QString &value);
    QString cloudDir() const;
    void setCloudDir(const QString &value);
    QString pdfDir() const;
    void setPdfDir(const QString &value);
    QString mImgDir() const;
    void setMImgDir(const QString &value);
    QString albumCategoryDir() const;
    void setAlbumCategoryDir(const QString &value);
    QString logo() const;
    void setLogo(const QString &value);
    QString company() const;
    void setCompany(const QString &value);
    QString reportPerson() const;
    void setReportPerson(const QString &value);
    QString reviewer() const;
    void setReviewer(const QString &value);
    QString reportTitle() const;
    void setReportTitle(const QString &value);

    int pModel() const;
    void setPModel(int value);
    int vModel() const;
    void setVModel(int value);
    int pInterval() const;
    void setPInterval(int value);
    int photoNum() const;
    void setPhotoNum(int value);
    int vInterval() const;
    void setVInterval(int value);
    int vDuration() const; // minutes
    void setVDuration(int value);
    int vFormat() const; // 0 radiometric recording, 1 MP4
    void setVFormat(int value);

    bool enableCountdown() const;
    void setEnableCountdown(bool value);
    bool dateTimeMark() const;
    void setDateTimeMark(bool value);
    bool colorBarMark() const;
    void setColorBarMark(bool value);
    bool twb() const;
    void setTwb(bool value);
    bool irEdge() const;
    void setIrEdge(bool value);

    // Last successful network logins to device types 16 (KeA) and 17 (KfA).
    QString qvoKeALoginIp() const;
    void setQvoKeALoginIp(const QString &value);
    QString qvoKeALoginUserName() const;
    void setQvoKeALoginUserName(const QString &value);
    QString qvoKeALoginPwd() const;
    void setQvoKeALoginPwd(const QString &value);
    QString qvoKfALoginIp() const;
    void setQvoKfALoginIp(const QString &value);
    QString qvoKfALoginUserName() const;
    void setQvoKfALoginUserName(const QString &value);
    QString qvoKfALoginPwd() const;
    void setQvoKfALoginPwd(const QString &value);
    // Login of the family A cameras' MQTT broker.
    QString mqttUserName() const;
    void setMqttUserName(const QString &value);
    QString mqttPassword() const;
    // Default FTP logins of the album's camera storage (passwords sealed like the others).
    QString familyBFtpUser() const;
    void setFamilyBFtpUser(const QString &value);
    QString familyBFtpPassword() const;
    void setFamilyBFtpPassword(const QString &value);
    QString familyCFtpUser() const;
    void setFamilyCFtpUser(const QString &value);
    QString familyCFtpPassword() const;
    void setFamilyCFtpPassword(const QString &value);
    void setMqttPassword(const QString &value);
    // Login of the family A cameras' temperature parameter folder (password sealed like the others).
    QString familyAParamFtpUser() const;
    void setFamilyAParamFtpUser(const QString &value);
    QString familyAParamFtpPassword() const;
    void setFamilyAParamFtpPassword(const QString &value);

    // Run-time values, never stored.
    bool isLoggedIn() const;
    void setLoggedIn(bool value);
    int loginMode() const; // 1 is an IP login
    void setLoginMode(int value);
    QString loginIp() const;
    void setLoginIp(const QString &value);
    int loginDevType() const;
    void setLoginDevType(int value);
    int lensType() const;
    void setLensType(int value);
    int tempGear() const;
    void setTempGear(int value);
    QVector<float> lensCompensation() const;
    void setLensCompensation(const QVector<float> &value);
    // The OpenGL probe, made once at the first call (GUI thread), not while the settings load: it
    // costs start-up time that only the OpenGL image views need.
    bool isSupportGpu() const;
    // The probe isSupportGpu makes; probeOpenGlSupport by default. Set before the first isSupportGpu.
    void setOpenGlProbe(std::function<bool()> probe);

    // Paths of the local stores; nothing is created.
    QString favoriteConfigDir() const;
    QString markConfigDir() const;
    QString qrRecordFile() const;
    // Inside appTempDir, which it does not create.
    QString ftpCacheDir() const;
    // Created (one level) when missing.
    QString vexoDir() const;
    // The application's temporary folder, created when missing and kept private (mode 0700,
    // no symbolic link). When the shared name belongs to someone else a fresh private folder
    // is used for the rest of the process.
    QString appTempDir() const;

private:
    template<typename T> T get(const T &field) const;
    template<typename T> void set(T &field, const T &value, const char *key);
    template<typename T> void setRunTime(T &field, const T &value);
    void setPassword(QString &field, const QString &plain, const char *key);

    // The helpers below expect the mutex to be held.
    bool hasSettingsLocked() const;
    void writeLocked(const char *key, const QVariant &value);
    // Writes the INI file and says its first failure.
    void syncLocked();
    void writePasswordLocked(const char *key, const QString &plain);
    QVariant readLocked(const char *key, const QVariant &defaultValue);
    QString readPasswordLocked(const char *key, const QString &defaultValue);
    void readAllLocked();

    const SecretStore &m_secrets;
    mutable QMutex m_mutex;
    std::unique_ptr<QSettings> m_settings;
    std::function<void()> m_writeFailed;
    bool m_writeFailureSaid = false;

    bool m_isFirstStart = true;
    const QString m_iniPath;
    const QString m_favoriteConfigDir;
    const QString m_markConfigDir;
    const QString m_vexoDir;
    const QString m_qrRecordFile;
    const QString m_tempRoot;
    mutable QString m_appTempDir;

    QString m_tempUnit;
    QString m_distanceUnit;
    QString m_language;
    QString m_albumDir;
    QString m_albumCategoryDir;
    QString m_ftpDir;
    QString m_cloudDir;
    QString m_pdfDir;
    QString m_mImgDir;
    QString m_logo;
    QString m_company;
    QString m_reportPerson;
    QString m_reviewer;
    QString m_reportTitle;
    int m_pModel = 0;
    int m_vModel = 0;
    int m_pInterval = 0;
    int m_photoNum = 0;
    int m_vInterval = 0;
    int m_vDuration = 0;
    int m_vFormat = 0;
    bool m_enableCountdown = false;
    bool m_dateTimeMark = false;
    bool m_colorBarMark = false;
    bool m_twb = false;
    bool m_irEdge = false;
    QString m_qvoKeALoginIp;
    QString m_qvoKeALoginUserName;
    QString m_qvoKeALoginPwd;
    QString m_qvoKfALoginIp;
    QString m_qvoKfALoginUserName;
    QString m_qvoKfALoginPwd;
    QString m_mqttUserName;
    QString m_mqttPassword;
    QString m_familyBFtpUser;
    QString m_familyBFtpPassword;
    QString m_familyCFtpUser;
    QString m_familyCFtpPassword;
    QString m_familyAParamFtpUser;
    QString m_familyAParamFtpPassword;

    bool m_loggedIn = false;
    int m_loginMode = 0;
    QString m_loginIp;
    int m_lensType = 0;
    int m_tempGear = 0;
    int m_loginDevType = 0;
    QVector<float> m_lensCompensation;
    std::function<bool()> m_openGlProbe = &probeOpenGlSupport;
    mutable bool m_isSupportGpu = false;
    mutable bool m_gpuProbed = false;
};
