#pragma once

// The album's detail-panel summary of one photo or recording: measurement parameters, frame
// temperatures, capture time and a picture. Reads only; keeps no state and opens its own file
// handle, so any thread may call it (the album calls it on the GUI thread).

#include <QImage>
#include <QSize>
#include <QString>

class QFile;

// Filled by readAlbumFileInfo; fields that a file kind does not carry keep the caller's values.
// Temperatures in degrees Celsius, humidity in percent, distance in metres.
struct AlbumFileSummary {
    float emissivity = 0.95f;
    float reflectedTemp = 25.0f;
    float ambientTemp = 25.0f;
    float humidity = 50.0f;
    float distance = 1.0f;
    float dewPointTemp = 0.0f;
    float atmosphericTemp = 25.0f;
    float transmittance = 1.0f;
    double maxTemp = 0.0;
    double minTemp = 0.0;
    double centerTemp = 0.0;
    QString timeText; // "yyyy/MM/dd hh:mm:ss"
    QImage preview;
    int devType = -1;
    QSize irSize; // the sensor size of the file (fileSensorSize)
    int lensType = 0;
    QString gps;
    int measureGear = 0;
};

enum class AlbumFileKind { Photo, Recording };

// Path ending "jpg": photo; "ktr": recording (both case-sensitive); anything else gives false.
// True when the file's data could be read, and for files of a type of no handled family.
bool readAlbumFileInfo(const QString &path, AlbumFileSummary &summary);
// The same for an open file whose kind and device type the caller knows (the tag is not read).
bool readAlbumFileInfo(QFile &file, AlbumFileKind kind, int devType, AlbumFileSummary &summary);
