#include "pdf/word/docxpackage.h"

#include "pdf/word/docxpartcopy.h"
#include "pdf/word/pdfwordlog.h"
#include "pdf/word/pngfile.h"

#include <QDir>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <utility>

namespace {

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
        if (m_depth == 1)
            beforeRootEnd(writer, reader);
        --m_depth;
    }

protected:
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
        if (m_bodyWriter && reader.name() == m_elementName)
            m_bodyWriter(writer, m_basePath);
    }

private:
    const QString m_basePath;
    const QString m_elementName;
    DocxBodyWriter m_bodyWriter;
};

class RelationshipHooks final : public DepthHooks {
public:
    void afterStartElement(QXmlStreamWriter &writer, const QXmlStreamReader &reader) override
    {
        for (const QXmlStreamAttribute &attribute : reader.attributes()) {
            if (attribute.name() == QLatin1String("Id")) {
                bool isNumber = false;
                const int number = attribute.value().mid(3).toInt(&isNumber);
                if (isNumber && number > m_maximum)
                    m_maximum = number;
            }
        }
        DepthHooks::afterStartElement(writer, reader);
    }
    QString id;

protected:
    void beforeRootEnd(QXmlStreamWriter &writer, const QXmlStreamReader &reader) override
    {
        if (reader.name() != QLatin1String("Relationships"))
            return;
        id = QStringLiteral("rId%1").arg(m_maximum + 1);
        writer.writeEmptyElement(QStringLiteral("Relationship"));
        writer.writeAttribute(QStringLiteral("Id"), id);
        writer.writeAttribute(QStringLiteral("Type"), kImageRelationshipType);
        writer.writeAttribute(QStringLiteral("Target"), QStringLiteral("media/") + id + QStringLiteral(".png"));
    }

private:
    int m_maximum = 0;
};

class RemoveRelationshipHooks final : public DocxPartHooks {
public:
    explicit RemoveRelationshipHooks(const QString &id)
        : m_id(id)
    { }
    bool skipElement(const QXmlStreamReader &reader) override
    {
        return reader.name() == QLatin1String("Relationship") && reader.attributes().value(QLatin1String("Id")) == m_id;
    }

private:
    const QString m_id;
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

void removeDocxRelationship(const QString &basePath, const QString &id)
{
    RemoveRelationshipHooks hooks(id);
    if (!copyDocxPart(basePath + kRelationshipsPart, DocxPartLayout::Compact, hooks))
        qCWarning(lcPdfWord) << "Cannot remove the relationship" << id;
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
    RelationshipHooks hooks;
    if (!copyDocxPart(basePath + kRelationshipsPart, DocxPartLayout::Compact, hooks) || hooks.id.isEmpty())
        return false;
    relationshipId = hooks.id;
    fileName = hooks.id + QStringLiteral(".png");
    return true;
}

bool addDocxContentTypes(const QString &basePath)
{
    ContentTypeHooks hooks;
    return copyDocxPart(basePath + kContentTypesPart, DocxPartLayout::Compact, hooks);
}

bool copyImageToDocxMedia(const QImage &image, const QString &basePath, QString &relationshipId)
{
    relationshipId.clear();
    addDocxContentTypes(basePath);
    QString id;
    QString fileName;
    if (!addDocxImageRelationships(basePath, id, fileName))
        return false;
    const QDir word(basePath + QStringLiteral("/word"));
    const bool saved = word.exists() && word.mkpath(QStringLiteral("media"))
        && writePngFile(image, word.filePath(QStringLiteral("media/") + fileName));
    if (!saved) {
        qCWarning(lcPdfWord) << "Cannot store the picture" << fileName;
        removeDocxRelationship(basePath, id);
        return false;
    }
    relationshipId = id;
    return true;
}
