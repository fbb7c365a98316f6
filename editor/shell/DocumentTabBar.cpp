// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/DocumentTabBar.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>
#include <QUrl>

namespace corvane {

namespace {

// Drawn by the style as the tab bar's own close buttons are.
class TabCloseButton : public QAbstractButton
{
public:
    explicit TabCloseButton(QWidget *parent)
        : QAbstractButton(parent)
    {
        // A click on the button must leave the keyboard with the control that has it.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
        // Qt's own text and translation, as on its own close buttons.
        setToolTip(QCoreApplication::translate("CloseButton", "Close Tab"));
        resize(sizeHint());
    }

    QSize sizeHint() const override
    {
        // The style has to be settled on the widget before its metrics are asked for.
        ensurePolished();
        return {style()->pixelMetric(QStyle::PM_TabCloseIndicatorWidth, nullptr, this),
                style()->pixelMetric(QStyle::PM_TabCloseIndicatorHeight, nullptr, this)};
    }

protected:
    void enterEvent(QEnterEvent *event) override
    {
        // The raised look depends on the pointer being over the button, so entering and leaving
        // each need a repaint.
        update();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent *event) override
    {
        update();
        QAbstractButton::leaveEvent(event);
    }
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        QStyleOption option;
        option.initFrom(this);
        // Raised and sunken exclude each other: a button held down under the pointer gets only the
        // sunken look.
        if (isEnabled() && underMouse() && !isDown())
            option.state |= QStyle::State_Raised;
        if (isDown())
            option.state |= QStyle::State_Sunken;
        option.state |= QStyle::State_Selected; // it sits on the tab in front
        style()->drawPrimitive(QStyle::PE_IndicatorTabClose, &option, &painter, this);
    }
};

} // namespace

DocumentTabBar::DocumentTabBar(QWidget *parent)
    : QTabBar(parent)
{
    makeCloseButton();
    connect(this, &QTabBar::currentChanged, this, &DocumentTabBar::placeCloseButton);
    setAcceptDrops(true);
    // Its scroll buttons would take the keyboard from the editor when the
    // window is activated with no control focused yet.
    for (QToolButton *scroll : findChildren<QToolButton *>())
        scroll->setFocusPolicy(Qt::NoFocus);
}

void DocumentTabBar::makeCloseButton()
{
    m_close = new TabCloseButton(this);
    m_close->hide();
    // The tab is looked up at the click, not when connecting, because the one button moves from
    // tab to tab and the tabs can be reordered.
    connect(m_close, &QAbstractButton::clicked, this, [this] {
        if (const int index = closeButtonTab(); index >= 0)
            emit tabCloseRequested(index);
    });
}

QTabBar::ButtonPosition DocumentTabBar::closeSide() const
{
    return ButtonPosition(style()->styleHint(QStyle::SH_TabBar_CloseButtonPosition, nullptr, this));
}

// Finds the tab by comparing each tab's button with ours, so no index is stored that a move or
// removal would make stale. Gives -1 while the button sits on no tab.
int DocumentTabBar::closeButtonTab() const
{
    for (int i = 0; i < count(); ++i)
        if (tabButton(i, closeSide()) == m_close)
            return i;
    return -1;
}

// When the removed tab held the button, no remaining tab has it and a new hidden one is made, for
// placeCloseButton() to put in place. Removing any other tab leaves the button where it is.
void DocumentTabBar::tabRemoved(int index)
{
    // A removed tab takes its button with it, later.
    if (closeButtonTab() < 0)
        makeCloseButton();
    QTabBar::tabRemoved(index);
}

void DocumentTabBar::mouseReleaseEvent(QMouseEvent *event)
{
    // Other buttons must reach QTabBar, which selects and drags tabs by them.
    if (event->button() != Qt::MiddleButton) {
        QTabBar::mouseReleaseEvent(event);
        return;
    }
    if (const int index = tabAt(event->position().toPoint()); index >= 0)
        emit tabCloseRequested(index);
    event->accept();
}

QStringList DocumentTabBar::localFiles(const QDropEvent *drag)
{
    QStringList files;
    // Web addresses are skipped: a drag of two local files and one http link gives two paths.
    if (const QMimeData *data = drag->mimeData(); data && data->hasUrls())
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                files.append(url.toLocalFile());
    return files;
}

namespace {
// Shared by enter and move, so that the answer stays the same while the drag travels over the bar.
void acceptFiles(QDropEvent *drag)
{
    if (DocumentTabBar::localFiles(drag).isEmpty())
        drag->ignore();
    else
        drag->acceptProposedAction();
}
} // namespace

void DocumentTabBar::dragEnterEvent(QDragEnterEvent *event)
{
    acceptFiles(event);
}

void DocumentTabBar::dragMoveEvent(QDragMoveEvent *event)
{
    acceptFiles(event);
}

void DocumentTabBar::dropEvent(QDropEvent *event)
{
    const QStringList files = localFiles(event);
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    emit filesDropped(files);
}

// Moves the button from its old tab to the current one: with the button on tab 0 and tab 2
// current, tab 0 is cleared before tab 2 receives it. In an empty bar both indexes are -1 and
// neither step runs.
void DocumentTabBar::placeCloseButton()
{
    const int current = currentIndex();
    const int holder = closeButtonTab();
    if (holder == current && current >= 0)
        return;
    if (holder >= 0)
        setTabButton(holder, closeSide(), nullptr);
    if (current >= 0) {
        setTabButton(current, closeSide(), m_close);
        m_close->show();
    }
}

} // namespace corvane
