/*
 * Drives external programs to read Word files back for the tests. The process calls go through
 * run(), which turns a failed start, a timeout or a bad exit into one error text, so the functions
 * above it only build arguments and interpret output. Data flows from the archive to a PDF, and
 * from the PDF to text or to a page image that can be searched for a colour. The picture check
 * stands apart: it starts no program and reads the XML of an unpacked folder directly. No state is
 * kept between calls; profile and picture folders are temporary and vanish when the function
 * returns.
 */
#include "docxcheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace docxcheck {
namespace {

// Limits the soffice run only. The start has its own limit of kToolTimeoutMs and a killed process
// gets five more seconds, so a hanging conversion can block for up to 60 + 120 + 5 = 185 seconds.
constexpr int kConversionTimeoutMs = 120000;
constexpr int kToolTimeoutMs = 60000;

// Blocks until the program ends. True needs a normal exit with code 0. On success error is left as
// it was, so callers must go by the return value and not by an empty error.
bool run(const QString &program, const QStringList &arguments, int timeoutMs, QByteArray &output, QString &error)
{
    QProcess process;
    // Keeping the channels apart matters to pdfText(), which takes standard output as the
    // document's text; merged warnings would end up in it.
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(program, arguments);
    if (!process.waitForStarted(kToolTimeoutMs)) {
        error = program + QStringLiteral(" did not start");
        return false;
    }
    if (!process.waitForFinished(timeoutMs)) {
        // Waiting after the kill lets the process be reaped before the QProcess object is
        // destroyed.
        process.kill();
        process.waitForFinished(5000);
        error = program + QStringLiteral(" timed out");
        return false;
    }
    // Read before the exit check because a tool may explain its failure on standard output; the
    // error text joins both channels.
    output = process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAllStandardError())
            + QString::fromLocal8Bit(output);
        return false;
    }
    return true;
}

// A part that can't be opened gives empty text. The XML readers below then stop with a
// premature-end error, so a missing part is reported and doesn't pass as a document without
// pictures.
QString readPart(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Overwrites missing in either case; it is empty when true is returned. With two tools absent it
// reads, for example, "soffice, pdftoppm".
bool toolsAvailable(QString &missing)
{
    QStringList absent;
    for (const char *tool : { "python3", "soffice", "pdftotext", "pdftoppm" }) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            absent << QLatin1String(tool);
    }
    missing = absent.join(QStringLiteral(", "));
    return absent.isEmpty();
}

bool zipIntact(const QString &archivePath, QString &error)
{
    // sys.exit() with a string prints it to standard error and ends with code 1, so run() returns
    // false with the name of the bad entry in error. The archive path travels as sys.argv[1] and
    // not inside the script, so it needs no quoting.
    const QString script = QStringLiteral("import sys, zipfile\n"
                                          "with zipfile.ZipFile(sys.argv[1]) as z:\n"
                                          "    bad = z.testzip()\n"
                                          "    if bad is not None:\n"
                                          "        sys.exit('bad entry: ' + bad)\n"
                                          "    for info in z.infolist():\n"
                                          "        print(info.filename)\n");
    QByteArray output;
    return run(QStringLiteral("python3"), { QStringLiteral("-c"), script, archivePath }, kToolTimeoutMs, output, error);
}

QString convertToPdf(const QString &documentPath, const QString &outputFolder, QString &error)
{
    // With a profile of its own, soffice doesn't hand the job to an instance already running under
    // the user's profile. The path begins with a slash, so the URL built below gets its three
    // slashes.
    QTemporaryDir profile(QDir::tempPath() + QStringLiteral("/docxcheck-profile-XXXXXX"));
    if (!profile.isValid()) {
        error = QStringLiteral("no profile folder");
        return QString();
    }
    QByteArray output;
    const QStringList arguments { QStringLiteral("--headless"),
                                  QStringLiteral("--norestore"),
                                  QStringLiteral("-env:UserInstallation=file://") + profile.path(),
                                  QStringLiteral("--convert-to"),
                                  QStringLiteral("pdf"),
                                  QStringLiteral("--outdir"),
                                  outputFolder,
                                  documentPath };
    if (!run(QStringLiteral("soffice"), arguments, kConversionTimeoutMs, output, error))
        return QString();
    // soffice names the PDF after the document, replacing only the last suffix: "a.b.docx" becomes
    // "a.b.pdf", hence completeBaseName() and not baseName().
    const QString pdf
        = outputFolder + QLatin1Char('/') + QFileInfo(documentPath).completeBaseName() + QStringLiteral(".pdf");
    // soffice can exit with code 0 without having converted anything, so the file itself is the
    // proof of success.
    if (!QFileInfo(pdf).isFile()) {
        error = QStringLiteral("soffice wrote no PDF: ") + QString::fromLocal8Bit(output);
        return QString();
    }
    return pdf;
}

