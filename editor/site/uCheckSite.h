// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/site/SiteCheck.h"

#include <QDialog>
#include <QElapsedTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

class QCheckBox;
class QLabel;
class QListView;
class QModelIndex;
class QNetworkAccessManager;
class QPushButton;

namespace corvane {

class HistoryComboBox;
class MainHost;

namespace site {
class ExternalCheck;
class SiteFindingsModel;

// Where the window gets its network from, so that tests can see that it asks
// nothing unless told to.
using NetworkMaker = std::function<QNetworkAccessManager *(QObject *parent)>;
NetworkMaker &networkMaker();
} // namespace site

// Check Site: checks every reference of the pages and style sheets under a
// folder (the document's by default) and lists what is wrong; a double click
// on a finding opens its file at the reference. External addresses are
// listed, and asked over the network only when the box says so.
class TfrmCheckSite : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmCheckSite(MainHost &host, QWidget *parent = nullptr);
    ~TfrmCheckSite() override;

    HistoryComboBox *cboDirectory = nullptr;
    QPushButton *btnBrowse = nullptr;
    QCheckBox *chkExternal = nullptr;
    QPushButton *btnCheck = nullptr;
    QPushButton *btnStop = nullptr;
    QPushButton *btnClose = nullptr;
    QListView *lvFindings = nullptr;
    QLabel *lblStatus = nullptr;

    // The folder to check, filled in by the opener over the stored one.
    void setFolder(const QString &folder);
    bool checking() const;
    int externalTimeoutMs = 10000; // for each address

    void done(int result) override;

public slots:
    void btnCheckClick();
    void btnStopClick();
    void btnBrowseClick();
    void lvFindingsDblClick(const QModelIndex &index);

signals:
    void checkFinished();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void localDone(quint64 run, const std::shared_ptr<site::CheckResult> &result, const QString &error);
    void showSummary();
    void endThread();

    MainHost &m_host;
    site::SiteFindingsModel *m_findings = nullptr;
    site::ExternalCheck *m_external = nullptr;
    QNetworkAccessManager *m_network = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    quint64 m_run = 0;
    bool m_localRunning = false;
    bool m_restored = false;
    QString m_folderGiven;
    QString m_lastPicked;
    QString m_summary;
    int m_externalAnswered = 0;
    int m_externalBroken = 0;
    int m_externalAsked = 0;
};

} // namespace corvane
