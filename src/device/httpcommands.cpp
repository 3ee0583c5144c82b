/*
 * Translates command numbers into requests and reply bodies into typed values. A command passes
 * through httpCommandSpec for its method and path, httpRequestUrl for the full address and, when
 * it is a POST, httpRequestBody; the finished reply goes to httpReplyResult. Bad input does not
 * raise errors here: it comes back as false, an invalid URL, an empty body or an invalid QVariant,
 * which callers have to check.
 */
#include "device/httpcommands.h"

#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <iterator>

namespace {

const QString kValueKey = QStringLiteral("value");

// The "value" member of a JSON object body; undefined for anything else.
QJsonValue replyValue(const QByteArray &body)
{
    // A parse error, a top-level array and an object without the key all end as Undefined, so the
    // callers need a single type check for each of these cases.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return QJsonValue(QJsonValue::Undefined);
    return document.object().value(kValueKey);
}

QVariant loginResult(const QJsonValue &value)
{
    // The type counts as well as the text: a numeric -1, a missing value and the string "-1" are
    // all refusals. The refusal is an empty string rather than an invalid QVariant.
    if (value.isString() && value.toString() != QLatin1String("-1"))
        return QStringLiteral("ok");
    return QString();
}

QVariant jxShotResult(const QJsonValue &value)
{
    // toArray gives an empty array for a value of another type, so a missing value and an empty
    // list both end as an invalid result.
    const QJsonArray elements = value.toArray();
    if (elements.isEmpty())
        return {};
    // Each element becomes one byte, its low eight bits: 255 gives 0xFF, 256 gives 0x00 and -1
    // gives 0xFF. An element that is not a number counts as 0, so the length still equals the
    // element count.
    QByteArray bytes(elements.size(), '\0');
    for (int i = 0; i < elements.size(); ++i)
        bytes[i] = static_cast<char>(elements.at(i).toInt() & 0xFF);
    return bytes;
}

} // namespace

bool httpCommandSpec(int cmdType, HttpCommandSpec &spec)
{
    struct Row {
        HttpMethod method;
        const char *path;
    };
    // Indexed by the command id, so the rows must keep the order of HttpCommandId: 8 reads
    // temp-mode with GET and 10 writes the same path with POST. A row inserted in the middle would
    // shift every later command.
    static constexpr Row table[] = {
        { HttpMethod::Post, "/ipc/system/user-login" },
        { HttpMethod::Get, "/ipc/gb28181/server-ip" },
        { HttpMethod::Get, "/ipc/gb28181/server-port" },
        { HttpMethod::Get, "/ipc/infrared/emissivity" },
        { HttpMethod::Get, "/ipc/infrared/reflection-temp" },
        { HttpMethod::Get, "/ipc/infrared/humidity" },
        { HttpMethod::Get, "/ipc/infrared/distance" },
        { HttpMethod::Get, "/ipc/infrared/dev-lens" },
        { HttpMethod::Get, "/ipc/infrared/temp-mode" },
        { HttpMethod::Get, "/ipc/infrared/jx-shot" },
        { HttpMethod::Post, "/ipc/infrared/temp-mode" },
        { HttpMethod::Post, "/ipc/infrared/emissivity" },
        { HttpMethod::Post, "/ipc/infrared/reflection-temp" },
        { HttpMethod::Post, "/ipc/infrared/humidity" },
        { HttpMethod::Post, "/ipc/infrared/distance" },
        { HttpMethod::Get, "/userdata/video3/20241012113105_n.jpeg" },
    };
    // The bounds follow the table's size: with 16 rows, ids 0 to 15 pass and 16 is refused,
    // leaving spec untouched.
    if (cmdType < 0 || cmdType >= int(std::size(table)))
        return false;
    spec.method = table[cmdType].method;
    spec.path = QString::fromLatin1(table[cmdType].path);
    return true;
}

QUrl httpRequestUrl(const QString &baseUrl, int port, const QString &path)
{
    const QString scheme = QStringLiteral("http://");
    if (!baseUrl.startsWith(scheme))
        return {};
    QHostAddress address;
    // setAddress parses the whole remainder, so a host name, a port suffix or a trailing slash
    // makes the result invalid.
    if (!address.setAddress(baseUrl.mid(scheme.size())))
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address.toString());
    if (port >= 0)
        url.setPort(port);
    url.setPath(path);
    return url.isValid() ? url : QUrl();
}

QByteArray httpRequestBody(const HttpRequestItem &item)
{
    QJsonObject body;
    // The number type follows the command: "55" for SetHumidity is sent as {"value":55}, "0.95"
    // for SetEmissivity as {"value":0.95}. The conversions ignore failure, so a missing or
    // non-numeric argument is sent as 0.
    switch (static_cast<HttpCommandId>(item.cmdType)) {
    case HttpCommandId::UserLogin:
        body.insert(QStringLiteral("name"), item.args.value(0));
        body.insert(QStringLiteral("password"), item.args.value(1));
        break;
    case HttpCommandId::SetTempMode:
    case HttpCommandId::SetHumidity:
        body.insert(kValueKey, item.args.value(0).toInt(nullptr, 10));
        break;
    case HttpCommandId::SetEmissivity:
    case HttpCommandId::SetReflectionTemp:
    case HttpCommandId::SetDistance:
        body.insert(kValueKey, item.args.value(0).toDouble());
        break;
    default:
        return {};
    }
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

QVariant httpReplyResult(int cmdType, const QByteArray &body)
{
    const auto command = static_cast<HttpCommandId>(cmdType);
    if (command == HttpCommandId::UserLogin)
        return loginResult(replyValue(body));
    // Leaves before parsing for the commands whose reply carries no value to read, which spares
    // the JSON parser the image body of GetFixedJpeg.
    if (cmdType < int(HttpCommandId::GetServerIp) || cmdType > int(HttpCommandId::GetJxShot))
        return {};
    const QJsonValue value = replyValue(body);
    switch (command) {
    case HttpCommandId::GetServerIp:
        return value.isString() ? QVariant(value.toString()) : QVariant();
    case HttpCommandId::GetServerPort:
    case HttpCommandId::GetHumidity:
    case HttpCommandId::GetDevLens:
    case HttpCommandId::GetTempMode:
        return value.isDouble() ? QVariant(value.toInt()) : QVariant();
    case HttpCommandId::GetEmissivity:
    case HttpCommandId::GetReflectionTemp:
    case HttpCommandId::GetDistance:
        return value.isDouble() ? QVariant(value.toDouble()) : QVariant();
    case HttpCommandId::GetJxShot:
        return jxShotResult(value);
    default:
        return {};
    }
}
