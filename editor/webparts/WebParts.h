// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the web plugin offers the rest of the program. Nothing here links the
// web engine: the engine's libraries are mapped only once the plugin is
// loaded, at the first page view. Only Qt types cross, so the plugin keeps
// its own copies of our code to itself.

#include <QByteArray>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

namespace corvane {

// A web view for local pages, with its own off-the-record profile (nothing
// is cached or kept). It is a widget: deleting widget() deletes it. A page,
// and everything it loads, sees the files of its own folder tree (links
// followed to where they really lead) and nothing else, and reaches no
// network. Each folder is an origin of its own, so storage never crosses
// folders.
class LocalPage
{
public:
    virtual ~LocalPage() = default;

    virtual QWidget *widget() = 0;
    // What the view shows; empty before the first page.
    virtual QUrl url() const = 0;

    // A preview: text, of type, as the page at path, so that relative
    // addresses resolve beside it.
    virtual void showPreview(const QString &path, const QByteArray &text, const QByteArray &type) = 0;
    // A local file as it is on disk, by its exact bytes.
    virtual void showFile(const QString &path) = 0;
    // bytes served from memory as the page at path, never read from disk.
    // Without localFiles nothing else is served: the page reaches no folder.
    // bytes go to the view's own load of the page only; whatever else reads
    // the page's address (a script of the page, a frame) gets ownText, when
    // it is not null.
    virtual void showMemoryPage(const QString &path, const QByteArray &type, const QByteArray &bytes,
                                bool localFiles, const QByteArray &ownText) = 0;
    // Called after every page load, with whether it loaded.
    virtual void setLoadHandler(std::function<void(bool)> handler) = 0;
    // Whether a renderer process runs the view's page.
    virtual bool hasRenderer() const = 0;
    // Ends the page and its renderer process, whatever its script is doing.
    // The view is empty until the next page is shown.
    virtual void dropPage() = 0;

    // Called when the page's renderer process ended by itself (it crashed or
    // the system killed it), or could not be started at all (launchFailed:
    // the engine's own helper processes are gone). The view is empty until
    // the next page is shown.
    virtual void setRendererLostHandler(std::function<void(bool launchFailed)> handler) = 0;

    enum class Dialog { Alert, Confirm, Prompt };
    // With a handler, the page's script opens no box: the handler is told
    // what was asked, and confirms and prompts are answered Cancel. Without
    // one the boxes are modal.
    virtual void setDialogHandler(std::function<void(Dialog kind, const QString &text)> handler) = 0;

    virtual QPointF scrollPosition() const = 0;
    // done (when given) runs once the page has run the script.
    virtual void runScript(const QString &script, std::function<void()> done = {}) = 0;
    // Highlights the matches; an empty text clears them.
    virtual void find(const QString &text, bool backward, bool matchCase,
                      std::function<void(bool found)> done) = 0;
    virtual void copy() = 0;
    // Prints the page as the engine lays it out for paper, on its own time;
    // done tells whether it printed.
    virtual void print(std::shared_ptr<QPrinter> printer, std::function<void(bool ok)> done) = 0;

    // With marks on, the view keeps the elements of each page that the page's
    // bytes mark with data-corvane-src="N" (each start tag its number in
    // source order), and takes the marks off before the page's scripts run.
    virtual void setElementMarks(bool on) { Q_UNUSED(on); }
    // Outlines marked element n and scrolls it into view; a number the page
    // no longer holds (or -1) takes the outline away.
    // done (when given) runs once the page has done so, with whether it holds
    // the element.
    virtual void showMarkedElement(int n, std::function<void(bool shown)> done = {})
    {
        Q_UNUSED(n);
        if (done)
            done(false);
    }
    // The marked element at a point of the view, or its nearest marked
    // ancestor: -1 for none.
    virtual void markedElementAt(QPoint point, std::function<void(int n)> done)
    {
        Q_UNUSED(point);
        done(-1);
    }
    // With a handler, a Ctrl+click on the page goes to it, never to the page.
    virtual void setCtrlClickHandler(std::function<void(QPoint point)> handler) { Q_UNUSED(handler); }

    // Serves bytes for the file at path of the page's folder instead of what
    // the file holds (a style sheet edited and not yet saved), for as long
    // as the file is there; null bytes serve the file again.
    virtual void setFileText(const QString &path, const QByteArray &bytes)
    {
        Q_UNUSED(path);
        Q_UNUSED(bytes);
    }
    // The style sheets the page links from path are loaded again, the page
    // not: its scroll position and its script's state stay.
    virtual void reloadStyleSheet(const QString &path) { Q_UNUSED(path); }
};

class WebParts
{
public:
    virtual ~WebParts() = default;
    // The view and its profile are children of parent; delete the view
    // before parent's other children go.
    virtual LocalPage *createLocalPage(QWidget *parent) = 0;
};

} // namespace corvane

#define CorvaneWebParts_iid "org.talvoren.corvane.WebParts/4"
Q_DECLARE_INTERFACE(corvane::WebParts, CorvaneWebParts_iid)
