// SPDX-License-Identifier: GPL-3.0-or-later
// How soon a slow pattern run stops: a pattern that backtracks at every start
// of a match, though below PCRE2's match limit ("[ab]{0,2000}[ab]{0,2000}[cd]"
// over one line of "a"), runs in Find In Files, Replace In Files and the
// editor (and through Find In Files over 64 such files, one for every thread
// that tests); half a second in, the window's Cancel (or the editor's Stop) is
// pressed from a timer, and the time from the press until the run has
// returned is taken, with the longest the window's events waited meanwhile.
//   patternstop_bench [runs]     default: 5 runs of each
// Settings and state go to folders of their own.
#include "editor/base/EditorText.h"
#include "editor/base/MainHost.h"
#include "editor/folders/uFindInFiles.h"
#include "editor/folders/uReplaceInFiles.h"
#include "editor/search/EditorSearch.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace corvane;

namespace {

const QString Slow = QStringLiteral("[ab]{0,2000}[ab]{0,2000}[cd]");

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

struct Figures
{
    qint64 stop = -1; // ms from the press to the run's return
    qint64 stall = 0; // longest wait of the window's events during the run
};

// Runs run(); press() is called once, 500 ms in, from the window's events.
Figures measure(const std::function<void()> &run, const std::function<bool()> &press)
{
    Figures out;
    QElapsedTimer sincePress;
    QElapsedTimer sinceTick;
    QElapsedTimer clock;
    clock.start();
    sinceTick.start();
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        out.stall = std::max(out.stall, sinceTick.restart());
        if (!sincePress.isValid() && clock.elapsed() >= 500 && press())
            sincePress.start();
    });
    tick.start(1);
    try {
        run();
    } catch (...) {
    }
    if (sincePress.isValid())
        out.stop = sincePress.elapsed();
    return out;
}

void print(const char *what, const std::vector<Figures> &runs)
{
    std::vector<qint64> stops;
    qint64 stall = 0;
    for (const Figures &f : runs) {
        stops.push_back(f.stop);
        stall = std::max(stall, f.stall);
    }
    std::sort(stops.begin(), stops.end());
    std::printf("%-40s stop: median %3lld ms, worst %3lld ms; longest wait of events %3lld ms\n", what,
                stops[stops.size() / 2], stops.back(), stall);
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toUtf8());
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    BenchHost host;

    for (const int mib : {1, 5}) {
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("a.txt")));
        file.open(QIODevice::WriteOnly);
        file.write(QByteArray(mib << 20, 'a'));
        file.close();
        std::vector<Figures> find;
        std::vector<Figures> replace;
        for (int i = 0; i < runs; ++i) {
            TfrmFindInFiles window(host);
            window.show();
            window.cboFind->setEditText(Slow);
            window.cboFiles->setEditText(QStringLiteral("*"));
            window.cboDirectory->setEditText(folder.path());
            window.chkRegex->setChecked(true);
            QCoreApplication::processEvents();
            find.push_back(measure([&] { window.Button1->click(); },
                                   [&] {
                                       window.btnCancel->click();
                                       return true;
                                   }));
        }
        for (int i = 0; i < runs; ++i) {
            TfrmReplaceInFiles window;
            window.show();
            window.memFind->setPlainText(Slow);
            window.memReplace->setPlainText(QStringLiteral("x"));
            window.cboFiles->setEditText(QStringLiteral("*"));
            window.cboDirectory->setEditText(folder.path());
            window.chkRegex->setChecked(true);
            window.chkNoPrompt->setChecked(true);
            QCoreApplication::processEvents();
            replace.push_back(measure([&] { window.Button1->click(); },
                                      [&] {
                                          window.btnCancel->click();
                                          return true;
                                      }));
        }
        print(qPrintable(QStringLiteral("Find In Files, one line of %1 MiB").arg(mib)), find);
        print(qPrintable(QStringLiteral("Replace In Files, one line of %1 MiB").arg(mib)), replace);
    }

    {
        // Many such files: every thread that tests is in a slow match when
        // Cancel comes.
        QTemporaryDir folder;
        for (int i = 0; i < 64; ++i) {
            QFile file(folder.filePath(QStringLiteral("a%1.txt").arg(i)));
            file.open(QIODevice::WriteOnly);
            file.write(QByteArray(1 << 20, 'a'));
        }
        std::vector<Figures> find;
        for (int i = 0; i < runs; ++i) {
            TfrmFindInFiles window(host);
            window.show();
            window.cboFind->setEditText(Slow);
            window.cboFiles->setEditText(QStringLiteral("*"));
            window.cboDirectory->setEditText(folder.path());
            window.chkRegex->setChecked(true);
            QCoreApplication::processEvents();
            find.push_back(measure([&] { window.Button1->click(); },
                                   [&] {
                                       window.btnCancel->click();
                                       return true;
                                   }));
        }
        print("Find In Files, 64 files of 1 MiB", find);
    }

    for (const bool replacing : {false, true}) {
        std::vector<Figures> editor;
        for (int i = 0; i < runs; ++i) {
            QsciScintilla e;
            e.setUtf8(true);
            editortext::load(&e, QByteArray(1 << 20, 'a'));
            e.show();
            // A line of a megabyte is laid out at its first paint, which is
            // not the run's.
            QCoreApplication::processEvents();
            const search::EditorSearchOptions options =
                search::EntireScope | (replacing ? search::Replace | search::ReplaceAll : 0);
            editor.push_back(
                measure([&] { search::searchReplace(&e, Slow.toUtf8(), "x", options, {}, true); },
                        [] {
                            auto *dialog = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
                            if (!dialog)
                                return false;
                            dialog->findChild<QPushButton *>()->click();
                            return true;
                        }));
        }
        print(replacing ? "editor, Replace All, one line of 1 MiB" : "editor, Find, one line of 1 MiB",
              editor);
    }
    return 0;
}
