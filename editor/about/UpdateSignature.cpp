// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about/UpdateSignature.h"

#include <QFile>
#include <QRegularExpression>

#include <cctype>
#include <sodium.h>

namespace corvane {

namespace {
// Decides whether a downloaded file counts as an update: the manifest is split into its fields,
// the head and the file's bytes go through the signature check, and only then are name and version
// compared. Hex text for the public key and for the signature both passes through fromHex(), whose
// empty result means malformed. That emptiness carries on: an empty signature yields no manifest,
// and an empty key or a missing manifest ends as Unsigned.
QByteArray fromHex(const QByteArray &text, int bytes)
{
    const QByteArray digits = text.trimmed();
    if (digits.size() != 2 * bytes)
        return {};
    // QByteArray::fromHex() skips characters that are not hex digits, so a wrong one would shorten
    // the result instead of failing.
    for (char c : digits)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return {};
    return QByteArray::fromHex(digits);
}

// The value of "key: value" on one line, or nothing.
std::optional<QByteArray> field(const QByteArray &line, const char *key)
{
    const QByteArray prefix = QByteArray(key) + ": ";
    if (!line.startsWith(prefix) || line.size() == prefix.size())
        return std::nullopt;
    return line.mid(prefix.size());
}

const auto *bytesOf(const QByteArray &b)
{
    return reinterpret_cast<const unsigned char *>(b.constData());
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

std::optional<UpdateManifest> parseUpdateManifest(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    if (lines.size() < 4 || lines[0] != "Corvane update")
        return std::nullopt;
    for (qsizetype i = 4; i < lines.size(); ++i)
        if (!lines[i].trimmed().isEmpty())
            return std::nullopt;
    // Name and version are taken untrimmed because the signature covers their exact bytes; a
    // carriage return in either is refused below. The signature line lies outside those bytes and
    // may end in white space.
    const std::optional<QByteArray> name = field(lines[1], "name");
    const std::optional<QByteArray> version = field(lines[2], "version");
    const std::optional<QByteArray> signature = field(lines[3].trimmed(), "signature");
    // One to four parts of one to nine digits: 1.2.0 passes, 1.2.0.4.5 does not. Nine digits still
    // fit a 32-bit int.
    static const QRegularExpression versionSyntax(QStringLiteral("^\\d{1,9}(\\.\\d{1,9}){0,3}$"));
    if (!name || !version || !signature || name->contains('/') || name->contains('\r') ||
        !versionSyntax.match(QString::fromLatin1(*version)).hasMatch())
        return std::nullopt;
    UpdateManifest manifest;
    manifest.name = QString::fromUtf8(*name);
    manifest.version = QVersionNumber::fromString(QString::fromLatin1(*version));
    manifest.head = lines[0] + '\n' + lines[1] + '\n' + lines[2] + '\n';
    manifest.signature = fromHex(*signature, crypto_sign_BYTES);
    if (manifest.signature.isEmpty())
        return std::nullopt;
    return manifest;
}

UpdateVerdict verifyUpdateFile(const QString &fileName, const QByteArray &manifestText,
                               const QByteArray &publicKey, const QString &name,
                               const QVersionNumber &running)
{
    const std::optional<UpdateManifest> manifest = parseUpdateManifest(manifestText);
    if (!manifest || publicKey.size() != crypto_sign_PUBLICKEYBYTES || sodium_init() < 0)
        return UpdateVerdict::Unsigned;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return UpdateVerdict::Unsigned;
    crypto_sign_state state;
    crypto_sign_init(&state);
    crypto_sign_update(&state, bytesOf(manifest->head),
                       static_cast<unsigned long long>(manifest->head.size()));
    // Read in pieces of at most 1 MiB, so a large update is not held in memory whole; where the
    // pieces are cut does not affect the signature.
    while (!file.atEnd()) {
        const QByteArray piece = file.read(1 << 20);
        if (piece.isEmpty() || file.error() != QFileDevice::NoError)
            return UpdateVerdict::Unsigned;
        crypto_sign_update(&state, bytesOf(piece), static_cast<unsigned long long>(piece.size()));
    }
    QByteArray signature = manifest->signature;
    if (crypto_sign_final_verify(&state, reinterpret_cast<unsigned char *>(signature.data()),
                                 bytesOf(publicKey)) != 0)
        return UpdateVerdict::Unsigned;
    // Only what the signature vouches for is compared.
    if (manifest->name != name)
        return UpdateVerdict::OtherName;
    // normalized() drops trailing zeros, so 1.2.0 offered to a running 1.2 compares equal and is
    // NotNewer.
    if (QVersionNumber::compare(manifest->version.normalized(), running.normalized()) <= 0)
        return UpdateVerdict::NotNewer;
    return UpdateVerdict::Genuine;
}

} // namespace corvane
