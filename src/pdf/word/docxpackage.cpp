/*
 * Edits the XML parts of an unpacked Word document and stores pictures in it. Each edit is a
 * streaming copy of one part through copyDocxPart(), with a small hook object that inserts or
 * drops elements on the way. For pictures, DocxMediaStore first reserves relationship ids in a
 * single rewrite and then writes the PNG files on another thread, so the caller can use the ids
 * meanwhile. finish() waits for the files and removes the relationships of pictures that could not
 * be saved.
 */
#include "pdf/word/docxpackage.h"

#include "pdf/word/docxpartcopy.h"
#include "pdf/word/pdfwordlog.h"
#include "pdf/word/pngfile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>
#include <vector>

namespace {

// The part paths are appended directly to the folder of the unpacked package, hence the leading
// slash.
const QString kRelationshipsPart = QStringLiteral("/word/_rels/document.xml.rels");
const QString kContentTypesPart = QStringLiteral("/[Content_Types].xml");
const QString kImageRelationshipType
    = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/image");

// Tracks the depth of the current element; the root element is at depth 1.
class DepthHooks : public DocxPartHooks {
public:
    void afterStartElement(QXmlStreamWriter &, const QXmlStreamReader &) override { ++m_depth; }
    void beforeEndElement(QXmlStreamWriter &writer, const QXmlStreamReader &reader) override
    {
        // Tested before the count goes down: the root's start raises it to 1, a child's to 2, and
        // the child's end returns it to 1, so only the root's end tag sees 1 here. Subclasses that
        // override afterStartElement() must call this class's version or the count is wrong.
        if (m_depth == 1)
            beforeRootEnd(writer, reader);
        --m_depth;
    }

protected:
    // The last moment at which new children can be written inside the root, when all existing
    // elements have already been seen.
    virtual void beforeRootEnd(QXmlStreamWriter &writer, const QXmlStreamReader &reader) = 0;

private:
    int m_depth = 0;
};

class BodyHooks final : public DocxPartHooks {
public:
    BodyHooks(const QString &basePath, const QString &elementName, DocxBodyWriter bodyWriter)
        : m_basePath(basePath)
        , m_elementName(elementName)
        , m_bodyWriter(std::move(bodyWriter))
    { }
    void afterStartElement(QXmlStreamWriter &writer, const QXmlStreamReader &reader) override
    {
        // name() is the local name without its prefix, so "body" matches w:body. The writer runs
        // for each matching element, and its output lands before the element's existing content.
        if (m_bodyWriter && reader.name() == m_elementName)
            m_bodyWriter(writer, m_basePath);
    }

private:
    const QString m_basePath;
    const QString m_elementName;
    DocxBodyWriter m_bodyWriter;
};

// Appends one image relationship per requested id after the largest id number found.
class RelationshipHooks final : public DepthHooks {
public:
    explicit RelationshipHooks(int count)
        : m_count(count)
    { }
    void afterStartElement(QXmlStreamWriter &writer, const QXmlStreamReader &reader) override
    {
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            if (attribute.name() == QLatin1String("Id")) {
                bool isNumber = false;
                // Skips the three characters of the usual prefix: "rId12" gives 12. Ids whose
                // remainder is not a number are ignored, since they cannot clash with the ones
                // generated here.
                const int number = attribute.value().mid(3).toInt(&isNumber);
                if (isNumber && number > m_maximum)
                    m_maximum = number;
            }
        }
        DepthHooks::afterStartElement(writer, reader);
    }
    QStringList ids;

protected:
    void beforeRootEnd(QXmlStreamWriter &writer, const QXmlStreamReader &reader) override
    {
        // With another root element nothing is added and ids stays empty, which the caller treats
        // as a failure.
        if (reader.name() != QLatin1String("Relationships"))
            return;
        for (int i = 1; i <= m_count; ++i) {
            // With rId7 as the highest existing id and a count of 3, this yields rId8, rId9 and
            // rId10.
            const QString id = QStringLiteral("rId%1").arg(m_maximum + i);
            writer.writeEmptyElement(QStringLiteral("Relationship"));
            writer.writeAttribute(QStringLiteral("Id"), id);
            writer.writeAttribute(QStringLiteral("Type"), kImageRelationshipType);
            // The target is relative to the word folder. DocxMediaStore builds its file paths by
            // the same pattern, so both must change together.
            writer.writeAttribute(QStringLiteral("Target"), QStringLiteral("media/") + id + QStringLiteral(".png"));
            ids.append(id);
        }
    }

private:
    const int m_count;
    int m_maximum = 0;
};

