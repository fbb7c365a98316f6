// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/TextToHtmlFiles.h"

#include "common/Errors.h"
#include "common/uFileUtils.h"

#include "common/RegularFile.h"

#include <optional>

namespace corvane {

namespace {

constexpr qint64 PieceSize = 1 << 20;

// Feeds the whole file to add() piece by piece from its start.
template <typename Add> void readPieces(RegularFile &file, QByteArray &buffer, Add add)
{
    file.rewind();
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got == 0)
            return;
        add(QByteArrayView(buffer.constData(), got));
    }
}

} // namespace

void convertTextFiles(const TTextToHtmlOptions &options, const TextToHtmlFiles &files,
                      const TextToHtmlProgress &progress)
{
    std::optional<RegularFile> headerFile;
    std::optional<RegularFile> footerFile;
    if (!files.header.isEmpty())
        headerFile.emplace(files.header);
    RegularFile input(files.input);
    if (!files.footer.isEmpty())
        footerFile.emplace(files.footer);
    if (files.output.isEmpty())
        throwCannotCreate(files.output);
    // The page replaces its output only at the end; were the output one of
    // the files read, that would lose the text it was made from.
    QList<FileIdentity> read{input.identity()};
    for (const auto *file : {&headerFile, &footerFile})
        if (*file)
            read.append((*file)->identity());
    refuseToOverwrite(files.output, read);
    const TextLines header = headerFile ? splitTextLines(headerFile->readAll()) : TextLines{};
    const TextLines footer = footerFile ? splitTextLines(footerFile->readAll()) : TextLines{};

    // Two passes over the file in pieces: one to size the page, one to
    // write it. Only the page is held whole.
    QByteArray buffer(qMin(PieceSize, qMax<qint64>(input.size(), 1 << 12)), Qt::Uninitialized);
    TextInputMeasure measure;
    readPieces(input, buffer, [&measure](QByteArrayView piece) { measure.add(piece); });
    TextToHtmlBuilder builder(options, header, footer, measure.finish(), progress);
    readPieces(input, buffer, [&builder](QByteArrayView piece) { builder.add(piece); });
    const QByteArray page = builder.finish();
    writeWholeFile(files.output, page);
}

QString htmlFileNameFor(const QString &path)
{
    const QString extension = fileExtension(path);
    return path.left(path.size() - extension.size()) + QStringLiteral(".html");
}

QString titleFromFileName(const QString &path)
{
    const QString name = fileNamePart(path);
    return name.left(name.size() - fileExtension(name).size());
}

} // namespace corvane
