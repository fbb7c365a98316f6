// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// The update's authenticity: an Ed25519 signature over the whole file, made
// with the maker's secret key by tools/corvane-sign and published beside the
// update with ".sig" appended. The signature file holds the 64 signature
// bytes as 128 hex digits; white space around them is ignored.

// The maker's public key (32 bytes) fixed at build time; empty when the build
// setting is not a valid key, in which case no update ever verifies.
QByteArray builtInUpdateKey();

// 32 bytes from 64 hex digits, or empty when the text is anything else.
QByteArray publicKeyFromHex(const QString &hex);

// 64 bytes from the text of a signature file, or empty when it is malformed.
QByteArray signatureFromText(const QByteArray &text);

// Whether signatureText is a well-formed signature of the file's bytes by
// publicKey. A file that cannot be read does not verify.
bool verifyUpdateFile(const QString &fileName, const QByteArray &signatureText, const QByteArray &publicKey);

} // namespace corvane
