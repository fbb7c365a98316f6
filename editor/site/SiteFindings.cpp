// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/site/SiteFindings.h"

#include "common/RegularFile.h"

#include <QLocale>
#include <QPoint>
#include <QRegularExpression>

namespace corvane::site {

// Turns the result of a site check into the rows of a flat list. show() takes over the findings
// and builds a table of rows once, and data() looks each row up there to reach its file or
// finding. Answers about external addresses come in later through setAnswer(), are kept by
// address, and change both the text and the fault state of the rows that name it. show() drops all
// earlier answers, so it has to run before those for its own findings arrive.
SiteFindingsModel::SiteFindingsModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

// A flat list has no children, so a valid parent gets zero rows.
int SiteFindingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QString SiteFindingsModel::verdictText(const Finding &f)
{
    switch (f.verdict) {
    case Verdict::Ok:
        return tr("found");
    case Verdict::Missing:
        return tr("no such file");
    case Verdict::CaseDiffers:
        return tr("only %1 exists: letters differ in case, which a Linux server does not forgive")
            .arg(printableFileName(QString::fromUtf8(f.detail)));
    case Verdict::NoAnchor:
        return tr("no id or name in the file matches the part after #");
    case Verdict::NoIndex:
        return tr("the folder holds no index page");
    case Verdict::LeavesSite:
        return tr("leads out of the site's folder");
    case Verdict::FileAddress:
        return tr("an absolute file: address, which works on this computer only");
    case Verdict::External:
        return tr("external address, not checked");
    case Verdict::Unreadable:
        return tr("cannot be read: %1").arg(QString::fromUtf8(f.detail));
    }
    // Reached only by a value outside the enum; a verdict added without a case here would show an
    // empty text.
    return {};
}

QVariant SiteFindingsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return {};
    const Row row = m_rows[size_t(index.row())];
    // The closing row carries -1 as its file, so it has to be answered before m_files is indexed
    // below.
    if (row.finding == MoreRow)
        return role == Qt::DisplayRole
                   ? QVariant(tr("\u2026 and %1 more findings not listed").arg(QLocale().toString(m_more)))
                   : QVariant();
    const QString &path = m_files[size_t(row.file)];
    if (role == PathRole)
        return path;
    if (role == IsFindingRole)
        return row.finding >= 0;
    if (row.finding == FileRow) {
        // m_root ends in a slash: with /srv/site/ the file /srv/site/a/b.html shows as a/b.html,
        // while one under /srv/site2 keeps its whole path.
        if (role == Qt::DisplayRole)
            return printableFileName(path.startsWith(m_root) ? path.mid(m_root.size()) : path);
        if (role == Qt::ToolTipRole)
            return printableFileName(path);
        return {};
    }
    const Finding &f = m_findings[size_t(row.finding)];
    switch (role) {
    case Qt::DisplayRole: {
        QString text = verdictText(f);
        if (f.verdict == Verdict::External) {
            const auto answer = m_answers.constFind(f.detail);
            if (answer != m_answers.cend())
                text = answer->broken ? tr("external address, broken: %1").arg(answer->text)
                                      : tr("external address, answers: %1").arg(answer->text);
        }
        if (f.verdict == Verdict::Unreadable)
            return QLatin1String("    ") + text;
        // An address written over lines (a browser drops its line breaks and
        // tabs) is listed on one, a space for each run of them.
        static const QRegularExpression breaks(QStringLiteral("[\\t\\n\\r]+"));
        // The last two texts go in with a single arg() call, which doesn't search inserted text
        // for markers. Were the address a%2Fb inserted alone, its %2 would be taken for the next
        // place to fill.
        return QStringLiteral("    %1:%2  %3  \u2014 %4")
            .arg(f.reference.line + 1)
            .arg(f.reference.column + 1)
            .arg(QString::fromUtf8(f.reference.value).replace(breaks, QStringLiteral(" ")), text);
    }
    case PlaceRole:
        return QPoint(f.reference.column, f.reference.line);
    case LengthRole:
        return int(f.reference.value.size());
    // An external address counts as a fault only once an answer says it is broken; until then it
    // is false.
    case FaultRole: {
        if (f.verdict != Verdict::External)
            return f.verdict != Verdict::Ok;
        const auto answer = m_answers.constFind(f.detail);
        return answer != m_answers.cend() && answer->broken;
    }
    case Qt::ToolTipRole:
        return printableFileName(path);
    default:
        return {};
    }
}

void SiteFindingsModel::show(const QString &root, CheckResult result)
{
    beginResetModel();
    m_root = root.endsWith(u'/') ? root : root + u'/';
    m_findings = std::move(result.findings);
    m_files.clear();
    m_rows.clear();
    m_rowsOfAddress.clear();
    m_addresses.clear();
    m_answers.clear();
    for (size_t i = 0; i < m_findings.size(); ++i) {
        const Finding &f = m_findings[i];
        // Only the last file is compared, so the findings of one file must lie together; a file
        // that came up again later would get a second heading.
        if (m_files.empty() || m_files.back() != f.file) {
            m_files.push_back(f.file);
            m_rows.push_back({FileRow, int(m_files.size() - 1)});
        }
        if (f.verdict == Verdict::External) {
            auto rows = m_rowsOfAddress.find(f.detail);
            if (rows == m_rowsOfAddress.end()) {
                rows = m_rowsOfAddress.insert(f.detail, {});
                m_addresses.append(f.detail);
            }
            // The finding's own row is pushed further down, so the present size is its number. If
            // a first file refers to one external address twice, row 0 is the heading and the
            // address maps to rows 1 and 2.
            rows->append(int(m_rows.size()));
        }
        m_rows.push_back({int(i), int(m_files.size() - 1)});
    }
    m_more = result.findingsLeft;
    if (m_more > 0)
        m_rows.push_back({MoreRow, -1});
    endResetModel();
}

void SiteFindingsModel::clear()
{
    // An empty result leaves no rows at all, and the model reset tells the views.
    show(QString(), {});
}

QList<QByteArray> SiteFindingsModel::externalAddresses() const
{
    return m_addresses;
}

void SiteFindingsModel::setAnswer(const QByteArray &address, bool broken, const QString &text)
{
    // Stored before the signal, since a view may call data() from within it. An address without
    // rows is stored but signals nothing, and a second answer replaces the first.
    m_answers.insert(address, {broken, text});
    for (const int row : m_rowsOfAddress.value(address))
        emit dataChanged(index(row), index(row));
}

} // namespace corvane::site
