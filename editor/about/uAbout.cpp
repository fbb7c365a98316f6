// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/about/uAbout.h"

#include "common/CommandLine.h"
#include "common/TextLines.h"
#include "editor/about/AboutFiles.h"
#include "editor/about/HttpDownload.h"
#include "editor/about/PartialFile.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/FileNameEdit.h"
#include "widgets/GradientProgress.h"
#include "widgets/UiSeams.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <utility>

namespace corvane {

namespace {
// Builds a fixed-size dialog of six tabs and runs two independent jobs from it: fetching news into
// a list, and fetching, checking and launching an update. An update goes from Button1Click()
// through updateBodyDone() to signatureDone(), which verifies it before it reaches its
// destination; a further click verifies again and opens it. Failures on that path end in
// HTTPGetError(), which offers a retry. m_updateState tells the button what a click means, and
// m_updateDropped keeps the update's final slots off the widgets once the window is going. The two
// addresses are loaded at creation and stored on closing.
const QColor navy(0, 0, 128);
const QColor green(0, 128, 0);
// A signature is 128 hex digits; the news a page of lines.
constexpr qint64 signatureMaximum = 4 * 1024;
constexpr qint64 newsMaximum = 1024 * 1024;
// An editor's update is tens of megabytes: a server announcing more is not
// sending one, and would fill the disk before the signature could say so.
constexpr qint64 updateMaximum = qint64(1) << 30;

// This text and those below are functions, not constants, so that tr() runs at each use; a
// constant at namespace level would be initialized before main() could install a translator.
QString updateReadyCaption()
{
    return TfrmAbout::tr("Click this button to begin the download of update.");
}

QString updateCompleteCaption()
{
    return TfrmAbout::tr("Download Of Update Is Complete, Click Here to Shutdown");
}

QString updateRetryCaption()
{
    return TfrmAbout::tr("There has been an error click here to retry");
}

QString infoInitial()
{
    return TfrmAbout::tr(
        "Talvoren updates consist of bug fixes, feature tweaks and other such functionality, one the file is "
        "downloaded please run close the appication and run the file from the location you downloaded it to "
        "and this will update the file.");
}

QString infoLaunch()
{
    return TfrmAbout::tr(
        "Download is complete, The file will now be launched and the application will terminate");
}

QString infoError()
{
    return TfrmAbout::tr("There has been an error downloading the file, this could be due to no update file "
                         "being available or could just mean that the file is temporarily unavailable");
}

QString newsError1()
{
    return TfrmAbout::tr("Unable to retrieve news file, this could mean that the file is unavailable");
}

QString newsError2()
{
    return TfrmAbout::tr("or that there is a temporary problem with the web site.  Please Try Again Later");
}

QString warningStart()
{
    return TfrmAbout::tr("Please note that you should only use this check box\n\r"
                         "when directed to do so by Talvoren support\n\r");
}

QString newsWarningEnd()
{
    return TfrmAbout::tr("changing the address of the news file can result in the news failing to update");
}

QString updateWarningEnd()
{
    return TfrmAbout::tr(
        "changing the address of the update file can result in the update mechanism failing");
}

QString noDestination()
{
    return TfrmAbout::tr("Please enter a location to download the update to");
}

// The colour is set on a copy of the palette and the style on a copy of the font, and both are
// handed back, since the label's own are read-only from outside.
QLabel *label(const QString &text, QWidget *parent, const QColor &color, bool bold = false,
              bool italic = false)
{
    auto *l = new QLabel(text, parent);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, color);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(bold);
    f.setItalic(italic);
    l->setFont(f);
    return l;
}

// Long lines can be scrolled to, as far as 800 pixels.
void widenLines(QListWidget *list)
{
    // Only the width is forced; the height stays what the list computes for the row. Items added
    // later carry no such hint, so this has to run again after a list is refilled.
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setSizeHint(QSize(800, list->sizeHintForRow(i)));
}

GradientProgress *progressBar(const char *name, QWidget *parent)
{
    auto *bar = new GradientProgress(parent);
    bar->setObjectName(QLatin1String(name));
    bar->setGradient(Qt::blue, Qt::red);
    bar->setPosition(0);
    return bar;
}
} // namespace

