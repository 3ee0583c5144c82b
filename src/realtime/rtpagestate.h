#pragma once

// The live page's own values, shared by its panels. GUI thread only.

#include <QPointer>
#include <QWidget>

#include <limits>

struct RtPageState {
    // Font height / 20 at construction, later the DPI factor.
    double scaleFactor = 1.0;
    // int(scale x 9).
    int spacing = 9;
    // Header control size d and separator height e.
    int controlSize = 30;
    int separatorHeight = 20;
    int fontHeight = 20;

    int tempUnit = 0;
    int distanceUnit = 0;
    bool focusOn = false;
    // "No data" reports of the infrared stream in this connection.
    int noDataCount = 0;
    double rangeMin = -2000.0;
    double rangeMax = 10000.0;

    // The top-level window hidden while the view is full screen, and the view's saved flag bits.
    QPointer<QWidget> fullScreenTopWindow;
    int savedWindowFlags = 0;
};
