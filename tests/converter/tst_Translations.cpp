// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' texts reach the translator, under the contexts the template
// lists, so a translation made from translations/corvane.ts is used.
#include "converter/Batch.h"
#include "converter/uAbout.h"
#include "converter/uMain.h"
#include "editor/aids/uChars.h"
#include "editor/aids/uMetaTag.h"
#include "editor/convert/uRTFConv.h"
#include "editor/convert/uTxtConvert.h"
#include "editor/search/dlgConfirmReplace.h"
#include "editor/search/dlgReplaceText.h"
#include "editor/search/uGotoLine.h"
#include "tests/aids/StandInHost.h"
#include "tests/support/TestSupport.h"
#include "widgets/UiSeams.h"
#include "wizards/newpage/NewPageDialog.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>
#include <memory>
#include <utility>

using namespace corvane;

namespace {

// Marks put around each translated text. A text shown without them was written straight into the
// window and bypassed the translator.
constexpr QChar Open = u'\u00AB';
constexpr QChar Close = u'\u00BB';

// Marks every text it is asked for and remembers where it was asked.
class MarkingTranslator : public QTranslator
{
public:
    // Answers every request, so no text falls back to its source. Placeholders such as %1 stay
    // inside the marks and can still be filled in. The disambiguation and the plural count are
    // ignored, so requests that differ only in those are one entry.
    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        asked.insert({QString::fromUtf8(context), QString::fromUtf8(source)});
        return Open + QString::fromUtf8(source) + Close;
    }
    // The base class counts a translator as empty until a file is loaded, and this one has answers
    // without a file.
    bool isEmpty() const override { return false; }

    // Mutable because translate() is const in the base class but has to record each request.
    mutable QSet<std::pair<QString, QString>> asked;
};

// Collects the context and source pairs of the template. A file that cannot be opened gives an
// empty set, which checkAskedInTemplate() reports as a failure.
QSet<std::pair<QString, QString>> templateMessages()
{
    QFile file(QStringLiteral(CORVANE_TEST_DATA "/../../translations/corvane.ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QSet<std::pair<QString, QString>> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // readNextStartElement() also returns false at each closing tag, so the loop goes on until the
    // end of the document and skips those stops. This walks nested elements as one flat sequence.
    // A context's name comes before its messages, so the last name read applies to the sources
    // after it.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            messages.insert({context, xml.readElementText()});
    }
    return messages;
}

// Both ends must carry a mark. A translated word with a raw number after it, such as «Line» 5, is
// therefore reported.
bool marked(const QString &text)
{
    return text.startsWith(Open) && text.endsWith(Close);
}

// The texts a user reads in a window that did not come through the translator.
QStringList unmarkedTexts(QWidget *window)
{
    QStringList texts;
    // Empty texts need no translation, and "..." reads the same in any language.
    auto check = [&texts](const QString &text) {
        if (!text.isEmpty() && !marked(text) && text != QLatin1String("..."))
            texts.append(text);
    };
    check(window->windowTitle());
    // The search goes through all levels of children, so labels inside group boxes and tab pages
    // are checked as well.
    for (const QLabel *l : window->findChildren<QLabel *>())
        check(l->text());
    for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
        check(b->text());
    for (const QGroupBox *g : window->findChildren<QGroupBox *>())
        check(g->title());
    for (const QLineEdit *e : window->findChildren<QLineEdit *>())
        check(e->placeholderText());
    for (const QTabBar *t : window->findChildren<QTabBar *>())
        for (int i = 0; i < t->count(); ++i)
            check(t->tabText(i));
    return texts;
}

using WindowMaker = std::function<QWidget *(test::StandInHost &)>;

} // namespace

// Lets a QVariant hold the type, which the test table needs for its column. It has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(WindowMaker)

class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowTextsAreTranslated_data();
    void windowTextsAreTranslated();
    void helpTextIsTranslated();

private:
    void checkAskedInTemplate();

    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<MarkingTranslator> m_translator;
};

// Runs for each row, so every window starts with a fresh record of requests. The handlers answer
// at once, so a message or file dialog cannot stop the run. The translator must be in place before
// the window is built, as texts fetched earlier would stay unmarked.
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
    // Qt holds a plain pointer to the translator, so it is taken out before it is deleted.
    QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
    ui::setMessageHandler({});
    ui::setFileDialogHandler({});
    m_settings.reset();
}

void tst_Translations::checkAskedInTemplate()
{
    // Static, so the template is parsed once for all rows.
    static const QSet<std::pair<QString, QString>> listed = templateMessages();
    QVERIFY2(!listed.isEmpty(), "translations/corvane.ts is missing or empty");
    QStringList missing;
    for (const auto &[context, source] : std::as_const(m_translator->asked))
        if (!context.startsWith(u'Q') && !listed.contains({context, source})) // Qt's own texts aside
            missing.append(context + QLatin1String(": ") + source);
    // The order of a QSet is not fixed; sorting keeps the failure text the same from run to run.
    missing.sort();
    QVERIFY2(missing.isEmpty(),
             qPrintable(QLatin1String("not in the template (run tools/update-translations): ") +
                        missing.join(QLatin1String(" | "))));
}

void tst_Translations::windowTextsAreTranslated_data()
{
    // The table holds functions, not windows, because it is filled before init() installs the
    // translator.
    QTest::addColumn<WindowMaker>("make");
    // Adapts a maker without arguments to the common signature by ignoring the host. Its parameter
    // is auto because each lambda has a type of its own.
    auto plain = [](auto maker) { return WindowMaker([maker](test::StandInHost &) { return maker(); }); };
    QTest::newRow("Plaintag") << plain([] { return new plaintag::TfrmMain; });
    QTest::newRow("Plaintag About") << plain([] { return new plaintag::TfrmAbout; });
    QTest::newRow("text to HTML") << plain([] { return new TfrmPlaintag; });
    QTest::newRow("RTF to HTML") << plain([] { return new TfrmRTFConvert; });
    QTest::newRow("search and replace") << plain([] { return new TTextReplaceDialog; });
    QTest::newRow("confirm replace") << plain([] {
        auto *d = new TConfirmReplaceDialog;
        // Called before the window is handed over, so that texts it sets are checked too.
        d->PlaceNearMatch(QRect(0, 0, 800, 600), 10, 10, 20, QStringLiteral("word"));
        return d;
    });
    QTest::newRow("go to line") << plain([] { return new TfrmGoto; });
    QTest::newRow("special characters")
        << WindowMaker([](test::StandInHost &host) { return new TfrmChar(host, nullptr); });
    QTest::newRow("meta tags") << WindowMaker(
        [](test::StandInHost &host) { return new TfrmMeta(host, nullptr); });
    QTest::newRow("new page") << plain([] { return new newpage::NewPageDialog; });
}

void tst_Translations::windowTextsAreTranslated()
{
    QFETCH(WindowMaker, make);
    test::StandInHost host;
    // Declared after the host, so the window is destroyed first and does not outlive the host it
    // was given.
    const std::unique_ptr<QWidget> window(make(host));
    // Comparing with an empty list, instead of testing for emptiness, makes a failure show the
    // texts at fault.
    QCOMPARE(unmarkedTexts(window.get()), QStringList());
    // Comes last because a failed check in the helper returns only from the helper, not from this
    // test.
    checkAskedInTemplate();
}

void tst_Translations::helpTextIsTranslated()
{
    QVERIFY(marked(plaintag::helpText()));
    QVERIFY(marked(plaintag::noDisplayText()));
    checkAskedInTemplate();
}

QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
