// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/aids/ShortcutBars.h"

#include "common/uESStrUtils.h"
#include "editor/aids/FlowLayout.h"
#include "editor/aids/IniReader.h"
#include "editor/aids/ProgramEnd.h"
#include "editor/base/AppPaths.h"
#include "editor/base/EditorText.h"
#include "editor/base/MainHost.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/UiSeams.h"

#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QPixmap>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace corvane {

namespace {
constexpr int ButtonSize = 22;
constexpr int SeparatorWidth = 8;
constexpr int DividerWidth = 6;
constexpr int LargestPicture = 32; // larger pictures are scaled down as they load
constexpr QChar EntryDelimiter = u'*';
constexpr QChar LineMark = u'\u00AC'; // "¬", byte 172 in Windows-1252

const QString PagesSection = QStringLiteral("Pages");
const QString CountKey = QStringLiteral("Count");

// The numbers from first to last that a section holds keys for, ascending. A
// number without a key reads as an empty value and makes nothing, so only
// these need reading, whatever a Count claims.
QList<int> numberedKeys(const TIniReader &ini, const QString &section, int first, int last)
{
    QList<int> numbers;
    for (const QString &key : ini.keys(section)) {
        bool ok = false;
        const int n = key.toInt(&ok);
        if (ok && n >= first && n <= last && key == QString::number(n))
            numbers.append(n);
    }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}
} // namespace

QString missingToolbarIniText()
{
    return ShortcutBars::tr("An important configuration file is missing please reinstall Corvane");
}

// ---- TFlatSpeedButton ---------------------------------------------------

TFlatSpeedButton::TFlatSpeedButton(QWidget *parent)
    : QToolButton(parent)
{
    setAutoRaise(true);
    // A click must leave the focus (and the selection) in the editor.
    setFocusPolicy(Qt::NoFocus);
}

bool TFlatSpeedButton::event(QEvent *event)
{
    // Names like "<b>" would be taken for markup and shown blank.
    if (event->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(),
                           QStringLiteral("<p style='white-space:pre'>%1</p>").arg(toolTip().toHtmlEscaped()),
                           this);
        return true;
    }
    return QToolButton::event(event);
}

// ---- ShortcutToolbar ---------------------------------------------------

ShortcutToolbar::ShortcutToolbar(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_caption(caption)
{
    setWindowTitle(caption);
    new FlowLayout(this);
}

void ShortcutToolbar::setEntries(QList<std::pair<int, QStringList>> entries, ControlMaker maker)
{
    m_pending = std::move(entries);
    m_maker = std::move(maker);
    if (isVisible())
        makeControls();
}

void ShortcutToolbar::addControl(QWidget *control)
{
    layout()->addWidget(control);
    control->show(); // now, or with the page when it is shown
    updateGeometry();
}

QList<QWidget *> ShortcutToolbar::controls()
{
    makeControls();
    QList<QWidget *> list;
    for (int i = 0; i < layout()->count(); ++i)
        list.append(layout()->itemAt(i)->widget());
    return list;
}

void ShortcutToolbar::showEvent(QShowEvent *event)
{
    makeControls();
    QWidget::showEvent(event);
}

void ShortcutToolbar::makeControls()
{
    if (m_pending.isEmpty() || !m_maker)
        return;
    const QList<std::pair<int, QStringList>> entries = std::exchange(m_pending, {});
    for (const auto &[entry, fields] : entries) {
        // A broken entry costs its own button only.
        try {
            std::unique_ptr<QWidget> control(m_maker(entry, fields, this));
            if (control) {
                addControl(control.get());
                control.release();
            }
        } catch (const std::exception &) {
        }
    }
}

int ShortcutToolbar::rowsHeight(int width) const
{
    return qMax(ButtonSize, layout()->heightForWidth(width));
}

int ShortcutToolbar::referenceWidth() const
{
    for (const QWidget *w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QStackedWidget *>(w))
            return w->testAttribute(Qt::WA_Resized) ? w->width() : -1;
    return testAttribute(Qt::WA_Resized) ? width() : -1;
}

QSize ShortcutToolbar::sizeHint() const
{
    const int width = referenceWidth();
    return QSize(ButtonSize, rowsHeight(width > 0 ? width : QWIDGETSIZE_MAX / 2));
}

QSize ShortcutToolbar::minimumSizeHint() const
{
    return QSize(ButtonSize, ButtonSize);
}

// ---- ShortcutBars ------------------------------------------------------

ShortcutBars::ShortcutBars(MainHost &host, QTabWidget *pgToolBar)
    : QObject(pgToolBar)
    , m_host(host)
    , m_pgToolBar(pgToolBar)
{
    // The rows follow the width of the page area.
    if (auto *stack = pgToolBar->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly))
        stack->installEventFilter(this);
}

QString ShortcutBars::iniPath()
{
    return programFile(QStringLiteral("Toolbar.ini"));
}

bool ShortcutBars::checkIniExists()
{
    if (QFileInfo(iniPath()).isFile())
        return true;
    ui::showPlainMessage(m_host.hostWidget(), missingToolbarIniText());
    requestProgramEnd();
    return false;
}

void ShortcutBars::BuildShortcutBars()
{
    if (!checkIniExists())
        return;
    const TIniReader ini = TIniReader::fromFile(iniPath());
    const int count = ini.readInteger(PagesSection, CountKey);
    // Titles are keys 1 to Count; the page of key k is page k-1. A title key
    // that is absent makes no page (rather than a blank one for every number
    // up to a Count of, say, 100000).
    for (int key : numberedKeys(ini, PagesSection, 1, count))
        buildPage(ini, key - 1, ini.readString(PagesSection, QString::number(key)));
    if (m_pgToolBar->count() > 0)
        m_pgToolBar->setCurrentIndex(0);
}

