// SPDX-License-Identifier: GPL-3.0-or-later
// Legacy pages in 8-bit code pages: shown as text, typed into in their own
// code page, saved byte for byte. The pages in tests/data/legacy/ were
// written by Python's codecs (make.py there), not by the code under test.
#include "common/Errors.h"
#include "editor/base/EditorOptions.h"
#include "editor/base/EditorText.h"
#include "editor/document/Document.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QSignalSpy>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

using Doc = test::DocumentFixture;

QString fixture(const QString &name)
{
    return QStringLiteral(CORVANE_TEST_DATA "/legacy/") + name;
}

// Typed as a person types it, one key per character, right after the first "<p>".
void typeAfterFirstParagraph(Doc &d, const QString &text)
{
    const long at = long(d.bytes().indexOf("<p>")) + 3;
    sci(&d.editor, QsciScintillaBase::SCI_GOTOPOS, at);
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, &d.editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace

class tst_DocumentLegacy : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    test::IsolatedSettings m_settings;

    QString copyOf(const QString &name)
    {
        return test::writeFile(m_dir, name + ".html", test::readFile(fixture(name + ".bytes")));
    }

private slots:
    // Shown in the code page the page declares (else Windows-1252), saved
    // unchanged as its very bytes, and typed into in that code page: the
    // bytes outside the edit stay as they were.
    void loadTypeSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("encoding");
        QTest::newRow("Windows-1252, undeclared") << "cp1252-undeclared"
                                                  << "Windows-1252";
        QTest::newRow("Windows-1252, its five holes") << "cp1252-holes"
                                                      << "Windows-1252";
        QTest::newRow("ISO-8859-15, declared") << "iso-8859-15-declared"
                                               << "ISO-8859-15";
        QTest::newRow("ISO-8859-1 holding 0x91") << "iso-8859-1-read-as-cp1252"
                                                 << "Windows-1252";
        QTest::newRow("Windows-1250, http-equiv, CR LF") << "cp1250-declared-crlf"
                                                         << "Windows-1250";
        QTest::newRow("Windows-1251, declared") << "cp1251-declared"
                                                << "Windows-1251";
        QTest::newRow("KOI8-R, declared in capitals") << "koi8-r-declared"
                                                      << "KOI8-R";
        QTest::newRow("Windows-1253, declared") << "cp1253-declared"
                                                << "Windows-1253";
        QTest::newRow("ASCII declared Windows-1252") << "ascii-declared-cp1252"
                                                     << "Windows-1252";
    }

    void loadTypeSave()
    {
        QFETCH(QString, name);
        QFETCH(QString, encoding);
        const QString path = copyOf(name);
        Doc d;
        d.editor.resize(400, 300);
        d.editor.show();
        d.editor.setFocus();
        d.doc.load(path);
        QCOMPARE(encodingName(d.doc.encoding().kind), encoding);
        QCOMPARE(d.bytes(), test::readFile(fixture(name + ".utf8")));
        d.doc.save();
        QCOMPARE(test::readFile(path), test::readFile(fixture(name + ".bytes")));

        typeAfterFirstParagraph(d, QString::fromUtf8(test::readFile(fixture(name + ".typed-text"))));
        QVERIFY(d.doc.isModified());
        d.doc.save();
        QCOMPARE(test::readFile(path), test::readFile(fixture(name + ".typed")));
    }

    // A character the code page has no byte for is taken out, with a word
    // why; with references on it goes in as one. Bytes that are not UTF-8 (a
    // snippet in the page's own code page) are the page's own bytes.
    void charactersTheCodePageLacks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<bool>("references");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("message");
        QTest::newRow("Cyrillic into Windows-1252, taken out")
            << "cp1252-undeclared" << QByteArray("a Ж!") << false << QByteArray("a !")
            << "The page is in Windows-1252, which has no Ж (U+0416): it was not inserted. Convert "
               "the page to UTF-8 (File menu) to use any character.";
        QTest::newRow("emoji into Windows-1251, as a reference")
            << "cp1251-declared" << QByteArray("ж😀") << true << QByteArray("\xE6&#128512;") << QString();
        QTest::newRow("euro into ISO-8859-15, held")
            << "iso-8859-15-declared" << QByteArray("€") << false << QByteArray("\xA4") << QString();
        QTest::newRow("Windows-1252 snippet bytes into Windows-1252")
            << "cp1252-undeclared" << QByteArray("caf\xE9 \x80") << false << QByteArray("caf\xE9 \x80")
            << QString();
        QTest::newRow("Windows-1251 snippet bytes into Windows-1251")
            << "cp1251-declared" << QByteArray("\xC6") << false << QByteArray("\xC6") << QString();
    }

    void charactersTheCodePageLacks()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inserted);
        QFETCH(bool, references);
        QFETCH(QByteArray, written);
        QFETCH(QString, message);
        const QString path = copyOf(name);
        const QByteArray before = test::readFile(path);
        Doc d;
        d.doc.load(path);
        EditorOptions::instance().setValue(QStringLiteral("NumericReferences"), references);
        QSignalSpy refused(&d.doc, &Document::insertRefused);
        const long at = long(d.bytes().indexOf("<p>")) + 3;
        sci(&d.editor, QsciScintillaBase::SCI_GOTOPOS, at);
        editortext::insert(&d.editor, inserted);
        QCoreApplication::processEvents();
        if (!message.isEmpty()) {
            QCOMPARE(refused.size(), 1);
            QCOMPARE(refused[0][0].toString(), message);
        } else {
            QCOMPARE(refused.size(), 0);
        }
        d.doc.save();
        const qsizetype fileAt = before.indexOf("<p>") + 3;
        QCOMPARE(test::readFile(path), QByteArray(before).insert(fileAt, written));
    }

    // A byte that is not UTF-8 after the first megabyte: the whole text is
    // read again in Windows-1252, the UTF-8 look-alike before it included.
    void notUtf8LateInTheFile()
    {
        const QByteArray bytes = QByteArray(1536 * 1024, 'x') + "\xC3\xA9|\xE9\n";
        const QString path = test::writeFile(m_dir, QStringLiteral("late.html"), bytes);
        Doc d;
        d.doc.load(path);
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Windows1252);
        QVERIFY(!d.doc.isModified());
        QVERIFY(d.bytes().endsWith(QStringLiteral("Ã©|é\n").toUtf8()));
        QCOMPARE(sci(&d.editor, QsciScintillaBase::SCI_CANUNDO), 0L);
        d.doc.save();
        QCOMPARE(test::readFile(path), bytes);
    }

    // A page that says it is UTF-8 stays UTF-8 when a byte of it is not:
    // the stray byte is shown as a box, the rest as the text it is, and
    // typed text goes in as UTF-8.
    void declaredUtf8WithAStrayByte_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray page(
            "<html><head><meta charset=\"utf-8\"></head><body>\n<p>Caf\xC3\xA9 \xE2\x82\xAC</p>\n");
        QTest::newRow("in the first megabyte") << page + "\xE9</body></html>\n";
        QTest::newRow("at the end of two megabytes")
            << page + QByteArray(2 * 1024 * 1024, 'x') + "\n</body></html>\xE9\n";
        QTest::newRow("http-equiv, no quotes") << QByteArray(
            "<meta http-equiv=Content-Type content=\"text/html; charset=UTF-8\">\n<p>\xC3\xBC\xFC</p>\n");
    }

    void declaredUtf8WithAStrayByte()
    {
        QFETCH(QByteArray, bytes);
        const QString path = test::writeFile(m_dir, QStringLiteral("stray.html"), bytes);
        Doc d;
        d.doc.load(path);
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Bytes);
        QCOMPARE(d.bytes(), bytes);
        sci(&d.editor, QsciScintillaBase::SCI_GOTOPOS, long(bytes.indexOf("<p>")) + 3);
        editortext::insert(&d.editor, "\xC3\xA9");
        QCoreApplication::processEvents();
        d.doc.save();
        QCOMPARE(test::readFile(path), QByteArray(bytes).insert(bytes.indexOf("<p>") + 3, "\xC3\xA9"));
    }

    // Reopened in another encoding over unsaved changes, Undo gives back
    // the text as it was and the encoding it was in, Redo the reopened one.
    void reopenOverChangesAndUndo_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("reopened");
        QTest::newRow("Windows-1251 reopened as KOI8-R") << "cp1251-declared" << int(TextEncoding::Koi8R);
        QTest::newRow("Windows-1252 reopened as UTF-8") << "cp1252-undeclared" << int(TextEncoding::Bytes);
    }

    void reopenOverChangesAndUndo()
    {
        QFETCH(QString, name);
        QFETCH(int, reopened);
        const QString path = copyOf(name);
        Doc d;
        d.doc.load(path);
        const TextEncoding::Kind kind = d.doc.encoding().kind;
        sci(&d.editor, QsciScintillaBase::SCI_GOTOPOS, long(d.bytes().indexOf("<p>")) + 3);
        editortext::insert(&d.editor, "1");
        QCoreApplication::processEvents();
        const QByteArray edited = d.bytes();
        d.doc.reopenAs(TextEncoding::Kind(reopened));
        QCOMPARE(int(d.doc.encoding().kind), reopened);

        d.editor.undo();
        QCOMPARE(d.doc.encoding().kind, kind);
        QCOMPARE(d.bytes(), edited);
        d.doc.save();
        const QByteArray original = test::readFile(fixture(name + ".bytes"));
        QCOMPARE(test::readFile(path), QByteArray(original).insert(original.indexOf("<p>") + 3, '1'));

        d.editor.redo();
        QCOMPARE(int(d.doc.encoding().kind), reopened);
    }

    // Reopened again, the document the first Reopen left is no longer
    // modified, but the unsaved text is still there to undo to.
    void reopenTwiceOverChangesAndUndo()
    {
        const QString path = copyOf(QStringLiteral("cp1251-declared"));
        Doc d;
        d.doc.load(path);
        sci(&d.editor, QsciScintillaBase::SCI_GOTOPOS, long(d.bytes().indexOf("<p>")) + 3);
        editortext::insert(&d.editor, "1");
        QCoreApplication::processEvents();
        const QByteArray edited = d.bytes();
        d.doc.reopenAs(TextEncoding::Koi8R);
        d.doc.reopenAs(TextEncoding::Windows1252);
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Windows1252);

        d.editor.undo();
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Koi8R);
        d.editor.undo();
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Windows1251);
        QCOMPARE(d.bytes(), edited);
    }

    // A page called Latin-1 is read in Windows-1252 for a byte between 0x80
    // and 0x9F anywhere in it, not only in its first megabyte.
    void latin1WithWindows1252BytesLate()
    {
        const QByteArray bytes = QByteArray("<meta charset=\"iso-8859-1\">\n<p>caf\xE9</p>\n") +
                                 QByteArray(1536 * 1024, 'x') + "\n<p>5 \x80 \x93x\x94</p>\n";
        const QString path = test::writeFile(m_dir, QStringLiteral("latin1.html"), bytes);
        Doc d;
        d.doc.load(path);
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Windows1252);
        QVERIFY(d.bytes().startsWith(QStringLiteral("<meta charset=\"iso-8859-1\">\n<p>café").toUtf8()));
        QVERIFY(d.bytes().endsWith(QStringLiteral("<p>5 € “x”</p>\n").toUtf8()));
        d.doc.save();
        QCOMPARE(test::readFile(path), bytes);
    }

    // Convert changes the encoding and the declaration in one undo step;
    // text the target lacks stops it with a word where.
    void convertAndUndo()
    {
        const QString path = copyOf(QStringLiteral("cp1251-declared"));
        const QByteArray original = test::readFile(path);
        const QByteArray text = test::readFile(fixture("cp1251-declared.utf8"));
        Doc d;
        d.doc.load(path);
        QSignalSpy changed(&d.doc, &Document::formatChanged);
        d.doc.convertTo(TextEncoding::Bytes);
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Bytes);
        QCOMPARE(changed.size(), 1);
        d.doc.save();
        QCOMPARE(test::readFile(path), QByteArray(text).replace("windows-1251", "utf-8"));

        d.editor.undo();
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Windows1251);
        QCOMPARE(d.bytes(), text);
        d.doc.save();
        QCOMPARE(test::readFile(path), original);
        d.editor.redo();
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Bytes);

        QString shown;
        try {
            d.doc.convertTo(TextEncoding::Windows1252);
        } catch (const Error &e) {
            shown = e.message();
        }
        QCOMPARE(shown,
                 QStringLiteral("The text cannot be converted to Windows-1252: line 1 holds П (U+041F), "
                                "which Windows-1252 cannot hold."));
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Bytes);
    }

    // Reopen shows the same bytes read another way, as Qt's own decoder
    // reads them, and saves them back unchanged.
    void reopenAs()
    {
        const QString path = copyOf(QStringLiteral("koi8-r-declared"));
        const QByteArray original = test::readFile(path);
        Doc d;
        d.doc.load(path);
        d.doc.reopenAs(TextEncoding::Windows1251);
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Windows1251);
        QStringDecoder qt("windows-1251");
        QVERIFY(qt.isValid());
        QCOMPARE(QString::fromUtf8(d.bytes()), QString(qt(original)));
        d.doc.save();
        QCOMPARE(test::readFile(path), original);
        d.doc.reopenAs(TextEncoding::Bytes);
        QCOMPARE(d.bytes(), original);
    }

    // Reopen (or Reload) over unsaved text is one Undo away, the encoding and
    // the line break of the text before included: Save after the Undo writes
    // what Save before the Reopen would have.
    void undoOfReopenOverUnsavedText_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("typed"); // at the end, unsaved
        QTest::addColumn<int>("reopenAs");     // -1: Reload
        QTest::addColumn<QByteArray>("saved"); // after the Undo

        const QByteArray utf8("<p>caf\xc3\xa9</p>\n");
        QTest::newRow("UTF-8 reopened as Windows-1252")
            << utf8 << QByteArray("na\xc3\xafve") << int(TextEncoding::Windows1252)
            << QByteArray("<p>caf\xc3\xa9</p>\nna\xc3\xafve\n");
        QTest::newRow("Windows-1251 reopened as UTF-8")
            << QByteArray("<meta charset=windows-1251><p>\xc6</p>\n") << QByteArray("\xd0\x96")
            << int(TextEncoding::Bytes) << QByteArray("<meta charset=windows-1251><p>\xc6</p>\n\xc6\n");
        QTest::newRow("UTF-8 reloaded")
            << utf8 << QByteArray("na\xc3\xafve") << -1 << QByteArray("<p>caf\xc3\xa9</p>\nna\xc3\xafve\n");
        QTest::newRow("CR LF reopened as UTF-8")
            << QByteArray("<p>caf\xc3\xa9</p>\r\n") << QByteArray("na\xc3\xafve") << int(TextEncoding::Bytes)
            << QByteArray("<p>caf\xc3\xa9</p>\r\nna\xc3\xafve\r\n");
    }

    void undoOfReopenOverUnsavedText()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, typed);
        QFETCH(int, reopenAs);
        QFETCH(QByteArray, saved);
        const QString path = test::writeFile(m_dir, QStringLiteral("reopened.html"), file);
        Doc d;
        d.doc.load(path);
        const TextEncoding::Kind kind = d.doc.encoding().kind;
        const LineBreak lineBreak = d.doc.lineBreak();
        d.type(typed);
        QCoreApplication::processEvents();
        const QByteArray before = d.bytes();
        // Another program's version, in another encoding and line break.
        test::writeFile(path, "<p>caf\xe9</p>\n");
        if (reopenAs < 0)
            d.doc.reload();
        else
            d.doc.reopenAs(TextEncoding::Kind(reopenAs));
        QCoreApplication::processEvents();
        QVERIFY(d.bytes() != before);

        d.editor.undo();
        QCoreApplication::processEvents();
        QCOMPARE(d.bytes(), before);
        QCOMPARE(d.doc.encoding().kind, kind);
        QCOMPARE(d.doc.lineBreak(), lineBreak);
        QVERIFY(d.doc.isModified());
        d.doc.save();
        QCOMPARE(test::readFile(path), saved);

        d.editor.redo();
        QCOMPARE(d.doc.encoding().kind,
                 reopenAs < 0 ? TextEncoding::Windows1252 : TextEncoding::Kind(reopenAs));
        QCOMPARE(d.doc.lineBreak(), LineBreak::Lf);
    }
};

QTEST_MAIN(tst_DocumentLegacy)
#include "tst_DocumentLegacy.moc"
