#pragma once

// Rewriting the parts of an unpacked Word package (the base path is its folder). Every rewrite
// goes through copyDocxPart, so a part is either replaced by a complete copy or left as it was.
// The export runs all of these on its one thread-pool task, one after another; they keep no state.
// Only the PNG files of DocxMediaStore are written on other threads, while the caller goes on.

#include <QImage>
#include <QStringList>
#include <QVector>

#include <functional>
#include <future>
#include <vector>

class QXmlStreamWriter;

// Writes the report into the main document, right after the body's start tag. Called on the
// thread that runs rewriteDocxBody; it may store pictures (copyImageToDocxMedia) meanwhile.
using DocxBodyWriter = std::function<void(QXmlStreamWriter &writer, const QString &basePath)>;

// Copies basePath + "/" + relativePath (indented) and calls bodyWriter right after every start tag
// whose local name is elementName. False when the part is not a regular file ("is not file" in the
// debug log) or could not be rewritten; the part is then unchanged.
bool rewriteDocxBody(const QString &basePath, const QString &relativePath, const QString &elementName,
                     DocxBodyWriter bodyWriter);

// Appends one image relationship to "/word/_rels/document.xml.rels": id "rId" + (largest number
// found after the first three characters of any Id attribute, non-numbers counting 0) + 1, target
// "media/" + fileName, fileName the id + ".png". False (outputs untouched) when the part is
// missing, has no Relationships root or could not be rewritten.
bool addDocxImageRelationships(const QString &basePath, QString &relationshipId, QString &fileName);

// Declares the picture extensions png, jpeg and JPG in "/[Content_Types].xml" unless one of them
// is already declared. False when the part is missing or could not be rewritten.
bool addDocxContentTypes(const QString &basePath);

// Pictures on their way into "/word/media": each gets a new relationship and the content types are
// declared when the store is made (each part rewritten once for all of them); the PNG files
// (writePngFiles) are then written on other threads until finish(). The pictures are shared copies
// that the caller must not change meanwhile.
class DocxMediaStore {
public:
    DocxMediaStore(const QVector<QImage> &images, const QString &basePath);
    ~DocxMediaStore();
    DocxMediaStore(const DocxMediaStore &) = delete;
    DocxMediaStore &operator=(const DocxMediaStore &) = delete;

    // The ids in the pictures' order, as they are once every file is written: empty for a null
    // picture, all empty when the relationships could not be added.
    const QStringList &plannedIds() const { return m_plannedIds; }
    // Waits for the files and removes the relationship of each picture that could not be saved.
    // Returns the ids of the stored pictures (empty for the others). Once only.
    QStringList finish();

private:
    const QString m_basePath;
    QStringList m_plannedIds;
    std::future<std::vector<bool>> m_saved;
    QStringList m_paths;
};

// Stores the pictures as PNG (writePngFile) in "/word/media", each under a new relationship, the
// relationships and content types each rewritten once for all of them. Returns the ids in the
// pictures' order; an id is empty for a null picture (no relationship added) and for a picture
// that could not be saved (its relationship removed again). All empty when the relationships
// could not be added.
QStringList copyImagesToDocxMedia(const QVector<QImage> &images, const QString &basePath);

// copyImagesToDocxMedia of one picture. False when the relationship could not be added or the
// picture could not be saved; relationshipId is then left empty.
bool copyImageToDocxMedia(const QImage &image, const QString &basePath, QString &relationshipId);
