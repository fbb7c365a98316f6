// SPDX-License-Identifier: GPL-3.0-or-later
// Find In Files and Replace In Files through their windows, as a user waits
// for them: from the press of the button until the run has ended and the
// window has painted its last row.
//   folders_window_bench find <folder> <text> [--ignore-case] [--regex] [--lines] [--shot FILE.png]
//                                            prints each listed row; --shot saves the window
//                                            --hold MS keeps the window answering that long after
//   folders_window_bench replace <folder> <find> <replacement>  every file, no questions
// The time goes to stderr. Settings go to a folder of their own.
#include "editor/base/MainHost.h"
#include "editor/folders/uFindInFiles.h"
#include "editor/folders/uReplaceInFiles.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QListView>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>

#include <cstdio>

using namespace corvane;

namespace {

class BenchHost : public MainHost
{
public:
    void LoadFile(const QString &) override {}
    void SetDocumentName(const QString &) override {}
    void InsertText(const QByteArray &) override {}
    void ShowTrimmedMessage(const QString &) override {}
    QsciScintilla *editor() override { return nullptr; }
    QWidget *hostWidget() override { return &m_window; }

private:
    QWidget m_window;
};

// The longest the window's events waited while a run went on: a timer that
// should fire every 5 ms notes the longest gap between its firings.
class StallProbe : public QObject
{
public:
    StallProbe()
    {
        m_since.start();
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, this,
                         [this] { m_longest = std::max(m_longest, m_since.restart()); });
        m_timer.start(5);
    }
    qint64 longest() const { return m_longest; }

private:
    QTimer m_timer;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

qint64 g_longestStall = 0;

// Presses the window's button and waits until what it shows is painted.
qint64 pressAndWait(FolderWindow &window, QWidget *shows)
{
    QElapsedTimer timer;
    timer.start();
    StallProbe probe;
    window.Button1->click(); // returns when the run has ended
    QCoreApplication::processEvents();
    shows->repaint();
    g_longestStall = probe.longest();
    return timer.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool find = args.size() >= 4 && args.at(1) == "find";
    const bool replace = args.size() >= 5 && args.at(1) == "replace";
    if (!find && !replace) {
        std::fprintf(
            stderr,
            "usage: folders_window_bench find <folder> <text> [--ignore-case]\n"
            "       folders_window_bench replace <folder> <find> <replacement> [--ignore-case] [--regex]\n");
        return 2;
    }
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    BenchHost host;
    if (find) {
        TfrmFindInFiles window(host);
        window.show();
        window.cboFind->setEditText(args.at(3));
        window.cboFiles->setEditText(QStringLiteral("*"));
        window.cboDirectory->setEditText(args.at(2));
        window.chkSub->setChecked(true);
        window.chkMatchCase->setChecked(!args.contains(QStringLiteral("--ignore-case")));
        window.chkRegex->setChecked(args.contains(QStringLiteral("--regex")));
        const bool lines = args.contains(QStringLiteral("--lines"));
        window.chkLines->setChecked(lines);
        QCoreApplication::processEvents();
        window.lbFiles->scrollToBottom();
        const qint64 ms =
            pressAndWait(window, lines ? static_cast<QWidget *>(window.lvLines) : window.lbFiles);
        const qsizetype hold = args.indexOf(QStringLiteral("--hold"));
        if (hold > 0 && hold + 1 < args.size()) {
            QElapsedTimer held;
            held.start();
            StallProbe probe;
            while (!held.hasExpired(args.at(hold + 1).toLongLong()))
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            std::fprintf(stderr, "longest stall: %lld ms while held\n", probe.longest());
        }
        const qsizetype shot = args.indexOf(QStringLiteral("--shot"));
        if (shot > 0 && shot + 1 < args.size())
            window.grab().save(args.at(shot + 1));
        QByteArray out;
        int rows = 0;
        if (lines) {
            const QAbstractItemModel *model = window.lvLines->model();
            rows = model->rowCount();
            for (int i = 0; i < rows; ++i)
                out += model->index(i, 0).data().toString().toUtf8() + '\n';
        } else {
            rows = window.lbFiles->count();
            for (int i = 0; i < rows; ++i)
                out += window.lbFiles->item(i)->text().toUtf8() + '\n';
        }
        std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
        std::fprintf(stderr, "longest stall: %lld ms while the run went on\n", g_longestStall);
        std::fprintf(stderr, "find through the window: %d listed, %lld ms\n", rows, ms);
        return 0;
    }
    TfrmReplaceInFiles window;
    window.show();
    window.memFind->setPlainText(args.at(3));
    window.memReplace->setPlainText(args.at(4));
    window.cboFiles->setEditText(QStringLiteral("*"));
    window.cboDirectory->setEditText(args.at(2));
    window.chkSub->setChecked(true);
    window.chkMatchCase->setChecked(!args.contains(QStringLiteral("--ignore-case")));
    window.chkRegex->setChecked(args.contains(QStringLiteral("--regex")));
    window.chkNoPrompt->setChecked(true);
    QCoreApplication::processEvents();
    const qint64 ms = pressAndWait(window, &window);
    std::fprintf(stderr, "replace through the window: %lld ms\n", ms);
    return 0;
}
