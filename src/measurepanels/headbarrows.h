#pragma once

// The head bars' wrap onto further rows: the pure rule of which group goes on which row, and the
// step that moves a bar's widgets by it and back. GUI thread for HeadBarWrap.

#include <QHash>
#include <QPoint>
#include <QVector>

class QWidget;

// A group of a bar in its one-row places: its first item's left edge and its last item's right edge.
struct BarGroupSpan {
    int left = 0;
    int right = 0;
};

// Where a group goes: its row and how far it moves to the left.
struct BarGroupPlace {
    int row = 0;
    int shift = 0;

    bool operator==(const BarGroupPlace &other) const { return row == other.row && shift == other.shift; }
};

// Groups in their one-row order. A group that would end past rowEnd moves, whole, to the start of the
// next row at indent; a group already at its row's start stays, however wide.
QVector<BarGroupPlace> wrapBarGroups(const QVector<BarGroupSpan> &groups, int rowEnd, int indent);

class HeadBarWrap final {
public:
    // The last row and the right edge of its last item.
    struct End {
        int row = 0;
        int right = 0;

        // The row for a box starting at left that keeps gap to the last item: the last row, or a new one.
        int rowFor(int left, int gap) const { return right + gap > left ? row + 1 : row; }
    };

    // Moves the shown items by wrapBarGroups, rowHeight apart; a group runs up to and with a separator.
    End wrap(const QVector<QWidget *> &items, const QVector<QWidget *> &separators, int rowEnd, int indent,
             int rowHeight);
    // Back to the places before the last wrap.
    void unwrap();
    // The one-row places were set anew; nothing to move back.
    void forget();

private:
    QHash<QWidget *, QPoint> oneRowPlaces; // of the widgets the wrap moved
};
