#pragma once

// Walk over the top-level boxes of an MP4 file to find the movie duration. Stateless; any thread.
// Every box size is checked against the bytes that remain in its parent before anything is read:
// a box smaller than its header or larger than what remains ends the walk.

#include <QByteArray>
#include <QtGlobal>

class QIODevice;

// One box as the walk reads it.
struct Mp4Box {
    quint32 size = 0;
    QByteArray type; // 4 characters
    quint64 extendedSize = 0; // 0 when the box has none
    QByteArray payload; // read only for "ftyp" and "moov"
    int headerSize = 8; // 16 with an extended size
};

// Duration in seconds of the MP4 that starts at the device's position; 0 when none was found.
// limit bounds the walk to that many bytes from the start (-1: to the end of the device). The
// device's position is the same afterwards.
double mp4Duration(QIODevice &device, qint64 limit = -1);
// Duration in seconds from the "mvhd" child of a movie box (header versions 0 and 1); 0 when
// there is none or its time scale is not positive.
double findMvhdDuration(const Mp4Box &movieBox);
