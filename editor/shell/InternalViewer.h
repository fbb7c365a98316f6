// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTextBrowser>

namespace corvane {

// The page with every <link rel="stylesheet"> that names no type marked as
// text/css: the viewer only loads sheets marked so, while pages commonly
// leave the type out.
QString typeStyleSheetLinks(const QString &html);

// The built-in viewer of "Preview (Internal)". Pages and style sheets are
// decoded as the web preview decodes them, and linked style sheets apply
// whether or not the link names their type. What a page links is read as
// documents are: regular files only, never waiting on a pipe or a device,
// and none larger than ResourceLimit.
class InternalViewer : public QTextBrowser
{
    Q_OBJECT

public:
    static constexpr qint64 ResourceLimit = 64 * 1024 * 1024;

    using QTextBrowser::QTextBrowser;

    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace corvane
