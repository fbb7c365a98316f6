// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/site/uCheckSite.h"

#include "editor/base/SciCalls.h"

#include "common/Errors.h"
#include "editor/base/MainHost.h"
#include "editor/base/Settings.h"
#include "editor/site/ExternalCheck.h"
#include "editor/site/SiteFindings.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/FormSettingsStore.h"
#include "widgets/HistoryComboBox.h"
#include "widgets/UiSeams.h"

#include <Qsci/qsciscintilla.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QPushButton>

namespace corvane {

namespace {

// Distinct external addresses asked in one check; the rest stay unasked.
constexpr qsizetype MaxAsked = 2000;

const FormSettings CheckSiteSettings(QLatin1String(settings::CheckSite), {
                                                                             {"cboDirectory.Items"},
                                                                             {"cboDirectory.Text"},
                                                                             {"chkExternal.Checked", false},
                                                                         });

} // namespace

site::NetworkMaker &site::networkMaker()
{
    static NetworkMaker maker = [](QObject *parent) { return new QNetworkAccessManager(parent); };
    return maker;
}

TfrmCheckSite::TfrmCheckSite(MainHost &host, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmCheckSite"));
    setWindowTitle(tr("Check Site"));
    const auto button = [this](const char *name, const QString &text) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    cboDirectory = new HistoryComboBox(this);
    cboDirectory->setObjectName(QStringLiteral("cboDirectory"));
    auto *folderLabel = new QLabel(tr("Site &folder"), this);
    folderLabel->setBuddy(cboDirectory);
    btnBrowse = button("btnBrowse", tr("&Browse"));
    chkExternal = new QCheckBox(tr("Ask external addresses over the &network"), this);
    chkExternal->setObjectName(QStringLiteral("chkExternal"));
    chkExternal->setToolTip(tr("Sends a HEAD request to the server of each http and https address the "
                               "site refers to, a few at a time."));
    btnCheck = button("btnCheck", tr("&Check"));
    btnStop = button("btnStop", tr("&Stop"));
    btnStop->setEnabled(false);
    btnClose = button("btnClose", tr("C&lose"));
    m_findings = new site::SiteFindingsModel(this);
    lvFindings = new QListView(this);
    lvFindings->setObjectName(QStringLiteral("lvFindings"));
    lvFindings->setAccessibleName(tr("Findings"));
    lvFindings->setModel(m_findings);
    lvFindings->setUniformItemSizes(true);
    lvFindings->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *grid = new QGridLayout(this);
    grid->addWidget(folderLabel, 0, 0);
    grid->addWidget(cboDirectory, 0, 1);
    grid->addWidget(btnBrowse, 0, 2);
    grid->addWidget(chkExternal, 1, 1);
    grid->addWidget(btnCheck, 1, 2);
    grid->addWidget(lvFindings, 2, 0, 1, 3);
    grid->addWidget(lblStatus, 3, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnStop);
    buttons->addWidget(btnClose);
    grid->addLayout(buttons, 3, 2);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(2, 1);
    resize(640, 480);

    connect(btnCheck, &QPushButton::clicked, this, &TfrmCheckSite::btnCheckClick);
    connect(btnStop, &QPushButton::clicked, this, &TfrmCheckSite::btnStopClick);
    connect(btnBrowse, &QPushButton::clicked, this, &TfrmCheckSite::btnBrowseClick);
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(lvFindings, &QListView::activated, this, &TfrmCheckSite::lvFindingsDblClick);
}

TfrmCheckSite::~TfrmCheckSite()
{
    endThread();
}

void TfrmCheckSite::setFolder(const QString &folder)
{
    m_folderGiven = folder;
    cboDirectory->setEditText(folder);
}

bool TfrmCheckSite::checking() const
{
    return m_localRunning || (m_external && m_external->running());
}

void TfrmCheckSite::showEvent(QShowEvent *event)
{
    if (!m_restored) {
        m_restored = true;
        runGuarded(this, [this] { FormSettingsStore(this, CheckSiteSettings).restore(*settings::open()); });
        if (!m_folderGiven.isEmpty()) // the document's folder comes first
            cboDirectory->setEditText(m_folderGiven);
    }
    QDialog::showEvent(event);
}

void TfrmCheckSite::done(int result)
{
    btnStopClick();
    endThread();
    runGuarded(this, [this] { FormSettingsStore(this, CheckSiteSettings).save(*settings::open()); });
    QDialog::done(result);
}

void TfrmCheckSite::endThread()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    m_localRunning = false;
}

void TfrmCheckSite::btnBrowseClick()
{
    const QString picked =
        ui::pickFolder(this, tr("Browse For The Site's Folder"),
                       m_lastPicked.isEmpty() ? cboDirectory->currentText() : m_lastPicked);
    if (picked.isEmpty())
        return;
    m_lastPicked = picked;
    cboDirectory->setEditText(picked);
}

