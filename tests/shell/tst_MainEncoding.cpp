// SPDX-License-Identifier: GPL-3.0-or-later
// A page in UTF-16, UTF-32 or an 8-bit code page in the main window:
// search, the page check and the previews read its text, not its bytes; the
// status bar tells the encoding, and File's commands read it another way or
// convert it. The pages are written by Qt's own encoders.
#include "editor/base/EditorText.h"
#include "editor/base/SciCalls.h"
#include "editor/shell/uMain.h"
#include "tests/search/ModalScript.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QLabel>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

using namespace corvane;
using namespace corvane::test;

namespace {

// Page indexes of PageControl1, passed to setCurrentIndex, so the values must follow the order of
// its tabs.
enum Tab { Source = 0, WebPreview = 1, InternalPreview = 2 };

// The umlaut and the sharp s take two bytes each in UTF-8, and the emoji lies beyond 16 bits, so
// it needs a surrogate pair in UTF-16. The bogus element gives the page check something to report,
// while its text still shows in the previews.
const QString Page = QStringLiteral("<html><head><title>t</title></head><body>\n"
                                    "<p>Grüße \U0001F600 <bogus>fett</bogus></p>\n"
                                    "</body></html>\n");

// Goes by the name alone and minds case: "UTF-16LE" is not a code page, "windows-1252" and
// "ISO-8859-15" are.
bool isCodePage(const QString &encoding)
{
    return !encoding.startsWith(QLatin1String("UTF"));
}

// A code page holds no emoji.
QString pageIn(const QString &encoding)
{
    // The space before the emoji goes with it, leaving "Grüße <bogus>fett</bogus>".
    return isCodePage(encoding) ? QString(Page).remove(QStringLiteral(" \U0001F600")) : Page;
}

// The same text as pageIn gives, as a reader sees it once the tags are gone.
QString shownText(const QString &encoding)
{
    return isCodePage(encoding) ? QStringLiteral("Grüße fett") : QStringLiteral("Grüße \U0001F600 fett");
}

QByteArray encoded(const QString &encoding, const QString &text)
{
    // Returned without a byte order mark, which the encoder below is told to write.
    if (encoding == QLatin1String("UTF-8"))
        return text.toUtf8();
    QStringEncoder encoder(encoding.toLatin1().constData(), QStringEncoder::Flag::WriteBom);
    const QByteArray bytes = encoder(text);
    // Only a warning: the bytes are still returned, and the test that uses them goes on.
    if (encoder.hasError())
        qWarning("the page cannot be written in %s", qPrintable(encoding));
    return bytes;
}

// The web page hands over its text later, through a callback, so events are run until it arrives.
// After ten seconds without an answer the result is empty, which a polling caller takes as not yet
// ready.
QString pagePlainText(QWebEngineView *view)
{
    QString result;
    bool done = false;
    view->page()->toPlainText([&](const QString &text) {
        result = text;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        qWarning("the page did not answer");
    return result;
}

} // namespace

// Every row gets a new window from init. The tests write a page to disk in some encoding, load it
// and compare what search, page check, preview or status bar make of it with the text the page was
// written from. The page check tests take their expected rows from a UTF-8 copy checked first in
// the same window.
class tst_MainEncoding : public QObject
{
    Q_OBJECT

    std::unique_ptr<IsolatedSettings> m_settings;
    // Must outlive the window, whose closing may still bring up a message; init creates it earlier
    // and cleanup drops it later.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_frm;
    QTemporaryDir m_dir;

    QString open(const QString &encoding, const QString &name = QStringLiteral("page.html"))
    {
        const QString path = m_dir.filePath(name);
        writeFile(path, encoded(encoding, pageIn(encoding)));
        m_frm->LoadFile(path);
        return path;
    }

    // One string for each top-level row, its columns joined by "|", so comparing two lists
    // compares every column shown. Without the list widget the result is empty.
    QStringList findings() const
    {
        auto *list = m_frm->findChild<QTreeWidget *>(QStringLiteral("lvPageCheck"));
        QStringList rows;
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            QStringList columns;
            for (int c = 0; c < list->columnCount(); ++c)
                columns.append(list->topLevelItem(i)->text(c));
            rows.append(columns.join(QLatin1Char('|')));
        }
        return rows;
    }

private slots:
    void init()
    {
        m_settings = std::make_unique<IsolatedSettings>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_frm = std::make_unique<TfrmMain>();
        m_frm->show();
        // Key presses and previews need a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
    }

    void cleanup()
    {
        // Without this, closing a window with typed text could ask about saving it.
        editortext::setUnmodified(m_frm->editor());
        m_frm->close();
        m_frm.reset();
        m_dialogs.reset();
        m_settings.reset();
    }

    void searchFindsTheText_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("UTF-16LE") << "UTF-16LE";
        QTest::newRow("UTF-32BE") << "UTF-32BE";
        QTest::newRow("Windows-1252") << "windows-1252";
        QTest::newRow("Windows-1250") << "windows-1250";
    }

