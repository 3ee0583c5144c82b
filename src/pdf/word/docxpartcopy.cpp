/*
 * Rewrites one XML part by streaming it from a reader to a writer, with a DocxPartHooks object
 * deciding what is left out or added. copyDocxPart opens the part and a temporary file, lets
 * copyTokens build the whole new text in memory, and only then writes, closes and renames. Each
 * step runs only if the one before it succeeded, so a failure ends with the old part still in
 * place. Nothing is kept between calls.
 */
#include "pdf/word/docxpartcopy.h"

#include "pdf/word/pdfwordlog.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// The same folder keeps the later rename within one file system. The name has millisecond
// resolution, so two calls in the same millisecond can collide; the exclusive open in copyDocxPart
// then fails and the part is kept. For "document.xml.rels" the suffix is "rels".
QString temporaryPathBeside(const QFileInfo &part)
{
    return part.absolutePath() + QLatin1Char('/')
        + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmsszzz")) + QLatin1Char('.') + part.suffix();
}

// Repeats the start tag under its original prefix. Declarations go out before attributes because
// the writer looks up an attribute's prefix by namespace URI, and would declare a generated prefix
// for a URI it does not know yet.
void writeStartElement(QXmlStreamWriter &writer, const QXmlStreamReader &reader)
{
    if (reader.prefix().isEmpty())
        writer.writeStartElement(reader.name().toString());
    else
        writer.writeStartElement(reader.prefix() + QLatin1Char(':') + reader.name());
    for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations()) {
        if (declaration.prefix().isEmpty())
            writer.writeDefaultNamespace(declaration.namespaceUri().toString());
        else
            writer.writeNamespace(declaration.namespaceUri().toString(), declaration.prefix().toString());
    }
    for (const QXmlStreamAttribute &attribute : reader.attributes()) {
        if (attribute.namespaceUri().isEmpty())
            writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
        else
            writer.writeAttribute(attribute.namespaceUri().toString(), attribute.name().toString(),
                                  attribute.value().toString());
    }
}

// Copies every token; false when the reader stopped at an error. With the indented layout the
// writer formats between elements, so whitespace-only text there is dropped; whitespace that is an
// element's whole content (a space in w:t) is kept.
bool copyTokens(QXmlStreamReader &reader, QXmlStreamWriter &writer, DocxPartLayout layout, DocxPartHooks &hooks)
{
    // Holds whitespace seen right after a start tag until the next token shows what it was. In
    // "<w:t> </w:t>" the end tag follows and the space is written; in a "<w:p>" followed by a line
    // break and "<w:r>", the start tag follows and it is discarded.
    QString pendingWhitespace;
    bool afterStartTag = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // CDATA is exempt because it is explicit content even when blank. The compact layout never
        // enters this branch and copies whitespace through as ordinary text.
        if (layout == DocxPartLayout::Indented && token == QXmlStreamReader::Characters && reader.isWhitespace()
            && !reader.isCDATA()) {
            if (afterStartTag)
                pendingWhitespace = reader.text().toString();
            continue;
        }
        if (token == QXmlStreamReader::EndElement && !pendingWhitespace.isEmpty())
            writer.writeCharacters(pendingWhitespace);
        pendingWhitespace.clear();
        afterStartTag = false;
        switch (token) {
        case QXmlStreamReader::StartDocument:
            writer.writeStartDocument();
            break;
        case QXmlStreamReader::EndDocument:
            writer.writeEndDocument();
            break;
        case QXmlStreamReader::StartElement:
            // Asked before anything is written. skipCurrentElement also consumes the matching end
            // tag, so the loop never sees an end token for which no element was opened.
            if (hooks.skipElement(reader)) {
                reader.skipCurrentElement();
                break;
            }
            writeStartElement(writer, reader);
            hooks.afterStartElement(writer, reader);
            afterStartTag = true;
            break;
        case QXmlStreamReader::EndElement:
            hooks.beforeEndElement(writer, reader);
            writer.writeEndElement();
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
                writer.writeCDATA(reader.text().toString());
            else
                writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            writer.writeComment(reader.text().toString());
            break;
        case QXmlStreamReader::DTD:
            writer.writeDTD(reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            writer.writeProcessingInstruction(reader.processingInstructionTarget().toString(),
                                              reader.processingInstructionData().toString());
            break;
        // An invalid token writes nothing; atEnd() is then true and the check after the loop
        // reports the error.
        default:
            break;
        }
    }
    if (reader.hasError()) {
        qCWarning(lcPdfWord) << "Cannot read the part:" << reader.errorString() << "at line" << reader.lineNumber();
        return false;
    }
    return true;
}

} // namespace

// The default hooks copy a part in full and add nothing, so a rewriter overrides just the ones it
// needs.
bool DocxPartHooks::skipElement(const QXmlStreamReader &)
{
    return false;
}

void DocxPartHooks::afterStartElement(QXmlStreamWriter &, const QXmlStreamReader &) { }

void DocxPartHooks::beforeEndElement(QXmlStreamWriter &, const QXmlStreamReader &) { }

bool copyDocxPart(const QString &partPath, DocxPartLayout layout, DocxPartHooks &hooks)
{
    const QFileInfo part(partPath);
    if (!part.isFile())
        return false;
    QFile source(part.absoluteFilePath());
    if (!source.open(QIODevice::ReadOnly)) {
        qCWarning(lcPdfWord) << "Cannot open" << partPath;
        return false;
    }
    QFile temporary(temporaryPathBeside(part));
    // NewOnly refuses an existing file. Returning here without remove() matters, since a file of
    // that name would belong to someone else.
    if (!temporary.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        qCWarning(lcPdfWord) << "Cannot create" << temporary.fileName();
        return false;
    }
    QXmlStreamReader reader(&source);
    reader.setNamespaceProcessing(true);
    // Written into memory, then into the file in one go: the writer's many small writes cost more
    // through the file's buffer.
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(layout == DocxPartLayout::Indented);

    // The order counts: nothing reaches the file unless the whole part was read, and the flush
    // brings out a write error, such as a full disk, before the rename.
    const bool copied = copyTokens(reader, writer, layout, hooks) && !writer.hasError()
        && temporary.write(text) == text.size() && temporary.flush();
    temporary.close();
    source.close();
    // error() also catches a failure while closing. QFile::rename would refuse an existing target,
    // whereas std::rename on POSIX systems replaces it in one step.
    if (!copied || temporary.error() != QFileDevice::NoError
        || std::rename(QFile::encodeName(temporary.fileName()).constData(),
                       QFile::encodeName(part.absoluteFilePath()).constData())
            != 0) {
        qCWarning(lcPdfWord) << "Kept" << partPath << "unchanged";
        temporary.remove();
        return false;
    }
    return true;
}
