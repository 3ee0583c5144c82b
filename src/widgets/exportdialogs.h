#pragma once

#include "widgets/nativewindowtemplate.h"

#include <QDialog>

class AutoWidthBtn;
class LoaddingWidget;
class QButtonGroup;
class QLabel;
class QPushButton;

// Shows that an export runs, then its outcome; accepts itself 200 ms after the result. The close button,
// Escape and a window close all only ask the worker to stop (cancelExport); the dialog ends when the
// worker's result arrives. The caller connects cancelExport directly to the worker's cancel slot, which
// must only raise an atomic flag that the worker's loop reads.
class ExportDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    explicit ExportDialog(QWidget *parent = nullptr);

    QString stateText() const;
    QPushButton *closeButton() const { return m_closeBtn; }

    static constexpr int resultHoldMs = 200;

signals:
    void cancelExport();

public slots:
    void handleExportResult(bool isSucess);
    void on_closeBtn_clicked();
    // Stands for Escape and closing the window: a cancel request, not an end of the dialog.
    void reject() override;

private:
    QLabel *m_stateLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    LoaddingWidget *m_indicator = nullptr;
};

// Asks whether a report is exported as PDF (0) or Word (1).
class ExportTypeDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    explicit ExportTypeDialog(QWidget *parent = nullptr);

    int exportType() const { return m_typeIndex; }

    QButtonGroup *typeGroup() const { return m_group; }
    AutoWidthBtn *okButton() const { return m_okBtn; }
    QPushButton *closeButton() const { return m_closeBtn; }

private slots:
    void on_closeBtn_clicked();
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeBtn = nullptr;
    AutoWidthBtn *m_okBtn = nullptr;
    AutoWidthBtn *m_cancelBtn = nullptr;
    QButtonGroup *m_group = nullptr;
    int m_typeIndex = 0;
};
