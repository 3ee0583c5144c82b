#pragma once

// Opens a radiometric photo into the analysis worker: reads the container and its document,
// fills the per-file state, the worker's frame buffers, shields and palette strips. Runs on the
// worker's thread only (it calls the worker's buffer methods directly). The decoded visible
// picture comes back by value; nothing is written into the view.

#include <QImage>
#include <QSize>
#include <QString>

class AnalysisThread;
class ImgAnalysisJson;
class QIODevice;
class SharedAnalysisImgInfo;
struct StorePaths;

struct PhotoLoadResult {
    bool ok = false;
    bool familyBOrC = false; // the calibration record is worth keeping for saving
    QImage visible; // RGB888, null without a visible picture
    QImage shownVisible; // the same picture as RGB32, the format the visible view draws
};

class PhotoLoader final {
public:
    // The photo's voice note goes to paths.voiceNotes.
    PhotoLoader(AnalysisThread &worker, SharedAnalysisImgInfo &info, const StorePaths &paths);

    PhotoLoadResult load(const QString &path);
    // The photo held by device, taken as devType with a frameSize sensor: the entry for device
    // types without a registry row. device must be open for reading.
    PhotoLoadResult loadAs(QIODevice &device, int devType, const QSize &frameSize);

private:
    bool loadFamilyBC(QIODevice &device, PhotoLoadResult &result);
    bool loadFamilyA(QIODevice &device, PhotoLoadResult &result);
    bool loadFamilyS(QIODevice &device);
    // The 8-bit picture; an empty one shows black, one of another size fails.
    bool takePicture(const QByteArray &y8);
    // Raw little-endian counts (the last 2 × pixel-count bytes) converted, with the frame's
    // statistics; too few leave a frame without temperatures.
    void takeRawFrame(const QByteArray &bytes);
    void takeShields(const QList<QPolygonF> &shields);
    // Families A and S: the palettes with their strips, the palette and isotherm, the voice note.
    void takePalettesAndVoice(const ImgAnalysisJson &json);

    AnalysisThread &m_worker;
    SharedAnalysisImgInfo &m_info;
    const QString m_voiceNoteFolder;
    int m_pixelCount = 0;
};
