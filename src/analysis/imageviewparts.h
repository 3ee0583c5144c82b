#pragma once

// The canvases and overlay controls that the analysis view and the live view build alike on their
// shared form: the OpenGL image widget (only with GPU support), the infrared and visible canvases,
// the exit button of screen projection and the transparency slider. GUI thread.

struct AnalysisWidgetForm;
class GraphicsView;
class QPushButton;
class QWidget;
class TexCoordGLWidget;
class TransparencyWidget;
class VImgGraphicsView;

struct ImageViewParts {
    TexCoordGLWidget *glWidget = nullptr; // null without GPU support
    GraphicsView *irView = nullptr;
    VImgGraphicsView *visView = nullptr;
    QPushButton *exitFullScreenBtn = nullptr; // hidden
    TransparencyWidget *transparencyWidget = nullptr; // hidden
};

// Builds the parts as children of owner: the canvases in the form's layouts (the visible panel
// hidden), the OpenGL widget behind the infrared canvas when gpu is true.
ImageViewParts buildImageViewParts(QWidget *owner, AnalysisWidgetForm &form, bool gpu);

// The transform switch of both canvases: 0 flips horizontally, 1 vertically, any other value resets.
void applyTransformType(GraphicsView *irView, VImgGraphicsView *visView, int type);
// A doodle option on the infrared canvas: a colour starts drawing, 5 undoes the last doodle, 6 clears
// them, 7 stops drawing.
void applyDoodleOpt(GraphicsView *irView, int optId);
