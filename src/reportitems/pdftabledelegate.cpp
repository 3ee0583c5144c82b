/*
 * Draws table cells from the model's text, shade and colour roles, and carries edited text between
 * the model and a line edit. The view asks for an editor, fills and places it when editing starts,
 * and hands it back for storing when the edit is committed. One alignment serves both painted
 * cells and the editor, so text does not jump sideways when editing begins.
 */
#include "pdftabledelegate.h"

#include "reportitems/pdftablemodel.h"

#include <QLineEdit>
#include <QPainter>

namespace {

const QColor kShadeColor(231, 230, 230);

} // namespace

PdfTableDelegate::PdfTableDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{ }

void PdfTableDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    // The shade covers the full cell and goes first, so the text lies over it.
    if (index.data(PdfTableModel::CellShadedRole).toBool()) {
        painter->save();
        painter->setPen(Qt::NoPen);
        painter->setBrush(kShadeColor);
        painter->drawRect(option.rect);
        painter->restore();
    }
    // A cell 100 px wide with 4 px padding leaves 92 px for the text.
    const QRect textRect = option.rect.adjusted(m_padding, 0, -m_padding, 0);
    const QVariant colorValue = index.data(PdfTableModel::CellColorRole);
    const QColor color = colorValue.canConvert<QColor>() ? colorValue.value<QColor>() : QColor();
    const QString text
        = option.fontMetrics.elidedText(index.data(Qt::DisplayRole).toString(), Qt::ElideMiddle, textRect.width());
    painter->save();
    painter->setFont(option.font);
    // A missing or invalid colour ends up here as black.
    painter->setPen(color.isValid() ? color : QColor(Qt::black));
    painter->drawText(textRect, int(m_alignment | Qt::AlignVCenter), text);
    painter->restore();
}

QWidget *PdfTableDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *editor = new QLineEdit(parent);
    editor->setStyleSheet(
        QStringLiteral("border:none;background-color:rgb(255,255,255);padding-left: 0px;padding-right: 0px;"));
    return editor;
}

void PdfTableDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *lineEdit = qobject_cast<QLineEdit *>(editor);
    if (!lineEdit)
        return;
    lineEdit->setAlignment(m_alignment | Qt::AlignVCenter);
    lineEdit->setText(index.data(Qt::EditRole).toString());
}

void PdfTableDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    if (auto *lineEdit = qobject_cast<QLineEdit *>(editor))
        model->setData(index, lineEdit->text(), Qt::EditRole);
}

void PdfTableDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                            const QModelIndex &) const
{
    // The inset leaves a 2 px rim on each side: a 100 by 24 cell gets a 96 by 20 editor.
    editor->setGeometry(option.rect.adjusted(2, 2, -2, -2));
}
