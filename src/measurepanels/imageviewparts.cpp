/*
 * Creates the canvases and initially hidden overlay controls that a view places on an
 * AnalysisWidgetForm, and turns numeric option codes into calls on those canvases.
 * buildImageViewParts needs a form whose layouts and panels already exist, because it dereferences
 * them; the pointers it returns are what applyTransformType and applyDoodleOpt expect. The OpenGL
 * widget is a separate step through addGlWidget, so a caller must be ready for a null pointer
 * there.
 */
#include "measurepanels/imageviewparts.h"

#include "graphics/graphicsview.h"
#include "graphics/texcoordglwidget.h"
#include "graphics/vimggraphicsview.h"
#include "measurecore/analysisviewrules.h"
#include "measurepanels/analysiswidgetform.h"
#include "measurepanels/transparencywidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The exit button of screen projection; its tool tip follows the language.
class ExitFullScreenButton final : public QPushButton {
public:
    explicit ExitFullScreenButton(QWidget *parent)
        : QPushButton(parent)
    {
        retranslate();
    }

protected:
    void changeEvent(QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QPushButton::changeEvent(event);
    }

private:
    // The context is spelled out because the class has no Q_OBJECT macro: tr() would look the text
    // up under QPushButton.
    void retranslate() { setToolTip(QCoreApplication::translate("AnalysisWidget", "退出投屏")); }
};

} // namespace

ImageViewParts buildImageViewParts(QWidget *owner, AnalysisWidgetForm &form)
{
    ImageViewParts parts;
    // The transparent background lets the OpenGL widget show through from behind the infrared
    // canvas.
    const QString viewStyle = QStringLiteral("QGraphicsView{border:none;background-color:transparent;}");
    parts.irView = new GraphicsView(owner);
    form.mainLayout->addWidget(parts.irView);
    parts.visView = new VImgGraphicsView(owner);
    form.vimgLayout->addWidget(parts.visView);
    parts.irView->setStyleSheet(viewStyle);
    parts.visView->setStyleSheet(viewStyle);
    form.vImgWidget->hide();

    parts.exitFullScreenBtn = new ExitFullScreenButton(owner);
    parts.exitFullScreenBtn->setGeometry(0, 0, 38, 38);
    parts.exitFullScreenBtn->setStyleSheet(
        QStringLiteral("QPushButton{\n\tborder:none;\n\tborder-image: url(:/analysis/ic_close_this.png);\n}\n"
                       "QPushButton:hover{\n\tborder-image: url(:/analysis/ic_close_this_hover.png);\n}"));
    parts.exitFullScreenBtn->hide();
    parts.transparencyWidget = new TransparencyWidget(owner);
    parts.transparencyWidget->hide();
    return parts;
}

TexCoordGLWidget *addGlWidget(AnalysisWidgetForm &form, bool supportGpu)
{
    if (!supportGpu)
        return nullptr;
    auto *widget = new TexCoordGLWidget(form.irImgWidget);
    widget->lower();
    // A child created after its parent became visible stays hidden until it is shown explicitly.
    widget->show();
    return widget;
}

void applyTransformType(GraphicsView *irView, VImgGraphicsView *visView, int type)
{
    if (type == 0) {
        irView->flipHorizontal();
        visView->flipHorizontal();
    } else if (type == 1) {
        irView->flipVertical();
        visView->flipVertical();
    } else {
        irView->resetTransform();
        visView->resetTransform();
    }
}

void applyDoodleOpt(GraphicsView *irView, int optId)
{
    // Validity of the colour is tested first, so codes 5 to 7 are reached only if doodleColour
    // gives no valid colour for them. An id that matches neither a colour nor a code changes
    // nothing.
    const QColor colour = doodleColour(optId);
    if (colour.isValid()) {
        irView->setDrawEnabled(true);
        irView->setDoodleColor(colour);
    } else if (optId == 5) {
        irView->removeLastDoodle();
    } else if (optId == 6) {
        irView->clearDoodles();
    } else if (optId == 7) {
        irView->setDrawEnabled(false);
    }
}
