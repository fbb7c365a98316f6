// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/InternalViewer.h"

#include "common/HtmlEncoding.h"
#include "common/RegularFile.h"

#include <QRegularExpression>

namespace corvane {

namespace {

// The file's bytes; none (but not null, or the document would open the file
// itself) when it is no regular file, cannot be read or is larger than the
// viewer takes.
QByteArray readResource(const QString &path)
{
    const QByteArray none("", 0);
    try {
        RegularFile file(path);
        if (file.size() > InternalViewer::ResourceLimit)
            return none;
        QByteArray data(file.size() + 1, Qt::Uninitialized);
        qsizetype filled = 0;
        while (const qint64 got = file.read(data.data() + filled, data.size() - filled)) {
            filled += got;
            if (filled == data.size()) {
                if (data.size() > InternalViewer::ResourceLimit)
                    return none; // it grew past the bound while read
                data.resize(qMin<qint64>(data.size() * 2, InternalViewer::ResourceLimit + 1));
            }
        }
        data.truncate(filled);
        return data;
    } catch (const std::exception &) {
        return none;
    }
}

} // namespace

// Loads pages and style sheets for a text browser, decoding their bytes with decodeHtml().
// loadResource() gets the raw data from QTextBrowser and passes a decoded page on through
// typeStyleSheetLinks(). That function copies the page stretch by stretch, adding a type attribute
// to each link tag it picks, and returns the page as it came when it picks none.
QString typeStyleSheetLinks(const QString &html)
{
    static const QRegularExpression link(QStringLiteral("<link\\b[^>]*>"),
                                         QRegularExpression::CaseInsensitiveOption);
    // rel is a list of words; an alternate sheet is not applied by default.
    static const QRegularExpression rel(
        QStringLiteral("\\brel\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression type(QStringLiteral("\\btype\\s*="),
                                         QRegularExpression::CaseInsensitiveOption);
    QString result;
    qsizetype done = 0;
    auto it = link.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch tag = it.next();
        const QString text = tag.captured();
        const QRegularExpressionMatch relMatch = rel.match(text);
        if (!relMatch.hasMatch() || text.contains(type))
            continue;
        // Only one of the three groups can match, for double quotes, single quotes or no quotes;
        // the others are empty, so joining them gives the value.
        QString words = relMatch.captured(1) + relMatch.captured(2) + relMatch.captured(3);
        const QStringList list =
            words.toLower().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        if (!list.contains(QLatin1String("stylesheet")) || list.contains(QLatin1String("alternate")))
            continue;
        // done marks how much of the page is already copied. For a first tag at 100, this copies 0
        // to 104 and the next stretch starts at 105.
        result += QStringView(html).mid(done, tag.capturedStart() + 5 - done); // up to and with "<link"
        result += QLatin1String(" type=\"text/css\"");
        done = tag.capturedStart() + 5;
    }
    // Any insertion leaves done at 5 or more, so 0 means that no tag was picked.
    if (done == 0)
        return html;
    result += QStringView(html).mid(done);
    return result;
}

QVariant InternalViewer::loadResource(int type, const QUrl &name)
{
    // Relative names resolve as the viewer itself resolves them: beside the page.
    QUrl url = name;
    if (url.isRelative()) {
        const QUrl base = source().isEmpty() ? document()->baseUrl() : source();
        url = base.resolved(name);
    }
    QVariant data;
    if (url.isLocalFile())
        data = readResource(url.toLocalFile());
    else if (url.scheme() == QLatin1String("qrc"))
        data = QTextBrowser::loadResource(type, name);
    if (data.userType() != QMetaType::QByteArray)
        return data;
    if (type == QTextDocument::HtmlResource)
        return typeStyleSheetLinks(decodeHtml(data.toByteArray()));
    if (type == QTextDocument::StyleSheetResource)
        return decodeHtml(data.toByteArray());
    return data;
}

} // namespace corvane