// The scheme may be in any case, but white space anywhere refuses the line, so a sentence that
// merely starts with "http:" is not taken for an address. An empty line fails at the scheme.
bool isWebAddress(const QString &line)
{
    const QString lower = line.toLower();
    if (!lower.startsWith(QLatin1String("http:")) && !lower.startsWith(QLatin1String("https:")))
        return false;
    for (QChar c : line)
        if (c.isSpace())
            return false;
    return true;
}

// The key comes from the caller and is used for each check of an update. m_programEnd holds what
// ends the program after a launch; quitting the application is only its initial value.
TfrmAbout::TfrmAbout(QWidget *parent, const QByteArray &publicKey)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    , m_publicKey(publicKey)
    , m_programEnd([] { QCoreApplication::quit(); })
    , m_runningVersion(QVersionNumber::fromString(programVersion()))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About - Corvane"));
    setFixedSize(412, 322);
    QPalette p = palette();
    p.setColor(QPalette::Window, navy);
    setPalette(p);
    setAutoFillBackground(true);

    m_HTTPGet = new HttpDownload(this);
    m_HTTPGet->setObjectName(QStringLiteral("HTTPGet"));
    // Binary, so a server that announces no length fails the update before its body is read.
    m_HTTPGet->setBinaryData(true);
    m_HTTPGet->setMaximumSize(updateMaximum);
    // No file name is set for the signature, so its body stays in memory, where signatureDone()
    // picks it up.
    m_HTTPGetSig = new HttpDownload(this);
    m_HTTPGetSig->setBinaryData(false);
    m_HTTPGetSig->setMaximumSize(signatureMaximum);
    m_HTTPGetNews = new HttpDownload(this);
    m_HTTPGetNews->setObjectName(QStringLiteral("HTTPGetNews"));
    m_HTTPGetNews->setBinaryData(false);
    m_HTTPGetNews->setMaximumSize(newsMaximum);
    connect(m_HTTPGet, &HttpDownload::progress, this, &TfrmAbout::HTTPGetProgress);
    connect(m_HTTPGet, &HttpDownload::doneFile, this, &TfrmAbout::updateBodyDone);
    connect(m_HTTPGet, &HttpDownload::error, this, &TfrmAbout::HTTPGetError);
    connect(m_HTTPGetSig, &HttpDownload::doneFile, this, &TfrmAbout::signatureDone);
    // The same slot as for the update itself: a signature that cannot be fetched fails the update
    // as a whole.
    connect(m_HTTPGetSig, &HttpDownload::error, this, &TfrmAbout::HTTPGetError);
    connect(m_HTTPGetNews, &HttpDownload::progress, this, &TfrmAbout::HTTPGetNewsProgress);
    connect(m_HTTPGetNews, &HttpDownload::doneFile, this, &TfrmAbout::HTTPGetNewsDoneFile);
    connect(m_HTTPGetNews, &HttpDownload::error, this, &TfrmAbout::HTTPGetNewsError);

    m_notebook = new QTabWidget(this);
    m_notebook->setObjectName(QStringLiteral("TabbedNotebook1"));
    // Six tabs share the window's width: with the style's own padding the
    // last ones hid behind scroll arrows.
    m_notebook->setStyleSheet(
        QStringLiteral("QTabBar::tab { color: navy; font-style: italic; padding: 3px 5px; min-width: 0; }"));
    m_notebook->tabBar()->setExpanding(false);
    m_notebook->addTab(createAboutPage(), tr("About"));
    m_notebook->addTab(createNewsPage(), tr("News"));
    QListWidget *talvoren = createList(
        "lbTalvoren",
        {tr("Talvoren writes small, careful tools for people who"), tr("write their web pages by hand."),
         QString(), tr("We believe an editor should open at once, keep every byte"),
         tr("of a file as it was, and never stand between the author"), tr("and the page."), QString(),
         tr("Our programs are free software under the GNU GPL.")});
    m_notebook->addTab(talvoren, tr("Talvoren"));
    QListWidget *products =
        createList("lbProducts", {tr("Corvane - the editor for HTML and web scripts"),
                                  tr("Plaintag - plain text to HTML, one file at a time"),
                                  tr("New Page Wizard - a fresh page from a few answers")});
    m_notebook->addTab(products, tr("Products"));
    // The addresses are the site's own, not texts.
    const QString site = builtInNewsAddress().section(QLatin1Char('/'), 0, 3);
    // When site has an http or https scheme, the lines built from it pass isWebAddress() and open
    // on a double click, while the sentences around them stay plain text.
    QListWidget *services = createList(
        "lbServices", {tr("Help with Corvane and Plaintag"), site + QStringLiteral("/support"), QString(),
                       tr("Tools made to measure for web authors"), site + QStringLiteral("/tools")});
    m_notebook->addTab(services, tr("Services"));
    m_notebook->addTab(createUpdatesPage(), tr("Updates"));

    m_OKButton = new QPushButton(tr("&OK, I'm Done"), this);
    m_OKButton->setObjectName(QStringLiteral("OKButton"));
    m_OKButton->setDefault(true);
    connect(m_OKButton, &QPushButton::clicked, this, &TfrmAbout::OKButtonClick);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_notebook, 1);
    layout->addWidget(m_OKButton, 0, Qt::AlignHCenter);

    // Last, because it selects a tab and fills the address boxes, which the page functions above
    // have to create first.
    FormCreate();
}

