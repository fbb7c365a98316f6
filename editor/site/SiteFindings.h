// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/site/SiteCheck.h"

#include <QAbstractListModel>
#include <QHash>

#include <vector>

namespace corvane::site {

// The findings of a site check as one flat list: a row for each file with
// findings, its findings under it in the order it makes them, and a last row
// that counts those not kept.
class SiteFindingsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        PathRole = Qt::UserRole, // the file's whole path (every row)
        IsFindingRole,           // bool
        PlaceRole,               // QPoint(column, line) of the reference, from 0
        LengthRole,              // the reference's length in bytes
        FaultRole,               // bool: a fault, not just an external address
    };

    explicit SiteFindingsModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void show(const QString &root, CheckResult result);
    void clear();
    // The external addresses, each once, in the order first met.
    QList<QByteArray> externalAddresses() const;
    // Tells every row of an address what its server answered.
    void setAnswer(const QByteArray &address, bool broken, const QString &text);

    // What a finding says, without its place.
    static QString verdictText(const Finding &finding);

private:
    static constexpr int FileRow = -1;
    static constexpr int MoreRow = -2;
    struct Row
    {
        int finding; // an index into m_findings, or one of the above
        int file;    // the finding's file: an index into m_files
    };
    struct Answer
    {
        bool broken;
        QString text;
    };
    QString m_root;
    std::vector<Finding> m_findings;
    std::vector<QString> m_files;
    std::vector<Row> m_rows;
    qsizetype m_more = 0;
    QHash<QByteArray, QList<int>> m_rowsOfAddress;
    QList<QByteArray> m_addresses;
    QHash<QByteArray, Answer> m_answers;
};

} // namespace corvane::site
