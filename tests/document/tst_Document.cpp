// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Errors.h"
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/document/DiskWatch.h"
#include "editor/document/Document.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/DurableSteps.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/stat.h>

using namespace corvane;

namespace {

using Doc = test::DocumentFixture;

// The message of the file error the call throws, or empty.
template <typename F> QString errorOf(F &&call)
{
    // Only the program's own Error is turned into text; another exception passes through and fails
    // the test. When nothing is thrown, the empty result does not match the expected message, so a
    // missing error is caught too.
    try {
        call();
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}

} // namespace

class tst_Document : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString file(const QString &name, const QByteArray &bytes) { return test::writeFile(m_dir, name, bytes); }

private slots:
    void startsUntitled()
    {
        Doc d;
        QVERIFY(d.doc.fileName().isEmpty());
        QCOMPARE(d.doc.highlighter(), Highlighter::Html);
        QCOMPARE(d.doc.lineBreak(), LineBreak::CrLf);
        // A lexer is attached from the start, before a file has been loaded.
        QVERIFY(d.editor.lexer());
        QVERIFY(!d.doc.isModified());
    }

    // Open and save without edits gives back the same bytes, apart from a
    // missing final break, and mixed breaks become CR LF.
    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::addColumn<QByteArray>("shown"); // empty: the bytes
        QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\nb\n") << QByteArray();
        QTest::newRow("CRLF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\n") << QByteArray();
        QTest::newRow("no final break") << QByteArray("a\nb") << QByteArray("a\nb\n") << QByteArray();
        QTest::newRow("mixed") << QByteArray("a\nb\r\nc") << QByteArray("a\r\nb\r\nc\r\n") << QByteArray();
        // Not at the start: there FF FE is the mark of UTF-16LE. Not UTF-8,
        // so shown in Windows-1252.
        QTest::newRow("invalid UTF-8 and NUL")
            << QByteArray("x\xff\xfe\0x\xc3(\n", 8) << QByteArray("x\xff\xfe\0x\xc3(\n", 8)
            << QByteArray("x\xC3\xBF\xC3\xBE\0x\xC3\x83(\n", 11);
        QTest::newRow("windows-1252")
            << QByteArray("caf\xe9 \x93q\x94\r\n") << QByteArray("caf\xe9 \x93q\x94\r\n")
            << QStringLiteral("café “q”\r\n").toUtf8();
        QTest::newRow("lone CR kept") << QByteArray("a\rb\n") << QByteArray("a\rb\n") << QByteArray();
        QTest::newRow("CR only") << QByteArray("mac1\rmac2\rmac3\r") << QByteArray("mac1\rmac2\rmac3\r")
                                 << QByteArray();
        QTest::newRow("CR only, no final break")
            << QByteArray("a\rb") << QByteArray("a\rb\r") << QByteArray();
        QTest::newRow("empty") << QByteArray() << QByteArray() << QByteArray();
    }

    void roundTrip()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        QFETCH(QByteArray, shown);
        const QString path = file("round.txt", bytes);
        Doc d;
        d.doc.load(path);
        QCOMPARE(d.bytes(), shown.isEmpty() ? bytes : shown);
        QVERIFY(!d.doc.isModified());
        d.doc.save();
        QCOMPARE(test::readFile(path), saved);
    }

    void typedLinesFollowFileStyle_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("LF") << QByteArray("one\n") << QByteArray("one\ntwo\n");
        QTest::newRow("CRLF") << QByteArray("one\r\n") << QByteArray("one\r\ntwo\r\n");
        QTest::newRow("CR") << QByteArray("one\r") << QByteArray("one\rtwo\r");
    }

    void typedLinesFollowFileStyle()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, saved);
        const QString path = file("typed.html", bytes);
        Doc d;
        d.doc.load(path);
        QSignalSpy modified(&d.doc, &Document::modificationChanged);
        test::sci(d.editor, QsciScintillaBase::SCI_DOCUMENTEND);
        QTest::keyClicks(&d.editor, "two");
        QTest::keyClick(&d.editor, Qt::Key_Return);
        QVERIFY(d.doc.isModified());
        d.doc.save();
        QCOMPARE(test::readFile(path), saved);
        QVERIFY(!d.doc.isModified());
        QCOMPARE(modified.size(), 2);
        QCOMPARE(modified[0][0].toBool(), true);
        QCOMPARE(modified[1][0].toBool(), false);
    }

    // "Keep each line's own line end": the lines not edited keep the breaks
    // they were read with, a new line gets the document's, and a last line
    // without one stays so, in any encoding.
    void keepEachLinesLineEnd_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("typed"); // at the end of the first line; "\n" is Return
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("mixed, untouched")
            << QByteArray("a\nb\r\nc") << QByteArray() << QByteArray("a\nb\r\nc");
        QTest::newRow("mixed, first line edited")
            << QByteArray("a\nb\r\nc\n") << QByteArray("x") << QByteArray("ax\nb\r\nc\n");
        QTest::newRow("mixed, a line added")
            << QByteArray("a\nb\r\nc") << QByteArray("\nnew") << QByteArray("a\r\nnew\nb\r\nc");
        QTest::newRow("LF, no final break") << QByteArray("a\nb") << QByteArray("!") << QByteArray("a!\nb");
        QTest::newRow("Windows-1252, mixed") << QByteArray("caf\xE9\r\nna\xEFve\n") << QByteArray("\xC3\xA9")
                                             << QByteArray("caf\xE9\xE9\r\nna\xEFve\n");
        QTest::newRow("UTF-16LE, mixed") << QByteArray("\xFF\xFE"
                                                       "a\0\n\0b\0\r\0\n\0",
                                                       12)
                                         << QByteArray("x")
                                         << QByteArray("\xFF\xFE"
                                                       "a\0x\0\n\0b\0\r\0\n\0",
                                                       14);
    }

    void keepEachLinesLineEnd()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, typed);
        QFETCH(QByteArray, saved);
        test::IsolatedSettings settings;
        EditorOptions::instance().setValue(QStringLiteral("KeepLineEnds"), true);
        const QString path = file("kept.html", bytes);
        Doc d;
        d.doc.load(path);
        test::sci(d.editor, QsciScintillaBase::SCI_LINEEND);
        const QStringList parts = QString::fromUtf8(typed).split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0)
                QTest::keyClick(&d.editor, Qt::Key_Return);
            for (const QChar c : parts[i])
                QTest::sendKeyEvent(QTest::Click, &d.editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        d.doc.save();
        QCOMPARE(test::readFile(path), saved);
        EditorOptions::instance().setValue(QStringLiteral("KeepLineEnds"), false);
    }

    void saveAsKeepsHighlighter()
    {
        const QString html = file("page.html", "<p>\n");
        Doc d;
        d.doc.load(html);
        QSignalSpy named(&d.doc, &Document::named);
        const QString target = m_dir.filePath("query.sql");
        d.doc.saveAs(target);
        QCOMPARE(d.doc.fileName(), target);
        QCOMPARE(named.size(), 1);
        QCOMPARE(named[0][0].toString(), target);
        // The new name ends in .sql, yet the highlighter chosen for the .html file stays.
        QCOMPARE(d.doc.highlighter(), Highlighter::Html);
        QCOMPARE(test::readFile(target), QByteArray("<p>\n"));
        QVERIFY(!d.doc.isModified());
    }

    void newKeepsHighlighterAndLineBreak()
    {
        const QString css = file("s.css", "p{}\n");
        Doc d;
        d.doc.load(css);
        QSignalSpy named(&d.doc, &Document::named);
        d.doc.startNew();
        QVERIFY(d.doc.fileName().isEmpty());
        QCOMPARE(d.doc.highlighter(), Highlighter::Css);
        QVERIFY(d.bytes().isEmpty());
        QVERIFY(!d.doc.isModified());
        // The LF comes from the style sheet loaded before. A document that has had no file starts
        // with CR LF, so this shows that the style was kept and not reset.
        QCOMPARE(d.doc.lineBreak(), LineBreak::Lf);
        // The caption and the commands keep what they show.
        QVERIFY(named.isEmpty());
    }

    // A failed read leaves the previous document exactly as it was, so a later
    // save cannot write an emptied text over the previous file.
    void failedReadKeepsDocument_data()
    {
        // Must come first: it sets up the column that the row added below fills.
        test::addOddInputRows();
        // Opens as a regular file; reading it fails (EIO at address 0).
        QTest::newRow("read error") << "read error";
    }

    void failedReadKeepsDocument()
    {
        QFETCH(QString, kind);
        const QString kept = file("kept.css", "p{}\n");
        const QString bad = kind == QLatin1String("read error") ? QStringLiteral("/proc/self/mem")
                                                                : test::oddInput(kind, m_dir.path());
        Doc d;
        d.doc.load(kept);
        // Makes the text differ from the file, so the checks below can tell a kept document from
        // one that was read again from disk.
        d.type("x");
        QSignalSpy named(&d.doc, &Document::named);
        QCOMPARE(errorOf([&] { d.doc.load(bad); }), "Cannot open file " + bad);
        QCOMPARE(d.doc.fileName(), kept);
        QVERIFY(named.isEmpty());
        QCOMPARE(d.doc.highlighter(), Highlighter::Css);
        QCOMPARE(d.bytes(), QByteArray("p{}\nx"));
        QVERIFY(d.doc.isModified());
    }

    // A file that another program rewrites without a pause is still told
    // while it goes on, about every second, not only once it stops.
    void continuousRewriteIsTold()
    {
        const QString path = file("busy.log", "0\n");
        Doc d;
        d.doc.load(path);
        DiskWatch watch(d.doc);
        int told = 0;
        connect(&watch, &DiskWatch::touched, this, [&told] { ++told; });
        QTimer writer;
        int writes = 0;
        connect(&writer, &QTimer::timeout, this,
                [&] { test::writeFile(path, QByteArray::number(++writes) + '\n'); });
        writer.start(10);
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 3000)
            QTest::qWait(20);
        writer.stop();
        QVERIFY2(writes > 50, qPrintable(QString::number(writes)));
        QVERIFY2(told >= 2, qPrintable(QString::number(told)));
    }

    // The document turns unmodified, which lets its recovery copy go, only
    // once the saved file is on the disk to stay.
    void saveIsDurableBeforeItIsClean()
    {
        const QString path = file("durable.html", "old\n");
        Doc d;
        d.doc.load(path);
        d.type("new ");
        test::DurableSteps recorded;
        connect(&d.doc, &Document::modificationChanged, this, [](bool modified) {
            test::DurableSteps::steps().append(modified ? "modified" : "unmodified");
        });
        d.doc.save();
        QCOMPARE(recorded.steps(), QStringList({"flush file", "rename", "flush folder", "unmodified"}));
    }

    // A save that cannot write leaves the file, the name and the flag, so the
    // prompt asks again.
    void failedSaveKeepsFileAndFlag_data()
    {
        QTest::addColumn<bool>("vanishedFolder");
        QTest::newRow("read-only file") << false;
        QTest::newRow("folder gone") << true;
    }

    void failedSaveKeepsFileAndFlag()
    {
        QFETCH(bool, vanishedFolder);
        QTemporaryDir folder;
        const QString path = folder.filePath("page.html");
        test::writeFile(path, "old\n");
        Doc d;
        d.doc.load(path);
        d.type("new");
        if (vanishedFolder)
            folder.remove();
        else
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
        QCOMPARE(errorOf([&] { d.doc.save(); }),
                 "Cannot create file " + path +
                     (vanishedFolder ? ": No such file or directory" : ": Permission denied"));
        if (!vanishedFolder) {
            QCOMPARE(test::readFile(path), QByteArray("old\n"));
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        QVERIFY(d.doc.isModified());
        QCOMPARE(d.doc.fileName(), path);
    }

    void largeAndOddFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("shownSize"); // a byte above 0x7F shows as two of UTF-8
        QByteArray longLine(10 * 1024 * 1024, 'x');
        longLine.append('\n');
        QTest::newRow("10 MB on one line") << longLine << int(longLine.size());
        QByteArray binary(256 * 1024, '\0');
        for (int i = 0; i < binary.size(); ++i)
            binary[i] = char((i * 7919) & 0xff);
        QTest::newRow("binary") << binary << 410624;
        // Read in slices of 1 MiB: the joins must not show.
        QByteArray slices(5 * 512 * 1024 + 3, '\0');
        for (int i = 0; i < slices.size(); ++i)
            slices[i] = char((i * 7919 + i / 1021) & 0xff);
        QTest::newRow("binary over several slices") << slices << 4106194;
    }

    void largeAndOddFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, shownSize);
        const QString path = file("big.bin", bytes);
        Doc d;
        d.doc.load(path);
        QCOMPARE(d.bytes().size(), shownSize);
        d.doc.save();
        const QByteArray saved = test::readFile(path);
        // A binary file gains at most a final line break.
        QVERIFY(saved == bytes || saved == bytes + "\n" || saved == bytes + "\r\n");
    }
};

// Starts a full QApplication, which the editor widget needs, and then runs the slots.
QTEST_MAIN(tst_Document)
#include "tst_Document.moc"
