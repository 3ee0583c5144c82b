#pragma once

#include <QPoint>
#include <QRect>
#include <QSet>
#include <QSize>

class QWidget;

// Hit testing and geometry rules of the frameless top-level windows. Pure functions, so that the dialog
// base (5-pixel border) and the main window (4-pixel border) share one set of rules.
namespace windowhit {

// Values follow the native hit-test codes, so the two can be compared where a platform supplies them.
enum class HitCode : int {
    Nowhere = 0,
    Client = 1,
    Caption = 2,
    Left = 10,
    Right = 11,
    Top = 12,
    TopLeft = 13,
    TopRight = 14,
    Bottom = 15,
    BottomLeft = 16,
    BottomRight = 17,
};

struct FrameGeometry {
    QRect window; // window rectangle, in the cursor's coordinates
    int borderWidth = 5; // width of the resize band along each edge
    bool resizeable = true;
    bool maximised = false;
    QSize minimumSize;
    QSize maximumSize;
};

// Where the cursor lies relative to a title bar.
enum class TitleBarHit {
    Outside, // no title bar, or the point is not on it
    Control, // on a child that takes its own mouse input (a button)
    Caption, // on bare title-bar background or on one of the caption widgets
};

bool isResizeCode(HitCode code);

// The resize band alone: Nowhere when the point is in no band the size limits allow.
HitCode resizeCode(const FrameGeometry &frame, QPoint cursor);

// The whole decision: resize band first, then the system's answer (resize codes dropped while maximised),
// then the title bar.
HitCode hitTest(const FrameGeometry &frame, QPoint cursor, HitCode systemCode, TitleBarHit title);

// Which title-bar children act as caption besides the bare title-bar background.
enum class CaptionArea {
    ListedWidgets, // only the widgets in captionWidgets (the dialogs: their labels)
    AllButButtons, // every child that is not a button (the main window: labels, logo, empty containers)
};

// Which title-bar part lies under globalPos.
TitleBarHit probeTitleBar(const QWidget *titleBar, const QSet<QWidget *> &captionWidgets, QPoint globalPos,
                          CaptionArea area = CaptionArea::ListedWidgets);

Qt::Edges resizeEdges(HitCode code);
Qt::CursorShape cursorShape(HitCode code);

// The geometry after dragging the given edges by delta from start, within the size limits; the edges
// opposite to the dragged ones stay where they are.
QRect resizedGeometry(const QRect &start, Qt::Edges edges, QPoint delta, QSize minimumSize, QSize maximumSize);

// A maximised window clamped into the available area: left and top at least the area's, right and
// bottom at most the area's.
QRect clampToArea(const QRect &proposed, const QRect &area);

// The top-left corner for a restored window, moved down when its top lies above the available area.
QPoint keepTitleOnScreen(const QRect &window, const QRect &available);

} // namespace windowhit