void TfrmCheckSite::btnCheckClick()
{
    if (checking())
        return;
    const QString folder = cboDirectory->currentText().trimmed();
    if (folder.isEmpty())
        return;
    endThread();
    if (!cboDirectory->items().contains(folder)) {
        cboDirectory->addItem(folder);
        cboDirectory->setEditText(folder);
    }
    m_findings->clear();
    m_summary.clear();
    m_stop = false;
    m_localRunning = true;
    btnStop->setEnabled(true);
    lblStatus->setText(tr("Checking\u2026"));
    const quint64 run = ++m_run;
    m_thread = std::thread([this, run, folder] {
        auto result = std::make_shared<site::CheckResult>();
        QString error;
        const auto progress = [this, run](qsizetype files) {
            QMetaObject::invokeMethod(
                this,
                [this, run, files] {
                    if (run == m_run && m_localRunning)
                        lblStatus->setText(tr("Checking\u2026 %1 files").arg(QLocale().toString(files)));
                },
                Qt::QueuedConnection);
        };
        try {
            *result = site::checkSite({folder}, m_stop, progress);
        } catch (const Error &e) {
            error = e.message();
        } catch (const std::exception &e) {
            error = QString::fromLocal8Bit(e.what());
        }
        const std::shared_ptr<const void> parts = std::move(result->parts);
        QMetaObject::invokeMethod(
            this, [this, run, result, error] { localDone(run, result, error); }, Qt::QueuedConnection);
    });
}

void TfrmCheckSite::localDone(quint64 run, const std::shared_ptr<site::CheckResult> &result,
                              const QString &error)
{
    if (run != m_run || !m_localRunning)
        return;
    m_localRunning = false; // its thread lets go of what it read, then ends
    if (!error.isEmpty()) {
        btnStop->setEnabled(false);
        lblStatus->setText(error);
        emit checkFinished();
        return;
    }
    const bool stopped = result->stopped;
    int faults = 0;
    int external = 0;
    for (const site::Finding &f : result->findings)
        ++(f.verdict == site::Verdict::External ? external : faults);
    const QString folder = QFileInfo(cboDirectory->currentText().trimmed()).absoluteFilePath();
    const QLocale locale;
    m_summary = stopped ? tr("Stopped after %1 files.").arg(locale.toString(result->files))
                        : tr("%1 files, %2 pages and style sheets, %3 references: %4 faults, %5 external")
                              .arg(locale.toString(result->files), locale.toString(result->filesRead),
                                   locale.toString(result->references), locale.toString(faults),
                                   locale.toString(external));
    m_findings->show(folder, std::move(*result));
    m_externalAsked = m_externalAnswered = m_externalBroken = 0;
    const QList<QByteArray> addresses = m_findings->externalAddresses();
    if (!stopped && chkExternal->isChecked() && !addresses.isEmpty()) {
        if (!m_network)
            m_network = site::networkMaker()(this);
        if (!m_external) {
            m_external = new site::ExternalCheck(*m_network, this);
            connect(m_external, &site::ExternalCheck::answered, this,
                    [this](const QByteArray &address, bool broken, const QString &text) {
                        m_findings->setAnswer(address, broken, text);
                        ++m_externalAnswered;
                        m_externalBroken += broken ? 1 : 0;
                        showSummary();
                    });
            connect(m_external, &site::ExternalCheck::finished, this, [this] {
                btnStop->setEnabled(false);
                showSummary();
                emit checkFinished();
            });
        }
        m_external->timeoutMs = externalTimeoutMs;
        m_externalAsked = int(qMin(addresses.size(), MaxAsked));
        showSummary();
        m_external->start(addresses.first(m_externalAsked));
        return;
    }
    btnStop->setEnabled(false);
    showSummary();
    emit checkFinished();
}

void TfrmCheckSite::showSummary()
{
    QString text = m_summary;
    if (m_externalAsked > 0)
        text += u' ' + tr("External addresses: %1 of %2 answered, %3 broken.")
                           .arg(m_externalAnswered)
                           .arg(m_externalAsked)
                           .arg(m_externalBroken);
    lblStatus->setText(text);
}

void TfrmCheckSite::btnStopClick()
{
    m_stop = true;
    if (m_external && m_external->running()) {
        m_external->stop();
        btnStop->setEnabled(false);
        m_summary += u' ' + tr("Stopped.");
        showSummary();
        emit checkFinished();
    }
}

void TfrmCheckSite::lvFindingsDblClick(const QModelIndex &index)
{
    if (!index.isValid() || !index.data(site::SiteFindingsModel::PathRole).isValid())
        return;
    const QString path = index.data(site::SiteFindingsModel::PathRole).toString();
    const bool finding = index.data(site::SiteFindingsModel::IsFindingRole).toBool();
    const QPoint place = index.data(site::SiteFindingsModel::PlaceRole).toPoint();
    const int length = index.data(site::SiteFindingsModel::LengthRole).toInt();
    runGuarded(this, [&] {
        m_host.LoadFile(path);
        if (!finding)
            return;
        QsciScintilla *editor = m_host.editor();
        const long lineStart = sci(editor, QsciScintillaBase::SCI_POSITIONFROMLINE, place.y());
        if (lineStart < 0)
            return;
        const long lineEnd = sci(editor, QsciScintillaBase::SCI_GETLINEENDPOSITION, place.y());
        const long from = std::min<long>(lineStart + place.x(), lineEnd);
        sci(editor, QsciScintillaBase::SCI_SETSEL, from, std::min<long>(from + length, lineEnd));
        sci(editor, QsciScintillaBase::SCI_SCROLLCARET);
        editor->setFocus();
    });
}

} // namespace corvane
