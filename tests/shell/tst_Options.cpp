// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog and the option store: every row of the table on its
// page, stored and told at once, and put on every document's editor.
#include "editor/base/EditorOptions.h"
#include "editor/base/Settings.h"
#include "editor/shell/OptionsDialog.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QKeySequence>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace corvane;

// Plays the ways into one option store against each other: the dialog's controls, the View menu's
// actions and direct calls on EditorOptions. A change made through one must show in the others, in
// the saved settings and in the changed signal. Three of the tests walk EditorOptions::rows(), so
// a new row of the table is tested without new code here. The last test covers appliers, the
// functions that carry an option to the editors. The store is a single shared instance, while init
// gives each test its own settings.
class tst_Options : public QObject
{
    Q_OBJECT

    std::unique_ptr<test::IsolatedSettings> m_settings;
    QTemporaryDir m_dir;

    // The dialog is found as a child of the window, so the returned pointer is good only as long
    // as the window lives.
    static OptionsDialog *openOptions(TfrmMain &w)
    {
        w.findChild<QToolButton *>("btnAppOptions")->click();
        return w.findChild<OptionsDialog *>("OptionsDialog");
    }
    // Finds editors by object name, so one closed but not yet deleted may still be counted.
    static QList<QsciScintilla *> editors(TfrmMain &w) { return w.findChildren<QsciScintilla *>("editor"); }
    static void tabsOn(TfrmMain &w) { w.action("mnuDocumentTabs")->setChecked(true); }

private slots:
    void init() { m_settings = std::make_unique<test::IsolatedSettings>(); }
    void cleanup() { m_settings.reset(); }

    void dialogHasThePages()
    {
        TfrmMain w;
        OptionsDialog *dialog = openOptions(w);
        QVERIFY(dialog);
        QStringList pages;
        // The order counts as well as the titles: the tests below turn a row's page into an index
        // into these tabs.
        for (int i = 0; i < dialog->pages()->count(); ++i)
            pages << dialog->pages()->tabText(i);
        QCOMPARE(pages, (QStringList{"Editing", "View", "Files"}));
    }

    void eachRowIsAControlThatStoresAndTells_data()
    {
        QTest::addColumn<QString>("key");
        for (const OptionRow &row : EditorOptions::rows())
            QTest::newRow(row.key) << QString::fromLatin1(row.key);
    }

    void eachRowIsAControlThatStoresAndTells()
    {
        QFETCH(QString, key);
        // The key must be in the table, since the row is dereferenced unchecked; the data function
        // takes its keys from there.
        const OptionRow &row = *EditorOptions::row(key);
        EditorOptions &options = EditorOptions::instance();
        TfrmMain w;
        OptionsDialog *dialog = openOptions(w);
        QWidget *page = dialog->pages()->widget(int(row.page));
        // Set up after the dialog is built, so the counts below start from zero whatever building
        // it told.
        QSignalSpy told(&options, &EditorOptions::changed);
        const QString stored = QStringLiteral("Options/") + key;

        if (row.kind == OptionRow::Kind::Check) {
            auto *box = page->findChild<QCheckBox *>("chk" + key);
            QVERIFY(box);
            QVERIFY2(!box->isChecked() && !options.isOn(key), "an option is off until the user sets it");
            // The click lands about 6 pixels from the left edge, on the box itself. A check box
            // stretched by its layout can be wider than its caption, and a click in the empty part
            // would not toggle it.
            QTest::mouseClick(box, Qt::LeftButton, {},
                              box->rect().center() - QPoint(box->width() / 2 - 6, 0));
            QVERIFY(box->isChecked());
            QVERIFY(options.isOn(key));
            // Read back from the settings and not from the options object, so the click itself
            // must have saved the value.
            QCOMPARE(settings::open()->value(stored).toBool(), true);
            QCOMPARE(told.size(), 1);
            QCOMPARE(told[0], (QVariantList{key, true}));
            // Set elsewhere (another window's dialog), this one follows.
            options.setValue(key, false);
            QVERIFY(!box->isChecked());
            QCOMPARE(told.size(), 2);
            options.setValue(key, false); // no change, nothing told
            QCOMPARE(told.size(), 2);
        } else {
            auto *list = page->findChild<QComboBox *>("cbo" + key);
            QVERIFY(list);
            QCOMPARE(list->count(), row.choices.size());
            QCOMPARE(list->currentData(), row.defaultValue);
            // Picks an entry other than the current one: 0 gives 1, and 1 or higher gives 0. A
            // list therefore needs at least two choices.
            const int other = list->currentIndex() == 0 ? 1 : 0;
            list->setCurrentIndex(other);
            QCOMPARE(options.value(key), list->itemData(other));
            QCOMPARE(settings::open()->value(stored), list->itemData(other));
            QCOMPARE(told.size(), 1);
            options.setValue(key, row.defaultValue);
            // The other direction: a value set in the store moves the list.
            QCOMPARE(list->currentData(), row.defaultValue);
        }
    }

    void captionShownAsWritten_data() { eachRowIsAControlThatStoresAndTells_data(); }