class RemoveRelationshipHooks final : public DocxPartHooks {
public:
    explicit RemoveRelationshipHooks(const QStringList &ids)
        : m_ids(ids)
    { }
    bool skipElement(const QXmlStreamReader &reader) override
    {
        // A true result leaves the whole element out of the copy; everything else passes through
        // unchanged.
        return reader.name() == QLatin1String("Relationship")
            && m_ids.contains(reader.attributes().value(QLatin1String("Id")).toString());
    }

private:
    const QStringList m_ids;
};

class ContentTypeHooks final : public DepthHooks {
public:
    void afterStartElement(QXmlStreamWriter &writer, const QXmlStreamReader &reader) override
    {
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            if (attribute.name() == QLatin1String("Extension")
                && (attribute.value() == QLatin1String("png") || attribute.value() == QLatin1String("jpeg")
                    || attribute.value() == QLatin1String("JPG")))
                m_picturesPresent = true;
        }
        DepthHooks::afterStartElement(writer, reader);
    }

protected:
    void beforeRootEnd(QXmlStreamWriter &writer, const QXmlStreamReader &reader) override
    {
        // Finding one of the three extensions is enough to add none of them, so repeated calls do
        // not declare them twice.
        if (m_picturesPresent || reader.name() != QLatin1String("Types"))
            return;
        const std::pair<const char *, const char *> types[]
            = { { "png", "image/png" }, { "jpeg", "image/jpeg" }, { "JPG", "image/jpeg" } };
        for (const auto &type : types) {
            writer.writeEmptyElement(QStringLiteral("Default"));
            writer.writeAttribute(QStringLiteral("Extension"), QLatin1String(type.first));
            writer.writeAttribute(QStringLiteral("ContentType"), QLatin1String(type.second));
        }
    }

private:
    bool m_picturesPresent = false;
};

void removeDocxRelationships(const QString &basePath, const QStringList &ids)
{
    RemoveRelationshipHooks hooks(ids);
    // A failure is only logged, and the entries then stay in the part.
    if (!copyDocxPart(basePath + kRelationshipsPart, DocxPartLayout::Compact, hooks))
        qCWarning(lcPdfWord) << "Cannot remove the relationships" << ids;
}

// count new image relationships in one rewrite; empty when the part could not take them.
QStringList addDocxImageRelationships(const QString &basePath, int count)
{
    RelationshipHooks hooks(count);
    // The copy can succeed without adding anything, so the number of ids is checked as well. The
    // caller gets either all the ids it asked for or none.
    if (!copyDocxPart(basePath + kRelationshipsPart, DocxPartLayout::Compact, hooks) || hooks.ids.size() != count)
        return {};
    return hooks.ids;
}

} // namespace

bool rewriteDocxBody(const QString &basePath, const QString &relativePath, const QString &elementName,
                     DocxBodyWriter bodyWriter)
{
    const QString path = basePath + QLatin1Char('/') + relativePath;
    if (!QFileInfo(path).isFile()) {
        qCDebug(lcPdfWord) << "is not file";
        return false;
    }
    BodyHooks hooks(basePath, elementName, std::move(bodyWriter));
    return copyDocxPart(path, DocxPartLayout::Indented, hooks);
}

bool addDocxImageRelationships(const QString &basePath, QString &relationshipId, QString &fileName)
{
    // Reserves the id and name only; no picture file is written. On failure both output arguments
    // keep their old values.
    const QStringList ids = addDocxImageRelationships(basePath, 1);
    if (ids.isEmpty())
        return false;
    relationshipId = ids.first();
    fileName = relationshipId + QStringLiteral(".png");
    return true;
}

bool addDocxContentTypes(const QString &basePath)
{
    ContentTypeHooks hooks;
    return copyDocxPart(basePath + kContentTypesPart, DocxPartLayout::Compact, hooks);
}

