// Build-time writer of the user manual: thermal-manual <manual .md> <target .pdf>. Lays the Markdown
// text out on A4 pages with Qt's PDF writer; pictures are read from beside the Markdown file and
// shrunk to the width of the text.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cstdio>

namespace {

constexpr int kResolutionDpi = 300;

// Gives the document every picture it names, read from folder, and makes each no wider than width
// (document units), its proportions kept. False, naming the picture, when one cannot be read.
bool loadPictures(QTextDocument &document, const QDir &folder, double width)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            const QImage picture(folder.filePath(format.name()));
            if (picture.isNull()) {
                std::fprintf(stderr, "cannot read the picture %s\n", qPrintable(folder.filePath(format.name())));
                return false;
            }
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), picture);
            if (picture.width() <= width)
                continue;
            format.setWidth(width);
            format.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <manual .md> <target .pdf>\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }

    // Written beside the target and put in its place only when whole.
    QSaveFile output(target);
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    QPdfWriter writer(&output);
    writer.setResolution(kResolutionDpi);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 18, 20, 18),
                                     QPageLayout::Millimeter));
    writer.setTitle(QStringLiteral("Thermal camera companion: user manual"));
    writer.setCreator(QStringLiteral("thermal-companion"));

    QTextDocument document;
    QFont font(QStringLiteral("sans-serif"));
    font.setPointSizeF(10.5);
    document.setDefaultFont(font);
    document.setMarkdown(QString::fromUtf8(file.readAll()));
    // The document is laid out in points of the screen's resolution; print() scales it to the page.
    const QRectF text = writer.pageLayout().paintRectPixels(kResolutionDpi);
    const double pageWidth = text.width() * 96.0 / kResolutionDpi;
    // A page size of its own, so that print() keeps the document's margins rather than adding its own.
    document.setPageSize(QSizeF(pageWidth, text.height() * 96.0 / kResolutionDpi));
    if (!loadPictures(document, QFileInfo(source).absoluteDir(), pageWidth - 2 * document.documentMargin()))
        return 1;
    document.print(&writer);
    if (output.size() == 0 || !output.commit()) {
        std::fprintf(stderr, "%s: could not write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
