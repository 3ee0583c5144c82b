/*
 * Writes reports as PDF or Word files, each first into a part file that takes the target's place
 * only once it is complete. PDF pages are rendered directly on the calling thread. For Word, the
 * template is unpacked into a temporary folder, and a pool thread replaces its body and zips the
 * result while a waiting box is shown. Picture ids link two passes over the blocks: one collects
 * the pictures, the other hands their ids out in the same order while writing.
 */
#include "pdf/pdfreportexport.h"
#include "platform/privatefolder.h"

#include "base/heldtempfolder.h"
#include "base/partfile.h"
#include "base/storepaths.h"
#include "pdf/imagepdfoptwidget.h"
#include "pdf/word/docxpackage.h"
#include "pdf/word/docxzip.h"
#include "platform/filelock.h"
#include "reportitems/pdfreportprinter.h"
#include "widgets/waitingbox.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QPainter>
#include <QPrinter>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

namespace {

// Counted in UTF-16 units, without the date and suffix that defaultTarget adds.
constexpr int kMaxComponentLength = 100;
constexpr float kTableTextSize = 9;
// exportWord creates its folders with this prefix and removeDeadWordWorkFolders finds leftovers by
// it, so both must use the same one.
const QString kWordWorkPrefix = QStringLiteral("wordexport");

// The pictures of the documents in the order the blocks write them: a logo table's logo, an image
// table's pictures.
QVector<QImage> picturesOf(const QList<PdfWordDocument> &documents)
{
    QVector<QImage> pictures;
    for (const PdfWordDocument &pages : documents) {
        for (const PdfWordContent &page : pages) {
            for (const PdfWordBlock &block : page) {
                // A logo table adds one entry even when its logo is null, because writeBlock takes
                // one id for each logo table. Skipping it would shift the ids of all later
                // pictures.
                if (block.kind == PdfWordBlock::Kind::LogoTable)
                    pictures.append(block.logo);
                else if (block.kind == PdfWordBlock::Kind::ImageTable)
                    for (const DocxImageInfo &item : block.images)
                        pictures.append(item.image);
            }
        }
    }
    return pictures;
}

// Hands the relationship ids of the stored pictures out in picturesOf's order.
class StoredPictures {
public:
    explicit StoredPictures(const QStringList &ids)
        : m_ids(ids)
    { }
    QStringList take(int count)
    {
        // With three ids, take(1) and then take(2) return the first and the other two. mid cuts at
        // the end of the list, so a further call returns fewer ids or none; callers must cope with
        // a short list.
        const QStringList ids = m_ids.mid(m_next, count);
        m_next += count;
        return ids;
    }

private:
    const QStringList m_ids;
    int m_next = 0;
};

void writeBlock(QXmlStreamWriter &writer, StoredPictures &pictures, const PdfWordBlock &block)
{
    switch (block.kind) {
    case PdfWordBlock::Kind::LogoTable:
        // value(0) yields an empty id instead of reading out of range when no id is left.
        writeDocxLogoTable(writer, pictures.take(1).value(0), block.cellSize, block.pictureSize, block.text,
                           block.rightText, int(block.size));
        break;
    case PdfWordBlock::Kind::Heading:
        writeDocxHeading(writer, block.text, block.size, block.outlineLevel, block.alignment);
        break;
    case PdfWordBlock::Kind::DataTable:
        // Data tables use the fixed text size here, not the block's own size.
        writeDocxDataTable(writer, kTableTextSize, block.rows, block.rowCount, block.columnCount, block.alignment);
        break;
    case PdfWordBlock::Kind::ImageTable:
        writeDocxImageTable(writer, block.images, pictures.take(int(block.images.size())));
        break;
    case PdfWordBlock::Kind::KeyValueTable:
        writeDocxKeyValueTable(writer, block.text, block.rightText, int(block.size));
        break;
    }
}

void writePages(QXmlStreamWriter &writer, StoredPictures &pictures, const PdfWordDocument &pages)
{
    // Pages follow one another without a break; writeDocxBody puts breaks between documents only.
    for (const PdfWordContent &page : pages) {
        for (const PdfWordBlock &block : page)
            writeBlock(writer, pictures, block);
    }
}

} // namespace

