#pragma once

class QVBoxLayout;
class QWidget;

// The dark frame of a property panel: a child named "widget" (white text on RGB 37, 40, 43) filling
// panel without margins. Returns the frame's column layout (spacing 8) and the frame through frameOut.
QVBoxLayout *makePdfAttrFrame(QWidget *panel, QWidget **frameOut);
