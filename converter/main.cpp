#include "common/RegularFile.h"
#include "converter/Batch.h"
#include "converter/uMain.h"

#include <QApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    using namespace corvane::plaintag;
    // File names are taken as the bytes given, not through Qt's decoding, so
    // a name that is not valid UTF-8 still names its own file.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(corvane::decodeFileName(argv[i]));
    // Batch mode and help run without a display, so no GUI application is made.
    if (isHeadlessCommand(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Plaintag"));
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runHeadless(arguments, out, err);
    }
    // Without a display Qt would abort with its own platform message.
    if (!canShowWindow(argc, argv)) {
        std::fputs(qPrintable(noDisplayText()), stderr);
        return 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plaintag"));
    TfrmMain frmMain(arguments);
    frmMain.show();
    return QApplication::exec();
}
