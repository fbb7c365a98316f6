// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/about/UpdateSignature.h"

#include <QByteArray>
#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace corvane {

class FileNameEdit;
class GradientProgress;
class HttpDownload;
class PartialFile;

// Whether a line may be handed to the desktop as a web address: in lower
// case it begins with "http:" or "https:" and holds no blank.
bool isWebAddress(const QString &line);

// The About window: the program's name and version, the maker's pages, and
// the downloads of the news list and of a signed update.
class TfrmAbout : public QDialog
{
    Q_OBJECT

public:
    // publicKey: the maker's Ed25519 key an update must be signed with.
    explicit TfrmAbout(QWidget *parent = nullptr, const QByteArray &publicKey = builtInUpdateKey());
    ~TfrmAbout() override;

    // What ends the program after a verified update was handed to the desktop.
    void setProgramEnd(std::function<void()> end) { m_programEnd = std::move(end); }
    // The pause between handing the update over and ending the program.
    void setLaunchWait(double seconds) { m_launchWait = seconds; }
    // An update must be newer than this (the program's own version unless told).
    void setRunningVersion(const QVersionNumber &version) { m_runningVersion = version; }

    HttpDownload *HTTPGet() const { return m_HTTPGet; }
    HttpDownload *HTTPGetNews() const { return m_HTTPGetNews; }
    bool updateEnded() const { return m_updateEnded; }
    bool newsEnded() const { return m_newsEnded; }

public slots:
    void OKButtonClick();
    void Button1Click(); // downloads the update
    void Button2Click(); // downloads the news
    void HTTPGetProgress(qint64 totalSize, qint64 readed);
    void HTTPGetDoneFile(const QString &fileName, qint64 fileSize);
    void HTTPGetError();
    void HTTPGetNewsProgress(qint64 totalSize, qint64 readed);
    void HTTPGetNewsDoneFile(const QString &fileName, qint64 fileSize);
    void HTTPGetNewsError();
    void lbNewsDblClick(QListWidget *list);
    void CheckBox1Click(); // lets the news address be changed
    void CheckBox2Click(); // lets the update address be changed

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
    void FormShow();
    void FormClose();
    void WaitSeconds(double seconds);

    QWidget *createAboutPage();
    QWidget *createNewsPage();
    QWidget *createUpdatesPage();
    QListWidget *createList(const char *name, const QStringList &lines);

    bool isGenuine(const QString &file) const;
    void updateBodyDone();
    void signatureDone();
    void newsFinished();

    // What the update button does next; its caption follows, translated.
    enum class UpdateState { Ready, Downloading, Complete, Failed };

    QByteArray m_publicKey;
    std::function<void()> m_programEnd;
    UpdateState m_updateState = UpdateState::Ready;
    double m_launchWait = 3;
    bool m_updateEnded = true;
    bool m_newsEnded = true;
    bool m_leaving = false;                 // closed: nothing more to do
    bool m_updateDropped = false;           // leaving: the update reports nothing any more
    std::unique_ptr<PartialFile> m_partial; // the update while it downloads
    QString m_updateFile;                   // the verified update, by the name it was written under
    QString m_updateName;                   // the update address's file name, as signed
    QByteArray m_manifest;                  // of m_updateFile
    QVersionNumber m_runningVersion;

    QTabWidget *m_notebook = nullptr;
    QPushButton *m_OKButton = nullptr;
    QPushButton *m_updateButton = nullptr;
    QPushButton *m_newsButton = nullptr;
    QCheckBox *m_editNewsAddress = nullptr;
    QCheckBox *m_editUpdateAddress = nullptr;
    QLineEdit *m_txtNewsURL = nullptr;
    QLineEdit *m_txtURL = nullptr;
    FileNameEdit *m_feDest = nullptr;
    QLabel *m_lblInfo = nullptr;
    QListWidget *m_lbNews = nullptr;
    QList<QListWidget *> m_lists;
    GradientProgress *m_pbar = nullptr;
    GradientProgress *m_pbarNews = nullptr;
    HttpDownload *m_HTTPGet = nullptr;
    HttpDownload *m_HTTPGetSig = nullptr;
    HttpDownload *m_HTTPGetNews = nullptr;
};

} // namespace corvane
