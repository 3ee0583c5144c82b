#pragma once

#include "base/packedimage.h"

#include <QImage>
#include <QLabel>
#include <QWidget>

// The size fittedImage gives an image of that size: kept in proportion, at least 1 x 1; 0 x 0 for
// an empty image or area.
QSize fittedSize(const QSize &image, const QSize &area);
// The image smoothly scaled to fit inside area, in proportion.
QImage fittedImage(const QImage &image, const QSize &area);

// Shows an image fitted to the widget, centred. Holds the image packed and makes the fitted copy
// only while painting.
class ImageLabel final : public QWidget {
    Q_OBJECT
public:
    explicit ImageLabel(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    // Shares the packed pixels.
    void setPicture(const PackedImage &picture);
    QImage image() const { return m_source.image(); }
    const PackedImage &picture() const { return m_source; }
    QSize displayedSize() const { return m_displayedSize; }
    QPoint displayedOrigin() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void refit();

    PackedImage m_source;
    QSize m_displayedSize;
};

// Shows a logo on a grey plate with rounded corners; images larger than the widget are fitted and rounded.
class RoundedCornerLabel final : public QWidget {
    Q_OBJECT
public:
    explicit RoundedCornerLabel(QWidget *parent = nullptr);

    void setImage(const QImage &image);
    QImage image() const { return m_image; }
    // Always follows the current height.
    int cornerRadius() const { return static_cast<int>(0.05 * height()); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};

// Centre-cropped preview with rounded corners inside a styled frame; reports double-clicks.
class PreviewLabel final : public QLabel {
    Q_OBJECT
public:
    explicit PreviewLabel(QWidget *parent = nullptr);

    void setPreviewImage(const QImage &image);
    QRect cropRect() const { return m_cropRect; }
    QRect targetRect() const { return m_targetRect; }
    QImage renderedImage() const { return m_rendered; }

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void renderPreview();

    QImage m_source;
    QImage m_rendered;
    QRect m_targetRect;
    QRect m_cropRect;
};

// Shows the latest frame handed to it, fitted and centred or stretched over the widget.
class ShowWidget final : public QWidget {
    Q_OBJECT
public:
    explicit ShowWidget(QWidget *parent = nullptr);

    void setKeepAspectRatio(bool keep) { m_keepAspectRatio = keep; }

public slots:
    void showImg(QImage img);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
    bool m_keepAspectRatio = true;
};

// Shows the latest video frame fitted and centred.
class VideoShowWidget final : public QWidget {
    Q_OBJECT
public:
    explicit VideoShowWidget(QWidget *parent = nullptr);

public slots:
    void setImg(QImage newImg);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_image;
};