namespace PdfReportExport {

void removeDeadWordWorkFolders(const QString &tempFolder)
{
    removeDeadHeldFolders(tempFolder, kWordWorkPrefix);
}

QString fileNameComponent(const QString &title)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    QString name;
    name.reserve(title.size());
    // Replacing comes before trimming: " .a:b" becomes " .a_b" and then "a_b", while a leading tab
    // turns into an underscore and stays. A title of only dots and spaces ends up empty.
    for (const QChar c : title)
        name.append(c.category() == QChar::Other_Control || reserved.contains(c) ? QChar(QLatin1Char('_')) : c);
    int start = 0;
    while (start < name.size() && (name.at(start) == QLatin1Char('.') || name.at(start).isSpace()))
        ++start;
    return name.mid(start, kMaxComponentLength);
}

QString defaultTarget(const QString &folder, const QString &title, const QDate &date, const QString &suffix)
{
    const QString component = fileNameComponent(title);
    // An empty component also drops the underscore, leaving just the date digits and the suffix.
    // The suffix must bring its own dot, as none is added here.
    const QString prefix = component.isEmpty() ? QString() : component + QLatin1Char('_');
    return folder + QLatin1Char('/') + prefix + date.toString(QStringLiteral("yyyyMMdd")) + suffix;
}

void exportWordToXml(QXmlStreamWriter &writer, const QString &basePath, const PdfWordDocument &pages)
{
    // The pictures are stored first because the body needs their ids.
    StoredPictures pictures(copyImagesToDocxMedia(picturesOf({ pages }), basePath));
    writePages(writer, pictures, pages);
}

bool writeDocxBody(QXmlStreamWriter &writer, const QString &basePath, const QList<PdfWordDocument> &documents)
{
    // All pictures at once, so the package's parts are rewritten once for all of them.
    DocxMediaStore media(picturesOf(documents), basePath);
    // The ids are known before the pictures are finally stored, so the body can be written now and
    // checked against the result at the end.
    StoredPictures pictures(media.plannedIds());
    for (int i = 0; i < documents.size(); ++i) {
        // Three documents get two breaks, with none before the first or after the last.
        if (i > 0)
            writeDocxPageBreak(writer);
        writePages(writer, pictures, documents.at(i));
    }
    // The body already names every planned picture.
    return media.finish() == media.plannedIds();
}

bool writeWordPackage(const QString &folder, const QList<PdfWordDocument> &documents, const QString &archivePath)
{
    // A part without a body would be packed unchanged: that is a failure, not an empty report.
    bool bodyFound = false;
    bool picturesStored = true;
    const bool written = rewriteDocxBody(folder, QStringLiteral("word/document.xml"), QStringLiteral("body"),
                                         [&](QXmlStreamWriter &writer, const QString &basePath) {
                                             // Set only when the rewrite really reaches a body
                                             // element; written alone does not tell that.
                                             bodyFound = true;
                                             // writeDocxBody stands left of && so that it runs on
                                             // every call; the other way round, one failure would
                                             // leave later bodies unwritten.
                                             picturesStored
                                                 = writeDocxBody(writer, basePath, documents) && picturesStored;
                                         });
    int zipCode = ZipCode::Ok;
    // The order matters: the folder is zipped only after the body and all its pictures are in
    // place.
    return written && bodyFound && picturesStored && zipFolder(archivePath, folder, zipCode);
}

} // namespace PdfReportExport

// The widget is both the QObject parent, which deletes the exporter with it, and the parent of the
// waiting box.
PdfReportExporter::PdfReportExporter(const StorePaths &paths, QWidget *boxParent)
    : QObject(boxParent)
    , m_boxParent(boxParent)
    , m_workFolder(paths.reportWork)
    , m_templatePath(QCoreApplication::applicationDirPath() + QStringLiteral("/template/template.docx"))
    , m_replace([](PartFile &part) { return part.commit(); })
{ }

