// Search, replace and go to line through the main window's Search menu.
#include "editor/base/EditorText.h"
#include "editor/search/dlgConfirmReplace.h"
#include "editor/search/dlgReplaceText.h"
#include "editor/search/dlgSearchText.h"
#include "editor/search/uGotoLine.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

using namespace corvane;
using Sci = QsciScintillaBase;

namespace {

long sci(QsciScintilla *e, unsigned int m, unsigned long w = 0, long l = 0)
{
    return e->SendScintilla(m, w, l);
}

// Answers the dialogs as they are shown, one step per showing, in order;
// counts the showings that came with no step left (and closes them).
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;

    explicit ModalScript(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        qApp->installEventFilter(this);
    }
    ~ModalScript() override { qApp->removeEventFilter(this); }

    int seen = 0;
    int unexpected = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() != QEvent::Show || !dialog)
            return false;
        ++seen;
        Step step = m_steps.isEmpty() ? Step() : m_steps.takeFirst();
        if (!step)
            ++unexpected;
        // Answered from inside the dialog's own event loop.
        QTimer::singleShot(0, dialog, [dialog, step] {
            if (step)
                step(dialog);
            else
                dialog->reject();
        });
        return false;
    }

private:
    QList<Step> m_steps;
};

ModalScript::Step searchFor(const QString &text, std::function<void(TTextSearchDialog *)> more = {})
{
    return [text, more](QDialog *d) {
        auto *dialog = qobject_cast<TTextSearchDialog *>(d);
        QVERIFY(dialog);
        dialog->cbSearchText->setEditText(text);
        if (more)
            more(dialog);
        dialog->btnOK->click();
    };
}

ModalScript::Step replaceWith(const QString &search, const QString &replace)
{
    return [search, replace](QDialog *d) {
        auto *dialog = qobject_cast<TTextReplaceDialog *>(d);
        QVERIFY(dialog);
        dialog->cbSearchText->setEditText(search);
        dialog->cbReplaceText->setEditText(replace);
        dialog->btnOK->click();
    };
}

// Types into the dialog as a person does: into the box that has the focus,
// Tab to the next one, Enter for the default button.
void typeInto(QDialog *dialog, const QStringList &fields)
{
    // Offscreen, the window system does not hand the focus over by itself.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && dialog->isAncestorOf(focus));
        QTest::keyClicks(focus, fields[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

ModalScript::Step typed(const QStringList &fields, std::function<void(TTextSearchDialog *)> more = {})
{
    return [fields, more](QDialog *d) {
        if (more)
            more(qobject_cast<TTextSearchDialog *>(d));
        typeInto(d, fields);
        if (d->isVisible()) // Enter did not close it: the test has failed
            d->reject();
    };
}

ModalScript::Step answer(const char *button)
{
    return [button](QDialog *d) {
        auto *dialog = qobject_cast<TConfirmReplaceDialog *>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->lblConfirmation->text().left(26), QStringLiteral("Replace this occurence of "));
        dialog->findChild<QPushButton *>(QLatin1String(button))->click();
    };
}

} // namespace

class tst_MainSearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstSearchStartsAtTheTopThenFollows();
    void fromCaretStartsAtTheCaret();
    void findNextAndLastIgnoreTheDialogsDirection();
    void nothingFoundCollapsesQuietly();
    void findNextBeforeAnySearch();
    void cancelledDialogChangesNothing();
    void emptySearchTextStoresStateOnly();
    void historyKeepsTenNewestFirst();
    void replaceAsksAboutEachMatch();
    void replaceYesToAllIsOneUndoStep();
    void replaceBySameTextAsksNothing();
    void findOnAPreviewPageIsThePreviews();
    void findNextOnAPreviewPageSearchesTheEditor();
    void typedTextIsWhatIsSearched();
    void typedReplacementIsWhatIsStored();
    void typedTextsInTheReplaceDialog();
    void gotoLine_data();
    void gotoLine();
    void gotoScrollsNoMoreThanNeeded();

private:
    void open(const QByteArray &text);
    QByteArray text() const { return editortext::bytes(m_editor).toByteArray(); }
    long caret() const { return sci(m_editor, Sci::SCI_GETCURRENTPOS); }
    long anchor() const { return sci(m_editor, Sci::SCI_GETANCHOR); }

    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<TfrmMain> m_frm;
    QsciScintilla *m_editor = nullptr;
    QTemporaryDir m_dir;
};

