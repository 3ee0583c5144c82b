#pragma once

// The network camera's HTTP "/ipc/" interface for the tests: with "--role http-camera" the emulator
// listens on 127.0.0.1 (port 0 picks a free one), prints "port http-camera <n>" and answers the
// login against its users table and the infrared queries; every request is logged as
// "<method> <path> <body>". A fault bends the replies to one path (or to all); the endless one
// sends a body without a length that ends only after --endless-s seconds.

#include <QStringList>

class QCoreApplication;

namespace HttpCameraRole {

bool isRequested(const QStringList &arguments);
// Runs the server; the process's exit code.
int run(const QCoreApplication &app);

} // namespace HttpCameraRole
