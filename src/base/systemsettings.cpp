/*
 * Works out the store and temporary paths, answers the settings getters that need more than a
 * stored value, and decides whether OpenGL is worth using. The mutex of m_file also guards the
 * members that change lazily: the cached probe result and the temporary folder. The camera cache
 * and the engine's working folders derive from appTempDir, so a switch to a fallback folder there
 * carries over to later calls.
 */
#include "base/systemsettings.h"

#include "base/baselog.h"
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
#include <QStandardPaths>
#include <QSurfaceFormat>

namespace {

const QString kProductFolder = QStringLiteral("/Hestrel");

QString appDataPath(const char *name)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1String(name);
}

} // namespace

bool isOpenGlVersionSupported(int major, int minor)
{
    // 4.0 passes on its major number alone; 3.2 fails on the minor.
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
    // The surface takes the format the context really got, because makeCurrent needs the two to be
    // compatible.
    surface.setFormat(context.format());
    surface.create();
    if (!context.makeCurrent(&surface))
        return false;
    const auto *name = reinterpret_cast<const char *>(context.functions()->glGetString(GL_RENDERER));
    // A null name becomes an empty text, which matches no software renderer, so the version alone
    // then decides.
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
    // The path is fixed at the first call and contains the application name, which must therefore
    // be set earlier.
    static SystemSettings settings(appDataPath("/systemSetting.ini"), SecretStore::instance());
    return settings;
}

// Members initialise in declaration order: m_tempRoot has to stay declared before m_appTempDir,
// which is built from it.
SystemSettings::SystemSettings(const QString &iniPath, const SecretStore &secrets)
    : m_file(iniPath, secrets)
    , m_favoriteConfigDir(appDataPath("/favConfig"))
    , m_markConfigDir(appDataPath("/markConfig"))
    , m_vexoDir(appDataPath("/vexo"))
    , m_qrRecordFile(appDataPath("/qrRecord.conf"))
    , m_tempRoot(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
    , m_appTempDir(m_tempRoot + kProductFolder)
{ }

QString SystemSettings::defaultAlbumDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) + QStringLiteral("/Analyzer");
}

QString SystemSettings::albumDir()
{
    QMutexLocker locker(&m_file.mutex());
    const QString folder = m_albumDir.valueLocked();
    // Before loading, the first-start flag is already true but the folder is still empty, so
    // nothing is created. A folder that already exists leaves the flag set.
    if (m_isFirstStart.valueLocked() && !folder.isEmpty() && !QFileInfo::exists(folder)) {
        QDir().mkpath(folder);
        m_isFirstStart.setLocked(false);
    }
    return folder;
}

QString SystemSettings::reportTitle() const
{
    const QString title = m_reportTitle.get();
    // The untouched default is translated on each call and so follows the current language; a
    // title the user typed is returned as it is.
    return title == QString::fromUtf8(kDefaultReportTitle)
        ? QCoreApplication::translate("SystemSettings", kDefaultReportTitle)
        : title;
}

bool SystemSettings::isSupportGpu() const
{
    QMutexLocker locker(&m_file.mutex());
    if (!m_gpuProbed) {
        // Marked before the probe runs, so a false result is remembered as well. The mutex stays
        // held meanwhile, and other threads reading settings wait.
        m_gpuProbed = true;
        m_isSupportGpu = m_openGlProbe();
        qCDebug(lcBase) << "isSuportGpu" << m_isSupportGpu;
    }
    return m_isSupportGpu;
}

void SystemSettings::setOpenGlProbe(std::function<bool()> probe)
{
    QMutexLocker locker(&m_file.mutex());
    m_openGlProbe = std::move(probe);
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
    QMutexLocker locker(&m_file.mutex());
    if (!ensurePrivateFolder(m_appTempDir)) {
        const QString fallback = createUniquePrivateFolder(m_tempRoot + kProductFolder + QStringLiteral("-XXXXXX"));
        qCWarning(lcBase) << "SystemSettings: temporary folder" << m_appTempDir << "is not private; using" << fallback;
        // Once replaced, later calls check the fallback folder instead of the shared name.
        if (!fallback.isEmpty())
            m_appTempDir = fallback;
    }
    return m_appTempDir;
}

StorePaths SystemSettings::storePaths() const
{
    // Asked once, so that all three paths name the same folder.
    const QString temp = appTempDir();
    return { temp, temp, temp };
}
