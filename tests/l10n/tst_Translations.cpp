// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' texts reach the translator, under the contexts the template
// lists, so a translation made from translations/corvane.ts is used.
#include "common/FileCompare.h"
#include "converter/Batch.h"
#include "converter/uAbout.h"
#include "converter/uMain.h"
#include "editor/about/uAbout.h"
#include "editor/aids/uChars.h"
#include "editor/aids/uMetaTag.h"
#include "editor/browser/uBrowser.h"
#include "editor/compare/uFileCompare.h"
#include "editor/convert/uRTFConv.h"
#include "editor/convert/uTxtConvert.h"
#include "editor/search/dlgConfirmReplace.h"
#include "editor/search/dlgReplaceText.h"
#include "editor/search/uGotoLine.h"
#include "editor/shell/StartOptions.h"
#include "editor/shell/uMain.h"
#include "tests/support/StandInHost.h"
#include "tests/support/TestSupport.h"
#include "widgets/UiSeams.h"
#include "wizards/newpage/NewPageDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using namespace corvane;
using corvane::test::readTsText;

namespace {

// Neither mark is a letter, so hasLetters judges a marked text by its content alone.
constexpr QChar Open = u'\u00AB';
constexpr QChar Close = u'\u00BB';

// Marks every text it is asked for and remembers where it was asked.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return Open + QString::fromUtf8(source) + Close;
    }
    // No file is ever loaded, and the base class would therefore call this translator empty.
    bool isEmpty() const override { return false; }

    // Pairs of context and source. Mutable because translate is const in the base class; a set,
    // since a text is often asked for many times.
    mutable QSet<std::pair<QString, QString>> asked;
};

// Reads the pairs of context and source that the template offers. The result is empty if the file
// can't be opened, which checkAskedInTemplate turns into a failure of its own.
QSet<std::pair<QString, QString>> templateMessages()
{
    QFile file(QStringLiteral(CORVANE_TEST_DATA "/../../translations/corvane.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<std::pair<QString, QString>> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // readNextStartElement also returns false at each closing tag, so only the end of the document
    // may stop the loop. On a closing tag the body is skipped and the search continues.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            messages.insert({context, readTsText(xml)});
    }
    return messages;
}

// Both ends must be marked, so a translated text with an untranslated word put before or after it
// fails.
bool marked(const QString &text)
{
    return text.startsWith(Open) && text.endsWith(Close);
}

// Sorts out captions such as "..." or "12", which have nothing to translate.
bool hasLetters(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter(); });
}

// The texts a user reads in a window that did not come through the translator.
// Widgets named in data show file names, Toolbar.ini pages and the like.
QStringList unmarkedTexts(QWidget *window, const QStringList &data = {})
{
    QStringList texts;
    auto check = [&texts](const QString &text) {
        if (hasLetters(text) && !marked(text))
            texts.append(text);
    };
    // A tool tip may add a key to a translated text: "«Save File» (Ctrl+S)".
    auto checkPart = [&texts](const QString &text) {
        if (hasLetters(text) && !text.contains(Open))
            texts.append(text);
    };
    // Looks up the chain of parents and stops at the window, so naming a container in data exempts
    // everything inside it, too.
    auto isData = [window, &data](const QObject *o) {
        for (; o && o != window; o = o->parent())
            if (data.contains(o->objectName()))
                return true;
        return false;
    };
    check(window->windowTitle());
    for (const QWidget *w : window->findChildren<QWidget *>()) {
        if (isData(w))
            continue;
        checkPart(w->toolTip());
        check(w->accessibleName());
        if (auto *l = qobject_cast<const QLabel *>(w))
            check(l->text());
        else if (auto *b = qobject_cast<const QAbstractButton *>(w))
            check(b->text());
        else if (auto *g = qobject_cast<const QGroupBox *>(w))
            check(g->title());
        else if (auto *e = qobject_cast<const QLineEdit *>(w))
            check(e->placeholderText());
        // Not part of the chain above: these widgets hold several texts, and each is checked by
        // itself.
        if (auto *t = qobject_cast<const QTabBar *>(w))
            for (int i = 0; i < t->count(); ++i)
                check(t->tabText(i));
        if (auto *list = qobject_cast<const QListWidget *>(w))
            for (int i = 0; i < list->count(); ++i)
                if (!list->item(i)->text().contains(QLatin1String("://"))) // addresses are data
                    check(list->item(i)->text());
        if (auto *tree = qobject_cast<const QTreeWidget *>(w))
            for (int i = 0; i < tree->columnCount(); ++i)
                check(tree->headerItem()->text(i));
        // A dialog that is a child of the window has a title bar of its own; other widgets' titles
        // are never shown.
        if (w->isWindow() && w != window)
            check(w->windowTitle());
    }
    // Actions are not widgets, so the search above doesn't find them. Separators carry no text a
    // user reads.
    for (const QAction *a : window->findChildren<QAction *>()) {
        if (isData(a) || a->isSeparator())
            continue;
        check(a->text());
        checkPart(a->toolTip());
    }
    return texts;
}

