// SPDX-License-Identifier: GPL-3.0-or-later
// Under a German locale the programs speak German: our texts, Qt's own, and
// the real programs' help; and the German translation stays complete.
#include "common/Translations.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"
#include "widgets/UiSeams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <Qsci/qsciscintilla.h>

#include <memory>

using namespace corvane;
using corvane::test::readTsText;

namespace {

// One name serves both this process and the child programs, so the window tests and the help tests
// run under the same locale.
const char *const GermanLocale = "de_DE.UTF-8";

// The locale Qt reads from the environment, for this process and the programs it starts.
void useGermanLocale()
{
    // LANG has the lowest rank among these variables. An LC_ALL=C left over from the caller would
    // win over it and the programs would speak English, so the stronger ones are removed after
    // LANG is set.
    qputenv("LANG", GermanLocale);
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
        qunsetenv(name);
}

// Declared ahead of its definition because readTs compares the placeholders of plural forms.
QSet<QString> placeholders(const QString &text);

// One message of a translation file. The pair of context and source identifies it when the German
// file is held against the template; an empty type together with a filled translation counts as
// finished.
struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Walks the XML once and fills the newest entry of the list as its child elements arrive, so it
// relies on each message element coming before its source and translation. A file that can't be
// opened gives an empty list, and a parse error ends the loop with what was read so far.
QList<TsMessage> readTs(const QString &name)
{
    QFile file(QStringLiteral(CORVANE_TEST_DATA "/../../translations/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QXmlStreamReader xml(&file);
    QString context;
    // Set by the message element and needed later at its translation element, where plurals are
    // read differently.
    bool numerus = false;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // The context name stands once before all its messages, so it is copied into each one.
            messages.append({context, {}, {}, {}});
            numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
        } else if (xml.name() == u"source") {
            messages.last().source = readTsText(xml);
        } else if (xml.name() == u"translation") {
            // The type has to be taken before the element's text is read, since reading moves the
            // parser on. For a plural the text is not read here, which leaves the numerusform
            // children to the loop.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            if (!numerus)
                messages.last().translation = readTsText(xml);
        } else if (xml.name() == u"numerusform") {
            // A plural is translated when each of its forms is; each form is
            // checked as a translation of the source.
            const QString form = readTsText(xml);
            // The first form is kept, then replaced only by a form whose placeholders differ from
            // the source. With the source "%1 files", the forms "%1 Datei" and "Dateien" leave
            // "Dateien", so the later comparison sees the bad form. One empty form marks the whole
            // message unfinished.
            TsMessage &message = messages.last();
            if (form.isEmpty())
                message.type = QStringLiteral("unfinished");
            else if (message.translation.isEmpty() || placeholders(form) != placeholders(message.source))
                message.translation = form;
        }
    }
    return messages;
}

// Collects the numbered markers as a set, so order and repetition don't count: "%1 of %2" and "%2:
// %1" both give {%1, %2}. The plural marker %n has no digit and is not collected.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    QSet<QString> found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found.insert(m.captured());
    return found;
}

// Tells whether a text holds a mnemonic: an ampersand directly before a character other than a
// space, a semicolon or another ampersand. "&Datei" has one, "A & B" has none.
bool hasAccessKey(const QString &text)
{
    static const QRegularExpression key(QStringLiteral("&[^&\\s;]"));
    QString rest = text;
    // A doubled ampersand shows as a literal one. It goes first, or the second half of "&&Co"
    // would be taken for a mnemonic.
    rest.remove(QLatin1String("&&"));
    // An HTML entity such as &lt; is no access key.
    rest.remove(QRegularExpression(QStringLiteral("&#?\\w+;")));
    return rest.contains(key);
}

// Starts the program with --help and returns its standard output as UTF-8. The child inherits the
// German environment set in main. If it can't start or runs past 30 seconds, the fixed text comes
// back instead, which fails the caller's comparison and shows up in its message.
QString runHelp(const QString &program)
{
    QProcess process;
    process.start(program, {QStringLiteral("--help")});
    if (!process.waitForFinished(30000))
        return QStringLiteral("did not finish");
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Runs against the translations that main installs before any test. Two tests build the real main
// window, one starts the finished programs, and the last reads the translation files directly
// without using the installed texts.
class tst_Localization : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void localeIsGerman();
    void mainWindowMenusAreGerman();
    void savePromptIsGerman();
    void programsHelpIsGerman();
    void germanTranslationIsComplete();

private:
    // Made anew for each test and dropped after it, so settings written by one window don't reach
    // the next test.
    std::unique_ptr<test::IsolatedSettings> m_settings;
};

// Only file dialogs get a handler, which answers with an empty list. Message boxes are left real
// because savePromptIsGerman reads one from the screen.
void tst_Localization::init()
{
    m_settings = std::make_unique<test::IsolatedSettings>();
    ui::setFileDialogHandler([](QWidget *, const ui::FileDialogRequest &) { return QStringList(); });
}

void tst_Localization::cleanup()
{
    ui::setMessageHandler({});
    ui::setFileDialogHandler({});
    m_settings.reset();
}

