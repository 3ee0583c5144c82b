/*
 * Turns itself and, through the QWidget selector, its child widgets white, and insets its layout.
 */
#include "pdfitemcontainer.h"

#include <QVBoxLayout>

PdfItemContainer::PdfItemContainer(int margin, QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    setStyleSheet(QStringLiteral("QWidget{background-color: white;}"));
    m_layout->setContentsMargins(margin, 0, margin, 0);
}
