#pragma once

// The super-resolution model files: shipped in "models" beside the executable and read by the library
// from a copy in the application-data folder.

#include <QString>

struct SuperResModelFiles {
    QString modelPath;
    QString paramPath;
};

// Copies each model file from sourceDir into targetDir (created when missing) only when it is missing
// there; a copy lands under a temporary name first, so an interrupted copy never passes for a file.
// Returns the two paths in targetDir, present or not.
SuperResModelFiles installSuperResModel(const QString &sourceDir, const QString &targetDir);

// sourceDir: "models" beside the executable; targetDir: "ravo" in the writable application-data folder.
QString shippedModelDir();
QString installedModelDir();
