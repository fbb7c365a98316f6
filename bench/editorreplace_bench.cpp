// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's Replace All with a regular expression, as editorreplace.sh
// runs it beside Python's re.sub:
//   editorreplace_bench <file> <pattern> <replacement> [result-file]
// Opens the file in the main window (its highlighter, margins and all), then
// replaces every match as "Yes to all" at the first question does, and
// the time from "Yes to all" until the run has returned and until the
// editor has painted, and the longest the window's events waited meanwhile,
// go to stderr. With a result
// file, the text afterwards is written there.
#include "editor/base/EditorText.h"
#include "editor/search/EditorSearch.h"
#include "editor/shell/uMain.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

using namespace corvane;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: editorreplace_bench <file> <pattern> <replacement> [result-file]\n");
        return 2;
    }
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    qputenv("XDG_STATE_HOME", settings.path().toUtf8());
    TfrmMain frm;
    frm.show();
    if (!QTest::qWaitForWindowExposed(&frm))
        return 1;
    frm.LoadFile(args.at(1));
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    QsciScintilla &editor = *frm.editor();

    QElapsedTimer sinceTick;
    qint64 longest = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] { longest = std::max(longest, sinceTick.restart()); });
    sinceTick.start();
    tick.start(5);
    // Through the Replace dialog, as a person does it, "Yes to all" pressed at
    // the first question; the run is timed from that press.
    QElapsedTimer timer;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal->objectName() == QLatin1String("TextReplaceDialog")) {
            modal->findChild<QComboBox *>(QStringLiteral("cbSearchText"))->setEditText(args.at(2));
            modal->findChild<QComboBox *>(QStringLiteral("cbReplaceText"))->setEditText(args.at(3));
            modal->findChild<QCheckBox *>(QStringLiteral("cbSearchRegex"))->setChecked(true);
            modal->findChild<QCheckBox *>(QStringLiteral("cbSearchCaseSensitive"))
                ->setChecked(!qEnvironmentVariableIsSet("IGNORE_CASE"));
            modal->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        } else if (modal->objectName() == QLatin1String("ConfirmReplaceDialog")) {
            timer.start();
            modal->findChild<QPushButton *>(QStringLiteral("btnReplaceAll"))->click();
        }
    });
    if (qEnvironmentVariableIsSet("DIRECT")) {
        timer.start();
        search::searchReplace(&editor, args.at(2).toUtf8(), args.at(3).toUtf8(),
                              search::Replace | search::ReplaceAll | search::EntireScope | search::MatchCase,
                              {}, true);
    } else {
        answer.start(10);
        frm.action(QStringLiteral("Replace1"))->trigger();
        answer.stop();
    }
    const qint64 replaced = timer.elapsed();
    // Until the editor has painted where the run left the caret.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    editor.viewport()->repaint();
    const qint64 ms = timer.elapsed();
    longest = std::max(longest, sinceTick.elapsed());
    std::fprintf(stderr,
                 "editor replace all: %lld ms from Yes to all, painted after %lld ms; longest wait of events "
                 "%lld ms\n",
                 static_cast<long long>(replaced), static_cast<long long>(ms),
                 static_cast<long long>(longest));
    if (args.size() > 4) {
        QFile out(args.at(4));
        if (!out.open(QIODevice::WriteOnly))
            return 1;
        const QByteArrayView text = editortext::bytes(&editor);
        out.write(text.data(), text.size());
    }
    return 0;
}