using WindowMaker = std::function<QWidget *(test::StandInHost &)>;
using Names = QStringList;

} // namespace

// Lets a test table hold a maker in a column. The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(WindowMaker)
Q_DECLARE_METATYPE(Names)

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowTextsAreTranslated_data();
    void windowTextsAreTranslated();
    void helpTextIsTranslated();
    void compareReportIsTranslated();

private:
    void checkAskedInTemplate();

    std::unique_ptr<test::IsolatedSettings> m_settings;
    // A new one for each test and each row, so the recorded pairs belong to one window only.
    std::unique_ptr<MarkingTranslator> m_translator;
};

// Runs before every row. The handlers answer message and file dialogs at once, so a window that
// asks something while being built doesn't hold up the run.
void tst_Translations::init()
{
    m_settings = std::make_unique<test::IsolatedSettings>();
    ui::setMessageHandler([](QWidget *, const ui::MessageRequest &) { return QMessageBox::Ok; });
    ui::setFileDialogHandler([](QWidget *, const ui::FileDialogRequest &) { return QStringList(); });
    m_translator = std::make_unique<MarkingTranslator>();
    QCoreApplication::installTranslator(m_translator.get());
}

void tst_Translations::cleanup()
{
    // Taken out of the application before it is deleted, so that no text is requested from a
    // translator that is gone.
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    ui::setMessageHandler({});
    ui::setFileDialogHandler({});
    m_settings.reset();
}

// Uses what has been recorded up to this point, so it is called last in each test. A context
// spelled differently from the template's is caught here although the text on screen is marked.
void tst_Translations::checkAskedInTemplate()
{
    // Static, so the template is read once and not again for each row.
    static const QSet<std::pair<QString, QString>> listed = templateMessages();
    QVERIFY2(!listed.isEmpty(), "translations/corvane.ts is missing or empty");
    QStringList missing;
    // A context beginning with Q is passed over, so a class of ours with such a name would escape
    // this check.
    for (const auto &[context, source] : std::as_const(m_translator->asked))
        // Qt's own texts aside; a tab's close button is Qt's too.
        if (!context.startsWith(u'Q') && context != QLatin1String("CloseButton") &&
            !listed.contains({context, source}))
            missing.append(context + QLatin1String(": ") + source);
    missing.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QLatin1String("not in the template (run tools/update-translations): ") +
                        missing.join(QLatin1String(" | "))));
}

