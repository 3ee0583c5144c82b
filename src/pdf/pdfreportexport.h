#pragma once

// Writing the open reports into one file: every page of every document into one A4 PDF (GUI thread), or
// into the Word template's body, packed on one thread-pool task while the GUI waits in a wait box. Both
// write a temporary file beside the target and rename it over the target only when it is complete, so
// a failed export leaves the previous file as it was.

#include "pdf/pdfpageoutput.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class ImagePdfOptWidget;
class PartFile;
class QDate;
class QWidget;
class QXmlStreamWriter;
struct StorePaths;

// Every page of one document, in stack order.
using PdfWordDocument = QList<PdfWordContent>;

namespace PdfReportExport {

// Removes the work folders that Word exports of runs that died left in the temporary folder.
void removeDeadWordWorkFolders(const QString &tempFolder);

// A typed report title as one file-name component: separators, reserved and control characters "_",
// leading dots and spaces dropped, at most 100 characters.
QString fileNameComponent(const QString &title);
// folder + "/" + the title's component and "_" when not empty + "yyyyMMdd" + suffix.
QString defaultTarget(const QString &folder, const QString &title, const QDate &date, const QString &suffix);

// The Word body of one document's pages through the element writers, no break between pages.
void exportWordToXml(QXmlStreamWriter &writer, const QString &basePath, const PdfWordDocument &pages);
// Documents one after another, a page break between two documents; the pictures are stored while the
// text is written. False when a picture the body refers to could not be stored.
bool writeDocxBody(QXmlStreamWriter &writer, const QString &basePath, const QList<PdfWordDocument> &documents);
// The file work of a Word export, on any thread: the documents into the body of the package unpacked at
// folder, then the folder packed into archivePath. False when the document part has no body or could
// not be rewritten, a picture could not be stored, or the packing failed.
bool writeWordPackage(const QString &folder, const QList<PdfWordDocument> &documents, const QString &archivePath);

} // namespace PdfReportExport

class PdfReportExporter final : public QObject {
    Q_OBJECT
public:
    // Moves the complete part file over its target; false leaves the target as it was.
    using ReplaceFile = std::function<bool(PartFile &part)>;

    // The wait box of the Word export covers boxParent; the Word export works in a fresh folder
    // inside paths.reportWork.
    PdfReportExporter(const StorePaths &paths, QWidget *boxParent);

    void setTemplatePath(const QString &path) { m_templatePath = path; }
    QString templatePath() const { return m_templatePath; }
    void setReplaceFile(ReplaceFile replace) { m_replace = std::move(replace); }

    // True when the target was written.
    bool exportPdf(const QList<const ImagePdfOptWidget *> &documents, const QString &target);
    // The Word content was taken from the pages on the GUI thread; the task reads only these values.
    bool exportWord(const QList<PdfWordDocument> &documents, const QString &target);

    static constexpr int kWordTipDelayMs = 500;

signals:
    void showTip(const QString &message);
    void showTipAndView(const QString &message, const QString &filePath, bool isAdd);

private:
    static QString failureText(const QString &target, const QString &inUse);

    QWidget *m_boxParent = nullptr;
    const QString m_workFolder;
    QString m_templatePath;
    ReplaceFile m_replace;
};
