#pragma once

// Rewriting the parts of an unpacked Word package (the base path is its folder). Every rewrite
// goes through copyDocxPart, so a part is either replaced by a complete copy or left as it was.
// The export runs all of these on its one thread-pool task, one after another; they keep no state.

#include <functional>

class QImage;
class QString;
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

// Stores the picture as PNG (writePngFile) in "/word/media" under a new relationship, whose id is returned.
// False when the relationship could not be added or the picture could not be saved; a
// relationship added by this call is then removed again and relationshipId is left empty.
bool copyImageToDocxMedia(const QImage &image, const QString &basePath, QString &relationshipId);
