#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One camera file to download; travels by value in QList<FtpDownInfo> to the download worker.
struct FtpDownInfo {
    QString url; // FTP: the full URL; MTP: the device path
    int row = 0; // grid row, echoed back with the result
    QString savePath; // local target; empty lets the worker choose it in the album root
    QString fileName; // the name the file gets in the album
};

Q_DECLARE_METATYPE(FtpDownInfo)
Q_DECLARE_METATYPE(QList<FtpDownInfo>)
