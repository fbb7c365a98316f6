// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <utility>

class QTabWidget;

namespace corvane {

class MainHost;
class TIniReader;

// "An important configuration file is missing please reinstall Corvane"
QString missingToolbarIniText();

// A flat picture button of a shortcut toolbar; caption and tooltip are the
// entry's name, which is plain text even when it looks like a tag.
class TFlatSpeedButton : public QToolButton
{
    Q_OBJECT

public:
    explicit TFlatSpeedButton(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
};

// The toolbar of one shortcut page. Its caption is the page's title, which is
// also the section of Toolbar.ini that holds the entries. The controls wrap
// onto further rows when the page is too narrow.
//
// The entries are read at start-up, but a page's controls (and pictures) are
// made when the page is first shown: a Toolbar.ini of many pages then costs
// the start-up only its first page.
class ShortcutToolbar : public QWidget
{
    Q_OBJECT

public:
    // Makes the control of one entry (its number and fields) on the toolbar.
    using ControlMaker = std::function<QWidget *(int entry, const QStringList &fields, QWidget *parent)>;

    ShortcutToolbar(const QString &caption, QWidget *parent);
    QString caption() const { return m_caption; }

    // Entries in the order shown, left to right, made by maker when needed.
    void setEntries(QList<std::pair<int, QStringList>> entries, ControlMaker maker);
    void addControl(QWidget *control);
    // The controls, left to right; made now if they were not yet.
    QList<QWidget *> controls();

    // The height of the rows at the width of the page area, which all pages
    // of the bar share; one row until that width is known.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }
    int rowsHeight(int width) const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    int referenceWidth() const;
    void makeControls();

    QString m_caption;
    QList<std::pair<int, QStringList>> m_pending;
    ControlMaker m_maker;
};

// The pages of the shortcut bar pgToolBar, built from Toolbar.ini next to the
// program, and the clicks of their buttons.
class ShortcutBars : public QObject
{
    Q_OBJECT

public:
    // The bars live in pgToolBar, which owns this object too.
    ShortcutBars(MainHost &host, QTabWidget *pgToolBar);

    static QString iniPath();

    // Once, at start-up: one page per title of [Pages], one control per entry.
    void BuildShortcutBars();
    // Re-reads the button's entry and wraps the editor's selection in its texts.
    void ShortcutButtonClick(QAbstractButton *sender);

    // A text field of an entry as inserted: each piece between the "¬" marks
    // followed by a line feed; a field without the mark stays as it is.
    static QString decodeField(const QString &field);

private:
    void buildPage(const TIniReader &ini, int index, const QString &title);
    QWidget *makeControl(const QStringList &fields, int entry, QWidget *parent);
    QIcon picture(const QString &name);
    bool checkIniExists();
    bool eventFilter(QObject *watched, QEvent *event) override;

    MainHost &m_host;
    QPointer<QTabWidget> m_pgToolBar;
    QHash<QString, QIcon> m_pictures; // shared by the buttons with the same picture
};

} // namespace corvane
