#pragma once

#include "widgets/overlaypopup.h"

#include <QIcon>
#include <QPixmap>
#include <QPushButton>

class AutoWidthBtn;
class QButtonGroup;

// Push button showing one report template's picture with a radio indicator under it.
class PdfTemplateSelectBtn final : public QPushButton {
    Q_OBJECT
public:
    explicit PdfTemplateSelectBtn(QWidget *parent = nullptr);

    void setTemplate(const QPixmap &picture, const QSize &naturalSize);

    // Layout of the painting for the current size and font.
    QRect pictureRect() const;
    QRect indicatorRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_templateIcon;
    QIcon m_radioOnIcon;
    QIcon m_radioOffIcon;
    QSize m_templateSize;
};

// Choice of one of the three report templates over the asking page: exec returns 0 to 2, or -1 when the
// user refused.
class PdfTemplateSelectDialog final : public OverlayPopup {
    Q_OBJECT
public:
    explicit PdfTemplateSelectDialog(QWidget *parent);

    QWidget *frame() const { return contentFrame(); }
    QPushButton *templateButton(int id) const;
    AutoWidthBtn *okButton() const { return m_okBtn; }
    AutoWidthBtn *cancelButton() const { return m_cancelBtn; }
    QPushButton *closeButton() const { return m_closeBtn; }

    static constexpr int templateCount = 3;

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_closeBtn_clicked();

private:
    QButtonGroup *m_group = nullptr;
    AutoWidthBtn *m_okBtn = nullptr;
    AutoWidthBtn *m_cancelBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
};