// Qt calls this before init, when no translator is installed yet. The rows therefore hold
// functions that build a window later, not finished windows.
void tst_Translations::windowTextsAreTranslated_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<Names>("data");
    // Wraps a maker that needs no host, so that both kinds fit the same column.
    auto plain = [](auto maker) { return WindowMaker([maker](test::StandInHost &) { return maker(); }); };
    QTest::newRow("Plaintag") << plain([] { return new plaintag::TfrmMain; }) << Names();
    QTest::newRow("Plaintag About") << plain([] { return new plaintag::TfrmAbout; }) << Names();
    QTest::newRow("text to HTML") << plain([] { return new TfrmPlaintag; }) << Names();
    QTest::newRow("RTF to HTML") << plain([] { return new TfrmRTFConvert; }) << Names();
    QTest::newRow("search and replace") << plain([] { return new TTextReplaceDialog; }) << Names();
    QTest::newRow("confirm replace") << plain([] {
        auto *d = new TConfirmReplaceDialog;
        // Fills in the dialog's match before it is checked. The found word may appear only inside
        // a marked text.
        d->PlaceNearMatch(QRect(0, 0, 800, 600), 10, 10, 20, QStringLiteral("word"));
        return d;
    }) << Names();
    QTest::newRow("go to line") << plain([] { return new TfrmGoto; }) << Names();
    QTest::newRow("special characters")
        << WindowMaker([](test::StandInHost &host) { return new TfrmChar(host, nullptr); }) << Names();
    QTest::newRow("meta tags") << WindowMaker([](test::StandInHost &host) {
        return new TfrmMeta(host, nullptr);
    }) << Names();
    QTest::newRow("new page") << plain([] { return new newpage::NewPageDialog; }) << Names();
    // Folder names, Toolbar.ini's pages and the snippet folders come from the
    // disk; encodings are named by their names.
    QTest::newRow("main window") << plain([] {
        return new TfrmMain;
    }) << Names{QStringLiteral("pgToolBar"),          QStringLiteral("lbDir"),
                QStringLiteral("tbSnipetts"),         QStringLiteral("mnuReopenEncoding"),
                QStringLiteral("mnuConvertEncoding"), QStringLiteral("sbarPanel6")};
    QTest::newRow("file browser") << WindowMaker([](test::StandInHost &host) {
        return new TfrmBrowser(host, std::make_shared<QPrinter>());
    }) << Names{QStringLiteral("lbDir")};
    QTest::newRow("about") << plain([] { return new TfrmAbout; }) << Names();
    QTest::newRow("file compare") << plain([] { return new TfrmFileCompare; }) << Names();
}

void tst_Translations::windowTextsAreTranslated()
{
    QFETCH(WindowMaker, make);
    QFETCH(Names, data);
    // Declared before the window, so it is destroyed after it and outlives the window that may
    // refer to it.
    test::StandInHost host;
    const std::unique_ptr<QWidget> window(make(host));
    QCOMPARE(unmarkedTexts(window.get(), data), QStringList());
    checkAskedInTemplate();
}

// These texts belong to no window, so they are checked directly.
void tst_Translations::helpTextIsTranslated()
{
    QVERIFY(marked(plaintag::helpText()));
    QVERIFY(marked(plaintag::noDisplayText()));
    QVERIFY(marked(editorHelpText()));
    // The refusal opens with its own translated line, then the help.
    const CommandLine refused =
        readEditorCommandLine({QStringLiteral("--help"), QStringLiteral("page.html")});
    QVERIFY(refused.text.startsWith(Open));
    QVERIFY(refused.text.endsWith(Close));
    checkAskedInTemplate();
}

// A report filled by hand, so no files have to be compared. Every line it produces must be marked
// as a whole, numbers included.
void tst_Translations::compareReportIsTranslated()
{
    CompareReport report;
    report.differences = {{3, 50}};
    report.complete = true;
    report.mainLines = 4;
    report.compareLines = 5;
    for (const QString &line : report.entries())
        QVERIFY2(marked(line), qPrintable(line));
    checkAskedInTemplate();
}

// The standard main is enough here, since the marking translator answers in any locale.
QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
