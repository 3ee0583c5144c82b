#include "app/mainwindow.h"

#include <QLabel>

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setWindowTitle(tr("红外热像分析"));
    auto *placeholder = new QLabel(this);
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
    setStyleSheet(QStringLiteral("QMainWindow { background: rgb(37, 40, 43); } QLabel { color: white; }"));
}
