/*
 * Saves the open photo in three steps: collect what the view holds, paint the picture, then hand
 * picture and document to the writer for the device family. The order matters, because both
 * painting and the documents read the input that the collection completes. A device type that
 * matches no family ends in false without a writer being called.
 */
#include "analysis/photosaver.h"

#include "analysis/photosavedocument.h"
#include "base/devicefamily.h"
#include "base/systemsettings.h"
#include "colorpalette/colorbaroverlay.h"
#include "filemodel/fileprobe.h"
#include "filemodel/photocontainer.h"
#include "graphics/graphicsview.h"
#include "measurecore/photoloadrules.h"

#include <QPainter>

namespace {

bool isPhotoPath(const QString &path)
{
    return path.endsWith(QLatin1String("jpg"));
}

} // namespace

PhotoSaver::Writers PhotoSaver::containerWriters()
{
    return { &writeRadiometricPhoto, &resaveFamilySPhoto };
}

PhotoSaver::PhotoSaver(GraphicsView &view, Writers writers)
    : m_view(view)
    , m_writers(std::move(writers))
{ }

QImage PhotoSaver::composePicture(const PhotoSaveInput &input)
{
    const AnalysisImgInfo &info = input.info;
    const bool visibleMode = info.imageMode() == 1;
    QImage picture;
    if (visibleMode) {
        const QImage hd = decodeJpeg(QByteArray::fromBase64(info.hdVisibleImageBytes()));
        picture = hd.isNull() ? input.vImage : hd;
    } else {
        // The scene is drawn from the live view further down, so hover and selection marks must go
        // first or they would end up in the saved picture.
        m_view.hideHoverAndSelection();
        picture = !input.glImage.isNull() ? input.glImage : m_view.grabBgImage();
        const QSize display = displaySize(info.devType());
        // The display size is covered, not matched: a 200 × 100 picture with a 400 × 400 display
        // becomes 800 × 400.
        if (!picture.isNull() && !display.isEmpty())
            picture = picture.scaled(display, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    }
    if (picture.isNull())
        return picture;
    // Turning comes before any painting, so the scene, inset and marks are placed on the final
    // width and height and the date text is not turned along.
    picture = picture.transformed(input.orientation, Qt::FastTransformation)
                  .convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!visibleMode) {
        // The source is the image's rectangle in viewport coordinates, which keeps the empty area
        // around the image out of the saved picture.
        const QRect source = m_view.mapFromScene(m_view.imageRect()).boundingRect();
        m_view.render(&painter, QRectF(picture.rect()), source, Qt::KeepAspectRatio);
    }
    // The inset lies over the scene but under the marks. A 1000 × 500 visible picture shrinks to
    // 280 × 140 and, in a 1280 × 960 picture, lands at 988, 808, which leaves 12 pixels to the
    // right and bottom edges.
    if (info.imageMode() == 5 && !input.vImage.isNull()) {
        const QImage inset
            = input.vImage.scaled(input.vImage.size() * 0.28, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawImage(picture.width() - inset.width() - 12, picture.height() - inset.height() - 12, inset);
    }
    drawMarks(painter, input);
    painter.end();
    return picture;
}

void PhotoSaver::drawMarks(QPainter &painter, const PhotoSaveInput &input)
{
    const AnalysisImgInfo &info = input.info;
    const int id = info.colorPaletteId();
    const QImage strip = id > 9 && input.customPalettes.contains(id)
        ? customPaletteStripImage(input.customPalettes.value(id))
        : QImage();
    const SystemSettings &settings = SystemSettings::instance();
    ColorBarMarkParam param;
    param.drawColorBar = settings.colorBarMark();
    param.drawDateTime = settings.dateTimeMark() && isPhotoPath(info.filePath());
    param.isothermMode = info.isothermMode();
    param.paletteId = id;
    param.maxTemp = info.absMaxTemp();
    param.minTemp = info.absMinTemp();
    param.flipPalette = info.isFlipColorPalette();
    param.shotTime = info.shotTime();
    param.imageWidth = painter.device()->width();
    param.imageHeight = painter.device()->height();
    param.unit = input.tempUnit;
    param.rangeLow = info.rangeLimitMin();
    param.rangeHigh = info.rangeLimitMax();
    setSavedColorBarRange(param, info.devType(), info.seekDown(), info.seekUp(), info.rangeMin(), info.rangeMax());
    drawImageWatermark(strip, painter, param, ColorBarPlacement::InsideImage);
}

bool PhotoSaver::save(const QString &path, PhotoSaveInput &input)
{
    input.tools.clear();
    input.doodles.clear();
    m_view.collectTempToolInfos(input.tools);
    m_view.collectDoodles(input.doodles);
    input.orientation = m_view.orientationTransform();
    // The member is replaced before the null check and the write, so picture() shows this attempt
    // even when save gives false.
    m_picture = composePicture(input);
    if (m_picture.isNull())
        return false;

    const int devType = input.info.devType();
    if (isFamilyB(devType) || isFamilyC(devType))
        return m_writers.photo(path, m_picture, familyBCDocument(input), devType);
    if (isFamilyA(devType))
        return m_writers.photo(path, m_picture, analysisDocument(input, false), devType);
    // The changes are selected fields, not a whole camera block, and this writer is also given the
    // path of the opened file.
    if (devType == 18 || devType == 19) {
        return m_writers.familyS(input.info.filePath(), path, m_picture, analysisDocument(input, true),
                                 familySChanges(input));
    }
    return false;
}
