#include "base/systemsettings.h"

#include "base/baselog.h"
#include "base/storefiles.h"
#include "platform/privatefolder.h"
#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMutexLocker>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSettings>
#include <QStandardPaths>
#include <QSurfaceFormat>
#include <QVariant>

namespace {

const QString kGroup = QStringLiteral("setting/");
const QString kProductFolder = QStringLiteral("/Hestrel");
// Stored as written; shown translated while the user has not changed it.
constexpr char kDefaultReportTitle[] = QT_TRANSLATE_NOOP("SystemSettings", "设备红外检查分析报告");

QString appDataPath(const char *name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String(name);
}

QString groupKey(const char *key)
{
    return kGroup + QLatin1String(key);
}

} // namespace

bool isOpenGlVersionSupported(int major, int minor)
{
    return major > 3 || (major == 3 && minor >= 3);
}

bool isSoftwareOpenGlRenderer(const QString &renderer)
{
    for (const char *name : { "llvmpipe", "softpipe", "Software Rasterizer" }) {
        if (renderer.contains(QLatin1String(name), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool probeOpenGlSupport()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr)
        return false;
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return false;
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    const QString renderer = QString::fromLatin1(name ? name : "");
    context.doneCurrent();
    const QSurfaceFormat format = context.format();
    qCInfo(lcBase).noquote().nospace() << "OpenGL renderer " << renderer << ", version " << format.majorVersion() << '.'
                                       << format.minorVersion();
    return isOpenGlVersionSupported(format.majorVersion(), format.minorVersion())
        && !isSoftwareOpenGlRenderer(renderer);
}

SystemSettings &SystemSettings::instance()
{
    static SystemSettings settings(appDataPath("/systemSetting.ini"), SecretStore::instance());
    return settings;
}

SystemSettings::SystemSettings(const QString &iniPath, const SecretStore &secrets)
    : m_secrets(secrets)
    , m_iniPath(iniPath)
    , m_favoriteConfigDir(appDataPath("/favConfig"))
    , m_markConfigDir(appDataPath("/markConfig"))
    , m_vexoDir(appDataPath("/vexo"))
    , m_qrRecordFile(appDataPath("/qrRecord.conf"))
    , m_tempRoot(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
    , m_appTempDir(m_tempRoot + kProductFolder)
{ }

// Destroying the INI object writes what is pending.
SystemSettings::~SystemSettings() = default;

void SystemSettings::loadSettings()
{
    QMutexLocker locker(&m_mutex);
    if (m_settings)
        return;
    m_settings = std::make_unique<QSettings>(m_iniPath, QSettings::IniFormat);
    if (m_settings->status() == QSettings::FormatError) {
        m_settings.reset();
        keepDamagedFileAside(m_iniPath);
        m_settings = std::make_unique<QSettings>(m_iniPath, QSettings::IniFormat);
    }
    readAllLocked();
    syncLocked();
    qCDebug(lcBase) << "init" << QFileInfo(m_iniPath).fileName();
}

void SystemSettings::readAllLocked()
{
    m_isFirstStart = readLocked("isFirstStart", true).toBool();
    m_tempUnit = readLocked("tempUnit", QStringLiteral("C")).toString();
    m_distanceUnit = readLocked("distanceUnit", QStringLiteral("m")).toString();
    m_language = readLocked("language", QStringLiteral("chinese")).toString();
    m_albumDir
        = readLocked("albumDir",
                     QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Analyzer"))
              .toString();
    // The album folder just read is the default of the five folders that follow it.
    m_ftpDir = readLocked("ftpDir", m_albumDir).toString();
    m_cloudDir = readLocked("cloudDir", m_albumDir).toString();
    m_pdfDir = readLocked("pdfDir", m_albumDir).toString();
    m_mImgDir = readLocked("mImgDir", m_albumDir).toString();
    m_albumCategoryDir = readLocked("albumCategoryDir", m_albumDir).toString();
    m_logo = readLocked("logo", QString()).toString();
    m_company = readLocked("company", QStringLiteral("xx")).toString();
    m_reportPerson = readLocked("reportPerson", QString()).toString();
    m_reviewer = readLocked("reviewer", QString()).toString();
    m_reportTitle = readLocked("reportTitle", QString::fromUtf8(kDefaultReportTitle)).toString();
    m_pModel = readLocked("pModel", 0).toInt();
    m_vModel = readLocked("vModel", 0).toInt();
    m_pInterval = readLocked("pInterval", 3).toInt();
    m_photoNum = readLocked("photoNum", 3).toInt();
    m_vInterval = readLocked("vInterval", 3).toInt();
    m_vDuration = readLocked("vDuration", 1).toInt();
    m_vFormat = readLocked("vFormat", 0).toInt();
    m_enableCountdown = readLocked("enableCountdown", false).toBool();
    m_dateTimeMark = readLocked("dateTimeMark", false).toBool();
    m_colorBarMark = readLocked("colorBarMark", false).toBool();
    m_twb = readLocked("twb", false).toBool();
    m_irEdge = readLocked("irEdge", false).toBool();
    const QString defaultUser = QLatin1String(kDefaultFamilyALoginUserName);
    const QString defaultPassword = QLatin1String(kDefaultFamilyALoginPassword);
    m_qvoKeALoginIp = readLocked("qvoKeALoginIp", QString()).toString();
    m_qvoKeALoginUserName = readLocked("qvoKeALoginUserName", defaultUser).toString();
    m_qvoKeALoginPwd = readPasswordLocked("qvoKeALoginPwd", defaultPassword);
    m_qvoKfALoginIp = readLocked("qvoKfALoginIp", QString()).toString();
    m_qvoKfALoginUserName = readLocked("qvoKfALoginUserName", defaultUser).toString();
    m_qvoKfALoginPwd = readPasswordLocked("qvoKfALoginPwd", defaultPassword);
    m_mqttUserName = readLocked("mqttUserName", defaultUser).toString();
    m_mqttPassword = readPasswordLocked("mqttPassword", QLatin1String(kDefaultMqttPassword));
    m_familyBFtpUser = readLocked("familyBFtpUser", QLatin1String(kDefaultFamilyBFtpUser)).toString();
    m_familyBFtpPassword = readPasswordLocked("familyBFtpPassword", QLatin1String(kDefaultFamilyBFtpPassword));
    m_familyCFtpUser = readLocked("familyCFtpUser", QLatin1String(kDefaultFamilyCFtpUser)).toString();
    m_familyCFtpPassword = readPasswordLocked("familyCFtpPassword", QLatin1String(kDefaultFamilyCFtpPassword));
    m_familyAParamFtpUser = readLocked("familyAParamFtpUser", QLatin1String(kDefaultFamilyAParamFtpUser)).toString();
    m_familyAParamFtpPassword
        = readPasswordLocked("familyAParamFtpPassword", QLatin1String(kDefaultFamilyAParamFtpPassword));
}

// The stored value when the key is there (converted by the caller with the toolkit's rules,
// so a number key holding "abc" reads 0 and keeps its text); otherwise the default, written.
QVariant SystemSettings::readLocked(const char *key, const QVariant &defaultValue)
{
    const QString fullKey = groupKey(key);
    if (m_settings->contains(fullKey))
        return m_settings->value(fullKey);
    m_settings->setValue(fullKey, defaultValue);
    return defaultValue;
}

// A sealed value is opened (one that does not open reads empty); a plain one is taken and
// written back sealed at once.
QString SystemSettings::readPasswordLocked(const char *key, const QString &defaultValue)
{
    const QString fullKey = groupKey(key);
    if (!m_settings->contains(fullKey)) {
        writePasswordLocked(key, defaultValue);
        return defaultValue;
    }
    const QString stored = m_settings->value(fullKey).toString();
    if (SecretStore::isProtected(stored))
        return m_secrets.unprotect(stored);
    writePasswordLocked(key, stored);
    return stored;
}

bool SystemSettings::hasSettingsLocked() const
{
    if (m_settings)
        return true;
    qCWarning(lcBase) << "系统配置为空";
    return false;
}

void SystemSettings::writeLocked(const char *key, const QVariant &value)
{
    if (!hasSettingsLocked())
        return;
    m_settings->setValue(groupKey(key), value);
    syncLocked();
}

void SystemSettings::syncLocked()
{
    m_settings->sync();
    if (m_settings->status() != QSettings::AccessError || m_writeFailureSaid)
        return;
    m_writeFailureSaid = true;
    qCWarning(lcBase) << "SystemSettings: cannot write" << m_iniPath;
    if (m_writeFailed)
        m_writeFailed();
}

void SystemSettings::setWriteFailureHandler(std::function<void()> handler)
{
    QMutexLocker locker(&m_mutex);
    m_writeFailed = std::move(handler);
}

void SystemSettings::writePasswordLocked(const char *key, const QString &plain)
{
    if (!hasSettingsLocked())
        return;
    const QString sealed = m_secrets.protect(plain);
    if (sealed.isEmpty() && !plain.isEmpty()) {
        qCWarning(lcBase) << "SystemSettings: cannot seal" << key << "- not written";
        return;
    }
    writeLocked(key, sealed);
}

template<typename T> T SystemSettings::get(const T &field) const
{
    QMutexLocker locker(&m_mutex);
    return field;
}

template<typename T> void SystemSettings::set(T &field, const T &value, const char *key)
{
    QMutexLocker locker(&m_mutex);
    field = value;
    writeLocked(key, QVariant::fromValue(value));
}

template<typename T> void SystemSettings::setRunTime(T &field, const T &value)
{
    QMutexLocker locker(&m_mutex);
    field = value;
}

void SystemSettings::setPassword(QString &field, const QString &plain, const char *key)
{
    QMutexLocker locker(&m_mutex);
    field = plain;
    writePasswordLocked(key, plain);
}

QString SystemSettings::albumDir()
{
    QMutexLocker locker(&m_mutex);
    if (m_isFirstStart && !m_albumDir.isEmpty() && !QFileInfo::exists(m_albumDir)) {
        QDir().mkpath(m_albumDir);
        m_isFirstStart = false;
        writeLocked("isFirstStart", false);
    }
    return m_albumDir;
}

QString SystemSettings::tempUnit() const
{
    return get(m_tempUnit);
}
void SystemSettings::setTempUnit(const QString &value)
{
    set(m_tempUnit, value, "tempUnit");
}
QString SystemSettings::distanceUnit() const
{
    return get(m_distanceUnit);
}
void SystemSettings::setDistanceUnit(const QString &value)
{
    set(m_distanceUnit, value, "distanceUnit");
}
QString SystemSettings::language() const
{
    return get(m_language);
}
void SystemSettings::setLanguage(const QString &value)
{
    set(m_language, value, "language");
}
void SystemSettings::setAlbumDir(const QString &value)
{
    set(m_albumDir, value, "albumDir");
}
QString SystemSettings::ftpDir() const
{
    return get(m_ftpDir);
}
void SystemSettings::setFtpDir(const QString &value)
{
    set(m_ftpDir, value, "ftpDir");
}
QString SystemSettings::cloudDir() const
{
    return get(m_cloudDir);
}
void SystemSettings::setCloudDir(const QString &value)
{
    set(m_cloudDir, value, "cloudDir");
}
QString SystemSettings::pdfDir() const
{
    return get(m_pdfDir);
}
void SystemSettings::setPdfDir(const QString &value)
{
    set(m_pdfDir, value, "pdfDir");
}
QString SystemSettings::mImgDir() const
{
    return get(m_mImgDir);
}
void SystemSettings::setMImgDir(const QString &value)
{
    set(m_mImgDir, value, "mImgDir");
}
QString SystemSettings::albumCategoryDir() const
{
    return get(m_albumCategoryDir);
}
void SystemSettings::setAlbumCategoryDir(const QString &value)
{
    set(m_albumCategoryDir, value, "albumCategoryDir");
}
QString SystemSettings::logo() const
{
    return get(m_logo);
}
void SystemSettings::setLogo(const QString &value)
{
    set(m_logo, value, "logo");
}
QString SystemSettings::company() const
{
    return get(m_company);
}
void SystemSettings::setCompany(const QString &value)
{
    set(m_company, value, "company");
}
QString SystemSettings::reportPerson() const
{
    return get(m_reportPerson);
}
void SystemSettings::setReportPerson(const QString &value)
{
    set(m_reportPerson, value, "reportPerson");
}
QString SystemSettings::reviewer() const
{
    return get(m_reviewer);
}
void SystemSettings::setReviewer(const QString &value)
{
    set(m_reviewer, value, "reviewer");
}
QString SystemSettings::reportTitle() const
{
    const QString title = get(m_reportTitle);
    return title == QString::fromUtf8(kDefaultReportTitle)
        ? QCoreApplication::translate("SystemSettings", kDefaultReportTitle)
        : title;
}
void SystemSettings::setReportTitle(const QString &value)
{
    set(m_reportTitle, value, "reportTitle");
}

int SystemSettings::pModel() const
{
    return get(m_pModel);
}
void SystemSettings::setPModel(int value)
{
    set(m_pModel, value, "pModel");
}
int SystemSettings::vModel() const
{
    return get(m_vModel);
}
void SystemSettings::setVModel(int value)
{
    set(m_vModel, value, "vModel");
}
int SystemSettings::pInterval() const
{
    return get(m_pInterval);
}
void SystemSettings::setPInterval(int value)
{
    set(m_pInterval, value, "pInterval");
}
int SystemSettings::photoNum() const
{
    return get(m_photoNum);
}
void SystemSettings::setPhotoNum(int value)
{
    set(m_photoNum, value, "photoNum");
}
int SystemSettings::vInterval() const
{
    return get(m_vInterval);
}
void SystemSettings::setVInterval(int value)
{
    set(m_vInterval, value, "vInterval");
}
int SystemSettings::vDuration() const
{
    return get(m_vDuration);
}
void SystemSettings::setVDuration(int value)
{
    set(m_vDuration, value, "vDuration");
}
int SystemSettings::vFormat() const
{
    return get(m_vFormat);
}
void SystemSettings::setVFormat(int value)
{
    set(m_vFormat, value, "vFormat");
}

bool SystemSettings::enableCountdown() const
{
    return get(m_enableCountdown);
}
void SystemSettings::setEnableCountdown(bool value)
{
    set(m_enableCountdown, value, "enableCountdown");
}
bool SystemSettings::dateTimeMark() const
{
    return get(m_dateTimeMark);
}
void SystemSettings::setDateTimeMark(bool value)
{
    set(m_dateTimeMark, value, "dateTimeMark");
}
bool SystemSettings::colorBarMark() const
{
    return get(m_colorBarMark);
}
void SystemSettings::setColorBarMark(bool value)
{
    set(m_colorBarMark, value, "colorBarMark");
}
bool SystemSettings::twb() const
{
    return get(m_twb);
}
void SystemSettings::setTwb(bool value)
{
    set(m_twb, value, "twb");
}
bool SystemSettings::irEdge() const
{
    return get(m_irEdge);
}
void SystemSettings::setIrEdge(bool value)
{
    set(m_irEdge, value, "irEdge");
}

QString SystemSettings::qvoKeALoginIp() const
{
    return get(m_qvoKeALoginIp);
}
void SystemSettings::setQvoKeALoginIp(const QString &value)
{
    set(m_qvoKeALoginIp, value, "qvoKeALoginIp");
}
QString SystemSettings::qvoKeALoginUserName() const
{
    return get(m_qvoKeALoginUserName);
}
void SystemSettings::setQvoKeALoginUserName(const QString &value)
{
    set(m_qvoKeALoginUserName, value, "qvoKeALoginUserName");
}
QString SystemSettings::qvoKeALoginPwd() const
{
    return get(m_qvoKeALoginPwd);
}
void SystemSettings::setQvoKeALoginPwd(const QString &value)
{
    setPassword(m_qvoKeALoginPwd, value, "qvoKeALoginPwd");
}
QString SystemSettings::qvoKfALoginIp() const
{
    return get(m_qvoKfALoginIp);
}
void SystemSettings::setQvoKfALoginIp(const QString &value)
{
    set(m_qvoKfALoginIp, value, "qvoKfALoginIp");
}
QString SystemSettings::qvoKfALoginUserName() const
{
    return get(m_qvoKfALoginUserName);
}
void SystemSettings::setQvoKfALoginUserName(const QString &value)
{
    set(m_qvoKfALoginUserName, value, "qvoKfALoginUserName");
}
QString SystemSettings::qvoKfALoginPwd() const
{
    return get(m_qvoKfALoginPwd);
}
void SystemSettings::setQvoKfALoginPwd(const QString &value)
{
    setPassword(m_qvoKfALoginPwd, value, "qvoKfALoginPwd");
}
QString SystemSettings::mqttUserName() const
{
    return get(m_mqttUserName);
}
void SystemSettings::setMqttUserName(const QString &value)
{
    set(m_mqttUserName, value, "mqttUserName");
}
QString SystemSettings::mqttPassword() const
{
    return get(m_mqttPassword);
}
void SystemSettings::setMqttPassword(const QString &value)
{
    setPassword(m_mqttPassword, value, "mqttPassword");
}
QString SystemSettings::familyBFtpUser() const
{
    return get(m_familyBFtpUser);
}
void SystemSettings::setFamilyBFtpUser(const QString &value)
{
    set(m_familyBFtpUser, value, "familyBFtpUser");
}
QString SystemSettings::familyBFtpPassword() const
{
    return get(m_familyBFtpPassword);
}
void SystemSettings::setFamilyBFtpPassword(const QString &value)
{
    setPassword(m_familyBFtpPassword, value, "familyBFtpPassword");
}
QString SystemSettings::familyCFtpUser() const
{
    return get(m_familyCFtpUser);
}
void SystemSettings::setFamilyCFtpUser(const QString &value)
{
    set(m_familyCFtpUser, value, "familyCFtpUser");
}
QString SystemSettings::familyCFtpPassword() const
{
    return get(m_familyCFtpPassword);
}
void SystemSettings::setFamilyCFtpPassword(const QString &value)
{
    setPassword(m_familyCFtpPassword, value, "familyCFtpPassword");
}
QString SystemSettings::familyAParamFtpUser() const
{
    return get(m_familyAParamFtpUser);
}
void SystemSettings::setFamilyAParamFtpUser(const QString &value)
{
    set(m_familyAParamFtpUser, value, "familyAParamFtpUser");
}
QString SystemSettings::familyAParamFtpPassword() const
{
    return get(m_familyAParamFtpPassword);
}
void SystemSettings::setFamilyAParamFtpPassword(const QString &value)
{
    setPassword(m_familyAParamFtpPassword, value, "familyAParamFtpPassword");
}

bool SystemSettings::isLoggedIn() const
{
    return get(m_loggedIn);
}
void SystemSettings::setLoggedIn(bool value)
{
    setRunTime(m_loggedIn, value);
}
int SystemSettings::loginMode() const
{
    return get(m_loginMode);
}
void SystemSettings::setLoginMode(int value)
{
    setRunTime(m_loginMode, value);
}
QString SystemSettings::loginIp() const
{
    return get(m_loginIp);
}
void SystemSettings::setLoginIp(const QString &value)
{
    setRunTime(m_loginIp, value);
}
int SystemSettings::loginDevType() const
{
    return get(m_loginDevType);
}
void SystemSettings::setLoginDevType(int value)
{
    setRunTime(m_loginDevType, value);
}
int SystemSettings::lensType() const
{
    return get(m_lensType);
}
void SystemSettings::setLensType(int value)
{
    setRunTime(m_lensType, value);
}
int SystemSettings::tempGear() const
{
    return get(m_tempGear);
}
void SystemSettings::setTempGear(int value)
{
    setRunTime(m_tempGear, value);
}
QVector<float> SystemSettings::lensCompensation() const
{
    return get(m_lensCompensation);
}
void SystemSettings::setLensCompensation(const QVector<float> &value)
{
    setRunTime(m_lensCompensation, value);
}
bool SystemSettings::isSupportGpu() const
{
    QMutexLocker locker(&m_mutex);
    if (!m_gpuProbed) {
        m_gpuProbed = true;
        m_isSupportGpu = m_openGlProbe();
        qCDebug(lcBase) << "isSuportGpu" << m_isSupportGpu;
    }
    return m_isSupportGpu;
}

void SystemSettings::setOpenGlProbe(std::function<bool()> probe)
{
    QMutexLocker locker(&m_mutex);
    m_openGlProbe = std::move(probe);
}

QString SystemSettings::favoriteConfigDir() const
{
    return m_favoriteConfigDir;
}
QString SystemSettings::markConfigDir() const
{
    return m_markConfigDir;
}
QString SystemSettings::qrRecordFile() const
{
    return m_qrRecordFile;
}
QString SystemSettings::ftpCacheDir() const
{
    // Downloaded camera files pass through here: the folder must be ours alone, like appTempDir.
    const QString folder = appTempDir() + QStringLiteral("/ftp");
    if (ensurePrivateFolder(folder))
        return folder;
    const QString fallback = createUniquePrivateFolder(appTempDir() + QStringLiteral("/ftp-XXXXXX"));
    qCWarning(lcBase) << "SystemSettings: camera cache" << folder << "is not private; using" << fallback;
    return fallback;
}

QString SystemSettings::vexoDir() const
{
    if (!QFileInfo::exists(m_vexoDir))
        QDir().mkdir(m_vexoDir);
    return m_vexoDir;
}

QString SystemSettings::appTempDir() const
{
    QMutexLocker locker(&m_mutex);
    if (!ensurePrivateFolder(m_appTempDir)) {
        const QString fallback = createUniquePrivateFolder(m_tempRoot + kProductFolder + QStringLiteral("-XXXXXX"));
        qCWarning(lcBase) << "SystemSettings: temporary folder" << m_appTempDir << "is not private; using" << fallback;
        if (!fallback.isEmpty())
            m_appTempDir = fallback;
    }
    return m_appTempDir;
}
