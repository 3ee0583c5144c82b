#pragma once

// Which album files were added to which QR-code album, in qrcodeAlbum.db. Rows are only written.
// Safe to use from any thread.

#include "base/sqliteconnection.h"

#include <QObject>
#include <QString>

class QrcodeAlbumDBHelper final : public QObject, public SqliteStore {
    Q_OBJECT
public:
    explicit QrcodeAlbumDBHelper(const QString &databasePath);
    // The store on the application-data folder's qrcodeAlbum.db.
    static QrcodeAlbumDBHelper &instance();

    // Adds one row; does nothing when the store is not ready. Failures are not reported.
    void insert(const QString &albumId, const QString &filePath);
};
