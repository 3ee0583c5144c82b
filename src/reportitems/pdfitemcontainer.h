#pragma once

#include <QWidget>

class QVBoxLayout;

// The inner widget of a report page item: white, with a vertical layout inset by the item's horizontal
// margin on the left and right and not at all at the top and bottom.
class PdfItemContainer final : public QWidget {
    Q_OBJECT
public:
    explicit PdfItemContainer(int margin, QWidget *parent = nullptr);

    QVBoxLayout *contentLayout() const { return m_layout; }

private:
    QVBoxLayout *m_layout = nullptr;
};

// The pixel position of the item's content on the page: the item's left plus its margin, cut to an integer.
inline int pdfContentX(qreal itemX, int margin)
{
    return int(itemX + margin);
}
