#include "editor/shell/PreviewScheme.h"
#include "editor/shell/uMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    corvane::registerPreviewScheme(); // before the web engine can start
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationName(QStringLiteral("Talvoren"));

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    corvane::TfrmMain window(arguments);
    window.show();
    return QApplication::exec();
}