    // A caption's '&' (as in "&#NNNN;") is text, not the mark of an access key.
    void captionShownAsWritten()
    {
        QFETCH(QString, key);
        const OptionRow &row = *EditorOptions::row(key);
        TfrmMain w;
        QWidget *page = openOptions(w)->pages()->widget(int(row.page));
        QString shown;
        if (row.kind == OptionRow::Kind::Check) {
            shown = page->findChild<QCheckBox *>("chk" + key)->text();
        } else {
            // A combo box has no caption of its own; the label beside it in the form layout
            // carries it. The cast relies on the page being laid out by a QFormLayout.
            auto *label =
                qobject_cast<QLabel *>(static_cast<QFormLayout *>(page->layout())
                                           ->labelForField(page->findChild<QComboBox *>("cbo" + key)));
            QVERIFY(label);
            shown = label->text();
        }
        // "&#" alone would make "#" an access key, while "&&#" gives none and is drawn as "&#".
        // This has to come before the next check, which turns "&&" back into "&" in place.
        QCOMPARE(QKeySequence::mnemonic(shown), QKeySequence());
        QCOMPARE(shown.replace("&&", "&"), EditorOptions::caption(row.caption));
    }

    void storedValueOutOfTheTableFallsBack()
    {
        // A check box stored as text, a choice no longer offered.
        for (const OptionRow &row : EditorOptions::rows()) {
            // As a plain QVariant the text "nonsense" converts to true, so a check row that merely
            // used toBool would come out switched on instead of off.
            settings::open()->setValue(QStringLiteral("Options/") + row.key, "nonsense");
            const QVariant value = EditorOptions::instance().value(QLatin1String(row.key));
            if (row.kind == OptionRow::Kind::Check)
                QCOMPARE(value, QVariant(false));
            else
                QCOMPARE(value, row.defaultValue);
        }
    }

    void viewEntriesFollowTheirMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("reload unchanged") << "ReloadUnchanged";
        QTest::newRow("documents in tabs") << "DocumentTabs";
    }

    void viewEntriesFollowTheirMenu()
    {
        QFETCH(QString, entry);
        TfrmMain w;
        QAction *menu = w.action("mnu" + entry);
        // Page 1 is "View", as dialogHasThePages lists them.
        auto *box = openOptions(w)->pages()->widget(1)->findChild<QCheckBox *>("chk" + entry);
        QVERIFY(box);
        // iconText is the action's text without its access key mark, which makes it comparable
        // with the box's caption.
        QCOMPARE(box->text(), menu->iconText());
        QVERIFY(!box->isChecked());
        // Three changes in turn: the box switches the menu on, the menu switches the box off, and
        // a trigger, which toggles, switches it on again.
        box->click();
        QVERIFY(menu->isChecked());
        menu->setChecked(false);
        QVERIFY(!box->isChecked());
        menu->trigger();
        QVERIFY(box->isChecked());
        // This window is never shown, and a child of a hidden window is not visible, so the tab
        // bar is compared with the window instead of with true.
        if (entry == "DocumentTabs")
            QVERIFY(w.documentsInTabs() && w.documentTabs()->isVisible() == w.isVisible());
    }

    void appliersReachEveryEditorNowAndLater()
    {
        EditorOptions &options = EditorOptions::instance();
        TfrmMain w;
        tabsOn(w);
        w.btnNewClick();
        QHash<QsciScintilla *, int> calls;
        const auto probe = [&calls](QsciScintilla &editor) { ++calls[&editor]; };
        options.addEditorApplier("probe", {"WordWrap"}, probe);
        // True when each open editor was called exactly once since the snapshot. An editor missing
        // from a hash counts as 0, so an empty snapshot asks for exactly one call.
        const auto ranOnceMore = [&](const QHash<QsciScintilla *, int> &before) {
            for (QsciScintilla *editor : editors(w))
                if (calls.value(editor) != before.value(editor) + 1)
                    return false;
            return true;
        };
        QCOMPARE(editors(w).size(), 2);
        // Adding the applier already runs it on the two editors that are open; no option has
        // changed yet.
        QVERIFY(ranOnceMore({}));

        w.btnNewClick(); // a new document's editor gets it too
        QsciScintilla *third = w.editor();
        // At least once, as making an editor may apply its options more than once.
        QVERIFY(calls.value(third) >= 1);

        QHash<QsciScintilla *, int> before = calls;
        options.setValue("WordWrap", true);
        QVERIFY(ranOnceMore(before));

        // Named again, it replaces the first instead of running twice.
        options.addEditorApplier("probe", {"WordWrap"}, probe);
        before = calls;
        // Back to false because a value that does not change tells nothing and would run no
        // applier.
        options.setValue("WordWrap", false);
        QVERIFY(ranOnceMore(before));

        // Another key leaves it be; a closed document's editor is left alone.
        options.addEditorApplier("other", {"Other"}, [](QsciScintilla &) {});
        before = calls;
        options.setValue("Other", true);
        QCOMPARE(calls, before);
        w.mnuCloseTabClick();
        // Deletions put off with deleteLater wait for the event loop, which does not run here, so
        // they are carried out now.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        calls.clear();
        options.setValue("WordWrap", true);
        // Three editors less the closed one. The hash was cleared first, so its size is the number
        // of editors called by this change.
        QCOMPARE(calls.size(), 2);
    }
};

QTEST_MAIN(tst_Options)
#include "tst_Options.moc"