void tst_MainSearch::init()
{
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_frm = std::make_unique<TfrmMain>();
    m_editor = m_frm->editor();
    m_frm->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_frm.get()));
}

void tst_MainSearch::cleanup()
{
    editortext::setUnmodified(m_editor);
    m_frm->close();
    m_frm.reset();
    QVERIFY(m_dialogs->messages.isEmpty()); // searching never shows a message
    m_dialogs.reset();
    m_settings.reset();
}

void tst_MainSearch::open(const QByteArray &bytes)
{
    const QString path = m_dir.filePath(QStringLiteral("page.html"));
    test::writeFile(path, bytes);
    m_frm->LoadFile(path);
}

void tst_MainSearch::firstSearchStartsAtTheTopThenFollows()
{
    open("cat dog cat dog cat");
    sci(m_editor, Sci::SCI_GOTOPOS, 10); // the caret plays no part yet
    ModalScript script({searchFor(QStringLiteral("cat"))});
    m_frm->Find1Click();
    QCOMPARE(script.seen, 1);
    QCOMPARE(anchor(), 0L);
    QCOMPARE(caret(), 3L);
    QVERIFY(m_frm->resumeAtCaret());
    m_frm->Find2Click();
    QCOMPARE(anchor(), 8L);
    QCOMPARE(caret(), 11L);
    m_frm->Find2Click();
    QCOMPARE(caret(), 19L);
    m_frm->Find3Click(); // back from the caret, which ends the match at 16
    QCOMPARE(anchor(), 19L);
    QCOMPARE(caret(), 16L);
    m_frm->Find3Click();
    QCOMPARE(anchor(), 11L);
    QCOMPARE(caret(), 8L);
}

void tst_MainSearch::fromCaretStartsAtTheCaret()
{
    open("cat dog cat dog cat");
    sci(m_editor, Sci::SCI_GOTOPOS, 10);
    {
        ModalScript script({searchFor(QStringLiteral("cat"), [](TTextSearchDialog *d) {
            d->cbSearchFromCursor->setChecked(true);
        })});
        m_frm->Find1Click();
    }
    QCOMPARE(anchor(), 16L);
    QCOMPARE(caret(), 19L);

    // Backward without "from caret": from the end of the text.
    sci(m_editor, Sci::SCI_GOTOPOS, 2);
    ModalScript backward({searchFor(QStringLiteral("dog"), [](TTextSearchDialog *d) {
        d->cbSearchFromCursor->setChecked(false);
        d->rgSearchDirection->setItemIndex(1);
    })});
    m_frm->Find1Click();
    QCOMPARE(anchor(), 15L);
    QCOMPARE(caret(), 12L);
}

void tst_MainSearch::findNextAndLastIgnoreTheDialogsDirection()
{
    open("a x a x a");
    ModalScript script({searchFor(QStringLiteral("x"), [](TTextSearchDialog *d) {
        d->rgSearchDirection->setItemIndex(1); // Backward: finds the last x first
    })});
    m_frm->Find1Click();
    QCOMPARE(caret(), 6L);
    m_frm->Find3Click(); // Find Last: backwards
    QCOMPARE(caret(), 2L);
    m_frm->Find2Click(); // Find Next: forwards from the caret, before that same x
    QCOMPARE(anchor(), 2L);
    QCOMPARE(caret(), 3L);
    m_frm->Find2Click();
    QCOMPARE(anchor(), 6L);
    QCOMPARE(caret(), 7L);
}

void tst_MainSearch::nothingFoundCollapsesQuietly()
{
    open("one two three");
    ModalScript script({searchFor(QStringLiteral("two"))});
    m_frm->Find1Click();
    QCOMPARE(anchor(), 4L);
    QCOMPARE(caret(), 7L);
    m_frm->Find2Click(); // nothing further: selection collapses at its end
    QCOMPARE(anchor(), 7L);
    QCOMPARE(caret(), 7L);
    sci(m_editor, Sci::SCI_SETSEL, 13, 2);
    m_frm->Find3Click(); // nothing before 2: collapses to the selection start
    QCOMPARE(anchor(), 2L);
    QCOMPARE(caret(), 2L);
}

