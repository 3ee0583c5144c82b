/*
 * Breaks a one-row bar of widgets into several rows, group by group, and can restore the single
 * row. HeadBarWrap turns the shown widgets into spans, wrapBarGroups decides on row and shift, and
 * the widgets are moved by that.
 */
#include "measurepanels/headbarrows.h"

#include <QWidget>

#include <algorithm>
#include <iterator>

QVector<BarGroupPlace> wrapBarGroups(const QVector<BarGroupSpan> &groups, int rowEnd, int indent)
{
    QVector<BarGroupPlace> places;
    places.reserve(groups.size());
    BarGroupPlace place;
    // The place carries over from group to group. With rowEnd 220 and indent 10, spans 0-100 and
    // 110-200 stay; 210-300 would end at 300, so it goes to row 1 with shift 200 and starts at 10.
    // A following 310-400 keeps that shift and lands at 110-200.
    for (const BarGroupSpan &group : groups) {
        const int left = group.left - place.shift;
        if (left > indent && left + group.right - group.left > rowEnd) {
            ++place.row;
            place.shift = group.left - indent;
        }
        places.append(place);
    }
    return places;
}

HeadBarWrap::End HeadBarWrap::wrap(const QVector<QWidget *> &items, const QVector<QWidget *> &separators, int rowEnd,
                                   int indent, int rowHeight)
{
    QVector<QWidget *> shown;
    std::copy_if(items.cbegin(), items.cend(), std::back_inserter(shown),
                 [](const QWidget *item) { return !item->isHidden(); });
    // Groups are runs of neighbours, so the order on screen counts, not that of the list.
    std::sort(shown.begin(), shown.end(), [](const QWidget *a, const QWidget *b) { return a->x() < b->x(); });

    QVector<QPair<int, int>> groups; // first and last index into shown
    QVector<BarGroupSpan> spans;
    for (int first = 0; first < shown.size();) {
        int last = first;
        while (last + 1 < shown.size() && !separators.contains(shown.at(last)))
            ++last;
        groups.append({ first, last });
        spans.append({ shown.at(first)->x(), shown.at(last)->x() + shown.at(last)->width() });
        first = last + 1;
    }

    const QVector<BarGroupPlace> places = wrapBarGroups(spans, rowEnd, indent);
    End end;
    for (int g = 0; g < groups.size(); ++g) {
        const BarGroupPlace &place = places.at(g);
        for (int i = groups.at(g).first; place.row > 0 && i <= groups.at(g).second; ++i) {
            QWidget *item = shown.at(i);
            // Records the current position as the one-row place, so call unwrap or forget before
            // wrapping again.
            oneRowPlaces.insert(item, item->pos());
            item->move(item->x() - place.shift, item->y() + place.row * rowHeight);
        }
        end = { place.row, spans.at(g).right - place.shift };
    }
    return end;
}

// The keys are plain pointers: a moved widget must live until this or forget is called.
void HeadBarWrap::unwrap()
{
    for (auto place = oneRowPlaces.cbegin(); place != oneRowPlaces.cend(); ++place)
        place.key()->move(place.value());
    forget();
}

void HeadBarWrap::forget()
{
    oneRowPlaces.clear();
}