QString pdfText(const QString &pdfPath, QString &error)
{
    QByteArray output;
    if (!run(QStringLiteral("pdftotext"),
             { QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfPath,
               QStringLiteral("-") },
             kToolTimeoutMs, output, error))
        return QString();
    return QString::fromUtf8(output);
}

QImage pdfPage(const QString &pdfPath, int page, int dpi, QString &error)
{
    QTemporaryDir folder;
    QByteArray output;
    // With -singlefile, pdftoppm adds only the suffix to the prefix and no page number, which
    // makes the name page.png predictable.
    const QString prefix = folder.path() + QStringLiteral("/page");
    if (!run(QStringLiteral("pdftoppm"),
             { QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-r"), QString::number(dpi),
               QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"), QString::number(page), pdfPath,
               prefix },
             kToolTimeoutMs, output, error))
        return QImage();
    // The constructor loads the pixels into memory, so the image outlives the temporary folder.
    QImage image(prefix + QStringLiteral(".png"));
    if (image.isNull())
        error = QStringLiteral("pdftoppm wrote no page ") + QString::number(page);
    return image.convertToFormat(QImage::Format_RGB32);
}

bool hasColorNear(const QImage &image, const QColor &color, int tolerance)
{
    // The conversion guarantees 32 bits per pixel, which the cast of each scan line to QRgb
    // depends on. A null image has no rows and gives false.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (qAbs(qRed(line[x]) - color.red()) <= tolerance && qAbs(qGreen(line[x]) - color.green()) <= tolerance
                && qAbs(qBlue(line[x]) - color.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

QStringList pictureProblems(const QString &unpackedFolder)
{
    QStringList problems;
    // Maps relationship ids to targets. It must be filled before document.xml is read, since each
    // embed is looked up in it.
    QHash<QString, QString> targets;
    QXmlStreamReader rels(readPart(unpackedFolder + QStringLiteral("/word/_rels/document.xml.rels")));
    while (!rels.atEnd()) {
        if (rels.readNext() == QXmlStreamReader::StartElement && rels.name() == QLatin1String("Relationship"))
            targets.insert(rels.attributes().value(QLatin1String("Id")).toString(),
                           rels.attributes().value(QLatin1String("Target")).toString());
    }
    if (rels.hasError())
        problems << QStringLiteral("relationships: ") + rels.errorString();

    QSet<QString> drawingIds;
    QXmlStreamReader document(readPart(unpackedFolder + QStringLiteral("/word/document.xml")));
    while (!document.atEnd()) {
        if (document.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = document.attributes();
        // Compares the name with its prefix, so the check relies on the document using the
        // prefixes a, wp and r as written here.
        if (document.qualifiedName() == QLatin1String("a:blip")) {
            const QString id = attributes.value(QLatin1String("r:embed")).toString();
            const QString target = targets.value(id);
            if (id.isEmpty() || target.isEmpty())
                problems << QStringLiteral("embed without relationship: '") + id + QLatin1Char('\'');
            else if (!QFileInfo(unpackedFolder + QStringLiteral("/word/") + target).isFile())
                problems << QStringLiteral("missing media file ") + target;
        } else if (document.qualifiedName() == QLatin1String("wp:docPr")) {
            const QString id = attributes.value(QLatin1String("id")).toString();
            // The first use of an id passes and each later use is reported, so an id used three
            // times gives two entries.
            if (id.isEmpty() || drawingIds.contains(id))
                problems << QStringLiteral("drawing id empty or repeated: '") + id + QLatin1Char('\'');
            drawingIds.insert(id);
        }
    }
    if (document.hasError())
        problems << QStringLiteral("document: ") + document.errorString();
    return problems;
}

} // namespace docxcheck