// Covers a window destroyed without passing through done(). The flag is set ahead of the aborts
// because an abort ends a download as failed, and HTTPGetError() must then do no more than discard
// the partial file.
TfrmAbout::~TfrmAbout()
{
    // The partial update goes with the window; its writer lets go of it first.
    m_updateDropped = true;
    m_HTTPGetSig->abort();
    m_HTTPGet->abort();
}

// The page is made without a parent; addTab() hands it to the notebook, which then owns it. It
// needs its own filled white background, as the window's is navy.
QWidget *TfrmAbout::createAboutPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsAbout"));
    QPalette p = page->palette();
    p.setColor(QPalette::Window, Qt::white);
    page->setPalette(p);
    page->setAutoFillBackground(true);

    auto *banner = new QLabel(page);
    banner->setObjectName(QStringLiteral("imgBanner"));
    banner->setPixmap(QPixmap(QStringLiteral(":/about/banner.png")));
    banner->setAlignment(Qt::AlignCenter);
    auto *logo = new QLabel(page);
    logo->setObjectName(QStringLiteral("imgLogo"));
    logo->setPixmap(QPixmap(QStringLiteral(":/about/logo.png")));

    auto *name = label(tr("Corvane"), page, navy, true);
    QFont big = name->font();
    // Relative to the inherited font, so it follows the user's setting: 10 points become 16.
    big.setPointSizeF(big.pointSizeF() * 1.6);
    name->setFont(big);
    auto *notice = label(tr("Corvane comes with ABSOLUTELY NO WARRANTY. It is free software: "
                            "you may share and change it under the GNU General Public License, "
                            "version 3 or later."),
                         page, green);
    notice->setWordWrap(true);

    auto *layout = new QVBoxLayout(page);
    layout->addWidget(banner);
    layout->addWidget(name);
    layout->addWidget(label(tr("Version 1.0alpha"), page, navy, false, true));
    layout->addWidget(label(tr("Copyright (C) Talvoren and the Corvane developers"), page, Qt::black));
    layout->addWidget(notice);
    layout->addStretch(1);
    layout->addWidget(logo, 0, Qt::AlignLeft | Qt::AlignBottom);
    return page;
}

QWidget *TfrmAbout::createNewsPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsNews"));
    m_newsButton = new QPushButton(tr("Click here to download the latest news from Talvoren"), page);
    m_newsButton->setObjectName(QStringLiteral("Button2"));
    connect(m_newsButton, &QPushButton::clicked, this, &TfrmAbout::Button2Click);
    m_editNewsAddress = new QCheckBox(page);
    m_editNewsAddress->setObjectName(QStringLiteral("CheckBox1"));
    // clicked, not toggled: setting the box from code does not emit it, so the warning appears for
    // a user's click alone.
    connect(m_editNewsAddress, &QCheckBox::clicked, this, &TfrmAbout::CheckBox1Click);
    m_txtNewsURL = new QLineEdit(builtInNewsAddress(), page);
    m_txtNewsURL->setObjectName(QStringLiteral("txtNewsURL"));
    // Locked until the check box beside it is ticked. The built-in address is a first filling,
    // which FormCreate() replaces with the stored one.
    m_txtNewsURL->setEnabled(false);
    // Made through createList() so that news lines get the same double click and widening as the
    // fixed lists; it comes without a parent and is moved onto the page next.
    m_lbNews = createList("lbNews", {});
    m_lbNews->setParent(page);
    m_pbarNews = progressBar("pbarNews", page);

    auto *address = new QHBoxLayout;
    address->addWidget(m_editNewsAddress);
    address->addWidget(m_txtNewsURL, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(m_newsButton);
    layout->addLayout(address);
    layout->addWidget(m_lbNews, 1);
    layout->addWidget(m_pbarNews);
    return page;
}

