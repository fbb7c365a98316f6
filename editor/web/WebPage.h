// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/webparts/WebParts.h"

#include <QPointer>
#include <QWebEngineView>

// Puts a web engine view behind the LocalPage interface, so callers need only Qt types and this
// header stays inside the plugin. WebPlugin inherits the factory at the end, whose createLocalPage
// hands out a view as a LocalPage. Handlers set through the interface are kept in the view, beside
// the folder and the marks setting.
class QWebEngineProfile;

namespace corvane {

class PageReadGuard;
class PreviewSchemeHandler;
struct PageFolder;
class ViewPage;

// The web plugin's page view.
class WebPage : public QWebEngineView, public LocalPage
{
    Q_OBJECT

public:
    explicit WebPage(QWidget *parent);

    QWidget *widget() override { return this; }
    // Qualified because both bases have a url(): a plain url() here would find this override and
    // recurse without end.
    QUrl url() const override { return QWebEngineView::url(); }
    void showPreview(const QString &path, const QByteArray &text, const QByteArray &type) override;
    void showFile(const QString &path) override;
    void showMemoryPage(const QString &path, const QByteArray &type, const QByteArray &bytes, bool localFiles,
                        const QByteArray &ownText) override;
    void setLoadHandler(std::function<void(bool)> handler) override;
    bool hasRenderer() const override;
    void dropPage() override;
    void setRendererLostHandler(std::function<void(bool launchFailed)> handler) override;
    void setDialogHandler(std::function<void(Dialog kind, const QString &text)> handler) override;
    QPointF scrollPosition() const override;
    // Default arguments follow the static type: done may be left out through a LocalPage pointer,
    // but not through a WebPage one.
    void runScript(const QString &script, std::function<void()> done) override;
    void find(const QString &text, bool backward, bool matchCase,
              std::function<void(bool found)> done) override;
    void copy() override;
    // Printing ends after this call returns, so shared ownership lets the printer live until then.
    void print(std::shared_ptr<QPrinter> printer, std::function<void(bool ok)> done) override;
    void setElementMarks(bool on) override;
    void showMarkedElement(int n, std::function<void(bool shown)> done) override;
    void markedElementAt(QPoint point, std::function<void(int n)> done) override;
    void setCtrlClickHandler(std::function<void(QPoint point)> handler) override;
    void setFileText(const QString &path, const QByteArray &bytes) override;
    void reloadStyleSheet(const QString &path) override;

protected:
    bool event(QEvent *event) override;
    // Runs only for objects this view was installed on as a filter; returning true keeps the event
    // from them.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ViewPage *newPage();
    // bytes as the page at path, which sees folder and nothing else; its
    // scripts and frames read ownText at its address, when it is not null.
    void showPage(const QString &path, const QByteArray &type, const QByteArray &bytes,
                  const PageFolder &folder, const QByteArray &ownText = {});

    // A sibling of the view, so the view's destructor does not delete it.
    QWebEngineProfile *m_profile = nullptr; // the parent's child: it outlives the pages
    PreviewSchemeHandler *m_scheme = nullptr;
    PageReadGuard *m_guard = nullptr;
    // Empty until set, like the three below; calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(bool)> m_loadHandler;
    std::function<void(bool launchFailed)> m_rendererLostHandler;
    std::function<void(Dialog, const QString &)> m_dialogHandler;
    std::function<void(QPoint)> m_ctrlClickHandler;
    bool m_ctrlPressed = false; // a Ctrl+click's press was taken: so is its release
    bool m_marks = false;
    QString m_folderHost; // of the page shown
    QString m_folderRoot;
    int m_sheetLoads = 0;
};

// Not a QObject, so WebPlugin can inherit it beside QObject without a second QObject base.
class WebPartsImpl : public WebParts
{
public:
    LocalPage *createLocalPage(QWidget *parent) override;
};

} // namespace corvane
