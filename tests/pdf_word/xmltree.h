#pragma once

// A small element tree read back from written XML, for the Word part and writer tests.

#include <QBuffer>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

struct XmlNode {
    QString name; // the qualified name as written
    QString namespaceUri;
    QStringList attributeNames; // qualified names, in the order written
    QStringList attributeValues;
    QString text; // character data directly inside
    QVector<XmlNode> children;

    QString attribute(const QString &qualifiedName) const
    {
        const int at = attributeNames.indexOf(qualifiedName);
        return at < 0 ? QString() : attributeValues.at(at);
    }
    QStringList childNames() const
    {
        QStringList names;
        for (const XmlNode &child : children)
            names << child.name;
        return names;
    }
    // The first child of that name, or an empty node.
    XmlNode child(const QString &childName) const
    {
        for (const XmlNode &node : children) {
            if (node.name == childName)
                return node;
        }
        return XmlNode();
    }
    // Every element of that name below this one, in document order.
    QVector<XmlNode> descendants(const QString &descendantName) const
    {
        QVector<XmlNode> found;
        for (const XmlNode &node : children) {
            if (node.name == descendantName)
                found << node;
            found << node.descendants(descendantName);
        }
        return found;
    }
};

// The document's root element; error is set when the XML is not well-formed.
inline XmlNode parseXml(const QByteArray &xml, QString *error = nullptr)
{
    QXmlStreamReader reader(xml);
    QVector<XmlNode> stack { XmlNode() };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            XmlNode node;
            node.name = reader.qualifiedName().toString();
            node.namespaceUri = reader.namespaceUri().toString();
            for (const QXmlStreamAttribute &attribute : reader.attributes()) {
                node.attributeNames << attribute.qualifiedName().toString();
                node.attributeValues << attribute.value().toString();
            }
            stack << node;
            break;
        }
        case QXmlStreamReader::EndElement: {
            const XmlNode node = stack.takeLast();
            stack.last().children << node;
            break;
        }
        case QXmlStreamReader::Characters:
            if (!reader.isWhitespace())
                stack.last().text += reader.text();
            break;
        default:
            break;
        }
    }
    if (error)
        *error = reader.hasError() ? reader.errorString() : QString();
    return stack.first().children.value(0);
}

// What the writer function writes inside a root element that binds w, wp and r, read back.
inline XmlNode writeFragment(const std::function<void(QXmlStreamWriter &)> &write, QString *error = nullptr)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("root"));
    writer.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main"),
                          QStringLiteral("w"));
    writer.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"),
                          QStringLiteral("wp"));
    writer.writeNamespace(QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"),
                          QStringLiteral("r"));
    write(writer);
    writer.writeEndDocument();
    return parseXml(buffer.data(), error);
}
