#pragma once

#include "widgets/nativewindowtemplate.h"

#include <QDialog>
#include <QImage>

#include <memory>

class ImgAlgoInstance;
class MoveBtn;
class ShowWidget;

// Manual blend alignment of the analysis page: a preview of the fused images and a four-way pad that
// nudges the infrared layer; the pad's centre and "确定" store the alignment reached. GUI thread only;
// the library calls run synchronously in the handlers, under the instance's own lock.
class VexoAdjustDialog final : public NativeWindowTemplate<QDialog> {
    Q_OBJECT
public:
    explicit VexoAdjustDialog(QWidget *parent = nullptr);
    ~VexoAdjustDialog() override;

    // handle: the analysis page's library instance (null: the dialog calls nothing). The instance is first
    // given this image's own offsets, so that the alignment stored later always starts from them and never
    // from another image's; then the fused image is shown.
    void setAlignData(ImgAlgoInstance *handle, const QImage &infraredImage, const QImage &visibleImage, int offsetX,
                      int offsetY);
    int offsetX() const { return m_offsetX; }
    int offsetY() const { return m_offsetY; }

    MoveBtn *moveBtn() const;
    ShowWidget *showWidget() const;

public slots:
    // 0 to 3: one step up, left, down or right; larger ids: store the alignment and show the fusion.
    void moveStep(int id);

private slots:
    void on_okBtn_clicked();
    void on_cancelBtn_clicked();
    void on_closeBtn_clicked();

private:
    struct Form;

    void storeAlignResult();
    void showFusion();
    void showResult(const QImage &image);

    std::unique_ptr<Form> m_form;
    QImage m_infraredImage;
    QImage m_visibleImage;
    ImgAlgoInstance *m_handle = nullptr;
    int m_offsetX = 0;
    int m_offsetY = 0;
};
