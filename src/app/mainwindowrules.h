#pragma once

// Rules of the main window that need no widget: translation files, the kind of a new file, the
// lens-compensation payload and the clean-up of voice notes.

#include <QString>
#include <QVector>

class QByteArray;

// The translation file for a language setting, chosen by its prefix; English for anything else.
QString translationFileName(const QString &language);
// Qt's own catalogue for the language ("qt_fr"), empty for English, which Qt speaks untranslated.
QString qtTranslationName(const QString &language);
// appDir + "/qvotranslation/" + the file.
QString translationFilePath(const QString &appDir, const QString &language);

// Kind of a new file for the album's folder counts: 1 recording or video, 2 report, 0 otherwise.
int addedMediaType(const QString &filePath);
// The path up to its last "/", or the whole path when it has none.
QString folderOfPath(const QString &filePath);

// Consecutive 32-bit floats in the platform byte order; a trailing group of fewer than four bytes
// is ignored.
QVector<float> floatsFromBytes(const QByteArray &bytes);

// Deletes the "*.aac" plain files that an earlier run left in the program's private temporary folder.
// Only a folder that is private to this user (0700, no symbolic link) is touched, and only regular
// files inside it; symbolic links are left alone. Returns how many files were deleted.
int removeLeftoverVoiceNotes(const QString &privateFolder);