QWidget *TfrmAbout::createUpdatesPage()
{
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("tsUpdates"));
    QPalette p = page->palette();
    p.setColor(QPalette::Window, navy);
    page->setPalette(p);
    page->setAutoFillBackground(true);

    auto *heading = label(tr("Updates For Corvane"), page, Qt::white, true);
    heading->setAlignment(Qt::AlignHCenter);
    m_feDest = new FileNameEdit(page);
    m_feDest->setObjectName(QStringLiteral("feDest"));
    m_feDest->setBrowseFunction([this](const QString &current) {
        ui::FileDialogRequest r;
        r.kind = ui::FileDialogRequest::OpenFile;
        r.directory = current;
        // value(0) turns an empty answer into an empty text, where indexing would read past the
        // end of the list.
        return ui::showFileDialog(this, r).value(0);
    });
    m_updateButton = new QPushButton(updateReadyCaption(), page);
    m_updateButton->setObjectName(QStringLiteral("Button1"));
    connect(m_updateButton, &QPushButton::clicked, this, &TfrmAbout::Button1Click);
    m_editUpdateAddress = new QCheckBox(page);
    m_editUpdateAddress->setObjectName(QStringLiteral("CheckBox2"));
    connect(m_editUpdateAddress, &QCheckBox::clicked, this, &TfrmAbout::CheckBox2Click);
    m_txtURL = new QLineEdit(builtInUpdateAddress(), page);
    m_txtURL->setObjectName(QStringLiteral("txtURL"));
    m_txtURL->setEnabled(false);
    m_lblInfo = label(infoInitial(), page, Qt::white);
    m_lblInfo->setObjectName(QStringLiteral("lblInfo"));
    m_lblInfo->setWordWrap(true);
    m_pbar = progressBar("pbar", page);

    auto *address = new QHBoxLayout;
    address->addWidget(m_editUpdateAddress);
    address->addWidget(m_txtURL, 1);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(heading);
    layout->addWidget(label(tr("Enter Location To Download To Here :- "), page, Qt::white));
    layout->addWidget(m_feDest);
    layout->addWidget(m_updateButton);
    layout->addLayout(address);
    layout->addWidget(m_lblInfo, 1);
    layout->addWidget(m_pbar);
    return page;
}

// Besides filling the list, enters it in m_lists, through which FormShow() widens its lines. The
// lambda passes the list along, so one slot serves them all. The caller has to give the list a
// parent.
QListWidget *TfrmAbout::createList(const char *name, const QStringList &lines)
{
    auto *list = new QListWidget;
    list->setObjectName(QLatin1String(name));
    list->addItems(lines);
    connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { lbNewsDblClick(list); });
    m_lists.append(list);
    return list;
}

void TfrmAbout::FormCreate()
{
    m_notebook->setCurrentIndex(0);
    const AboutAddresses addresses = readAboutAddresses();
    m_txtNewsURL->setText(addresses.news);
    m_txtURL->setText(addresses.update);
}

// Runs at each showing, not just the first, so the window is centred anew each time.
void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
}

