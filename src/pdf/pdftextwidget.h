#pragma once

#include "reportitems/pdfcomponentinfo.h"
#include "reportitems/pdfproxywidget.h"

#include <QPlainTextEdit>
#include <QScrollBar>

class QLineEdit;

// A scroll bar that takes no room.
class AutoHeightScrollBar final : public QScrollBar {
    Q_OBJECT
public:
    using QScrollBar::QScrollBar;
    QSize sizeHint() const override { return QSize(0, 0); }
};

// A plain-text edit whose height follows its line count, so its text never scrolls.
class AutoHeightTextEdit final : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit AutoHeightTextEdit(QWidget *parent = nullptr);

    // Fixes the height to the vertical margins plus the document's lines, one line spacing each or their
    // laid-out height where that is more.
    void adjustHeight();

    int horizontalContentOffset() const { return m_horizontalOffset; }
    int verticalMargins() const { return m_verticalMargins; }
    int horizontalTextInset() const { return m_horizontalInset; }
    int verticalTextInset() const { return m_verticalInset; }

    // The pixel height of the document's lines.
    int textHeight() const;

signals:
    // Only when an adjustment changed the height.
    void heightChanged(int height);

private:
    int m_horizontalOffset = 0;
    int m_verticalMargins = 0;
    int m_horizontalInset = 0;
    int m_verticalInset = 0;
};

// The text block (item type 1012): a bold caption line above a text that grows with its content; the item
// asks the page for the height it needs. Resize-locked. GUI thread.
class PdfTextWidget final : public PdfProxyWidget {
    Q_OBJECT
public:
    enum { Type = PdfComponentType::Text };

    // bounds: the page's flow area, also the height limit of the item.
    PdfTextWidget(const QRectF &bounds, int dpi, int margin, int minimumWidth, int minimumHeight,
                  QGraphicsItem *parent = nullptr);
    int type() const override { return Type; }

    QString text() const;
    void setText(const QString &text);
    QString title() const;
    void setTitle(const QString &text);

    int captionPadding() const { return m_captionPadding; }
    int fontSize() const { return m_fontSize; }
    int captionHeight() const { return m_captionHeight; }
    QLineEdit *captionEdit() const { return m_caption; }
    AutoHeightTextEdit *textEdit() const { return m_edit; }

    // Bold caption, the text box outline and the wrapped text, in page coordinates.
    void printItem(QPainter *painter) const;

private:
    void onTextHeightChanged(int height);

    int m_margin = 10;
    int m_captionPadding = 0;
    int m_fontSize = 0;
    int m_captionHeight = 0;
    QRectF m_bounds;
    QWidget *m_container = nullptr;
    QLineEdit *m_caption = nullptr;
    AutoHeightTextEdit *m_edit = nullptr;
};
