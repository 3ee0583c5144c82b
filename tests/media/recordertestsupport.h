#pragma once

// Checks shared by the recorder tests.

#include <QString>

namespace RecorderTests {

// What ffprobe finds wrong with the file: a failed run, a complaint about timestamps or data, or
// a dts that does not rise strictly within a stream. Empty when all is well.
QString ffprobeProblems(const QString &path);

} // namespace RecorderTests
