#include "converter/Batch.h"
#include "converter/uMain.h"

#include <QApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    using namespace corvane::plaintag;
    // Batch mode and help run without a display, so no GUI application is made.
    if (isHeadlessCommand(argc, argv)) {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Plaintag"));
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeFirst();
        QTextStream out(stdout);
        QTextStream err(stderr);
        return runHeadless(arguments, out, err);
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Plaintag"));
    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    TfrmMain frmMain(arguments);
    frmMain.show();
    return QApplication::exec();
}
