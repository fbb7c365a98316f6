// SPDX-License-Identifier: GPL-3.0-or-later
// Documents in UTF-16 and UTF-32. The expected bytes in tests/data/encodings/
// were written by Python's codecs (make.py there), not by the code under test.
#include "common/Errors.h"
#include "editor/base/EditorText.h"
#include "editor/document/Document.h"
#include "tests/document/DocumentFixture.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QInputMethodEvent>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {

using Doc = test::DocumentFixture;

QString fixture(const QString &name)
{
    return QStringLiteral(CORVANE_TEST_DATA "/encodings/") + name;
}

void addFixtureRows(const QString &withSuffix)
{
    QTest::addColumn<QString>("name");
    const QStringList files = QDir(fixture({})).entryList({"*" + withSuffix}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        const QString name = file.chopped(withSuffix.size());
        QTest::newRow(qPrintable(name)) << name;
    }
}

// Typed as a person types it: keys, and a character beyond the BMP the way
// an input method commits it.
void typeAtEnd(QsciScintilla *editor)
{
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    for (const QChar c : QStringLiteral("é€x"))
        QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    QTest::keyClick(editor, Qt::Key_Return);
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("😀"));
    QCoreApplication::sendEvent(editor, &commit);
}

} // namespace

class tst_DocumentEncoding : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString copyOf(const QString &name)
    {
        return test::writeFile(m_dir, name + ".txt", test::readFile(fixture(name + ".bytes")));
    }

private slots:
    // Shown as text, and saved unchanged as the same bytes, apart from a
    // missing final break (in the file's encoding) and mixed breaks made CR LF.
    void savedUnchanged_data() { addFixtureRows(QStringLiteral(".saved")); }

    void savedUnchanged()
    {
        QFETCH(QString, name);
        const QString path = copyOf(name);
        Doc d;
        d.doc.load(path);
        QVERIFY(!d.doc.isModified());
        d.doc.save();
        QCOMPARE(test::readFile(path), test::readFile(fixture(name + ".saved")));
        if (QFile::exists(fixture(name + ".utf8")))
            QCOMPARE(d.bytes(), test::readFile(fixture(name + ".utf8")));
    }

    void typedTextInTheFilesEncoding_data() { addFixtureRows(QStringLiteral(".typed")); }

    void typedTextInTheFilesEncoding()
    {
        QFETCH(QString, name);
        const QString path = copyOf(name);
        Doc d;
        d.editor.resize(400, 300);
        d.editor.show();
        d.editor.setFocus();
        d.doc.load(path);
        typeAtEnd(&d.editor);
        QVERIFY(d.doc.isModified());
        d.doc.save();
        QCOMPARE(test::readFile(path), test::readFile(fixture(name + ".typed")));
    }

    void saveAsKeepsTheEncodingNewDropsIt()
    {
        const QString path = copyOf(QStringLiteral("u16be-crlf"));
        Doc d;
        d.doc.load(path);
        const QString other = m_dir.filePath(QStringLiteral("other.html"));
        d.doc.saveAs(other);
        QCOMPARE(test::readFile(other), test::readFile(fixture("u16be-crlf.saved")));
        d.doc.startNew();
        d.type("<p>");
        d.doc.saveAs(other);
        QCOMPARE(test::readFile(other), QByteArray("<p>\r\n"));
    }

    // Bytes that are no characters (a Windows-1252 snippet, half of a kept
    // surrogate) cannot be written in UTF-16: the save stops and says where,
    // and the file and the unsaved changes stay.
    void unwritableTextStopsTheSave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inserted");
        QTest::addColumn<QString>("message");
        QTest::newRow("Windows-1252 byte")
            << "u16le-crlf" << QByteArray("caf\xE9")
            << "The text cannot be saved in UTF-16LE: line 2 holds bytes that are not characters (shown "
               "as boxes). Delete them and save again.";
        QTest::newRow("half a kept surrogate")
            << "u32le-surrogate-trailing" << QByteArray("\xA0\x80")
            << "The text cannot be saved in UTF-32LE: line 1 holds bytes that are not characters (shown "
               "as boxes). Delete them and save again.";
    }

    void unwritableTextStopsTheSave()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, inserted);
        QFETCH(QString, message);
        const QString path = copyOf(name);
        const QByteArray before = test::readFile(path);
        Doc d;
        d.doc.load(path);
        d.type(inserted);
        QString shown;
        try {
            d.doc.save();
        } catch (const Error &e) {
            shown = e.message();
        }
        QCOMPARE(shown, message);
        QCOMPARE(test::readFile(path), before);
        QVERIFY(d.doc.isModified());
    }

    // The previews read the text in UTF-8 behind its mark; UTF-32 is a
    // character set the web engine does not read at all.
    void pagesReadTheText()
    {
        const QString path = copyOf(QStringLiteral("u32be-lf"));
        Doc d;
        d.doc.load(path);
        QCOMPARE(d.doc.pageBytes(), "\xEF\xBB\xBF" + QStringLiteral("日本\n").toUtf8());
    }

    // A file without a mark at its start is no UTF-16: not being UTF-8, it
    // is read in Windows-1252, and written back as it was.
    void markedLateIsNoUtf16()
    {
        const QByteArray bytes("x\xFF\xFE\0a\0\n", 7);
        const QString path = test::writeFile(m_dir, QStringLiteral("late.txt"), bytes);
        Doc d;
        d.doc.load(path);
        QCOMPARE(d.doc.encoding().kind, TextEncoding::Windows1252);
        QCOMPARE(d.bytes(), QByteArray("x\xC3\xBF\xC3\xBE\0a\0\n", 9));
        d.doc.save();
        QCOMPARE(test::readFile(path), bytes);
    }
};

QTEST_MAIN(tst_DocumentEncoding)
#include "tst_DocumentEncoding.moc"
