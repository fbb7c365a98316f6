// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QWidget;
class QsciScintilla;

namespace corvane::markup {

class CloseTags;
class PageCss;
class TagMatch;

// The options table's keys of writing HTML.
namespace options {
inline constexpr char AutoCloseTags[] = "AutoCloseTags";
inline constexpr char MatchTags[] = "MatchTags";
inline constexpr char RenamePairedTags[] = "RenamePairedTags";
inline constexpr char CssInPages[] = "CssInPages";
inline constexpr char ColourSwatches[] = "ColourSwatches";
} // namespace options

// What an editor carries of these, made at the first option put on; an
// editor with every option off has none of it.
class MarkupFeatures : public QObject
{
    Q_OBJECT

public:
    explicit MarkupFeatures(QsciScintilla *editor);
    // The editor's, or null.
    static MarkupFeatures *of(QsciScintilla *editor);
    // The editor's, made when it has none.
    static MarkupFeatures &on(QsciScintilla *editor);

    TagMatch &tagMatch();
    PageCss &pageCss();
    // Puts the stored options on the editor.
    void applyOptions();

private:
    QsciScintilla *m_editor;
    CloseTags *m_closeTags = nullptr;
    TagMatch *m_tagMatch = nullptr;
    PageCss *m_pageCss = nullptr;
};

// Hands the appliers of these options to the option store; the main window
// calls it once.
void installMarkupOptions();

// The HTML submenu: "Go to Matching Tag", "Select Element" and "Pick
// Colour…" on the editor in front; each is there (with its key) only while
// its option is on, and the submenu only while one of them is.
QMenu *createMarkupMenu(QWidget *parent, std::function<QsciScintilla *()> editorInFront);

} // namespace corvane::markup
