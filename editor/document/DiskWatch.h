// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace corvane {

class Document;

// Tells when the document's file, or the folder it is in, may have been
// changed by another program. The folder is watched too: most programs write
// a new file and rename it over the old one, which a watch of the file alone
// misses. Only a hint: the document's stamp says whether anything changed.
// All documents share one system watch: each takes an inotify instance, and
// a user has only a few (128 by default) for every program together.
class DiskWatch : public QObject
{
    Q_OBJECT

public:
    explicit DiskWatch(Document &document, QObject *parent = nullptr);
    ~DiskWatch() override;

    // How many paths the shared watch covers now.
    static int watchedPathCount();

signals:
    // Something happened there; a burst of changes is told once, and one
    // that goes on without a pause about every second.
    void touched();

private:
    void watch(const QString &path);
    void unwatch();
    void rearm();
    void pathChanged(const QString &path);

    QTimer m_settle; // a burst of events, told once
    QElapsedTimer m_burst;
    QTimer m_poll; // where the system can't watch
    QString m_path;
    QString m_folder; // watched for this document; empty when not
    bool m_fileWanted = false;
};

} // namespace corvane
