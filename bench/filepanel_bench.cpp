// SPDX-License-Identifier: GPL-3.0-or-later
// Fills the Local panel with a folder, and clicks a large file in the File
// Browser; prints milliseconds. Driven by filepanel.sh.
#include "editor/base/MainHost.h"
#include "editor/browser/uBrowser.h"
#include "editor/files/LocalFilePanel.h"
#include "editor/files/SortListView.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

// Times one call on a real widget per run, with a host whose load, insert and message calls do
// nothing, so the figure holds the widget's own work and not that of a main window. The first
// argument picks the panel; any other word picks the browser.
class Host : public corvane::MainHost
{
public:
    void LoadFile(const QString &) override {}
    void SetDocumentName(const QString &) override {}
    void InsertText(const QByteArray &) override {}
    void ShowTrimmedMessage(const QString &) override {}
    QsciScintilla *editor() override { return &m_editor; }
    QWidget *hostWidget() override { return nullptr; }

private:
    QsciScintilla m_editor;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return 2;
    // Holds an editor widget, so it comes after the QApplication; declared before the panel or
    // browser, it also outlives them.
    Host host;
    if (args.at(1) == QLatin1String("panel")) {
        corvane::LocalFilePanel panel(host);
        panel.resize(400, 600);
        panel.show();
        QElapsedTimer timer;
        timer.start();
        // Building and showing the panel are already done, so only the filling is timed.
        panel.setFolder(args.at(2));
        std::printf("%lld %d\n", timer.elapsed(), panel.fileList()->topLevelItemCount());
    } else {
        // args: browser <folder> <file name>: ms for the click, rows shown.
        QDir::setCurrent(args.at(2));
        // The folder reaches the browser only as the current directory, which is why that is set
        // first.
        corvane::TfrmBrowser browser(host, nullptr);
        browser.show();
        QTreeWidget *list = browser.fileList();
        const QList<QTreeWidgetItem *> rows = list->findItems(args.at(3), Qt::MatchExactly);
        // No row or several rows of that name end the run with code 3, before anything is timed.
        if (rows.size() != 1)
            return 3;
        list->setCurrentItem(rows.first());
        QElapsedTimer timer;
        timer.start();
        // Called directly, with the row made current before the clock starts, so selecting it is
        // not counted.
        browser.lvLocalClick();
        std::printf("%lld\n", timer.elapsed());
    }
    return 0;
}
