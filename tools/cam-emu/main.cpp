// Camera emulator for the tests: listens on loopback (127.0.0.1 unless --host), prints
// "port <role> <n>" once it listens, speaks the chosen camera family's framing and logs every
// command it receives.

#include "cameraserver.h"
#include "emulatoroptions.h"
#include "httpcamerarole.h"
#include "mqttpublisher.h"
#include "rtspcamerarole.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>

int main(int argc, char *argv[])
{
    // A client that goes away mid-write must not end the emulator.
    std::signal(SIGPIPE, SIG_IGN);
    QCoreApplication app(argc, argv);
    if (MqttPublisher::isRequested(QCoreApplication::arguments()))
        return MqttPublisher::run(app);
    if (HttpCameraRole::isRequested(QCoreApplication::arguments()))
        return HttpCameraRole::run(app);
    if (RtspCameraRole::isRequested(QCoreApplication::arguments()))
        return RtspCameraRole::run(app);
    EmulatorOptions options;
    QString error;
    if (!EmulatorOptions::parse(app, options, error)) {
        std::fprintf(stderr, "cam-emu: %s\n", qPrintable(error));
        return 2;
    }
    CameraServer server(options);
    if (!server.listen()) {
        std::fprintf(stderr, "cam-emu: cannot listen on %s:%u\n", qPrintable(options.host.toString()),
                     unsigned(options.port));
        return 1;
    }
    std::printf("port %s %u\n", qPrintable(roleName(options.role)), unsigned(server.port()));
    std::fflush(stdout);
    return QCoreApplication::exec();
}
