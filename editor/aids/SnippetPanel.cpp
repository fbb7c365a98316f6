// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/aids/SnippetPanel.h"

#include "common/Errors.h"
#include "common/TextLines.h"
#include "editor/aids/FileListBox.h"
#include "editor/base/AppPaths.h"
#include "editor/base/MainHost.h"
#include "widgets/ErrorDisplay.h"

#include <Qsci/qsciscintilla.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <iterator>

namespace corvane {

namespace {
// One string does three jobs: it marks the page that lists programs, names the folder under
// Snipetts/, and is the key flbWizardsDblClick() looks its list up with.
const QString Wizards = QStringLiteral("Wizards");

#ifdef Q_OS_WIN
const QString ProgramMask = QStringLiteral("*.exe");
#else
const QString ProgramMask = QStringLiteral("*"); // with the execute bit
#endif

// The tab names, in the order of categories(); the folders keep their own names.
const char *const CategoryCaptions[] = {QT_TRANSLATE_NOOP("corvane::SnippetPanel", "Standard"),
                                        QT_TRANSLATE_NOOP("corvane::SnippetPanel", "Scripts"),
                                        QT_TRANSLATE_NOOP("corvane::SnippetPanel", "DHTML"),
                                        QT_TRANSLATE_NOOP("corvane::SnippetPanel", "Inserts"),
                                        QT_TRANSLATE_NOOP("corvane::SnippetPanel", "Wizards")};

// The starter is a function-local static, so it exists from the first call on and is shared by the
// whole process. The reference lets the setter assign to it; while it is empty it tests false and
// startProgram() launches a real process.
SnippetPanel::ProgramStarter &programStarter()
{
    static SnippetPanel::ProgramStarter starter;
    return starter;
}

void startProgram(const QString &program, const QString &folder)
{
    if (programStarter()) {
        programStarter()(program, folder);
        return;
    }
    // Started directly, never through a shell; the editor neither waits for it
    // nor looks at how it went.
    QProcess::startDetached(program, {}, folder);
}
} // namespace

// One loop adds the page, the tab and the list of each category, so a single index means the same
// category in m_tbSnipetts, m_ta and m_lists. tsOneChange() and list() depend on that.
SnippetPanel::SnippetPanel(MainHost &host, QWidget *parent)
    : QWidget(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("snippetPanel"));
    m_tbSnipetts = new QStackedWidget(this);
    m_tbSnipetts->setObjectName(QStringLiteral("tbSnipetts"));
    m_ta = new QTabBar(this);
    m_ta->setObjectName(QStringLiteral("ta"));
    m_ta->setShape(QTabBar::RoundedSouth);
    m_ta->setExpanding(false);
    m_ta->setDrawBase(false);
    // Five categories along a 300-pixel panel: tabs no wider than their names.
    m_ta->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 2px 5px; }"));

    const QStringList names = categories();
    // Captions are matched to categories by position alone. A category added without a caption
    // would make the loop read past the array, and release builds drop this check.
    Q_ASSERT(names.size() == static_cast<qsizetype>(std::size(CategoryCaptions)));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString &category = names.at(i);
        const bool programs = category == Wizards;
        auto *page = new QWidget(m_tbSnipetts);
        // The object name doubles as data: tsOneChange() reads it back as the folder name. The
        // tab's text would not do, because it is translated.
        page->setObjectName(category);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto *list = new FileListBox(programs ? ProgramMask : QStringLiteral("*.snp"),
                                     programs ? FileListBox::Kind::Programs : FileListBox::Kind::Files, page);
        list->setObjectName(QStringLiteral("flb") + category);
        pageLayout->addWidget(list);
        m_tbSnipetts->addWidget(page);
        m_ta->addTab(tr(CategoryCaptions[i]));
        m_lists.append(list);
        if (programs)
            connect(list, &FileListBox::fileChosen, this,
                    [this] { runGuarded(m_host.hostWidget(), [this] { flbWizardsDblClick(); }); });
        else
            connect(list, &FileListBox::fileChosen, this, [this, list] {
                // The list is captured so that one handler can serve every snippet category; it
                // reads the chosen file from the list that sent the signal.
                runGuarded(m_host.hostWidget(), [this, list] { flbStandardDblClick(list); });
            });
    }

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_tbSnipetts, 1);
    layout->addWidget(m_ta);

    // Connected only after the loop, because a QTabBar reports a current-tab change when its first
    // tab is added. No list is given a folder by the constructor; SetUp() does that for the first
    // one.
    connect(m_ta, &QTabBar::currentChanged, this,
            [this](int index) { runGuarded(m_host.hostWidget(), [this, index] { tsOneChange(index); }); });
}

QStringList SnippetPanel::categories()
{
    return {QStringLiteral("Standard"), QStringLiteral("Scripts"), QStringLiteral("DHTML"),
            QStringLiteral("Inserts"), Wizards};
}

QString SnippetPanel::categoryFolder(const QString &category)
{
    return programFile(QStringLiteral("Snipetts/") + category);
}

// The match is exact, letter case included, and an unknown name gives null. flbWizardsDblClick()
// uses the result unchecked, which holds as long as Wizards stays in categories().
FileListBox *SnippetPanel::list(const QString &category) const
{
    const int index = static_cast<int>(categories().indexOf(category));
    return index < 0 ? nullptr : m_lists[index];
}

void SnippetPanel::SetUp()
{
    // With the signal blocked, moving back to tab 0 does not run tsOneChange() as well. If tab 0
    // is already current there would be no signal at all, so the page and the folder are set
    // directly here.
    const QSignalBlocker quiet(m_ta);
    m_ta->setCurrentIndex(0);
    m_tbSnipetts->setCurrentIndex(0);
    m_lists.first()->setDirectory(categoryFolder(categories().first()));
}

void SnippetPanel::tsOneChange(int newTab)
{
    // QTabBar reports -1 when it has no current tab. With five pages, 0 to 4 pass; index 4 finds
    // the page named "Wizards" and lists Snipetts/Wizards.
    if (newTab < 0 || newTab >= m_tbSnipetts->count())
        return;
    const QString category = m_tbSnipetts->widget(newTab)->objectName();
    m_tbSnipetts->setCurrentIndex(newTab);
    // Only the list on show is pointed at the folder; the others keep theirs.
    m_lists[newTab]->setDirectory(categoryFolder(category));
}

void SnippetPanel::flbStandardDblClick(FileListBox *sender)
{
    const QString path = sender->fileName();
    if (path.isEmpty())
        return;
    // Inserted text ends its lines with LF alone, whatever the file used.
    m_host.InsertText(joinTextLines(readTextLines(path), "\n"));
    // Typing goes on in the editor, not in the list (where it would move the
    // selection, and Enter would insert again).
    if (QsciScintilla *editor = m_host.editor())
        editor->setFocus(Qt::OtherFocusReason);
}

void SnippetPanel::flbWizardsDblClick()
{
    const QString path = list(Wizards)->fileName();
    if (path.isEmpty())
        return;
    // The working folder is the program's own, not the editor's, so a wizard can open files beside
    // it by relative name.
    startProgram(path, QFileInfo(path).absolutePath());
}

void SnippetPanel::setProgramStarterForTesting(ProgramStarter starter)
{
    // Replaces the starter for every panel in the process, so a test should pass an empty one when
    // it is done.
    programStarter() = std::move(starter);
}

} // namespace corvane