// "In use" only while another writer holds the target locked; any other failure is the export's own.
QString PdfReportExporter::failureText(const QString &target, const QString &inUse)
{
    FileWriteLock probe;
    // Existence is tested first, so a missing target is never probed or reported as in use.
    return QFileInfo::exists(target) && probe.tryLock(target) == FileLockResult::Taken ? inUse : tr("导出失败");
}

bool PdfReportExporter::exportPdf(const QList<const ImagePdfOptWidget *> &documents, const QString &target)
{
    // Read before anything is written, since the target exists in any case after a successful
    // replace. The tip signal gets the negated value.
    const bool existedBefore = QFileInfo::exists(target);
    const QString busy = tr("Pdf文件被占用导出失败");
    PartFile part(target);
    if (!part.create()) {
        emit showTip(failureText(target, busy));
        return false;
    }

    // The painter is declared after the printer, so on an early return it is destroyed first,
    // while its device still exists.
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    if (!beginReportPdf(printer, painter, part.fileName())) {
        emit showTip(failureText(target, busy));
        return false;
    }
    for (int i = 0; i < documents.size(); ++i) {
        // The first document starts on the page the printer already has open; a new page here
        // would leave a blank one in front.
        if (i > 0)
            printer.newPage();
        documents.at(i)->renderPages(&printer, &painter);
    }
    // Ending the painter completes the PDF, so it must come before the size test and the replace.
    // An empty file counts as a failure.
    if (!painter.end() || QFileInfo(part.fileName()).size() <= 0) {
        emit showTip(tr("导出失败"));
        return false;
    }
    if (!m_replace(part)) {
        emit showTip(failureText(target, busy));
        return false;
    }
    emit showTipAndView(tr("导出成功"), target, !existedBefore);
    return true;
}

bool PdfReportExporter::exportWord(const QList<PdfWordDocument> &documents, const QString &target)
{
    const QString failed = tr("导出失败");
    // A fresh private folder per export, removed with everything in it afterwards; the parent is
    // checked at each export, as it may have been removed or replaced since the start.
    if (!ensurePrivateFolder(m_workFolder)) {
        emit showTip(failed);
        return false;
    }
    // Lives until the function returns, and the worker reads and writes inside it, so no return
    // may happen while the task runs.
    HeldTempFolder work(m_workFolder, kWordWorkPrefix);
    const QString folder = work.path() + QStringLiteral("/template");
    int code = ZipCode::Ok;
    // The checks run left to right: nothing is unpacked without a valid work folder and an
    // existing template.
    if (!work.isValid() || !QFileInfo(m_templatePath).isFile() || !unzipToFolder(m_templatePath, folder, code)) {
        emit showTip(failed);
        return false;
    }
    const QString busy = tr("Word文件被占用导出失败");
    PartFile part(target);
    // Created only after the template is unpacked, so a failure up to there never involves the
    // target.
    if (!part.create()) {
        emit showTip(failureText(target, busy));
        return false;
    }

    const QString partPath = part.fileName();
    auto *box = new EWaitingBox(m_boxParent, 0, 0);
    QFutureWatcher<bool> watcher;
    // The result-carrying end holds the box 100 ms after the task, half as long as cancelExec.
    connect(&watcher, &QFutureWatcherBase::finished, box,
            [box, &watcher] { box->cancelExecBoolResult(watcher.result()); });
    // The signal is connected before the future is set, so even a task that ends at once is
    // noticed. The task gets copies of the documents and paths and uses neither this object nor a
    // widget.
    watcher.setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [documents, folder, partPath] {
        return PdfReportExport::writeWordPackage(folder, documents, partPath);
    }));
    box->exec();
    box->close();
    // If the box returns before the task is done, this wait still keeps the work folder and the
    // part file alive until the worker has finished with them.
    watcher.waitForFinished();
    if (!watcher.result()) {
        emit showTip(failed);
        return false;
    }
    if (!m_replace(part)) {
        emit showTip(failureText(target, busy));
        return false;
    }
    // The function returns true before this tip appears. With this object as context, the tip is
    // dropped if the exporter is destroyed during the delay.
    QTimer::singleShot(kWordTipDelayMs, this, [this, target] { emit showTipAndView(tr("导出成功"), target, false); });
    return true;
}
