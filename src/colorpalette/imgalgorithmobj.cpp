/*
 * Gives each blend its own alignment: the rectangle and the two offsets travel in the same call as
 * the image pair. One shared object, built on first use and bound to one config path, serves all
 * callers, and stripe removal takes no alignment.
 */
#include "colorpalette/imgalgorithmobj.h"

#include "base/systemsettings.h"

#include <QImage>
#include <QRect>

ImgAlgorithmObj &ImgAlgorithmObj::instance()
{
    static ImgAlgorithmObj object;
    return object;
}

ImgAlgorithmObj::ImgAlgorithmObj()
    : m_instance(SystemSettings::instance().vexoDir() + QLatin1String("/PdfAlignConfig.yaml"))
{ }

QImage ImgAlgorithmObj::imagePip(const QRect &alignRect, int left, int top, const QImage &infrared,
                                 const QImage &visible)
{
    const ImgAlgoInstance::Alignment alignment { alignRect, left, top };
    // The two zeros fill the x and y that the live-view binding uses for its offsets; here left
    // and top already sit in the alignment. The alignment is a local passed by address, so it
    // lives until the call returns.
    return m_instance.imagePip(infrared, visible, 0, 0, &alignment);
}

QImage ImgAlgorithmObj::imageFusion(const QRect &alignRect, int left, int top, const QImage &infrared,
                                    const QImage &visible)
{
    const ImgAlgoInstance::Alignment alignment { alignRect, left, top };
    return m_instance.imageFusion(infrared, visible, 0, 0, &alignment);
}

void ImgAlgorithmObj::removeStripe(const uchar *frame, uchar *target, int width, int height)
{
    m_instance.removeStripe(frame, target, width, height);
}
