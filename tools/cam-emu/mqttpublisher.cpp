/*
 * Connects to the broker through libmosquitto and turns standard input into messages. Two threads
 * meet in g_connack: the library's network thread stores the broker's answer there, while run()
 * polls it and then blocks in publishInput() until the input ends. The port line is printed after
 * an accepted connection and before the first read, so a test can wait for it. The exit code is 2
 * for bad options, 1 when no connection comes about and 0 after the input was read to its end.
 */
#include "mqttpublisher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <mosquitto.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

namespace {

const QString kRoleName = QStringLiteral("mqtt-publisher");

struct PublisherOptions {
    int brokerPort = 0;
    QByteArray user;
    QByteArray password;
};

// process() itself ends the program on --help or an unknown option; false is left for a port
// outside 1 to 65535 or a password file that can't be opened.
bool parseOptions(const QCoreApplication &app, PublisherOptions &options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("MQTT publisher of the camera emulator"));
    parser.addHelpOption();
    // Declared only so that process() accepts it; isRequested() has already evaluated the role.
    parser.addOption({ QStringLiteral("role"), QStringLiteral("mqtt-publisher"), QStringLiteral("role") });
    parser.addOption(
        { QStringLiteral("broker-port"), QStringLiteral("Broker port on 127.0.0.1"), QStringLiteral("n") });
    parser.addOption({ QStringLiteral("user"), QStringLiteral("Broker user name"), QStringLiteral("name") });
    parser.addOption({ QStringLiteral("password-file"), QStringLiteral("File holding the broker password"),
                       QStringLiteral("path") });
    parser.process(app);
    bool ok = false;
    options.brokerPort = parser.value(QStringLiteral("broker-port")).toInt(&ok);
    if (!ok || options.brokerPort <= 0 || options.brokerPort > 65535)
        return false;
    options.user = parser.value(QStringLiteral("user")).toUtf8();
    if (parser.isSet(QStringLiteral("password-file"))) {
        QFile file(parser.value(QStringLiteral("password-file")));
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Drops the line break an editor leaves at the end, and with it any other white space
        // around the password.
        options.password = file.readAll().trimmed();
    }
    return true;
}

// The broker's CONNACK code; -1 until it arrives (written by the network thread).
std::atomic<int> g_connack { -1 };
constexpr int kConnectWaitMs = 5000;

// One message per input line "<topic> <payload>", until the end of the input.
void publishInput(mosquitto *client)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        // Only the first blank separates: "cam/1 a b" publishes "a b" to "cam/1". A line without a
        // blank is skipped, and one that ends in its only blank sends an empty payload.
        const std::size_t blank = line.find(' ');
        if (blank == std::string::npos)
            continue;
        const std::string topic = line.substr(0, blank);
        const std::string payload = line.substr(blank + 1);
        mosquitto_publish(client, nullptr, topic.c_str(), int(payload.size()), payload.data(), 0, false);
    }
}

} // namespace

bool MqttPublisher::isRequested(const QStringList &arguments)
{
    const int role = arguments.indexOf(QStringLiteral("--role"));
    return (role >= 0 && arguments.value(role + 1) == kRoleName)
        || arguments.contains(QStringLiteral("--role=") + kRoleName);
}

int MqttPublisher::run(const QCoreApplication &app)
{
    PublisherOptions options;
    if (!parseOptions(app, options)) {
        std::fprintf(stderr, "cam-emu: the publisher needs --broker-port and a readable --password-file\n");
        return 2;
    }
    mosquitto_lib_init();
    mosquitto *client = mosquitto_new(nullptr, true, nullptr);
    if (!client)
        return 1;
    mosquitto_int_option(client, MOSQ_OPT_PROTOCOL_VERSION, MQTT_PROTOCOL_V311);
    // The login travels in the CONNECT packet, so it must be set before mosquitto_connect().
    if (!options.user.isEmpty())
        mosquitto_username_pw_set(client, options.user.constData(), options.password.constData());
    mosquitto_connect_callback_set(client, [](mosquitto *, void *, int connack) { g_connack = connack; });
    const int result = mosquitto_connect(client, "127.0.0.1", options.brokerPort, 60);
    int code = 1;
    if (result == MOSQ_ERR_SUCCESS && mosquitto_loop_start(client) == MOSQ_ERR_SUCCESS) {
        // The wait ends at the first answer or after about 5 seconds; without an answer the code
        // stays -1 and counts as refused.
        for (int waited = 0; g_connack < 0 && waited < kConnectWaitMs; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (g_connack == 0) {
            std::printf("port %s %d\n", qPrintable(kRoleName), options.brokerPort);
            std::fflush(stdout);
            publishInput(client);
            code = 0;
        } else {
            std::fprintf(stderr, "cam-emu: the broker refused the publisher (%d)\n", g_connack.load());
        }
        // The disconnect has to come first: without force, mosquitto_loop_stop() waits for the
        // network thread, which ends only once a disconnect was asked for.
        mosquitto_disconnect(client);
        mosquitto_loop_stop(client, false);
    } else {
        std::fprintf(stderr, "cam-emu: cannot connect to the broker: %s\n", mosquitto_strerror(result));
    }
    mosquitto_destroy(client);
    mosquitto_lib_cleanup();
    return code;
}
