/*
 * Turns a cursor position into a hit code for a window that draws its own frame, and a drag into
 * new geometry. hitTest asks for the resize band first and applies the title-bar answer, as
 * probeTitleBar gives it, last. A resize code then maps to edges and a cursor shape, and
 * resizedGeometry applies such edges to a rectangle. No state is kept between calls, so callers
 * pass in everything, including the rectangle at the start of the drag.
 */
#include "widgets/windowhittest.h"

#include <QWidget>

#include <algorithm>

namespace windowhit {

bool isResizeCode(HitCode code)
{
    // Holds because the edge and corner codes run from 10 to 17 without a gap.
    const int value = static_cast<int>(code);
    return value >= static_cast<int>(HitCode::Left) && value <= static_cast<int>(HitCode::BottomRight);
}

HitCode resizeCode(const FrameGeometry &frame, QPoint cursor)
{
    if (!frame.resizeable || frame.maximised)
        return HitCode::Nowhere;
    const int b = frame.borderWidth;
    const int left = frame.window.x();
    const int top = frame.window.y();
    // Not QRect::right(), which is the last pixel inside. With x 100, width 800 and border 5 the
    // left band is 100 to 104 and the right one 895 to 899.
    const int right = left + frame.window.width();
    const int bottom = top + frame.window.height();
    const int x = cursor.x();
    const int y = cursor.y();
    const bool inLeft = left <= x && x < left + b;
    const bool inRight = right - b <= x && x < right;
    const bool inTop = top <= y && y < top + b;
    const bool inBottom = bottom - b <= y && y < bottom;
    // Equal limits fix that dimension and remove its bands and the corners. Sizes left at their
    // default are equal too, so the limits must be filled in to get a resize code.
    const bool widthResizable = frame.maximumSize.width() != frame.minimumSize.width();
    const bool heightResizable = frame.maximumSize.height() != frame.minimumSize.height();

    // Later assignments win, so a window narrower than two bands reports the right and top edges.
    HitCode code = HitCode::Nowhere;
    if (widthResizable) {
        if (inLeft)
            code = HitCode::Left;
        if (inRight)
            code = HitCode::Right;
    }
    if (heightResizable) {
        if (inBottom)
            code = HitCode::Bottom;
        if (inTop)
            code = HitCode::Top;
    }
    // Corners come last so that they replace the single edge set above.
    if (widthResizable && heightResizable) {
        if (inLeft && inBottom)
            code = HitCode::BottomLeft;
        if (inRight && inBottom)
            code = HitCode::BottomRight;
        if (inLeft && inTop)
            code = HitCode::TopLeft;
        if (inRight && inTop)
            code = HitCode::TopRight;
    }
    return code;
}

HitCode hitTest(const FrameGeometry &frame, QPoint cursor, HitCode systemCode, TitleBarHit title)
{
    const HitCode border = resizeCode(frame, cursor);
    if (border != HitCode::Nowhere)
        return border;
    HitCode code = systemCode;
    // resizeCode already gives Nowhere while maximised, but the system's answer may still name an
    // edge.
    if (frame.maximised && isResizeCode(code))
        code = HitCode::Nowhere;
    return title == TitleBarHit::Caption ? HitCode::Caption : code;
}

TitleBarHit probeTitleBar(const QWidget *titleBar, const QSet<QWidget *> &captionWidgets, QPoint globalPos,
                          CaptionArea area)
{
    if (!titleBar)
        return TitleBarHit::Outside;
    const QPoint local = titleBar->mapFromGlobal(globalPos);
    if (!titleBar->rect().contains(local))
        return TitleBarHit::Outside;
    // childAt returns the innermost visible child, so a label nested in a container must itself be
    // in captionWidgets.
    QWidget *child = titleBar->childAt(local);
    if (!child || captionWidgets.contains(child))
        return TitleBarHit::Caption;
    if (area == CaptionArea::AllButButtons && !child->inherits("QAbstractButton"))
        return TitleBarHit::Caption;
    return TitleBarHit::Control;
}

Qt::Edges resizeEdges(HitCode code)
{
    switch (code) {
    case HitCode::Left:
        return Qt::LeftEdge;
    case HitCode::Right:
        return Qt::RightEdge;
    case HitCode::Top:
        return Qt::TopEdge;
    case HitCode::Bottom:
        return Qt::BottomEdge;
    case HitCode::TopLeft:
        return Qt::TopEdge | Qt::LeftEdge;
    case HitCode::TopRight:
        return Qt::TopEdge | Qt::RightEdge;
    case HitCode::BottomLeft:
        return Qt::BottomEdge | Qt::LeftEdge;
    case HitCode::BottomRight:
        return Qt::BottomEdge | Qt::RightEdge;
    default:
        return {};
    }
}

Qt::CursorShape cursorShape(HitCode code)
{
    switch (code) {
    case HitCode::Left:
    case HitCode::Right:
        return Qt::SizeHorCursor;
    case HitCode::Top:
    case HitCode::Bottom:
        return Qt::SizeVerCursor;
    case HitCode::TopLeft:
    case HitCode::BottomRight:
        return Qt::SizeFDiagCursor;
    case HitCode::TopRight:
    case HitCode::BottomLeft:
        return Qt::SizeBDiagCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QRect resizedGeometry(const QRect &start, Qt::Edges edges, QPoint delta, QSize minimumSize, QSize maximumSize)
{
    int left = start.left();
    int top = start.top();
    int width = start.width();
    int height = start.height();
    // std::clamp requires that the minimum does not exceed the maximum.
    const auto limitWidth = [&](int w) { return std::clamp(w, minimumSize.width(), maximumSize.width()); };
    const auto limitHeight = [&](int h) { return std::clamp(h, minimumSize.height(), maximumSize.height()); };
    if (edges & Qt::RightEdge)
        width = limitWidth(start.width() + delta.x());
    if (edges & Qt::LeftEdge) {
        // The left edge follows from the clamped width, so the right edge holds: left 100, width
        // 400, delta 150 and minimum 300 give width 300 and left 200.
        width = limitWidth(start.width() - delta.x());
        left = start.left() + start.width() - width;
    }
    if (edges & Qt::BottomEdge)
        height = limitHeight(start.height() + delta.y());
    if (edges & Qt::TopEdge) {
        height = limitHeight(start.height() - delta.y());
        top = start.top() + start.height() - height;
    }
    return QRect(left, top, width, height);
}

QRect clampToArea(const QRect &proposed, const QRect &area)
{
    QRect result;
    // Each setter moves one edge and leaves the opposite one in place. If the two rectangles do
    // not overlap, the result is an invalid rectangle.
    result.setLeft(std::max(proposed.left(), area.left()));
    result.setTop(std::max(proposed.top(), area.top()));
    result.setRight(std::min(proposed.right(), area.right()));
    result.setBottom(std::min(proposed.bottom(), area.bottom()));
    return result;
}

QPoint keepTitleOnScreen(const QRect &window, const QRect &available)
{
    // Only the top is checked; the left is kept even when it lies outside the area.
    if (window.top() < available.top())
        return QPoint(window.left(), available.top());
    return window.topLeft();
}

} // namespace windowhit
