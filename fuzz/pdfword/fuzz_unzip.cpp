// libFuzzer target over unpacking: any archive bytes, unpacked inside a private folder, must leave
// everything outside the destination as it was and create no link, with no crash or leak. Built under
// THERMAL_FUZZ (fuzz/CMakeLists.txt), run by scripts/fuzz-pdfword.

#include "pdf/word/docxzip.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

const QByteArray kSentinelBytes = "sentinel";

struct Workspace {
    QTemporaryDir root;
    QString archive = root.filePath(QStringLiteral("input.zip"));
    QString destination = root.filePath(QStringLiteral("work/dest"));
    QString sentinel = root.filePath(QStringLiteral("work/sentinel/keep.txt"));
    QString sibling = root.filePath(QStringLiteral("work/x.xml"));
};

Workspace &workspace()
{
    static Workspace space;
    return space;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything below the workspace is the archive, the destination's tree, the sentinel folder and
// the sibling file, with no link anywhere.
void checkWorkspace(const Workspace &space)
{
    if (readFile(space.sentinel) != kSentinelBytes || readFile(space.sibling) != kSentinelBytes)
        std::abort();
    const QStringList allowed { space.archive, space.root.filePath(QStringLiteral("work")),
                                QFileInfo(space.sentinel).absolutePath(), space.sentinel, space.sibling };
    QDirIterator it(space.root.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileInfo().isSymLink())
            std::abort();
        if (!allowed.contains(path) && path != space.destination
            && !path.startsWith(space.destination + QLatin1Char('/')))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    QLoggingCategory::setFilterRules(QStringLiteral("thermal.pdf.word.warning=false"));
    Workspace &space = workspace();
    if (!space.root.isValid())
        std::abort();
    writeFile(space.sentinel, kSentinelBytes);
    writeFile(space.sibling, kSentinelBytes);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    Workspace &space = workspace();
    writeFile(space.archive, QByteArray(reinterpret_cast<const char *>(data), int(size)));
    int code = -1;
    unzipToFolder(space.archive, space.destination, code);
    if (code < ZipCode::Ok || code > ZipCode::EntryFailed)
        std::abort();
    checkWorkspace(space);
    return 0;
}
