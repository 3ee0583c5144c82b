#pragma once

// The canvases and overlay controls that the analysis view and the live view build alike on their
// shared form: the OpenGL image widget (only with GPU support, added once shown), the infrared and visible canvases,
// the exit button of screen projection and the transparency slider. GUI thread.

struct AnalysisWidgetForm;
class GraphicsView;
class QPushButton;
class QWidget;
class TexCoordGLWidget;
class TransparencyWidget;
class VImgGraphicsView;

struct ImageViewParts {
    GraphicsView *irView = nullptr;
    VImgGraphicsView *visView = nullptr;
    QPushButton *exitFullScreenBtn = nullptr; // hidden
    TransparencyWidget *transparencyWidget = nullptr; // hidden
};

// Builds the parts as children of owner: the canvases in the form's layouts (the visible panel
// hidden); no OpenGL widget.
ImageViewParts buildImageViewParts(QWidget *owner, AnalysisWidgetForm &form);
// The OpenGL widget behind the infrared canvas when supportGpu (the OpenGL probe) allows it; null otherwise.
// The views add it when first shown, so that neither the probe nor OpenGL runs before the main
// window's first paint.
TexCoordGLWidget *addGlWidget(AnalysisWidgetForm &form, bool supportGpu);

// The transform switch of both canvases: 0 flips horizontally, 1 vertically, any other value resets.
void applyTransformType(GraphicsView *irView, VImgGraphicsView *visView, int type);
// A doodle option on the infrared canvas: a colour starts drawing, 5 undoes the last doodle, 6 clears
// them, 7 stops drawing.
void applyDoodleOpt(GraphicsView *irView, int optId);