// Checks the ground the other tests stand on: if this fails, the environment did not take effect
// and their failures say little about the translation.
void tst_Localization::localeIsGerman()
{
    QCOMPARE(QLocale::system().language(), QLocale::German);
}

void tst_Localization::mainWindowMenusAreGerman()
{
    TfrmMain window;
    QStringList titles;
    for (const QAction *menu : window.menuBar()->actions())
        titles.append(menu->text());
    qInfo() << "menu titles:" << titles;
    // Compares the whole list, so order and access keys count as well as the words.
    QCOMPARE(titles,
             (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("&Suchen"),
                          QStringLiteral("&Ansicht"), QStringLiteral("E&xtras"), QStringLiteral("&Hilfe")}));
    const QMenu *file = window.menuBar()->actions().constFirst()->menu();
    QVERIFY(file);
    QStringList entries;
    for (const QAction *entry : file->actions())
        if (!entry->isSeparator())
            entries.append(entry->text());
    QVERIFY2(entries.contains(QStringLiteral("Datei &speichern")), qPrintable(entries.join(u'|')));
    QVERIFY2(entries.contains(QStringLiteral("&Beenden")), qPrintable(entries.join(u'|')));
}

// Opens the prompt by changing the text and then asking for a new file. The title and message are
// our texts, while the button captions are Qt's own, so both translations are covered.
void tst_Localization::savePromptIsGerman()
{
    TfrmMain window;
    window.show();
    test::typeAtEnd(window.editor(), "changed");
    // The real message box, read while it is open, then answered No.
    QString title, message;
    QStringList buttons;
    // Queued before the click because the message box blocks btnNewClick in its own event loop;
    // the timer fires inside that loop. If no box is open, the strings stay empty and the first
    // comparison fails.
    QTimer::singleShot(0, &window, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        message = box->text();
        for (const QAbstractButton *button : box->buttons())
            buttons.append(button->text());
        // Closes the box, which lets btnNewClick return and the test go on.
        box->button(QMessageBox::No)->click();
    });
    window.btnNewClick();
    qInfo() << "save prompt:" << title << message << buttons;
    QCOMPARE(title, QStringLiteral("Bestätigen"));
    QCOMPARE(message, QStringLiteral("Die Datei wurde geändert. Möchten Sie sie speichern?"));
    // The order of the buttons depends on the platform's style, so it is evened out before
    // comparing.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
}

// The line break in the expected text makes the first line match to its end, not just by its
// beginning.
void tst_Localization::programsHelpIsGerman()
{
    const QString corvane = runHelp(QStringLiteral(CORVANE_BINARY));
    QVERIFY2(corvane.startsWith(QLatin1String("Aufruf: corvane [DATEI]\n")), qPrintable(corvane));
    const QString plaintag = runHelp(QStringLiteral(PLAINTAG_BINARY));
    QVERIFY2(plaintag.startsWith(QLatin1String("Aufruf: plaintag [DATEI]\n")), qPrintable(plaintag));
}

// Compares both ways: each German entry must be finished and fit its source, and each template
// entry must exist in German. Faults are gathered so that one run lists them all. If the German
// file can't be read, every template entry is reported as missing.
void tst_Localization::germanTranslationIsComplete()
{
    const QList<TsMessage> template_ = readTs(QStringLiteral("corvane.ts"));
    const QList<TsMessage> german = readTs(QStringLiteral("corvane_de.ts"));
    QVERIFY(!template_.isEmpty());
    QSet<std::pair<QString, QString>> wanted;
    for (const TsMessage &m : template_)
        wanted.insert({m.context, m.source});
    QStringList faults;
    QSet<std::pair<QString, QString>> translated;
    for (const TsMessage &m : german) {
        // Recorded even if the entry turns out untranslated, so it is reported once and not a
        // second time as missing.
        translated.insert({m.context, m.source});
        const QString where = m.context + QLatin1String(": ") + m.source + QLatin1String(": ");
        // The checks form a chain, so an entry gets at most one fault. An untranslated text would
        // otherwise also fail the comparisons below it.
        if (!m.type.isEmpty() || m.translation.isEmpty())
            faults.append(where + QLatin1String("not translated"));
        else if (placeholders(m.translation) != placeholders(m.source))
            faults.append(where + QLatin1String("other placeholders"));
        else if (hasAccessKey(m.translation) != hasAccessKey(m.source))
            faults.append(where + QLatin1String("access key added or lost"));
        else if (m.translation.count(u'\n') != m.source.count(u'\n'))
            faults.append(where + QLatin1String("other line breaks"));
    }
    for (const auto &[context, source] : std::as_const(wanted))
        if (!translated.contains({context, source}))
            faults.append(context + QLatin1String(": ") + source +
                          QLatin1String(": missing (run tools/update-translations)"));
    // Sets have no fixed order, so sorting keeps the report the same from run to run.
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1String("\n"))));
}

// Written out instead of QTEST_MAIN, which would create the application before the environment
// could be changed. The translations follow the application and precede every window, whose texts
// are set as it is built.
int main(int argc, char *argv[])
{
    // Before the application exists, as a program started under that locale.
    useGermanLocale();
    QApplication app(argc, argv);
    installTranslations(app);
    tst_Localization test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Localization.moc"
