// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RegularFile.h"

#include "common/Errors.h"
#include "common/Utf8.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// Carries file names between the system's bytes and QString, tells files apart by device and
// inode, and reads regular files through a descriptor. Paths pass through encodeFileName() before
// they reach stat or openat, so a name that is not UTF-8 still leads to its file. A RegularFile
// owns its descriptor from construction to destruction, and its reading methods share one position
// and one end flag.
constexpr char16_t EscapeBase = 0xDC00;

// A stray byte kept by decodeFileName: a lone low surrogate of its range.
bool isEscapedByte(const QString &name, qsizetype i)
{
    const char16_t u = name.at(i).unicode();
    // A low surrogate after a high one is half of a real character: U+1F480 is D83D DC80, and its
    // DC80 must not be taken for the byte 80.
    return u >= EscapeBase + 0x80 && u <= EscapeBase + 0xFF &&
           (i == 0 || !QChar::isHighSurrogate(name.at(i - 1).unicode()));
}

} // namespace

QString decodeFileName(QByteArrayView native)
{
    // Runs of valid UTF-8 are decoded in one go; names are nearly always
    // one such run.
    QString name;
    const auto *begin = reinterpret_cast<const unsigned char *>(native.data());
    const auto *p = begin;
    const auto *end = p + native.size();
    const auto *run = p;
    // Sees run and p by reference, so it decodes whatever lies between them at the moment of the
    // call.
    const auto flushRun = [&] {
        if (p > run) {
            const QString decoded = QString::fromUtf8(reinterpret_cast<const char *>(run), p - run);
            if (run == begin && p == end)
                name = decoded;
            else
                name.append(decoded);
        }
    };
    while (p < end) {
        if (*p < 0x80) {
            ++p;
            continue;
        }
        const int length = utf8::decode(p, end).length;
        if (length > 0) {
            p += length;
            continue;
        }
        // The valid text before the stray byte has to go in first to keep the order. One byte is
        // escaped at a time: 61 FF 62 becomes "a", U+DCFF, "b".
        flushRun();
        name.append(QChar(char16_t(EscapeBase + *p)));
        run = ++p;
    }
    flushRun();
    return name;
}

QByteArray encodeFileName(const QString &name)
{
    QByteArray native;
    native.reserve(name.size());
    qsizetype runStart = 0;
    const auto flushRun = [&](qsizetype upTo) {
        if (upTo > runStart)
            native.append(QStringView(name).sliced(runStart, upTo - runStart).toUtf8());
    };
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        const bool escaped = isEscapedByte(name, i);
        if (!escaped)
            continue;
        // Escapes are kept out of toUtf8(), which would put a replacement character in place of a
        // lone surrogate.
        flushRun(i);
        native.append(char(u - EscapeBase));
        runStart = i + 1;
    }
    flushRun(name.size());
    return native;
}

QString printableFileName(const QString &name)
{
    qsizetype i = 0;
    while (i < name.size() && !isEscapedByte(name, i))
        ++i;
    if (i == name.size())
        return name; // the usual case: nothing to spell out
    QString printable = name.first(i);
    for (; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        if (isEscapedByte(name, i))
            printable += QStringLiteral("\\x%1").arg(unsigned(u - EscapeBase), 2, 16, QLatin1Char('0'));
        else
            printable += name.at(i);
    }
    return printable;
}

bool qtCarriesFileName(const QString &name)
{
    // Differing bytes mean that QFile would look for another name, as happens when an escaped byte
    // is lost in Qt's conversion.
    return QFile::encodeName(name) == encodeFileName(name);
}

std::optional<FileIdentity> fileIdentity(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(encodeFileName(path).constData(), &st) != 0)
        return std::nullopt;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino)};
}

std::optional<FileIdentity> fileIdentity(const FileAt &file)
{
    struct stat st;
    // Flags of 0 make fstatat follow links, as stat does in the overload for paths.
    if (file.name.isEmpty() || ::fstatat(file.folder, file.name.constData(), &st, 0) != 0)
        return std::nullopt;
    return FileIdentity{quint64(st.st_dev), quint64(st.st_ino)};
}

