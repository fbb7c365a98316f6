#include "converter/Batch.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/TextToHtmlFiles.h"
#include "converter/PlaintagSettings.h"

#include <QTextStream>
#include <cstring>
#include <new>

namespace corvane::plaintag {

namespace {
constexpr char BatchOption[] = "--batch";
constexpr char HelpOption[] = "--help";
} // namespace

bool isHeadlessCommand(int argc, char **argv)
{
    return argc > 1 && (std::strcmp(argv[1], BatchOption) == 0 || std::strcmp(argv[1], HelpOption) == 0);
}

bool canShowWindow(int argc, char **argv)
{
    for (const char *variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(variable))
            return true;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
            return true;
    return false;
}

QString noDisplayText()
{
    return QStringLiteral("plaintag: the converter window needs a display; "
                          "\"plaintag --batch FILE...\" converts without one.\n");
}

QString helpText()
{
    return QStringLiteral("Usage: plaintag [FILE]\n"
                          "       plaintag --batch FILE...\n"
                          "       plaintag --help\n"
                          "\n"
                          "Turns plain text files into HTML pages.\n"
                          "\n"
                          "  plaintag               opens the converter window.\n"
                          "  plaintag FILE          converts FILE to the same name with the extension\n"
                          "                         \".html\", titled by the file's name, and ends; a\n"
                          "                         failure is shown and the window stays open.\n"
                          "  plaintag --batch FILE...\n"
                          "                         converts each FILE the same way without a window or\n"
                          "                         display, one after another. Every argument after\n"
                          "                         --batch is a file name. The options stored by the\n"
                          "                         window are used: the <P> and <BR> boxes, header and\n"
                          "                         footer files; colours are the defaults. An output\n"
                          "                         page is only replaced once its file is fully\n"
                          "                         converted. Errors go to standard error; the other\n"
                          "                         files are still converted.\n"
                          "  plaintag --help        shows this text.\n"
                          "\n"
                          "Exit status: 0 when every file was converted, 1 when any file failed,\n"
                          "2 when the command line is not understood.\n");
}

int convertBatch(const QStringList &files, QTextStream &err)
{
    TTextToHtmlOptions options;
    TextToHtmlFiles names;
    {
        const auto store = openSettings();
        const FormSettings &stored = plaintagSettings();
        options = plaintagOptions(stored.value(*store, ParagraphKey).toBool(),
                                  stored.value(*store, BreakKey).toBool());
        names.header = stored.value(*store, HeaderKey).toString();
        names.footer = stored.value(*store, FooterKey).toString();
    }
    int failed = 0;
    for (const QString &file : files) {
        names.input = file;
        names.output = htmlFileNameFor(file);
        options.Title = encodeFileName(titleFromFileName(file)); // the name's own bytes
        try {
            convertTextFiles(options, names);
        } catch (const Error &e) {
            err << "plaintag: " << printableFileName(e.message()) << '\n';
            ++failed;
        } catch (const std::bad_alloc &) {
            err << "plaintag: Out of memory converting " << printableFileName(file) << '\n';
            ++failed;
        }
        err.flush();
    }
    return failed;
}

int runHeadless(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    const QString first = arguments.value(0);
    if (first == QLatin1String(HelpOption) && arguments.size() == 1) {
        out << helpText();
        return 0;
    }
    if (first == QLatin1String(BatchOption) && arguments.size() > 1)
        return convertBatch(arguments.mid(1), err) == 0 ? 0 : 1;
    err << "plaintag: expected --batch FILE... or --help\n\n" << helpText();
    return 2;
}

} // namespace corvane::plaintag