void tst_MainSearch::findNextBeforeAnySearch()
{
    open("text");
    sci(m_editor, Sci::SCI_SETSEL, 1, 3);
    m_frm->Find2Click();
    QCOMPARE(anchor(), 3L);
    QCOMPARE(caret(), 3L);
}

void tst_MainSearch::cancelledDialogChangesNothing()
{
    open("abc");
    ModalScript script({[](QDialog *d) {
        qobject_cast<TTextSearchDialog *>(d)->cbSearchText->setEditText(QStringLiteral("b"));
        qobject_cast<TTextSearchDialog *>(d)->btnCancel->click();
    }});
    m_frm->Find1Click();
    QVERIFY(m_frm->searchState().LastSearch.isEmpty());
    QVERIFY(!m_frm->resumeAtCaret());
    QCOMPARE(caret(), 0L);
}

void tst_MainSearch::emptySearchTextStoresStateOnly()
{
    open("abc");
    ModalScript script({searchFor(QString(), [](TTextSearchDialog *d) {
        d->cbSearchFromCursor->setChecked(true);
        d->cbSearchCaseSensitive->setChecked(true);
    })});
    m_frm->Find1Click();
    QVERIFY(m_frm->searchState().CaseSensitivity);
    QVERIFY(m_frm->resumeAtCaret()); // takes "from caret"
    QCOMPARE(caret(), 0L);
}

void tst_MainSearch::historyKeepsTenNewestFirst()
{
    open("abc");
    for (int i = 0; i < 11; ++i) {
        ModalScript script({searchFor(QStringLiteral("t%1").arg(i))});
        m_frm->Find1Click();
    }
    {
        ModalScript again({searchFor(QStringLiteral("T5"))});
        m_frm->Find1Click();
    }
    const QStringList history = m_frm->searchState().SearchHistory.split(QStringLiteral("\r\n"));
    QCOMPARE(history.size(), 10);
    QCOMPARE(history.first(), QStringLiteral("T5"));
    QVERIFY(!history.contains(QStringLiteral("t5")));
    QVERIFY(!history.contains(QStringLiteral("t0")));
    QCOMPARE(history.last(), QStringLiteral("t1"));

    // The next dialog shows the state: last text and history.
    ModalScript look({[](QDialog *d) {
        auto *dialog = qobject_cast<TTextSearchDialog *>(d);
        QCOMPARE(dialog->cbSearchText->currentText(), QStringLiteral("T5"));
        QCOMPARE(dialog->cbSearchText->count(), 10);
        dialog->btnCancel->click();
    }});
    m_frm->Find1Click();
    QCOMPARE(look.seen, 1);
}

void tst_MainSearch::replaceAsksAboutEachMatch()
{
    open("cat cat cat cat");
    ModalScript script({replaceWith(QStringLiteral("cat"), QStringLiteral("dog")), answer("btnReplace"),
                        answer("btnSkip"), answer("btnReplace"), answer("btnCancel")});
    m_frm->Replace1Click();
    QCOMPARE(script.seen, 5);
    QCOMPARE(script.unexpected, 0);
    QCOMPARE(text(), QByteArray("dog cat dog cat"));
    QCOMPARE(m_frm->searchState().LastReplace, QStringLiteral("dog"));
    // The question dialog lived for that run only.
    QVERIFY(!QApplication::topLevelWidgets().contains(nullptr));
    int confirmations = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        confirmations += qobject_cast<TConfirmReplaceDialog *>(w) != nullptr;
    QCOMPARE(confirmations, 0);
}

void tst_MainSearch::replaceYesToAllIsOneUndoStep()
{
    QByteArray doc;
    for (int i = 0; i < 200; ++i)
        doc += "the cat sat on the mat\r\n";
    open(doc);
    ModalScript script({replaceWith(QStringLiteral("the"), QStringLiteral("a")), answer("btnReplaceAll")});
    m_frm->Replace1Click();
    QCOMPARE(script.seen, 2);
    QVERIFY(!text().contains("the"));
    QCOMPARE(text().count("a cat sat on a mat"), 200);
    m_frm->Undo1Click();
    QCOMPARE(text(), doc);
}

