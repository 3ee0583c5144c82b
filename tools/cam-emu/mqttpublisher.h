#pragma once

// The camera's MQTT side for the tests: with "--role mqtt-publisher" the emulator connects to a
// broker on 127.0.0.1 through libmosquitto, prints "port mqtt-publisher <broker port>" once the
// broker accepted it, and publishes one message per line of standard input, "<topic> <payload>"
// (QoS 0). It ends at the end of its input or when the broker refuses it.

#include <QStringList>

class QCoreApplication;

namespace MqttPublisher {

bool isRequested(const QStringList &arguments);
// Runs the publisher; the process's exit code.
int run(const QCoreApplication &app);

} // namespace MqttPublisher
