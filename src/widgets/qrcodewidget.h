#pragma once

#include <QImage>
#include <QWidget>

#include <memory>

#include <qrencode.h>

// Encodes a text as a QR code (level H, 8-bit mode, version 2 at least), paints it on a light plate and
// renders it as an image for export. An empty text shows a dark plate.
class QrCodeWidget final : public QWidget {
    Q_OBJECT
public:
    explicit QrCodeWidget(QWidget *parent = nullptr);
    ~QrCodeWidget() override;

    void setText(const QString &text);
    QString text() const { return m_text; }

    // Modules per side; 0 when there is no symbol.
    int symbolWidth() const;
    int symbolSide() const { return m_symbolSide; }

    // s x s RGB image with the symbol centred, black modules on white; null without a symbol or when s
    // is smaller than the number of modules.
    QImage toImage(int side) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct CodeDeleter {
        void operator()(QRcode *code) const;
    };

    static constexpr int plateMargin = 16;
    std::unique_ptr<QRcode, CodeDeleter> m_code;
    QString m_text;
    int m_symbolSide = 0;
};
