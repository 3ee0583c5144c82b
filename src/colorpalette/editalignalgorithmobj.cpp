/*
 * Keeps one process-wide algorithm instance and forwards calls to it with fixed arguments. The
 * first use runs the constructor, which writes the default alignment to the configuration file, so
 * an alignment saved in an earlier run is replaced.
 */
#include "colorpalette/editalignalgorithmobj.h"

#include "base/systemsettings.h"
#include "colorpalette/colorpalettelog.h"

#include <QImage>
#include <QRect>

EditAlignAlgorithmObj &EditAlignAlgorithmObj::instance()
{
    static EditAlignAlgorithmObj object;
    return object;
}

EditAlignAlgorithmObj::EditAlignAlgorithmObj()
    : m_instance(SystemSettings::instance().vexoDir() + QLatin1String("/EditAlignConfig.yaml"))
{ }

ImgAlgoInstance *EditAlignAlgorithmObj::handle()
{
    return m_instance.isValid() ? &m_instance : nullptr;
}

QImage EditAlignAlgorithmObj::imagePip(const QImage &infrared, const QImage &visible)
{
    // Zero offsets and no alignment argument: the configuration file is not rewritten by this
    // call.
    return m_instance.imagePip(infrared, visible, 0, 0);
}

QImage EditAlignAlgorithmObj::imageFusion(const QImage &infrared, const QImage &visible)
{
    return m_instance.imageFusion(infrared, visible, 0, 0);
}

bool EditAlignAlgorithmObj::saveAlignConfig(const QRect &alignRect, int left, int top)
{
    return m_instance.saveAlignConfig({ alignRect, left, top });
}

void EditAlignAlgorithmObj::imageAutoSketchEdge(const uchar *frame, int width, int height, const QPolygonF &seeds,
                                                QList<QPolygonF> *outlines, QRectF *bounds, qint64 *pointTotal)
{
    // Reported at debug level only, which the category suppresses by default; callers see a
    // failure as empty bounds and a zero total.
    if (!m_instance.imageAutoSketchEdge(frame, width, height, seeds, outlines, bounds, pointTotal))
        qCDebug(lcColorPalette) << "ret" << false << seeds.size();
}
