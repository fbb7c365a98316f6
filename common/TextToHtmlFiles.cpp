#include "common/TextToHtmlFiles.h"

#include "common/Errors.h"
#include "common/uFileUtils.h"

namespace corvane {

void convertTextFiles(const TTextToHtmlOptions &options, const TextToHtmlFiles &files,
                      const TextToHtmlProgress &progress)
{
    TextLines header;
    TextLines footer;
    if (!files.header.isEmpty())
        header = readTextLines(files.header);
    const QByteArray input = readWholeFile(files.input);
    if (!files.footer.isEmpty())
        footer = readTextLines(files.footer);
    QByteArray page = convertTextFileToHtml(options, header, input, footer, progress);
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
