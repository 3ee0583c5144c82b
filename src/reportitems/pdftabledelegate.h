#pragma once

#include <QStyledItemDelegate>

// Paints report table cells (shading, colour, text elided in the middle) and edits them in a borderless
// line edit. Selection and focus are not drawn. GUI thread.
class PdfTableDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit PdfTableDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // Pixels left and right of the text.
    int padding() const { return m_padding; }
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment) { m_alignment = alignment; }

private:
    int m_padding = 4;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