void tst_MainSearch::replaceBySameTextAsksNothing()
{
    open("same same");
    ModalScript script({replaceWith(QStringLiteral("same"), QStringLiteral("same"))});
    m_frm->Replace1Click();
    QCOMPARE(script.seen, 1); // no question
    QCOMPARE(text(), QByteArray("same same"));
    QVERIFY(!m_editor->isUndoAvailable());
}

void tst_MainSearch::findOnAPreviewPageIsThePreviews()
{
    open("abc");
    auto *pages = m_frm->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    pages->setCurrentIndex(2);
    ModalScript script({});
    m_frm->Find1Click();
    QCoreApplication::processEvents();
    QCOMPARE(script.seen, 0); // no search dialog over a preview
}

void tst_MainSearch::findNextOnAPreviewPageSearchesTheEditor()
{
    open("x y x");
    {
        ModalScript script({searchFor(QStringLiteral("x"))});
        m_frm->Find1Click();
    }
    auto *pages = m_frm->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    pages->setCurrentIndex(2);
    m_frm->Find2Click();
    QCOMPARE(anchor(), 4L);
    QCOMPARE(caret(), 5L);
}

// What is typed is searched: no inline completion from the history, and Enter
// never trades the text for an entry differing from it only in case.
void tst_MainSearch::typedTextIsWhatIsSearched()
{
    open("one foo two Foo three food");
    {
        ModalScript script({typed({QStringLiteral("foo")})});
        QTest::keyClick(m_editor, Qt::Key_F5);
        QCOMPARE(script.seen, 1);
    }
    QCOMPARE(anchor(), 4L);
    QTest::keyClick(m_editor, Qt::Key_Home, Qt::ControlModifier);
    {
        ModalScript script({typed({QStringLiteral("Foo")},
                                  [](TTextSearchDialog *d) { d->cbSearchCaseSensitive->click(); })});
        QTest::keyClick(m_editor, Qt::Key_F5);
        QCOMPARE(script.seen, 1);
    }
    QCOMPARE(m_frm->searchState().LastSearch, QStringLiteral("Foo"));
    QCOMPARE(m_frm->searchState().SearchHistory, QStringLiteral("Foo"));
    QCOMPARE(anchor(), 12L);
    QCOMPARE(caret(), 15L);

    // After "food", typing "foo" searches "foo".
    {
        ModalScript script({typed({QStringLiteral("food")})});
        QTest::keyClick(m_editor, Qt::Key_F5);
    }
    QCOMPARE(anchor(), 22L);
    QTest::keyClick(m_editor, Qt::Key_Home, Qt::ControlModifier);
    {
        ModalScript script({typed({QStringLiteral("foo")})});
        QTest::keyClick(m_editor, Qt::Key_F5);
    }
    QCOMPARE(m_frm->searchState().LastSearch, QStringLiteral("foo"));
    QCOMPARE(m_frm->searchState().SearchHistory, QStringLiteral("foo\r\nfood"));
    QCOMPARE(anchor(), 4L);
    QCOMPARE(caret(), 7L);
}

void tst_MainSearch::typedReplacementIsWhatIsStored()
{
    open("nothing to replace");
    for (const QString &replacement : {QStringLiteral("abc"), QStringLiteral("ABC")}) {
        ModalScript script({typed({QStringLiteral("zz"), replacement})});
        QTest::keyClick(m_editor, Qt::Key_F8);
        QCOMPARE(script.seen, 1);
    }
    QCOMPARE(m_frm->searchState().LastReplace, QStringLiteral("ABC"));
    QCOMPARE(m_frm->searchState().ReplaceHistory, QStringLiteral("ABC"));
}