    void searchFindsTheText()
    {
        QFETCH(QString, encoding);
        open(encoding);
        const QString wanted =
            isCodePage(encoding) ? QStringLiteral("Grüße") : QStringLiteral("Grüße \U0001F600");
        // The script looks for "GrÜße" while the page has "Grüße", so the match must ignore case
        // for a letter outside ASCII too. It is set up before F5, since the search dialog is modal
        // and holds up the key press until answered.
        ModalScript script({searchFor(QString(wanted).replace(QLatin1String("rü"), QLatin1String("rÜ")))});
        QTest::keyClick(m_frm->editor(), Qt::Key_F5);
        QCOMPARE(script.seen, 1);
        // The editor gives its selection as UTF-8 whatever the file's encoding, and in the page's
        // own case.
        QCOMPARE(QString::fromUtf8(editortext::selection(m_frm->editor())), wanted);
    }

    // The same findings, at the same places, as for the page in UTF-8.
    void pageCheckReadsTheText_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::newRow("UTF-16BE") << "UTF-16BE";
        QTest::newRow("UTF-32LE") << "UTF-32LE";
        QTest::newRow("ISO-8859-15") << "ISO-8859-15";
    }

    void pageCheckReadsTheText()
    {
        QFETCH(QString, encoding);
        const QString utf8 = m_dir.filePath(QStringLiteral("utf8.html"));
        // Uses pageIn, not Page, so that for a code page both files lack the emoji and hold the
        // same text.
        writeFile(utf8, pageIn(encoding).toUtf8());
        m_frm->LoadFile(utf8);
        m_frm->mnuCheckPageClick();
        QTRY_VERIFY(
            findings().join(QLatin1Char(' ')).contains(QLatin1String("<bogus>"))); // the check has ended
        const QStringList expected = findings();
        QVERIFY2(expected.join(' ').contains(QLatin1String("<bogus>")), qPrintable(expected.join('\n')));
        open(encoding);
        m_frm->mnuCheckPageClick();
        // Polled, since the check ends some time after the click.
        QTRY_COMPARE(findings(), expected);
    }

    // A legacy page that declares its code page is checked as shown too:
    // the same findings as the page in UTF-8 declaring UTF-8.
    void pageCheckReadsADeclaredLegacyPage()
    {
        // The line break after the declaration matters: "utf-8" and "windows-1252" differ in
        // length, but all that follows starts on a new line and so keeps the same line and column
        // in both pages.
        const auto declaring = [](const char *charset) {
            return QString(Page)
                .remove(QStringLiteral(" \U0001F600"))
                .replace(QLatin1String("<head>"),
                         QStringLiteral("<head><meta charset=\"%1\">\n").arg(QLatin1String(charset)));
        };
        const QString utf8 = m_dir.filePath(QStringLiteral("utf8.html"));
        writeFile(utf8, declaring("utf-8").toUtf8());
        m_frm->LoadFile(utf8);
        m_frm->mnuCheckPageClick();
        QTRY_VERIFY(findings().join(QLatin1Char(' ')).contains(QLatin1String("<bogus>")));
        const QStringList expected = findings();
        const QString legacy = m_dir.filePath(QStringLiteral("legacy.html"));
        // Here the declaration and the bytes agree, both being windows-1252.
        writeFile(legacy, encoded(QStringLiteral("windows-1252"), declaring("windows-1252")));
        m_frm->LoadFile(legacy);
        m_frm->mnuCheckPageClick();
        QTRY_COMPARE(findings(), expected);
    }

    void previewsShowTheText_data()
    {
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<int>("tab");
        QTest::newRow("UTF-16LE, Preview (Internal)") << "UTF-16LE" << int(InternalPreview);
        QTest::newRow("UTF-32BE, Preview (Internal)") << "UTF-32BE" << int(InternalPreview);
        QTest::newRow("UTF-32LE, Preview (IE)") << "UTF-32LE" << int(WebPreview);
        QTest::newRow("Windows-1252, Preview (Internal)") << "windows-1252" << int(InternalPreview);
        QTest::newRow("Windows-1250, Preview (IE)") << "windows-1250" << int(WebPreview);
    }

    void previewsShowTheText()
    {
        QFETCH(QString, encoding);
        QFETCH(int, tab);
        open(encoding);
        auto *pages = m_frm->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
        QVERIFY(pages);
        pages->setCurrentIndex(tab);
        QString shown;
        if (tab == InternalPreview) {
            // This preview has its text as soon as the tab is switched, so no wait is needed,
            // unlike the web view below.
            shown = m_frm->findChild<QTextBrowser *>(QStringLiteral("IntWB"))->toPlainText();
        } else {
            QWebEngineView *view = nullptr;
            // Looked up again on each try, as the view may not exist yet right after the switch.
            QTRY_VERIFY((view = m_frm->findChild<QWebEngineView *>(QStringLiteral("IEWB"))));
            // Waits for "fett", which is plain ASCII and so appears even if the umlauts were read
            // wrongly; the check below then fails at once and prints the text, instead of running
            // into the timeout.
            QTRY_VERIFY_WITH_TIMEOUT((shown = pagePlainText(view)).contains(QLatin1String("fett")), 60000);
        }
        QVERIFY2(shown.contains(shownText(encoding)), qPrintable(shown));
        pages->setCurrentIndex(Source);
    }

    // The last status panel follows the document in front; Reopen reads the
    // same bytes another way, Convert changes the encoding and the page's
    // declaration as one undo step, and a character the code page lacks is
    // taken out with a word.
    void encodingCommands()
    {
        const QString path = m_dir.filePath(QStringLiteral("legacy.html"));
        // The byte E9 is é in Windows-1252 and й in Windows-1251, so one byte shows which way the
        // file was read.
        const QByteArray bytes("<meta charset=\"windows-1252\">\r\n<p>caf\xE9</p>\r\n");
        writeFile(path, bytes);
        m_frm->LoadFile(path);
        QCOMPARE(m_frm->statusText(6), QStringLiteral("Windows-1252 · CR LF"));

        m_frm->findChild<QAction *>(QStringLiteral("mnuReopenEncoding_windows-1251"))->trigger();
        QCOMPARE(m_frm->statusText(6), QStringLiteral("Windows-1251 · CR LF"));
        QVERIFY(QString::fromUtf8(editortext::bytes(m_frm->editor())).contains(QStringLiteral("cafй")));
        // Back to the first reading, so that the conversion starts from é.
        m_frm->findChild<QAction *>(QStringLiteral("mnuReopenEncoding_windows-1252"))->trigger();

        m_frm->findChild<QAction *>(QStringLiteral("mnuConvertEncoding_utf-8"))->trigger();
        QCOMPARE(m_frm->statusText(6), QStringLiteral("UTF-8 · CR LF"));
        QVERIFY(editortext::bytes(m_frm->editor()).startsWith("<meta charset=\"utf-8\">"));
        // A single Undo must bring back both the encoding in the status panel and the charset in
        // the page.
        m_frm->action(QStringLiteral("Undo1"))->trigger();
        QCOMPARE(m_frm->statusText(6), QStringLiteral("Windows-1252 · CR LF"));
        QCOMPARE(editortext::bytes(m_frm->editor()),
                 QStringLiteral("<meta charset=\"windows-1252\">\r\n<p>café</p>\r\n").toUtf8());

        // Puts the caret after the last line break, where both typed characters go.
        sci(m_frm->editor(), QsciScintillaBase::SCI_DOCUMENTEND);
        // Told on a bar, not in a box that would take the keys typed next.
        QTest::sendKeyEvent(QTest::Click, m_frm->editor(), Qt::Key_unknown, QStringLiteral("Ж"),
                            Qt::NoModifier);
        auto *bar = m_frm->findChild<QWidget *>(QStringLiteral("refusalBar"));
        QVERIFY(bar);
        QTRY_VERIFY(bar->isVisible());
        const QString told = bar->findChild<QLabel *>(QStringLiteral("refusalBarText"))->text();
        QVERIFY2(told.contains(QStringLiteral("has no Ж (U+0416)")), qPrintable(told));
        // Typed while the bar is showing: the letter must still reach the editor.
        QTest::keyClicks(m_frm->editor(), QStringLiteral("y"));
        QCoreApplication::processEvents();
        QCOMPARE(m_dialogs->messageTexts(), QStringList());
        // The y follows the line break directly, so nothing of the refused Ж is left.
        QVERIFY(editortext::bytes(m_frm->editor()).endsWith("</p>\r\ny"));
        m_frm->Save1Click();
        // The é is written as the single byte E9 again, and saving ends the last line with the
        // file's own CR LF: "y" becomes "y\r\n".
        QCOMPARE(readFile(path), bytes + "y\r\n");
    }
};

QTEST_MAIN(tst_MainEncoding)
#include "tst_MainEncoding.moc"
