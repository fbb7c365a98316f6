// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the maker's update key pair and signs update files, so that the About
// window accepts them: FILE.sig, a manifest naming the update and its version,
// with an Ed25519 signature (prehashed) over those lines and the file's bytes
// (the format is described in editor/about/UpdateSignature.h).
#include <sodium.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Goes to standard error, which leaves standard output to results. The value 2 sets a wrong
// command line apart from 1, which the commands return on failure.
int usage()
{
    std::cerr << "usage: corvane-sign keygen SECRET-KEY-FILE\n"
                 "         writes a new secret key, prints its public key (the build's\n"
                 "         CORVANE_UPDATE_PUBLIC_KEY)\n"
                 "       corvane-sign sign SECRET-KEY-FILE FILE VERSION [NAME]\n"
                 "         writes FILE.sig for the update FILE of that version, published\n"
                 "         as NAME (the last part of the update address; FILE's own name\n"
                 "         unless given)\n"
                 "       corvane-sign verify PUBLIC-KEY-HEX FILE\n"
                 "         checks FILE against FILE.sig and prints its name and version\n";
    return 2;
}

// sodium_bin2hex also writes a closing zero, hence the extra character, which is removed again: 32
// bytes need 65 characters and give 64.
std::string toHex(const Bytes &bytes)
{
    std::string hex(bytes.size() * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    hex.pop_back();
    return hex;
}

// Accepts exactly size bytes of hex, with trailing white space allowed because the key and
// signature files end in a newline. On failure out is still resized, so callers must go by the
// result.
bool fromHex(std::string text, size_t size, Bytes &out)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    out.assign(size, 0);
    size_t length = 0;
    const char *end = nullptr;
    // A character that isn't hex merely stops the parser when an end pointer is passed, so success
    // alone isn't enough. With size 1, "abzz" yields one byte and returns 0, but end stops at the
    // first z and the text is refused.
    return sodium_hex2bin(out.data(), size, text.data(), text.size(), nullptr, &length, &end) == 0 &&
           length == size && end == text.data() + text.size();
}