void ShortcutBars::buildPage(const TIniReader &ini, int index, const QString &title)
{
    auto *page = new QWidget(m_pgToolBar);
    page->setObjectName(QStringLiteral("tsBarPage%1").arg(index));
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *bar = new ShortcutToolbar(title, page);
    bar->setObjectName(QStringLiteral("tbToolsToolbar%1").arg(index));
    layout->addWidget(bar);
    m_pgToolBar->addTab(page, title);

    // Entries 0 to Count-1, appended left to right: entry 0 is leftmost.
    const int count = ini.readInteger(title, CountKey);
    QList<std::pair<int, QStringList>> entries;
    if (count > 0) {
        for (int entry : numberedKeys(ini, title, 0, count - 1)) {
            QStringList fields;
            SplitString(fields, ini.readString(title, QString::number(entry)), EntryDelimiter);
            if (fields.size() >= 3)
                entries.append({entry, fields});
        }
    }
    bar->setEntries(std::move(entries), [this](int entry, const QStringList &fields, QWidget *parent) {
        return makeControl(fields, entry, parent);
    });
}

QWidget *ShortcutBars::makeControl(const QStringList &fields, int entry, QWidget *parent)
{
    const QString &name = fields[0];
    QWidget *control = nullptr;
    if (name == QLatin1String("-")) {
        control = new QWidget(parent);
        control->setFixedSize(SeparatorWidth, ButtonSize);
    } else if (name == QLatin1String("|")) {
        auto *divider = new QFrame(parent);
        divider->setFrameShape(QFrame::VLine);
        divider->setFrameShadow(QFrame::Sunken);
        divider->setFixedSize(DividerWidth, ButtonSize);
        control = divider;
    } else {
        auto *button = new TFlatSpeedButton(parent);
        control = button;
        button->setText(name);
        button->setToolTip(name);
        const QIcon icon = picture(fields[1]);
        if (!icon.isNull()) {
            button->setIcon(icon);
            button->setIconSize(QSize(16, 16));
            button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            button->setFixedSize(ButtonSize, ButtonSize);
        } else {
            // Without a picture the caption is all there is to see.
            button->setToolButtonStyle(Qt::ToolButtonTextOnly);
            button->setFixedHeight(ButtonSize);
            button->setMinimumWidth(ButtonSize);
        }
        connect(button, &QToolButton::clicked, this, [this, button] {
            runGuarded(m_host.hostWidget(), [this, button] { ShortcutButtonClick(button); });
        });
    }
    control->setProperty("Tag", entry);
    return control;
}

QIcon ShortcutBars::picture(const QString &name)
{
    QString relative = name;
    relative.replace(u'\\', u'/'); // files written on Windows name subfolders that way
    const QString path = programFile(QStringLiteral("Images/") + relative);
    if (const auto it = m_pictures.constFind(path); it != m_pictures.cend())
        return *it;

    QIcon icon;
    // One read of the whole file, the format told by its content: a picture
    // costs the start-up as few file operations as it can.
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QImage image = QImage::fromData(file.readAll());
        if (image.width() > LargestPicture || image.height() > LargestPicture)
            image =
                image.scaled(LargestPicture, LargestPicture, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!image.isNull()) {
            QPixmap pixmap = QPixmap::fromImage(image);
            // A bitmap has no alpha: as with classic button glyphs, the colour
            // of its bottom-left pixel is the transparent one.
            if (!image.hasAlphaChannel())
                pixmap.setMask(
                    pixmap.createMaskFromColor(image.pixelColor(0, image.height() - 1), Qt::MaskInColor));
            icon = QIcon(pixmap);
        }
    }
    m_pictures.insert(path, icon);
    return icon;
}

bool ShortcutBars::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize && m_pgToolBar) {
        // Every page answers for the new width, not only the one on show, so the
        // bar is as tall as the fullest page shown so far and keeps that height
        // across tabs.
        for (ShortcutToolbar *bar : m_pgToolBar->findChildren<ShortcutToolbar *>())
            bar->updateGeometry();
        m_pgToolBar->updateGeometry();
    }
    return QObject::eventFilter(watched, event);
}

void ShortcutBars::ShortcutButtonClick(QAbstractButton *sender)
{
    if (!checkIniExists())
        return;
    const auto *bar = qobject_cast<const ShortcutToolbar *>(sender->parentWidget());
    if (!bar)
        return;
    const int entry = sender->property("Tag").toInt();
    const TIniReader ini = TIniReader::fromFile(iniPath());
    const QString value = ini.readString(bar->caption(), QString::number(entry));
    if (value.isEmpty())
        return;
    QStringList items;
    SplitString(items, value, EntryDelimiter);
    items.append(QString()); // a missing closing text reads as empty
    QString before, after;
    // An entry cut down to two fields since start-up wraps nothing.
    if (items.size() >= 4) {
        before = decodeField(items[2]);
        after = decodeField(items[3]);
    }
    m_host.InsertText(before.toUtf8() + editortext::selection(m_host.editor()) + after.toUtf8());
}

QString ShortcutBars::decodeField(const QString &field)
{
    if (!field.contains(LineMark))
        return field;
    QStringList pieces;
    SplitString(pieces, field, LineMark);
    QString text;
    for (const QString &piece : pieces) {
        text += piece;
        text += u'\n';
    }
    return text;
}

} // namespace corvane
