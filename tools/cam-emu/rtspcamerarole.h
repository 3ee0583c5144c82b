#pragma once

// The camera's RTSP server and RTP sender for the tests: with "--role rtsp-camera" the emulator
// listens on 127.0.0.1 (port 0 picks a free one), prints "port rtsp-camera <n>" and answers
// OPTIONS, DESCRIBE, SETUP, PLAY, GET_PARAMETER and TEARDOWN; PLAY starts the RTP stream to the
// SETUP's client port. Every request is logged as "<method> <base64 of its bytes>". Answer faults
// (split, joined, no-cseq, multiword, late) bend the answers to one method or to all.

#include <QStringList>

class QCoreApplication;

namespace RtspCameraRole {

bool isRequested(const QStringList &arguments);
// Runs the server; the process's exit code.
int run(const QCoreApplication &app);

} // namespace RtspCameraRole