DocxMediaStore::DocxMediaStore(const QVector<QImage> &images, const QString &basePath)
    : m_basePath(basePath)
{
    QVector<int> stored; // the indices of the pictures that get a relationship
    for (int i = 0; i < images.size(); ++i) {
        // One entry per input image, left empty for a null one, so that results line up with the
        // caller's list.
        m_plannedIds.append(QString());
        if (!images.at(i).isNull())
            stored.append(i);
    }
    // On this and the next early return m_saved has no state, which finish() recognises and
    // answers with empty ids.
    if (stored.isEmpty())
        return;
    addDocxContentTypes(basePath);
    const QStringList ids = addDocxImageRelationships(basePath, int(stored.size()));
    if (ids.isEmpty())
        return;
    const QDir word(basePath + QStringLiteral("/word"));
    // exists() is tested first because mkpath() would otherwise create a missing word folder as
    // well.
    const bool mediaFolder = word.exists() && word.mkpath(QStringLiteral("media"));
    QVector<QImage> pictures;
    for (int i = 0; i < stored.size(); ++i) {
        // For a picture, a null image and another picture, stored is {0, 2}. With ids rId8 and
        // rId9 the planned ids become rId8, empty, rId9, while pictures and m_paths hold two
        // entries each.
        m_plannedIds[stored.at(i)] = ids.at(i);
        pictures.append(images.at(stored.at(i)));
        m_paths.append(word.filePath(QStringLiteral("media/") + ids.at(i) + QStringLiteral(".png")));
    }
    if (mediaFolder) {
        // The worker gets its own copies of both lists and does not touch the object. The async
        // policy starts it at once instead of waiting until the result is asked for.
        m_saved
            = std::async(std::launch::async, [pictures, paths = m_paths] { return writePngFiles(pictures, paths); });
    } else {
        // Without a folder every picture counts as failed. A ready result full of false values
        // sends finish() down its normal path, which takes the reserved relationships out again.
        std::promise<std::vector<bool>> none;
        none.set_value(std::vector<bool>(std::size_t(pictures.size()), false));
        m_saved = none.get_future();
    }
}

DocxMediaStore::~DocxMediaStore()
{
    // Still valid only when finish() has not collected the result. The wait keeps the writing from
    // outliving the store; removing failed relationships is left to finish().
    if (m_saved.valid())
        m_saved.wait();
}

QStringList DocxMediaStore::finish()
{
    QStringList storedIds = m_plannedIds;
    if (!m_saved.valid())
        return storedIds;
    // Blocks until the files are written. get() can be used only once and leaves the future
    // invalid, so finish() is meant to be called a single time.
    const std::vector<bool> saved = m_saved.get();
    QStringList failed;
    // i walks over all images and picture only over those with an id. With planned ids rId8,
    // empty, rId9 and results true, false, the entry at i = 2 uses picture 1, so the returned list
    // is rId8, empty, empty.
    for (int i = 0, picture = 0; i < storedIds.size(); ++i) {
        if (storedIds.at(i).isEmpty())
            continue;
        if (!saved.at(std::size_t(picture))) {
            qCWarning(lcPdfWord) << "Cannot store the picture" << m_paths.at(picture);
            failed.append(storedIds.at(i));
            storedIds[i].clear();
        }
        // Moves on after a failure too, because saved and m_paths have an entry for each picture
        // that was attempted.
        ++picture;
    }
    // All failures are collected first so that the part is rewritten once.
    if (!failed.isEmpty())
        removeDocxRelationships(m_basePath, failed);
    return storedIds;
}

QStringList copyImagesToDocxMedia(const QVector<QImage> &images, const QString &basePath)
{
    // The store is a temporary and finish() waits, so the files have been written or given up when
    // this returns.
    return DocxMediaStore(images, basePath).finish();
}

bool copyImageToDocxMedia(const QImage &image, const QString &basePath, QString &relationshipId)
{
    // An empty id stands for failure, and it also overwrites whatever the caller had in
    // relationshipId.
    relationshipId = copyImagesToDocxMedia({ image }, basePath).value(0);
    return !relationshipId.isEmpty();
}