void TfrmAbout::FormShow()
{
    for (QListWidget *list : std::as_const(m_lists))
        widenLines(list);
    // Centre minus centre gives the top left corner: on a free area of 1920 by 1080 at the origin,
    // (959, 539) less the window's (205, 160) moves it to (754, 379).
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TfrmAbout::FormClose()
{
    // Only a convenience is lost when the file cannot be written; the window closes regardless.
    writeAboutAddresses({m_txtNewsURL->text(), m_txtURL->text()});
}

// accept(), reject() and the title bar's close button all arrive here, so the downloads are
// stopped and the addresses stored in one place. m_leaving lets only the first call through, even
// if a slot triggered by an abort asks to close again. The update flags are set before the aborts,
// so that a failure these report does not change the button or the texts.
void TfrmAbout::done(int result)
{
    if (m_leaving)
        return;
    m_leaving = true;
    m_updateEnded = true;
    m_updateDropped = true;
    m_HTTPGetSig->abort();
    m_HTTPGet->abort();
    // A slow news server must not hold the window open either.
    m_HTTPGetNews->abort();
    FormClose();
    QDialog::done(result);
}

void TfrmAbout::OKButtonClick()
{
    accept();
}

// The warning appears on ticking and on clearing alike. Clearing only locks the box: an address
// edited meanwhile stays in use and is stored when the window closes.
void TfrmAbout::CheckBox1Click()
{
    ui::showPlainMessage(this, warningStart() + newsWarningEnd());
    m_txtNewsURL->setEnabled(m_editNewsAddress->isChecked());
}

void TfrmAbout::CheckBox2Click()
{
    ui::showPlainMessage(this, warningStart() + updateWarningEnd());
    m_txtURL->setEnabled(m_editUpdateAddress->isChecked());
}

// An item can be current without being selected, hence both tests. News lines come from a server,
// so the scheme decides what is passed to the desktop: a line starting with "file:" stays mere
// text. Strict parsing then refuses a malformed address instead of repairing it.
void TfrmAbout::lbNewsDblClick(QListWidget *list)
{
    QListWidgetItem *item = list->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString line = item->text();
    if (!isWebAddress(line))
        return;
    const QUrl url(line, QUrl::StrictMode);
    if (url.isValid())
        ui::openWithDesktop(url);
}

// The state and the button are set before getFile(), so that newsFinished(), reached on success
// and on failure, is what sets them back. The address is read from the box at each click, so an
// edited one takes effect without reopening the window.
void TfrmAbout::Button2Click()
{
    if (m_HTTPGetNews->isBusy())
        return;
    m_HTTPGetNews->setUrl(QUrl(m_txtNewsURL->text()));
    m_HTTPGetNews->setFileName(aboutFileForWriting(QStringLiteral(".news")));
    m_newsEnded = false;
    m_newsButton->setEnabled(false);
    m_HTTPGetNews->getFile();
}

// News may arrive without an announced length; totalSize is then -1 and is passed on as it is.
void TfrmAbout::HTTPGetNewsProgress(qint64 totalSize, qint64 readed)
{
    m_pbarNews->setMaximum(totalSize);
    m_pbarNews->setPosition(readed);
}

void TfrmAbout::HTTPGetNewsDoneFile(const QString &fileName, qint64)
{
    runGuarded(this, [this, &fileName] {
        // Cleared before the file is read, so that old lines are not left standing as if they were
        // the new ones.
        m_lbNews->clear();
        for (const QByteArray &line : readTextLines(fileName))
            m_lbNews->addItem(QString::fromUtf8(line));
    });
    // FormShow() widened only the items present at that time; these are new.
    widenLines(m_lbNews);
    m_pbarNews->setPosition(0);
    newsFinished();
}

void TfrmAbout::HTTPGetNewsError()
{
    m_lbNews->clear();
    // Two items, because a list item does not wrap by default and the message is too long for one
    // line.
    m_lbNews->addItems({newsError1(), newsError2()});
    newsFinished();
}

void TfrmAbout::newsFinished()
{
    m_newsEnded = true;
    m_newsButton->setEnabled(true);
}

// One button with two meanings. In the Complete state a click checks the stored file once more,
// opens it and ends the program; in any other state, a failed attempt included, it starts a fresh
// download.
void TfrmAbout::Button1Click()
{
    if (m_updateState == UpdateState::Complete) {
        // The file this window wrote, whatever the box says by now.
        const QString update = std::exchange(m_updateFile, QString());
        // The manifest is the one kept in memory from the download, so the file is measured
        // against the same signature as before. Since the exchange emptied m_updateFile, another
        // click during the wait below cannot open the file a second time.
        if (!isGenuine(update)) {
            // Changed since it was checked: never opened, and not left to be opened by hand.
            QFile::remove(update);
            HTTPGetError();
            return;
        }
        m_lblInfo->setText(infoLaunch());
        ui::openWithDesktop(QUrl::fromLocalFile(update));
        // Gives the desktop time to start the file before this program ends, with events still
        // handled meanwhile.
        WaitSeconds(m_launchWait);
        if (m_programEnd)
            m_programEnd();
        return;
    }
    // Both are asked, as the update is still under way while only its signature is being fetched.
    if (m_HTTPGet->isBusy() || m_HTTPGetSig->isBusy())
        return;
    // Checked before anything is changed, so a missing location leaves the state and the button as
    // they were.
    const QString destination = m_feDest->fileName().trimmed();
    if (destination.isEmpty()) {
        ui::showPlainMessage(this, noDestination());
        return;
    }
    m_HTTPGet->setUrl(QUrl(m_txtURL->text()));
    // Taken once from the address being fetched, for example "CorvaneUpdate.zip". The box may be
    // edited during the download, and the signed name must match what was requested, not what the
    // box says later.
    m_updateName = m_HTTPGet->url().fileName();
    m_lblInfo->setText(infoInitial());
    // An earlier file at the destination is replaced only by a verified update.
    m_partial = std::make_unique<PartialFile>(destination);
    // Nothing of an earlier attempt may take part in this one: an old manifest must not be held
    // against the new file.
    m_updateFile.clear();
    m_manifest.clear();
    m_updateEnded = false;
    m_updateState = UpdateState::Downloading;
    m_updateButton->setEnabled(false);
    // Tested only after the state is set and the button disabled, since HTTPGetError() is what
    // moves both on to a retry.
    if (!m_partial->isValid()) {
        HTTPGetError();
        return;
    }
    m_HTTPGet->setFileName(m_partial->path());
    m_HTTPGet->getFile();
}

// An update without an announced length has already failed by now, so totalSize is a real length
// here, unlike for the news.
void TfrmAbout::HTTPGetProgress(qint64 totalSize, qint64 readed)
{
    m_pbar->setMaximum(totalSize);
    m_pbar->setPosition(readed);
}

// The body is complete but still under its temporary name. The signature's address is built from
// the one just fetched, not from the box: a text ending in "CorvaneUpdate.zip" becomes one ending
// in "CorvaneUpdate.zip.sig".
void TfrmAbout::updateBodyDone()
{
    m_HTTPGetSig->setUrl(QUrl(m_HTTPGet->url().toString() + QStringLiteral(".sig")));
    m_HTTPGetSig->getFile();
}

void TfrmAbout::signatureDone()
{
    // Checked before it is announced or put where anyone could open it.
    m_manifest = m_HTTPGetSig->data();
    // The order matters: || stops at the first failure, so putInPlace() is reached only by a file
    // that passed the check, and otherwise the destination is not touched.
    if (!m_partial || !isGenuine(m_partial->path()) || !m_partial->putInPlace()) {
        HTTPGetError();
        return;
    }
    // PartialFile made this path absolute, so the later launch does not depend on the working
    // directory. It has to be read before the reset; the reset leaves the file alone, since
    // putInPlace() switched off its automatic removal.
    m_updateFile = m_partial->destination();
    m_partial.reset();
    HTTPGetDoneFile(m_updateFile, QFileInfo(m_updateFile).size());
}

// Used twice, before the file is put in place and before it is opened. It relies on m_manifest and
// m_updateName belonging to the same attempt; while the manifest is empty the answer is false.
bool TfrmAbout::isGenuine(const QString &file) const
{
    // Signed by the maker for this address's name, and no step back.
    return verifyUpdateFile(file, m_manifest, m_publicKey, m_updateName, m_runningVersion) ==
           UpdateVerdict::Genuine;
}

// Called by signatureDone() and not connected to the body's doneFile signal, because a finished
// body is not yet a verified update.
void TfrmAbout::HTTPGetDoneFile(const QString &, qint64)
{
    if (m_updateDropped)
        return;
    m_updateButton->setText(updateCompleteCaption());
    m_updateState = UpdateState::Complete;
    m_updateEnded = true;
    m_pbar->setPosition(0);
    m_updateButton->setEnabled(true);
}

// Reached from a failed body or signature download, a temporary file that could not be made, a
// failed check or a failed move. Dropping m_partial deletes the temporary file, and doing so when
// there is none does no harm. With the state no longer Complete, the next click downloads again.
void TfrmAbout::HTTPGetError()
{
    // Whatever arrived is not the update; the destination keeps what it had.
    m_partial.reset();
    if (m_updateDropped)
        return;
    m_updateButton->setText(updateRetryCaption());
    m_updateState = UpdateState::Failed;
    m_updateEnded = true;
    m_lblInfo->setText(infoError());
    m_updateButton->setEnabled(true);
}

// Waits without freezing the window. A timer may fire slightly early, so the time left is measured
// again: for 1.5 seconds, a first loop ending at 1490 ms is followed by one of 10 ms. Zero or less
// returns at once.
void TfrmAbout::WaitSeconds(double seconds)
{
    const qint64 ms = qRound64(seconds * 1000);
    QElapsedTimer ticks;
    ticks.start();
    while (ticks.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(int(ms - ticks.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
}

} // namespace corvane
