// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about/UpdateSignature.h"

#include <QFile>
#include <cctype>
#include <sodium.h>

namespace corvane {

namespace {
// Checks a file against a detached libsodium signature and a public key, both given as hex text.
// The decoder returns an empty array for text of the wrong length or with other characters, and
// verifyUpdateFile turns that, like every other failure, into false.
QByteArray fromHex(const QByteArray &text, int bytes)
{
    const QByteArray digits = text.trimmed();
    // Two digits make one byte, so 32 bytes need exactly 64 digits after trimming.
    if (digits.size() != 2 * bytes)
        return {};
    // QByteArray::fromHex skips invalid characters, which would give a shorter result instead of a
    // refusal.
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    return QByteArray::fromHex(digits);
}
} // namespace

QByteArray builtInUpdateKey()
{
    return publicKeyFromHex(QStringLiteral(CORVANE_UPDATE_PUBLIC_KEY));
}

QByteArray publicKeyFromHex(const QString &hex)
{
    return fromHex(hex.toLatin1(), crypto_sign_PUBLICKEYBYTES);
}

QByteArray signatureFromText(const QByteArray &text)
{
    return fromHex(text, crypto_sign_BYTES);
}

bool verifyUpdateFile(const QString &fileName, const QByteArray &signatureText, const QByteArray &publicKey)
{
    const QByteArray signature = signatureFromText(signatureText);
    // libsodium reads fixed lengths through bare pointers, so shorter arrays would be read past
    // their end.
    if (signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    // A repeated call returns 1, so only a negative result is a failure.
    if (sodium_init() < 0)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // After a read error, bytes may hold only part of the file.
    if (file.error() != QFileDevice::NoError)
        return false;
    return crypto_sign_verify_detached(reinterpret_cast<const unsigned char *>(signature.constData()),
                                       reinterpret_cast<const unsigned char *>(bytes.constData()),
                                       static_cast<unsigned long long>(bytes.size()),
                                       reinterpret_cast<const unsigned char *>(publicKey.constData())) == 0;
}

} // namespace corvane
