// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/uMain.h"

#include "common/TextToHtmlFiles.h"
#include "converter/PlaintagSettings.h"
#include "converter/uAbout.h"
#include "widgets/ColorComboBox.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/FileNameEdit.h"
#include "widgets/GradientPanel.h"
#include "widgets/GradientProgress.h"
#include "widgets/TextToHtmlForm.h"
#include "widgets/UiSeams.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane::plaintag {

namespace {

// Runs the converter's window, which converts a text file when Go is clicked or when a file was
// given on the command line. Both ways end in Convert, called through runGuarded, which hands the
// options, the files and the progress bar to m_run. The command line way starts at the panel's
// first paint, seen by eventFilter, and goes through FormPaint to a queued runCommandLine. Stored
// settings are restored at the first show and saved on close, and the flags m_firstPaint and
// m_settingsRestored keep the start-up steps from being repeated by later events.
constexpr int ClientWidth = 414;
constexpr int ClientHeight = 328;
constexpr QPoint FirstPosition(264, 106);
const QColor Navy(0x00, 0x00, 0x80);

// The labels' text on the panel's gradient: white, and never markup.
void makeWhite(QLabel *label)
{
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
}

QLabel *whiteLabel(const QString &caption, QWidget *parent)
{
    auto *label = new QLabel(caption, parent);
    makeWhite(label);
    return label;
}

} // namespace

TfrmMain::TfrmMain(const QStringList &arguments, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , m_arguments(arguments)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(tr("Plaintag"));
    // Must come before the connections below, which use the control pointers it sets.
    createControls();
    frmAbout = new TfrmAbout(this);

    connect(btnGo, &QPushButton::clicked, this, &TfrmMain::btnGoClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmMain::btnCloseClick);
    connect(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    // clicked comes from the user's action and not from setChecked, so setting one box from the
    // other's slot does not call back and forth.
    connect(chkP, &QCheckBox::clicked, this, &TfrmMain::chkPClick);
    connect(chkBR, &QCheckBox::clicked, this, &TfrmMain::chkBRClick);
    connect(feInput, &FileNameEdit::afterDialog, this, &TfrmMain::feInputAfterDialog);
    // The panel fills the whole window, so its first paint tells that the window has come up.
    m_gradientPanel->installEventFilter(this);
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::createControls()
{
    m_gradientPanel = new GradientPanel(this);
    m_gradientPanel->setObjectName(QStringLiteral("gradientPanel1"));
    m_gradientPanel->setColors(Navy, Qt::white);
    m_gradientPanel->setBands(256);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_gradientPanel);

    QWidget *panel = m_gradientPanel;

    // The form creates and keeps the boxes. The members filled from it below are only shortcuts to
    // them and must not be deleted here.
    form = new TextToHtmlForm(panel);
    for (QLabel *l : form->labels())
        makeWhite(l);
    feInput = form->feInput();
    feOutput = form->feOutput();
    txtTitle = form->txtTitle();
    cboBG = form->cboBG();
    cboFore = form->cboFore();
    cboALink = form->cboALink();
    cboVLink = form->cboVLink();
    cboHLink = form->cboHLink();
    feHeader = form->feHeader();
    feFooter = form->feFooter();

    m_pagePicture = new QLabel(panel);
    m_pagePicture->setObjectName(QStringLiteral("Image1"));
    m_pagePicture->setFixedSize(65, 70);
    m_pagePicture->setScaledContents(true);
    m_pagePicture->setAttribute(Qt::WA_TranslucentBackground);
    m_pagePicture->setPixmap(QPixmap(QStringLiteral(":/plaintag/page.png")));

    auto *bottom = new QHBoxLayout;
    // The stretch of 1 gives spare width to the options, so the buttons and the picture stay at
    // the right.
    bottom->addLayout(createOptions(panel), 1);
    bottom->addLayout(createButtons(panel));
    bottom->addWidget(m_pagePicture, 0, Qt::AlignBottom);

    // Sets pbar, which the layout call below needs.
    createProgressBar(panel);

    layOutConverterWindow(panel, form, bottom, pbar);

    const QSize hint = sizeHint();
    // The constants are a minimum, and longer captions or larger fonts can make the window bigger.
    // A hint of 450 by 300 gives 450 by 328. It is measured once, after all controls are laid out.
    setFixedSize(std::max(ClientWidth, hint.width()), std::max(ClientHeight, hint.height()));
    feInput->setFocus();
}

// The boxes and captions belong to the panel. The returned layout has no owner until
// createControls adds it to the bottom row.
QLayout *TfrmMain::createOptions(QWidget *panel)
{
    chkP = new QCheckBox(panel);
    chkP->setObjectName(QStringLiteral("chkP"));
    // whiteLabel sets plain text, which keeps the tags in this caption visible instead of letting
    // them be taken as markup.
    QLabel *useP = whiteLabel(tr("&Use <P></P>"), panel);
    useP->setObjectName(QStringLiteral("Label11"));
    useP->setBuddy(chkP); // for the accelerator only
    chkBR = new QCheckBox(panel);
    chkBR->setObjectName(QStringLiteral("chkBR"));
    QLabel *useBR = whiteLabel(tr("U&se <BR>"), panel);
    useBR->setObjectName(QStringLiteral("Label12"));
    useBR->setBuddy(chkBR);
    // Plain labels: they name the boxes but clicking them does nothing.
    auto *options = new QGridLayout;
    options->addWidget(chkP, 0, 0);
    options->addWidget(useP, 0, 1);
    options->addWidget(chkBR, 1, 0);
    options->addWidget(useBR, 1, 1);
    // An empty third column takes the spare width, so each caption stays next to its box.
    options->setColumnStretch(2, 1);

    return options;
}

QLayout *TfrmMain::createButtons(QWidget *panel)
{
    btnGo = new QPushButton(tr("&Go"), panel);
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnGo->setDefault(true);
    btnClose = new QPushButton(tr("&Close"), panel);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    Button2 = new QPushButton(tr("&About"), panel);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnGo);
    buttons->addWidget(btnClose);
    buttons->addWidget(Button2);

    return buttons;
}

