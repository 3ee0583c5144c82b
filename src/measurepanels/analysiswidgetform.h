/*
 * Builds two equally wide, identically coloured panels in a row, each with an empty vertical
 * layout for the caller to fill. The struct only keeps pointers; the widgets and layouts belong to
 * the form through Qt's parent chain. Call setupUi once per form, since a widget accepts only one
 * layout.
 */
#pragma once

// The analysis view's form: the infrared panel and the visible panel side by side.

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QWidget>

struct AnalysisWidgetForm {
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *irImgWidget = nullptr;
    QVBoxLayout *mainLayout = nullptr;
    QWidget *vImgWidget = nullptr;
    QVBoxLayout *vimgLayout = nullptr;

    void setupUi(QWidget *form)
    {
        form->resize(640, 480);
        form->setWindowTitle(QString());
        horizontalLayout = new QHBoxLayout(form);
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        const QString panelStyle = QStringLiteral("background-color: rgb(51, 52, 56);");
        irImgWidget = new QWidget(form);
        irImgWidget->setObjectName(QStringLiteral("irImgWidget"));
        irImgWidget->setStyleSheet(panelStyle);
        mainLayout = new QVBoxLayout(irImgWidget);
        mainLayout->setSpacing(0);
        mainLayout->setContentsMargins(0, 0, 0, 0);
        vImgWidget = new QWidget(form);
        vImgWidget->setObjectName(QStringLiteral("vImgWidget"));
        vImgWidget->setStyleSheet(panelStyle);
        // Only the margins are cleared here, so this column keeps the style's default spacing,
        // unlike mainLayout.
        vimgLayout = new QVBoxLayout(vImgWidget);
        vimgLayout->setContentsMargins(0, 0, 0, 0);
        // Equal stretch factors share spare width evenly.
        horizontalLayout->addWidget(irImgWidget, 1);
        horizontalLayout->addWidget(vImgWidget, 1);
    }
};
