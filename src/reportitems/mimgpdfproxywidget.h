#pragma once

#include <utility>

// Kind codes of the multi-image report's items, also their graphics item type.
enum MImgPdfItemKind {
    MImgPdfTitleKind = 0,
    MImgPdfHeaderKind,
    MImgPdfImageKind,
    MImgPdfToolTableKind,
    MImgPdfChartKind,
    MImgPdfNoteKind
};

// The base of the multi-image report's items over one of the report item classes: selectable and focusable,
// never moved, resized or dragged for reordering; a left press selects the item and reaches its inner widget
// unless the item is press blocked. GUI thread.
template<class Base> class MImgPdfProxyWidget : public Base {
public:
    void setPressBlocked(bool blocked) { Base::setWidgetLocked(blocked); }

protected:
    template<class... Args>
    explicit MImgPdfProxyWidget(Args &&...args)
        : Base(std::forward<Args>(args)...)
    {
        Base::setResizeLocked(true);
        Base::setReorderable(false);
    }
};
