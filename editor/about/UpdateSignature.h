// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QVersionNumber>

#include <optional>

namespace corvane {

// The update's authenticity: a manifest published beside the update with
// ".sig" appended, made by tools/corvane-sign with the maker's secret key:
//
//   Corvane update
//   name: CorvaneUpdate.zip
//   version: 1.2.0
//   signature: <128 hex digits>
//
// The signature (Ed25519, prehashed: libsodium's crypto_sign_init/update/
// final) covers the manifest's first three lines, each ended by LF, followed
// by the update's bytes, so neither the name nor the version can be changed
// without it failing. Only white space may follow the signature.

struct UpdateManifest
{
    QString name;
    QVersionNumber version;
    QByteArray head;      // the three lines the signature covers
    QByteArray signature; // 64 bytes
};

// The maker's public key (32 bytes) fixed at build time; empty when the build
// setting is not a valid key, in which case no update ever verifies.
QByteArray builtInUpdateKey();

// 32 bytes from 64 hex digits, or empty when the text is anything else.
QByteArray publicKeyFromHex(const QString &hex);

// The manifest in the text of a ".sig" file, or nothing when it is malformed.
std::optional<UpdateManifest> parseUpdateManifest(const QByteArray &text);

enum class UpdateVerdict {
    Genuine,  // signed by the key, named as expected, newer than the program
    Unsigned, // malformed, unreadable, or not signed by the key over these bytes
    OtherName,
    NotNewer,
};

// Whether the file is the update the manifest describes, signed by publicKey,
// for `name` (the update address's file name) and newer than `running`.
UpdateVerdict verifyUpdateFile(const QString &fileName, const QByteArray &manifestText,
                               const QByteArray &publicKey, const QString &name,
                               const QVersionNumber &running);

} // namespace corvane