bool readFile(const std::string &path, Bytes &out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// An unreadable file and an empty one both give an empty string. The callers rely on later checks
// to refuse it: fromHex() finds too few bytes, verify() finds no manifest lines.
std::string readText(const std::string &path)
{
    Bytes bytes;
    if (!readFile(path, bytes))
        return {};
    return std::string(bytes.begin(), bytes.end());
}

bool writeText(const std::string &path, const std::string &text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text << '\n';
    // Closing flushes the buffer, so a write that fails this late still shows in the state
    // returned below.
    out.close();
    return bool(out);
}

int keygen(const std::string &secretPath)
{
    // The public key is printed at the very end, so it doesn't appear when the secret key could
    // not be stored.
    Bytes pk(crypto_sign_PUBLICKEYBYTES), sk(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(pk.data(), sk.data());
    // Created unreadable to others before the key goes in.
    std::FILE *f = std::fopen(secretPath.c_str(), "wx");
    // The "x" in the mode makes fopen fail if the file exists, so an earlier secret key is not
    // overwritten.
    if (!f) {
        std::cerr << "corvane-sign: cannot create " << secretPath << " (does it exist already?)\n";
        return 1;
    }
    chmod(secretPath.c_str(), 0600);
    const std::string hex = toHex(sk) + "\n";
    const bool ok = std::fwrite(hex.data(), 1, hex.size(), f) == hex.size();
    sodium_memzero(sk.data(), sk.size());
    // fclose stands first so that it runs even after a short write; buffered data may also fail
    // only here.
    if (std::fclose(f) != 0 || !ok) {
        std::cerr << "corvane-sign: cannot write " << secretPath << "\n";
        return 1;
    }
    std::cout << toHex(pk) << "\n";
    return 0;
}

// Part of the signed bytes: sign() writes it and verify() demands it, so changing it makes
// existing .sig files unacceptable.
const std::string ManifestStart = "Corvane update\n";

// "dir/app.bin" gives "app.bin". A path ending in a slash gives an empty name, which sign()
// refuses.
std::string baseName(const std::string &path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes one to four numbers separated by dots. digits counts within the current number, parts
// counts the dots: "1.2.0" ends with digits 1 and parts 2 and passes, while "1..2", "1." and an
// empty string fail because a number is missing.
bool validVersion(const std::string &version)
{
    int parts = 0;
    size_t digits = 0;
    for (char c : version) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            ++digits;
        } else if (c == '.' && digits > 0) {
            digits = 0;
            ++parts;
        } else {
            return false;
        }
        // Nine digits reach 999,999,999 at most, which fits a 32-bit int.
        if (digits > 9)
            return false;
    }
    return digits > 0 && parts <= 3;
}

// The lines the signature covers, before the file's bytes.
std::string manifestHead(const std::string &name, const std::string &version)
{
    return ManifestStart + "name: " + name + "\n" + "version: " + version + "\n";
}

// Shared by sign() and verify(), because both must feed the same bytes in the same order. The
// state is left open for the caller's final call, which creates or checks the signature.
void hashInto(crypto_sign_state &state, const std::string &head, const Bytes &data)
{
    crypto_sign_init(&state);
    crypto_sign_update(&state, reinterpret_cast<const unsigned char *>(head.data()), head.size());
    crypto_sign_update(&state, data.data(), data.size());
}

int sign(const std::string &secretPath, const std::string &path, const std::string &version,
         const std::string &name)
{
    if (!validVersion(version)) {
        std::cerr << "corvane-sign: not a version (digits and dots, as 1.2.0): " << version << "\n";
        return 1;
    }
    // A line break in the name would add a line to the manifest and shift the place where verify()
    // cuts off the signed part.
    if (name.empty() || name.find_first_of("/\r\n") != std::string::npos) {
        std::cerr << "corvane-sign: not a file name: " << name << "\n";
        return 1;
    }
    Bytes sk, data;
    if (!fromHex(readText(secretPath), crypto_sign_SECRETKEYBYTES, sk)) {
        std::cerr << "corvane-sign: " << secretPath << " holds no secret key\n";
        return 1;
    }
    if (!readFile(path, data)) {
        std::cerr << "corvane-sign: cannot read " << path << "\n";
        return 1;
    }
    Bytes sig(crypto_sign_BYTES);
    const std::string head = manifestHead(name, version);
    crypto_sign_state state;
    hashInto(state, head, data);
    crypto_sign_final_create(&state, sig.data(), nullptr, sk.data());
    sodium_memzero(sk.data(), sk.size());
    // The head is stored exactly as it was hashed. The .sig file is named after path, even when
    // the published name differs.
    if (!writeText(path + ".sig", head + "signature: " + toHex(sig))) {
        std::cerr << "corvane-sign: cannot write " << path << ".sig\n";
        return 1;
    }
    return 0;
}

int verify(const std::string &publicHex, const std::string &path)
{
    Bytes pk, sig, data;
    if (!fromHex(publicHex, crypto_sign_PUBLICKEYBYTES, pk)) {
        std::cerr << "corvane-sign: not a public key: " << publicHex << "\n";
        return 1;
    }
    // The manifest's three lines, then the signature line.
    const std::string manifest = readText(path + ".sig");
    size_t end = 0;
    // Finds the third newline, each search starting behind the last hit. For app.bin and 1.2.0 the
    // hits are 14, 28 and 43, so the head is the first 44 characters. Testing line as well as end
    // keeps a newline at index 0 from being found twice.
    for (int line = 0; line < 3 && end != std::string::npos; ++line)
        end = manifest.find('\n', end == 0 && line == 0 ? 0 : end + 1);
    const std::string head = end == std::string::npos ? std::string() : manifest.substr(0, end + 1);
    const std::string signatureLine = end == std::string::npos ? std::string() : manifest.substr(end + 1);
    const std::string sigPrefix = "signature: ";
    // rfind with position 0 tests for a prefix. The order matters: substr() runs only once the
    // prefix is known to be there. Further text after the signature line makes fromHex() fail.
    if (head.rfind(ManifestStart, 0) != 0 || signatureLine.rfind(sigPrefix, 0) != 0 ||
        !fromHex(signatureLine.substr(sigPrefix.size()), crypto_sign_BYTES, sig) || !readFile(path, data)) {
        std::cerr << "corvane-sign: cannot read " << path << " and a manifest in " << path << ".sig\n";
        return 1;
    }
    crypto_sign_state state;
    // Hashes the head as read from the manifest, so a changed name or version fails the check just
    // as changed file bytes do.
    hashInto(state, head, data);
    if (crypto_sign_final_verify(&state, sig.data(), pk.data()) != 0) {
        std::cerr << "corvane-sign: " << path << ": BAD signature\n";
        return 1;
    }
    // Name and version are printed after the signature has held; they are not compared with path.
    std::cout << path << ": good signature\n" << head.substr(ManifestStart.size());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Has to come before any other libsodium call. A result of 1 means it was already initialised,
    // so only negative values are failures.
    if (sodium_init() < 0) {
        std::cerr << "corvane-sign: libsodium failed to start\n";
        return 1;
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "keygen")
        return keygen(args[1]);
    // The sizes count the command word too. A wrong number of arguments matches no branch and ends
    // in usage().
    if ((args.size() == 4 || args.size() == 5) && args[0] == "sign")
        return sign(args[1], args[2], args[3], args.size() == 5 ? args[4] : baseName(args[2]));
    if (args.size() == 3 && args[0] == "verify")
        return verify(args[1], args[2]);
    return usage();
}
