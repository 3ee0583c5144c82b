/*
 * Encrypts short texts with a random key kept in a file, and decrypts them again. protect and
 * unprotect both go through ensureKey, which on first need reads the key file or creates it and
 * remembers the outcome for the life of the store. The result is a text made of a prefix and the
 * Base64 form of nonce, authentication tag and ciphertext. Both methods report failure as an empty
 * text.
 */
#include "platform/secretstore.h"

#include "platform/platformlog.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QStandardPaths>

#include <sodium.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Marks a protected text; unprotect returns a text without it unchanged.
const QLatin1String kPrefix("enc1:");

bool sodiumReady()
{
    // sodium_init gives 0 the first time and 1 when already initialised, so only a negative value
    // is a failure.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

enum class KeyFileState { Missing, Read, Unusable };

// Reads a key file of exactly size bytes.
KeyFileState readKeyFile(const QByteArray &path, unsigned char *key, std::size_t size)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? KeyFileState::Missing : KeyFileState::Unusable;
    std::size_t total = 0;
    unsigned char probe = 0; // one byte past the key tells a longer file apart
    // Runs on while total equals size, to try the probe byte. With a size of 32, a 33-byte file
    // ends with total 33 and a 31-byte file with 31, and both are Unusable.
    while (total <= size) {
        unsigned char *target = total < size ? key + total : &probe;
        const ssize_t n = ::read(fd, target, total < size ? size - total : 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return total == size ? KeyFileState::Read : KeyFileState::Unusable;
}

// A write may take only part of the data, so this goes on from where the last one ended.
bool writeAll(int fd, const unsigned char *data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

enum class CreateResult { Created, AlreadyThere, Failed };

// Writes a fresh random key to a private temporary file beside path and links it into place.
// The link never replaces a file, so a key another process created first is kept, and no
// reader ever sees a half-written key.
CreateResult createKeyFile(const QByteArray &path, unsigned char *key, std::size_t size)
{
    QByteArray temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return CreateResult::Failed;
    randombytes_buf(key, size);
    // Synced before the link, so the final name does not appear before the key is on disk.
    const bool written = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && writeAll(fd, key, size) && ::fsync(fd) == 0;
    ::close(fd);
    const int linked = written ? ::link(temp.constData(), path.constData()) : -1;
    // Saved at once, because unlink may change errno.
    const int linkError = errno;
    ::unlink(temp.constData());
    if (linked == 0)
        return CreateResult::Created;
    // This key was not stored under the final name. It is wiped so that nothing gets encrypted
    // with a key that would be lost.
    sodium_memzero(key, size);
    return written && linkError == EEXIST ? CreateResult::AlreadyThere : CreateResult::Failed;
}

} // namespace

SecretStore::SecretStore(const QString &keyFilePath)
    : m_keyFilePath(keyFilePath)
{ }

SecretStore::~SecretStore()
{
    sodium_memzero(m_key.data(), m_key.size());
}

SecretStore &SecretStore::instance()
{
    // Built on the first call. The folder depends on the application and organisation names, so
    // these must be set before then.
    static SecretStore store(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
                             + QStringLiteral("/secret.key"));
    return store;
}

bool SecretStore::isProtected(const QString &stored)
{
    return stored.startsWith(kPrefix);
}

bool SecretStore::ensureKey() const
{
    // The lock covers the whole attempt, so threads arriving together wait for one outcome. After
    // a true result m_key no longer changes, and callers read it without the lock.
    QMutexLocker locker(&m_mutex);
    if (m_keyTried)
        return m_keyReady;
    // Set before the work, so a failure also lasts: later calls return false without touching the
    // file again.
    m_keyTried = true;
    if (!sodiumReady()) {
        qCWarning(lcPlatform) << "SecretStore: libsodium failed to initialise";
        return false;
    }
    QDir().mkpath(QFileInfo(m_keyFilePath).absolutePath());
    const QByteArray path = QFile::encodeName(m_keyFilePath);
    // Two rounds: when another process creates the file between our read and our link, read again.
    for (int round = 0; round < 2 && !m_keyReady; ++round) {
        switch (readKeyFile(path, m_key.data(), m_key.size())) {
        case KeyFileState::Read:
            m_keyReady = true;
            break;
        case KeyFileState::Unusable:
            // A short or overlong file may have left bytes in the buffer.
            sodium_memzero(m_key.data(), m_key.size());
            qCWarning(lcPlatform) << "SecretStore: key file is not readable or has the wrong size:" << m_keyFilePath;
            return false;
        case KeyFileState::Missing:
            switch (createKeyFile(path, m_key.data(), m_key.size())) {
            case CreateResult::Created:
                m_keyReady = true;
                break;
            // The other process's key is complete once its link exists, so the next round reads
            // it.
            case CreateResult::AlreadyThere:
                break;
            case CreateResult::Failed:
                qCWarning(lcPlatform) << "SecretStore: cannot create key file" << m_keyFilePath;
                return false;
            }
            break;
        }
    }
    return m_keyReady;
}

QString SecretStore::protect(const QString &plain) const
{
    if (plain.isEmpty() || !ensureKey())
        return {};
    QByteArray message = plain.toUtf8();
    // Layout: 24 bytes of nonce, 16 of tag, then the ciphertext, as long as the message. A 5-byte
    // text gives 45 bytes, which is 60 Base64 characters plus the prefix.
    QByteArray sealed(int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + message.size(), '\0');
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // A fresh nonce for each call: reusing one with the same key would break the encryption.
    // Protecting the same text twice therefore gives different results.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(message.constData()),
                          static_cast<unsigned long long>(message.size()), nonce, m_key.data());
    // Wipes only this UTF-8 copy; the caller's text stays as it is.
    sodium_memzero(message.data(), static_cast<std::size_t>(message.size()));
    return kPrefix + QString::fromLatin1(sealed.toBase64());
}

QString SecretStore::unprotect(const QString &stored) const
{
    if (!isProtected(stored))
        return stored;
    // Aborting on errors makes a damaged text fail here instead of being decoded with the bad
    // characters skipped.
    const auto result = QByteArray::fromBase64Encoding(stored.mid(kPrefix.size()).toLatin1(),
                                                       QByteArray::AbortOnBase64DecodingErrors);
    const QByteArray &decoded = result.decoded;
    constexpr int overhead = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES);
    // The length check comes before the subtractions below, which would otherwise go negative or
    // wrap.
    if (!result || decoded.size() < overhead || !ensureKey())
        return {};
    const auto *nonce = reinterpret_cast<const unsigned char *>(decoded.constData());
    const unsigned char *box = nonce + crypto_secretbox_NONCEBYTES;
    // The box includes the tag but not the nonce: 45 decoded bytes give a box of 21 and a message
    // of 5.
    const auto boxSize = static_cast<unsigned long long>(decoded.size()) - crypto_secretbox_NONCEBYTES;
    QByteArray message(decoded.size() - overhead, '\0');
    // The tag is verified first, so a changed text or a different key ends here and no partial
    // plain text is returned.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(message.data()), box, boxSize, nonce, m_key.data())
        != 0)
        return {};
    const QString plain = QString::fromUtf8(message);
    sodium_memzero(message.data(), static_cast<std::size_t>(message.size()));
    return plain;
}
