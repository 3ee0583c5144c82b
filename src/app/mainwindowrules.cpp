/*
 * Stateless helpers that turn a language setting, a path or raw bytes into a value; only the
 * voice-note clean-up touches the disk. Both translation lookups read one prefix table, so the
 * program's texts and Qt's come from the same row. Unmatched or empty input gives a default
 * instead of an error.
 */
#include "app/mainwindowrules.h"

#include "platform/privatefolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstring>

namespace {

struct LanguageFiles {
    const char *prefix;
    const char *file; // the program's own translation
    const char *qtCatalogue; // Qt's translation of its dialogs and buttons
};

// The table is static, so the returned pointer stays valid. Null means no prefix matched, which
// both callers turn into their English result.
const LanguageFiles *languageFiles(const QString &language)
{
    static const LanguageFiles files[] = {
        { "French", "main_fr.qm", "qt_fr" },   { "German", "main_de.qm", "qt_de" },
        { "Italian", "main_it.qm", "qt_it" },  { "Spanish", "main_es.qm", "qt_es" },
        { "Swedish", "main_sv.qm", "qt_sv" },  { "Polish", "main_pl.qm", "qt_pl" },
        { "Czech", "main_es_CZ.qm", "qt_cs" },
    };
    for (const LanguageFiles &entry : files) {
        if (language.startsWith(QLatin1String(entry.prefix)))
            return &entry;
    }
    return nullptr;
}

} // namespace

QString translationFileName(const QString &language)
{
    const LanguageFiles *files = languageFiles(language);
    return files ? QLatin1String(files->file) : QStringLiteral("main_en.qm");
}

QString qtTranslationName(const QString &language)
{
    const LanguageFiles *files = languageFiles(language);
    return files ? QLatin1String(files->qtCatalogue) : QString();
}

QString translationFilePath(const QString &appDir, const QString &language)
{
    return appDir + QStringLiteral("/qvotranslation/") + translationFileName(language);
}

int addedMediaType(const QString &filePath)
{
    // Suffixes are compared case-sensitively: "a.mp4" gives 1, "a.MP4" gives 0.
    if (filePath.endsWith(QLatin1String("ktr")) || filePath.endsWith(QLatin1String("mp4")))
        return 1;
    if (filePath.endsWith(QLatin1String("pdf")))
        return 2;
    return 0;
}

QString folderOfPath(const QString &filePath)
{
    const int slash = filePath.lastIndexOf(QLatin1Char('/'));
    // "/a/b.pdf" gives "/a", and "/b.pdf" gives an empty string.
    return slash < 0 ? filePath : filePath.left(slash);
}

QVector<float> floatsFromBytes(const QByteArray &bytes)
{
    // Integer division drops the tail: 10 bytes make 2 floats, and 8 bytes are copied.
    QVector<float> values(bytes.size() / static_cast<int>(sizeof(float)));
    if (!values.isEmpty())
        std::memcpy(values.data(), bytes.constData(), static_cast<size_t>(values.size()) * sizeof(float));
    return values;
}

int removeLeftoverVoiceNotes(const QString &privateFolder)
{
    // QDir reads an empty path as the current directory, so that case must stop before the
    // listing.
    if (privateFolder.isEmpty() || !ensurePrivateFolder(privateFolder))
        return 0;
    const QDir dir(privateFolder);
    const auto names = dir.entryList({ QStringLiteral("*.aac") }, QDir::Files | QDir::NoSymLinks);
    int removed = 0;
    for (const QString &name : names) {
        // A file that cannot be deleted is left uncounted and the loop goes on.
        if (QFile::remove(dir.filePath(name)))
            ++removed;
    }
    return removed;
}
