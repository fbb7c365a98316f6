// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class QMenu;
class QsciScintilla;

namespace corvane {

// A Hunspell dictionary of one language, with the user's own words beside it.
class Dictionary : public QObject
{
    Q_OBJECT

public:
    // The one the editors share.
    static Dictionary &instance();
    ~Dictionary() override;

    // The folders searched for LANGUAGE.dic and LANGUAGE.aff, Debian's first.
    static QStringList folders();
    static void setFolders(const QStringList &folders); // for tests
    // The languages that have a dictionary there, such as "en_US".
    static QStringList available();
    // The locale's language, or the nearest one available.
    static QString defaultLanguage();

    // Loads the language's dictionary (empty: the default); false, and told
    // once per language, when there is none.
    bool load(const QString &language);
    bool isLoaded() const { return m_handle != nullptr; }
    QString language() const { return m_language; }

    bool isCorrect(const QString &word);
    QStringList suggestions(const QString &word, int most = 8);
    // Kept in the user's word list, one word a line.
    void addWord(const QString &word);
    // $XDG_CONFIG_HOME/corvane/words.txt, beside the settings.
    static QString wordListPath();

signals:
    // A message for the notice line.
    void notice(const QString &message);
    // The user's words changed: what is marked must be looked at again.
    void wordsChanged();

private:
    Dictionary() = default;
    void unload();
    void readWordList();
    QByteArray encode(const QString &word) const;
    QString decode(const char *text) const;

    struct Handle;
    Handle *m_handle = nullptr;
    QString m_language;
    bool m_utf8 = true;
    QString m_wordList; // the file m_own was read from
    QSet<QString> m_own;
    QHash<QString, bool> m_known; // words already looked up
    QSet<QString> m_told;         // missing languages told already
};

// Misspelled words in the text between tags, in comments and in strings,
// underlined with an indicator, looked at in the lines on screen only a
// moment after typing or scrolling stops; suggestions and "Add to
// Dictionary" in the editor's context menu.
namespace spelling {

// Its own: 20 to 22 mark matching tags and style sheets in pages.
inline constexpr int Indicator = 23;

void apply(QsciScintilla *editor, bool on);
bool isOn(const QsciScintilla *editor);
// Marks the lines on screen now (what the pause after a change does).
void checkNow(QsciScintilla *editor);
// Whether the highlighter's style at pos is text, comment or string.
bool isCheckedStyle(QsciScintilla *editor, int style);
// The context menu for a click at pos: the suggestions for a misspelled
// word there and "Add to Dictionary" above the editor's own entries.
QMenu *contextMenu(QsciScintilla *editor, long pos);

} // namespace spelling

} // namespace corvane
