#pragma once

// Writes the open file as an analysed photo: the picture as the user sees it (scene with tools,
// marks, doodles, inset, colour bar and date stamp), then the family's document and trailer
// through the container writers, which replace the target whole. GUI thread (it renders the
// image view); the worker's part of the input is a copy.

#include "analysis/photosaveinput.h"
#include "filemodel/familysblock.h"

#include <QImage>
#include <QJsonObject>

#include <functional>

class GraphicsView;

class PhotoSaver final {
public:
    // The container writers, replaceable for tests; both give false when nothing was replaced.
    struct Writers {
        std::function<bool(const QString &path, const QImage &picture, const QJsonObject &document, int devType)> photo;
        std::function<bool(const QString &source, const QString &target, const QImage &picture,
                           const QJsonObject &document, const FamilySBlock::Changes &changes)>
            familyS;
    };
    static Writers containerWriters();

    explicit PhotoSaver(GraphicsView &view, Writers writers = containerWriters());

    // Collects the tools, doodles and orientation from the view into input, composes the picture
    // and writes the file; false when the family writes nothing or the writer failed.
    bool save(const QString &path, PhotoSaveInput &input);
    // The composed picture of the last save.
    QImage picture() const { return m_picture; }

private:
    QImage composePicture(const PhotoSaveInput &input);
    void drawMarks(QPainter &painter, const PhotoSaveInput &input);

    GraphicsView &m_view;
    Writers m_writers;
    QImage m_picture;
};
