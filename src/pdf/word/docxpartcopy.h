#pragma once

// The one way a package part is rewritten: copied token by token through an XML stream reader
// and writer into a temporary file beside it ("yyyyMMddhhmmsszzz.<suffix>", created
// exclusively), which replaces the part by one rename only when reading and writing both ended
// without error. Otherwise the temporary file is removed and the part stays byte-identical.

class QString;
class QXmlStreamReader;
class QXmlStreamWriter;

// What a rewriter adds while a part is copied. The reader is positioned on the element's token.
class DocxPartHooks {
public:
    virtual ~DocxPartHooks() = default;
    // Before the start tag is written: true leaves the whole element out of the copy.
    virtual bool skipElement(const QXmlStreamReader &reader);
    // After the start tag, its namespace declarations and its attributes are written.
    virtual void afterStartElement(QXmlStreamWriter &writer, const QXmlStreamReader &reader);
    // Before the end tag is written.
    virtual void beforeEndElement(QXmlStreamWriter &writer, const QXmlStreamReader &reader);
};

enum class DocxPartLayout {
    Compact, // no whitespace added between elements
    Indented, // the writer's auto-formatting (line breaks and indentation)
};

// False when the part is not an existing regular file, the temporary file cannot be created, the
// part is not well-formed, or writing or replacing fails.
bool copyDocxPart(const QString &partPath, DocxPartLayout layout, DocxPartHooks &hooks);
