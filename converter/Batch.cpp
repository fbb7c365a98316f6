// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/Batch.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/TextToHtmlFiles.h"
#include "converter/PlaintagSettings.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>
#include <cstring>
#include <new>

namespace corvane::plaintag {

// The names listed here have to agree with the options that readPlaintagCommandLine understands:
// one left out would not be recognised as a mode without a window.
bool isHeadlessCommand(int argc, char **argv)
{
    return givesOption(argc, argv, {"--batch", "--help", "-h", "--version"});
}

QString noDisplayText()
{
    return QCoreApplication::translate("plaintag", "plaintag: the converter window needs a display; "
                                                   "\"plaintag --batch FILE...\" converts without one.\n");
}

// Also appended to the refusal text when --batch has no file. The exit statuses it promises are
// the ones runHeadless returns, so the two change together.
QString helpText()
{
    return QCoreApplication::translate(
        "plaintag", "Usage: plaintag [FILE]\n"
                    "       plaintag --batch FILE...\n"
                    "       plaintag --help | --version\n"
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
                    "  plaintag --help        shows this text; --version shows the version.\n"
                    "  plaintag -- FILE       takes FILE as a file name even when it starts\n"
                    "                         with \"-\".\n"
                    "\n"
                    "Exit status: 0 when every file was converted, 1 when any file failed,\n"
                    "2 when the command line is not understood.\n");
}

// Reads the stored options once, before the loop. From file to file only the input, the output and
// the title change, while header, footer and line forms stay the same for the whole run.
int convertBatch(const QStringList &files, QTextStream &err)
{
    TTextToHtmlOptions options;
    TextToHtmlFiles names;
    {
        // The settings object lives only inside this block: options and names keep their own
        // copies of the values, so the store is closed before the first conversion starts.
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
        // The try stands inside the loop so that a failure costs one file: it is counted and the
        // next file is taken.
        try {
            convertTextFiles(options, names);
        } catch (const Error &e) {
            err << "plaintag: " << printableFileName(e.message()) << '\n';
            ++failed;
        } catch (const std::bad_alloc &) {
            // Unlike an Error, a failed allocation brings no text of its own for the user, so the
            // file is named here.
            err << QCoreApplication::translate("plaintag", "plaintag: Out of memory converting %1")
                       .arg(printableFileName(file))
                << '\n';
            ++failed;
        }
        // Flushed after each file, so a failure is seen while later files are still being
        // converted.
        err.flush();
    }
    return failed;
}

// A leading --batch with something after it bypasses the parser; all other command lines go
// through it. A lone --batch therefore reaches the parser too, and is refused below if that
// answers Run without files.
CommandLine readPlaintagCommandLine(const QStringList &arguments, bool *batch)
{
    // Scripts rely on every argument after a leading --batch being a file
    // name, dashes and all.
    if (arguments.value(0) == QLatin1String("--batch") && arguments.size() > 1) {
        *batch = true;
        // Drops only the leading --batch: "--batch --help a.txt" gives the files "--help" and
        // "a.txt".
        return {CommandLine::Action::Run, {}, arguments.mid(1)};
    }
    QCommandLineParser parser;
    const QCommandLineOption batchOption(QStringLiteral("batch"));
    // Declared without a value name, so the option takes no value and the word after it remains a
    // positional argument.
    parser.addOption(batchOption);
    CommandLine line = readCommandLine(parser, QStringLiteral("plaintag"), helpText(), arguments);
    *batch = line.action == CommandLine::Action::Run && parser.isSet(batchOption);
    if (*batch && line.files.isEmpty()) {
        // Refuse makes runHeadless write the text to err and return 2. The batch flag stays true
        // here, so a caller has to look at the action first.
        line.action = CommandLine::Action::Refuse;
        line.text = QCoreApplication::translate("plaintag", "plaintag: --batch needs at least one FILE") +
                    QStringLiteral("\n\n") + helpText();
    }
    return line;
}

int runHeadless(const QStringList &arguments, QTextStream &out, QTextStream &err)
{
    bool batch = false;
    const CommandLine line = readPlaintagCommandLine(arguments, &batch);
    switch (line.action) {
    case CommandLine::Action::Print:
        out << line.text;
        return 0;
    case CommandLine::Action::Refuse:
        err << line.text;
        return 2;
    case CommandLine::Action::Run:
        break;
    }
    // The count is reduced to 0 or 1: two failed files returned as 2 would look like a refused
    // command line.
    return convertBatch(line.files, err) == 0 ? 0 : 1;
}

} // namespace corvane::plaintag