void TfrmMain::createProgressBar(QWidget *panel)
{
    pbar = new GradientProgress(panel);
    pbar->setObjectName(QStringLiteral("pbar"));
    pbar->setMaximum(100);
    pbar->setPosition(0);
    pbar->setGradient(Navy, QColor(0xC0, 0xC0, 0xC0));
    pbar->setBackgroundColor(Navy);
    pbar->setTextColor(Qt::white);
}

// Arms FormPaint for its single run.
void TfrmMain::FormCreate()
{
    m_firstPaint = true;
}

void TfrmMain::FormPaint()
{
    if (!m_firstPaint)
        return;
    // Cleared before the call is queued, so further paints cannot queue a second conversion.
    m_firstPaint = false;
    // Not from inside the paint: the conversion lets events run, and the window
    // may close at its end.
    QTimer::singleShot(0, this, &TfrmMain::runCommandLine);
}

void TfrmMain::runCommandLine()
{
    // Without arguments the window simply stays open for interactive use.
    if (m_arguments.isEmpty())
        return;
    // Comes before the file and title are set, so that nothing restored can overwrite them.
    runGuarded(this, [this] { restoreSettings(); });
    // Only the first argument is converted here; further ones are not looked at.
    const QString file = m_arguments.first();
    form->setInputFile(file);
    txtTitle->setText(titleFromFileName(file));
    const bool converted = runGuarded(this, [this] { Convert(); });
    // Sent after success and failure alike, and before close(), so a receiver still finds the
    // window open.
    emit commandLineDone(converted);
    // After a failure the window stays for interactive use.
    if (converted)
        close();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only watches: the event is passed on below, so the panel still paints itself.
    if (watched == m_gradientPanel && event->type() == QEvent::Paint)
        FormPaint();
    return QWidget::eventFilter(watched, event);
}

TTextToHtmlOptions TfrmMain::conversionOptions() const
{
    TTextToHtmlOptions o = plaintagOptions(chkP->isChecked(), chkBR->isChecked());
    // Works on the options already made from the two check boxes, so whatever the form sets takes
    // precedence.
    form->fillOptions(o);
    return o;
}

// Lets exceptions out, so callers wrap it in runGuarded.
void TfrmMain::Convert()
{
    m_run.run(conversionOptions(), form->files(), pbar);
}

void TfrmMain::btnGoClick()
{
    // A click that arrives while a conversion is handling events is ignored.
    if (m_run.running())
        return;
    runGuarded(this, [this] { Convert(); });
}

void TfrmMain::btnCloseClick()
{
    close();
}

void TfrmMain::Button2Click()
{
    frmAbout->exec();
}

// A click leaves exactly one of the two boxes ticked: ticking this one clears chkBR, and clearing
// it ticks chkBR.
void TfrmMain::chkPClick()
{
    // The box set here runs its own rule, which finds nothing more to change.
    chkBR->setChecked(!chkP->isChecked());
}

void TfrmMain::chkBRClick()
{
    chkP->setChecked(!chkBR->isChecked());
}

void TfrmMain::feInputAfterDialog(const QString &fileName)
{
    // Replaces the current output name, even one the user has typed.
    feOutput->setFileName(htmlFileNameFor(fileName));
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Show events also arrive later, for instance after minimising, and restoring again would undo
    // the user's changes.
    if (m_settingsRestored)
        return;
    // Set before the attempt, so a restore that fails is not repeated at the next show.
    m_settingsRestored = true;
    runGuarded(this, [this] { restoreSettings(); });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    // A window that was never shown holds only initial values, which must not replace the stored
    // ones. A failed save is handled by runGuarded and does not keep the window open.
    if (m_settingsRestored)
        runGuarded(this, [this] { saveSettings(); });
    QWidget::closeEvent(event);
}

void TfrmMain::restoreSettings()
{
    move(FirstPosition); // until a stored position replaces it
    FormSettingsStore(this, plaintagSettings()).restore(*openSettings());
}

// Uses the same plaintagSettings() list as restoreSettings, so what is written here can be read
// back.
void TfrmMain::saveSettings()
{
    FormSettingsStore(this, plaintagSettings()).save(*openSettings());
}

} // namespace corvane::plaintag
