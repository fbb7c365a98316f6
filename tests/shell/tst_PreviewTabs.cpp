// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's side of the preview: its tabs write and delete the
// preview file from the editor's text, and closing deletes it.
#include "editor/base/EditorText.h"
#include "editor/shell/PreviewFindBar.h"
#include "editor/shell/PreviewPane.h"
#include "editor/shell/uMain.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QWebEngineView>

using namespace corvane;
using corvane::test::readFile;
using corvane::test::writeFile;

namespace {
enum Tab { Source = 0, WebPreview = 1, InternalPreview = 2 };
}

class tst_PreviewTabs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void untitledDocumentWritesNothing();
    void previewTabShowsUnsavedTextUntilSource_data();
    void previewTabShowsUnsavedTextUntilSource();
    void viewerKeepsTheOldPageAfterOpeningAnotherFile();
    void closingDeletesThePreviewFile();
    void documentSavedOverThePreviewSurvivesClosing();
    void findBarLeavesWithThePreviewTab();

private:
    void open(const QString &path, const QByteArray &bytes);
    void choose(Tab tab) { m_pages->setCurrentIndex(tab); }
    QString previewFileName() const { return m_pane->previewFileName(); }

    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
    QTabWidget *m_pages = nullptr;
    PreviewPane *m_pane = nullptr;
    QTextBrowser *m_intWB = nullptr;
};

void tst_PreviewTabs::initTestCase() {}

void tst_PreviewTabs::init()
{
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<TfrmMain>();
    m_pages = m_window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    m_pane = m_window->findChild<PreviewPane *>();
    m_intWB = m_window->findChild<QTextBrowser *>(QStringLiteral("IntWB"));
    QVERIFY(m_pages && m_pane && m_intWB);
    QCOMPARE(m_pages->widget(WebPreview), m_pane);
    QCOMPARE(m_pages->widget(InternalPreview), m_intWB);
}

void tst_PreviewTabs::cleanup()
{
    m_window.reset();
    m_dir.reset();
    m_dialogs.reset();
    m_settings.reset();
}

void tst_PreviewTabs::open(const QString &path, const QByteArray &bytes)
{
    writeFile(path, bytes);
    m_window->LoadFile(path);
    QCOMPARE(m_window->document()->fileName(), path);
}

void tst_PreviewTabs::untitledDocumentWritesNothing()
{
    m_window->InsertText("<p>untitled</p>");
    choose(WebPreview);
    choose(InternalPreview);
    QVERIFY(m_window->findChildren<QWebEngineView *>().isEmpty());
    QVERIFY(m_intWB->toPlainText().isEmpty());
    QVERIFY(previewFileName().isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 0);
    choose(Source);
}

void tst_PreviewTabs::previewTabShowsUnsavedTextUntilSource_data()
{
    QTest::addColumn<int>("tab");
    QTest::newRow("Preview (IE)") << int(WebPreview);
    QTest::newRow("Preview (Internal)") << int(InternalPreview);
}

void tst_PreviewTabs::previewTabShowsUnsavedTextUntilSource()
{
    QFETCH(int, tab);
    const QString doc = m_dir->filePath(QStringLiteral("index.html"));
    open(doc, "<html><body><p>Saved text</p></body></html>\r\n");
    m_window->editor()->SendScintilla(QsciScintillaBase::SCI_GOTOPOS, 0UL);
    m_window->InsertText("<!-- edited -->\r\n<h1>Unsaved heading</h1>\r\n");
    QVERIFY(m_window->document()->isModified());
    const QByteArray expected = editortext::bytes(m_window->editor()).toByteArray();

    choose(Tab(tab));
    const QString preview = m_dir->filePath(QStringLiteral("index.~htm"));
    QCOMPARE(previewFileName(), preview);
    QCOMPARE(readFile(preview), expected);
    if (tab == WebPreview) {
        auto *view = m_window->findChild<QWebEngineView *>(QStringLiteral("IEWB"));
        QVERIFY(view);
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        QVERIFY(loaded.wait(60000));
        // Served through our own scheme, at the preview file's own path.
        QCOMPARE(view->url().scheme(), QStringLiteral("corvane-preview"));
        QCOMPARE(view->url().path(), preview);
    } else {
        QVERIFY(m_intWB->toPlainText().contains(QStringLiteral("Unsaved heading")));
    }

    choose(Source);
    QVERIFY(!QFile::exists(preview));
    QVERIFY(previewFileName().isEmpty());
    QVERIFY(m_window->document()->isModified());
    QCOMPARE(readFile(doc), QByteArray("<html><body><p>Saved text</p></body></html>\r\n"));
    QCOMPARE(m_window->document()->fileName(), doc);
}

void tst_PreviewTabs::viewerKeepsTheOldPageAfterOpeningAnotherFile()
{
    open(m_dir->filePath(QStringLiteral("first.html")), "<p>First page</p>");
    choose(InternalPreview);
    open(m_dir->filePath(QStringLiteral("second.html")), "<p>Second page</p>");
    QCOMPARE(m_intWB->toPlainText().trimmed(), QStringLiteral("First page"));
    choose(Source);
    choose(InternalPreview);
    QCOMPARE(m_intWB->toPlainText().trimmed(), QStringLiteral("Second page"));
    // The same preview file again, with new text: shown anew, not from before.
    choose(Source);
    m_window->InsertText("<p>Edited</p>");
    choose(InternalPreview);
    QVERIFY(m_intWB->toPlainText().startsWith(QStringLiteral("Edited")));
    QVERIFY(!m_intWB->isBackwardAvailable());
    choose(Source);
    QCOMPARE(QDir(m_dir->path()).entryList({QStringLiteral("*.~htm")}, QDir::Files).size(), 0);
}

void tst_PreviewTabs::closingDeletesThePreviewFile()
{
    open(m_dir->filePath(QStringLiteral("close.html")), "<p>c</p>");
    choose(InternalPreview);
    const QString preview = previewFileName();
    QVERIFY(QFile::exists(preview));
    m_window->show();
    QVERIFY(m_window->close());
    QVERIFY(!QFile::exists(preview));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("close.html"))));
}

void tst_PreviewTabs::documentSavedOverThePreviewSurvivesClosing()
{
    open(m_dir->filePath(QStringLiteral("keep.html")), "<p>k</p>\r\n");
    choose(InternalPreview);
    const QString preview = previewFileName();
    // Save As onto the preview's own name makes that file the document.
    m_dialogs->answerFileDialog({preview});
    m_window->SaveAs1Click();
    QCOMPARE(m_window->document()->fileName(), preview);
    m_window->show();
    QVERIFY(m_window->close());
    QCOMPARE(readFile(preview), QByteArray("<p>k</p>\r\n"));
}

void tst_PreviewTabs::findBarLeavesWithThePreviewTab()
{
    open(m_dir->filePath(QStringLiteral("find.html")), "<p>alpha</p>");
    choose(InternalPreview);
    m_window->Find1Click();
    auto *bar = m_window->findChild<PreviewFindBar *>();
    QVERIFY(bar && bar->isVisibleTo(m_window.get()));
    choose(Source);
    QVERIFY(!bar->isVisibleTo(m_window.get()));
}

QTEST_MAIN(tst_PreviewTabs)
#include "tst_PreviewTabs.moc"
