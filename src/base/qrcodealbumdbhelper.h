#pragma once

// Which album files were added to which QR-code album, in qrcodeAlbum.db. Rows are only written.
// Safe to use from any thread.

#include <QObject>
#include <QString>

class QrcodeAlbumDBHelper final : public QObject {
    Q_OBJECT
public:
    explicit QrcodeAlbumDBHelper(const QString &databasePath);
    // The store on the application-data folder's qrcodeAlbum.db.
    static QrcodeAlbumDBHelper &instance();

    bool isReady() const { return m_ready; }
    // Adds one row; does nothing when the store is not ready. Failures are not reported.
    void insert(const QString &albumId, const QString &filePath);

private:
    const QString m_databasePath;
    const QString m_tableName = QStringLiteral("QrcodeAlbum");
    const QString m_connectionName = QStringLiteral("qrcodealbum");
    const QString m_createStatement = QStringLiteral(
        "CREATE TABLE IF NOT EXISTS QrcodeAlbum (id INTEGER PRIMARY KEY AUTOINCREMENT,albumId TEXT NOT NULL,"
        "filePath TEXT NOT NULL)");
    const bool m_ready = false;
};
