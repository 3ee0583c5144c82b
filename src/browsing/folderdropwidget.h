#pragma once

#include <QWidget>

// The album side bar's content area: a folder dropped from the desktop becomes the album root, a
// dropped file is opened. GUI thread only.
class FolderDropWidget final : public QWidget {
    Q_OBJECT
public:
    explicit FolderDropWidget(QWidget *parent = nullptr);

signals:
    void folderDropped(const QString &folderPath);
    void fileDropped(const QString &filePath);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
