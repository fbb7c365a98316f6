#include "common/TextToHtmlFiles.h"

#include "common/Errors.h"
#include "common/uFileUtils.h"

#include <QFile>
#include <QFileInfo>

namespace corvane {

namespace {

constexpr qint64 PieceSize = 1 << 20;

// Feeds the whole file to add() piece by piece from its start.
template <typename Add>
void readPieces(QFile &file, QByteArray &buffer, Add add)
{
    if (!file.seek(0))
        throwCannotOpen(file.fileName());
    for (;;) {
        const qint64 got = file.read(buffer.data(), buffer.size());
        if (got < 0)
            throwCannotOpen(file.fileName());
        if (got == 0)
            return;
        add(QByteArrayView(buffer.constData(), got));
    }
}

} // namespace

void convertTextFiles(const TTextToHtmlOptions &options, const TextToHtmlFiles &files,
                      const TextToHtmlProgress &progress)
{
    TextLines header;
    TextLines footer;
    if (!files.header.isEmpty())
        header = readTextLines(files.header);
    QFile input(files.input);
    if (files.input.isEmpty() || QFileInfo(files.input).isDir() || !input.open(QIODevice::ReadOnly))
        throwCannotOpen(files.input);
    if (!files.footer.isEmpty())
        footer = readTextLines(files.footer);

    QByteArray page;
    if (input.isSequential()) {
        // A pipe can be read only once.
        const QByteArray text = readWholeFile(files.input);
        page = convertTextFileToHtml(options, header, text, footer, progress);
    } else {
        // Two passes over the file in pieces: one to size the page, one to
        // write it. Only the page is held whole.
        QByteArray buffer(PieceSize, Qt::Uninitialized);
        TextInputMeasure measure;
        readPieces(input, buffer, [&measure](QByteArrayView piece) { measure.add(piece); });
        TextToHtmlBuilder builder(options, header, footer, measure.finish(), progress);
        readPieces(input, buffer, [&builder](QByteArrayView piece) { builder.add(piece); });
        page = builder.finish();
    }
    input.close();
    if (files.output.isEmpty())
        throwCannotCreate(files.output);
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
