#pragma once

#include "base/packedimage.h"
#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdfproxywidget.h"

#include <QImage>
#include <QTransform>

class ImageLabel;
class QLabel;

// A report page item showing a picture above a caption line, with the orientation and display mode the
// report data source renders the picture with; the base of the single- and the multi-image report's
// picture items. Resizable by its corners. GUI thread.
class PdfImageItem : public PdfProxyWidget {
    Q_OBJECT
public:
    QString caption() const;
    void setCaption(const QString &text);
    QTransform transform() const { return m_transform; }
    void setTransform(const QTransform &transform) { m_transform = transform; }
    // Mirror left-right or top-bottom; with a quarter turn applied (m11 = m22 = 0) the axes swap.
    void flipHorizontal();
    void flipVertical();
    void resetTransform() { m_transform.reset(); }
    int displayMode() const { return m_displayMode; }
    void setDisplayMode(int mode) { m_displayMode = mode; }

    void setImage(const QImage &image);
    // Shares the packed pixels, with the report data source for one.
    void setPicture(const PackedImage &picture);
    QImage image() const;
    const PackedImage &picture() const;
    QSize shownImageSize() const;

protected:
    PdfImageItem(const QRectF &bounds, int margin, int minimumWidth, int minimumHeight, QGraphicsItem *parent);

    // Draws the full picture fitted into the picture area, centred; answers where it went (empty for no picture).
    QRect printPicture(QPainter *painter) const;
    // The caption centred under the picture area at 14 px, in the painter's pen.
    void printCaption(QPainter *painter) const;
    // The picture takes the whole item.
    void hideCaption();

private:
    int m_margin = 10;
    QTransform m_transform;
    int m_displayMode = 0;
    ImageLabel *m_picture = nullptr;
    QLabel *m_caption = nullptr;
};

// The infrared picture (item type 1002) with its five show flags. GUI thread.
class PdfIrImageWidget final : public PdfImageItem {
    Q_OBJECT
public:
    enum { Type = PdfComponentType::IrImage };
    enum ShowFlag { Tools = 0, ColorBar = 1, MaxPoint = 2, MinPoint = 3, CenterPoint = 4, ShowFlagCount = 5 };

    // dpi is not used.
    PdfIrImageWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                     QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    bool showTools() const { return m_showFlags[Tools]; }
    void setShowTools(bool show) { m_showFlags[Tools] = show; }
    bool showColorBar() const { return m_showFlags[ColorBar]; }
    void setShowColorBar(bool show) { m_showFlags[ColorBar] = show; }
    bool showMaxPoint() const { return m_showFlags[MaxPoint]; }
    void setShowMaxPoint(bool show) { m_showFlags[MaxPoint] = show; }
    bool showMinPoint() const { return m_showFlags[MinPoint]; }
    void setShowMinPoint(bool show) { m_showFlags[MinPoint] = show; }
    bool showCenterPoint() const { return m_showFlags[CenterPoint]; }
    void setShowCenterPoint(bool show) { m_showFlags[CenterPoint] = show; }
    // Tools, colour bar, maximum, minimum, centre; a list of another length changes nothing.
    void setShowFlags(const QVector<bool> &flags);
    QVector<bool> showFlags() const { return m_showFlags; }

    // Asks the page for this size; the item itself stays as it is.
    void requestSize(int width, int height);

    // colorBarRect is in the full picture's pixels; the overlay is drawn only with the colour-bar flag set.
    void printItem(QPainter *painter, const QRect &colorBarRect, const QImage &colorBarImage) const;

private:
    QVector<bool> m_showFlags = QVector<bool>(ShowFlagCount, true);
};

// The visible-light picture (item type 1003). GUI thread.
class PdfVImageWidget final : public PdfImageItem {
    Q_OBJECT
public:
    enum { Type = PdfComponentType::VImage };

    // dpi is not used.
    PdfVImageWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                    QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    void printItem(QPainter *painter) const;
};