void tst_MainSearch::typedTextsInTheReplaceDialog()
{
    open("four fourteen");
    {
        ModalScript script({typed({QStringLiteral("four"), QStringLiteral("food")}), [](QDialog *d) {
                                QTest::keyClick(d, Qt::Key_Escape);
                            }});
        QTest::keyClick(m_editor, Qt::Key_F8);
        QCOMPARE(script.seen, 2);
    }
    QCOMPARE(text(), QByteArray("four fourteen"));
    QString asked;
    ModalScript script({typed({QStringLiteral("fo"), QStringLiteral("foo")}), [&asked](QDialog *d) {
                            auto *dialog = qobject_cast<TConfirmReplaceDialog *>(d);
                            asked = dialog->lblConfirmation->text();
                            dialog->btnReplaceAll->click();
                        }});
    QTest::keyClick(m_editor, Qt::Key_F8);
    QCOMPARE(script.seen, 2);
    QCOMPARE(asked, QStringLiteral("Replace this occurence of \"fo\"?"));
    QCOMPARE(text(), QByteArray("foour foourteen"));
}

void tst_MainSearch::gotoLine_data()
{
    QTest::addColumn<int>("startLine");
    QTest::addColumn<QString>("typed"); // empty: OK at once
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("line");
    QTest::addColumn<bool>("preview");
    QTest::newRow("0 is the first line") << 5 << "0" << true << 0 << false;
    QTest::newRow("the gutter's number") << 0 << "7" << true << 7 << false;
    QTest::newRow("OK at once keeps the line") << 6 << "" << true << 6 << false;
    QTest::newRow("beyond the last line: the last line") << 0 << "999" << true << 19 << false;
    QTest::newRow("far beyond any line") << 3 << "99999999999" << true << 19 << false;
    QTest::newRow("Cancel keeps the caret") << 3 << "8" << false << 3 << false;
    QTest::newRow("with a preview in front") << 0 << "4" << true << 4 << true;
}

void tst_MainSearch::gotoLine()
{
    QFETCH(int, startLine);
    QFETCH(QString, typed);
    QFETCH(bool, ok);
    QFETCH(int, line);
    QFETCH(bool, preview);
    QByteArray doc;
    for (int i = 0; i < 20; ++i)
        doc += "0123456789\r\n";
    open(doc.chopped(2)); // twenty lines, numbered 0 to 19
    sci(m_editor, Sci::SCI_GOTOPOS, static_cast<unsigned long>(sci(m_editor, Sci::SCI_FINDCOLUMN, startLine, 4)));
    if (preview)
        m_frm->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(1);
    int shown = -1;
    ModalScript script({[&](QDialog *d) {
        auto *dialog = qobject_cast<TfrmGoto *>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->seLine->maximum(), 19);
        shown = dialog->seLine->value();
        if (!typed.isEmpty()) {
            dialog->seLine->selectAll();
            QTest::keyClicks(dialog->seLine, typed);
            QCOMPARE(dialog->seLine->cleanText(), typed);
        }
        (ok ? dialog->Button1 : dialog->Button2)->click();
    }});
    m_frm->GoTo1Click();
    QCOMPARE(shown, startLine);
    QCOMPARE(sci(m_editor, Sci::SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret())), long(line));
    QCOMPARE(sci(m_editor, Sci::SCI_GETCOLUMN, static_cast<unsigned long>(caret())), 4L); // column kept
}

void tst_MainSearch::gotoScrollsNoMoreThanNeeded()
{
    QByteArray doc;
    for (int i = 0; i < 1000; ++i)
        doc += "line\r\n";
    open(doc);
    const long onScreen = sci(m_editor, Sci::SCI_LINESONSCREEN);
    auto goTo = [this](int target) {
        ModalScript script({[target](QDialog *d) {
            auto *dialog = qobject_cast<TfrmGoto *>(d);
            dialog->seLine->setValue(target);
            dialog->Button1->click();
        }});
        m_frm->GoTo1Click();
    };
    goTo(500); // below the view: becomes its last line
    QCOMPARE(sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE), 500 - onScreen + 1);
    goTo(495); // already visible: the view stays
    QCOMPARE(sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE), 500 - onScreen + 1);
    goTo(100); // above the view: becomes its first line
    QCOMPARE(sci(m_editor, Sci::SCI_GETFIRSTVISIBLELINE), 100L);
}

QTEST_MAIN(tst_MainSearch)
#include "tst_MainSearch.moc"
