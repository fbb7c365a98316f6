#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QToolButton>
#include <QWidget>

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
class TShortcutToolbar : public QWidget
{
    Q_OBJECT

public:
    TShortcutToolbar(const QString &caption, QWidget *parent);
    QString caption() const { return m_caption; }
    void addControl(QWidget *control);

    // The height of the rows at the width of the page area, which all pages
    // of the bar share; one row until that width is known.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }
    int rowsHeight(int width) const;

private:
    int referenceWidth() const;

    QString m_caption;
};

// The pages of the shortcut bar pgToolBar, built from Toolbar.ini next to the
// program, and the clicks of their buttons.
class TShortcutBars : public QObject
{
    Q_OBJECT

public:
    // The bars live in pgToolBar, which owns this object too.
    TShortcutBars(MainHost &host, QTabWidget *pgToolBar);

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
    QHash<QString, QIcon> m_pictures; // shared by buttons with the same picture
};

} // namespace corvane
