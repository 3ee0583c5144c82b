#pragma once

// The network cameras' HTTP "/ipc/" interface as data: the command table, request URLs and
// bodies, and the results read from reply bodies. Pure functions, no socket.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>

// The commands of the interface; the two result signals of the HTTP client carry them as int.
enum class HttpCommandId : int {
    UserLogin = 0,
    GetServerIp = 1,
    GetServerPort = 2,
    GetEmissivity = 3,
    GetReflectionTemp = 4,
    GetHumidity = 5,
    GetDistance = 6,
    GetDevLens = 7,
    GetTempMode = 8,
    GetJxShot = 9,
    SetTempMode = 10,
    SetEmissivity = 11,
    SetReflectionTemp = 12,
    SetHumidity = 13,
    SetDistance = 14,
    GetFixedJpeg = 15,
};

// One queued command, copied by value.
struct HttpRequestItem {
    int cmdType = 0; // an HttpCommandId
    // UserLogin: user name, password; commands 10 to 14: the value as text; otherwise empty.
    QStringList args;
    int devType = 0; // UserLogin only: the device type logged in to (16 or 17)
};

enum class HttpMethod { Get, Post };

struct HttpCommandSpec {
    HttpMethod method = HttpMethod::Get;
    QString path; // appended to the camera's base address
};

// Method and path of a command; false for an id outside the table.
bool httpCommandSpec(int cmdType, HttpCommandSpec &spec);

// The request URL: baseUrl must be "http://" followed by an IP literal and nothing else, or the
// result is invalid (nothing may be sent then). port -1 keeps the scheme's port 80.
QUrl httpRequestUrl(const QString &baseUrl, int port, const QString &path);

// The compact JSON body of a POST command; empty for the others.
QByteArray httpRequestBody(const HttpRequestItem &item);

// The result of a whole reply body: for UserLogin "ok" when "value" is a string other than "-1",
// else the empty string; for commands 1 to 9 the "value" in the command's type, invalid when the
// body does not supply it; invalid for the others.
QVariant httpReplyResult(int cmdType, const QByteArray &body);
