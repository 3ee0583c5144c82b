#pragma once

#include "widgets/nativewindowtemplate.h"

#include <QDialog>

class QLabel;
class QPushButton;

// Modal progress of a bulk camera download: "正在下载 n/total", accepted 200 ms after the last
// file; the close button asks for a cancel and the dialog waits for the worker to stop.
class DownDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    explicit DownDialog(QWidget *parent = nullptr);

    void setTotal(int total);
    // The file being fetched, shown under the count; empty hides the line.
    void setFileName(const QString &name);
    QString fileNameText() const;
    int downCount() const { return m_downCount; }
    int downTotal() const { return m_downTotal; }
    QString stateText() const;

signals:
    void cancelDown();

public slots:
    void updateDownProgress();
    void on_closeBtn_clicked();

private:
    void showState();

    QLabel *m_stateLabel = nullptr;
    QLabel *m_nameLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    int m_downCount = 0;
    int m_downTotal = 0;
};