namespace {

FileStamp stampOf(const struct stat &st)
{
    // The seconds are widened before the multiplication, so it is done in 64 bits.
    return {true, FileIdentity{quint64(st.st_dev), quint64(st.st_ino)}, qint64(st.st_size),
            qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

} // namespace

FileStamp fileStamp(const QString &path)
{
    struct stat st;
    if (path.isEmpty() || ::stat(encodeFileName(path).constData(), &st) != 0)
        return {};
    return stampOf(st);
}

FileStamp RegularFile::stamp() const
{
    // Asks the descriptor, not the path: after a rename over the name this still describes the
    // file being read, while fileStamp() describes the new one.
    struct stat st;
    if (::fstat(m_fd, &st) != 0)
        return {};
    return stampOf(st);
}

void refuseToOverwrite(const QString &output, const QList<FileIdentity> &inputs)
{
    const std::optional<FileIdentity> target = fileIdentity(output);
    if (!target)
        return;
    for (const FileIdentity &input : inputs)
        if (input == *target)
            throwCannotCreate(output);
}

RegularFile::RegularFile(const QString &path)
    : RegularFile(FileAt::fromPath(path))
{
}

RegularFile::RegularFile(const FileAt &file, Check check)
    : m_path(file.path)
{
    if (file.name.isEmpty())
        throwCannotOpen(m_path);
    // Without O_NONBLOCK, opening a pipe waits for a writer.
    constexpr int Flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    // O_NOFOLLOW makes openat fail with ELOOP when the name is now a link; that one error falls
    // through to the full check below, the others throw.
    if (check == TrustListing && file.listedPlain) {
        m_fd = ::openat(file.folder, file.name.constData(), Flags | O_NOFOLLOW);
        if (m_fd >= 0) {
            m_size = -1;
            m_endsAtShortRead = true;
            return;
        }
        if (errno != ELOOP)
            throwCannotOpen(m_path);
    }
    m_fd = ::openat(file.folder, file.name.constData(), Flags);
    if (m_fd < 0)
        throwCannotOpen(m_path);
    struct stat st;
    // The destructor does not run when a constructor throws, so the descriptor must be closed
    // here.
    if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(m_fd);
        throwCannotOpen(m_path);
    }
    m_identity = FileIdentity{quint64(st.st_dev), quint64(st.st_ino)};
    m_size = st.st_size;
}

RegularFile::~RegularFile()
{
    ::close(m_fd);
}

qint64 RegularFile::read(char *data, qint64 max)
{
    if (m_ended)
        return 0;
    for (;;) {
        const ssize_t got = ::read(m_fd, data, size_t(max));
        if (got >= 0) {
            m_position += got;
            // Where short reads mark the end, 1000 bytes for a max of 4096 set the flag, and the
            // next call answers 0 without asking the system. A read that fills max exactly leaves
            // the end open.
            m_ended = m_endsAtShortRead && got < max;
            return got;
        }
        if (errno != EINTR)
            throwCannotOpen(m_path);
    }
}

void RegularFile::rewind()
{
    if (::lseek(m_fd, 0, SEEK_SET) != 0)
        throwCannotOpen(m_path);
    m_position = 0;
    // Without this, read() would go on answering 0 after a rewind.
    m_ended = false;
}

QByteArray RegularFile::readAll()
{
    // The size is a hint only: a file can grow while it is read, and some
    // (those under /proc) report 0.
    QByteArray data(qMax<qint64>(m_size, 0) + 1, Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        // Keeps room for at least one byte, since a read of 0 bytes would look like the end. The
        // extra byte in the first size lets a file of 100 bytes meet its end in a buffer of 101,
        // without growing it.
        if (filled == data.size())
            data.resize(data.size() * 2);
        const qint64 got = read(data.data() + filled, data.size() - filled);
        if (got == 0)
            break;
        filled += got;
    }
    data.truncate(filled);
    return data;
}

} // namespace corvane
