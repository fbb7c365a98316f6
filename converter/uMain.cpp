#include "converter/uMain.h"

#include "common/StandardColors.h"
#include "common/TextToHtmlFiles.h"
#include "converter/PlaintagSettings.h"
#include "widgets/ErrorDisplay.h"
#include "widgets/UiSeams.h"
#include "converter/uAbout.h"
#include "widgets/ColorComboBox.h"
#include "widgets/FileNameEdit.h"
#include "widgets/GradientPanel.h"
#include "widgets/GradientProgress.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane::plaintag {

namespace {

constexpr char TextFilter[] = "Text Files (*.txt)";
constexpr char HtmlFilter[] = "HTML Files (*.html *.htm)";
constexpr int ClientWidth = 414;
constexpr int ClientHeight = 328;
constexpr QPoint FirstPosition(264, 106);
// How often a long conversion lets the window handle its events.
const QColor Navy(0x00, 0x00, 0x80);

void fillColors(ColorComboBox *box, const char *selected)
{
    for (const StandardColor &c : standardColors())
        box->addColor(QString::fromLatin1(c.name), QColor::fromRgb(c.rgb));
    box->setColorName(QString::fromLatin1(selected));
}

QString folderOf(const QString &fileName)
{
    return fileName.isEmpty() ? QString() : QFileInfo(fileName).absolutePath();
}

} // namespace

TfrmMain::TfrmMain(const QStringList &arguments, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
    , m_arguments(arguments)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Plaintag"));
    createControls();
    setUpFileDialogs();
    frmAbout = new TfrmAbout(this);

    connect(btnGo, &QPushButton::clicked, this, &TfrmMain::btnGoClick);
    connect(btnClose, &QPushButton::clicked, this, &TfrmMain::btnCloseClick);
    connect(Button2, &QPushButton::clicked, this, &TfrmMain::Button2Click);
    connect(chkP, &QCheckBox::clicked, this, &TfrmMain::chkPClick);
    connect(chkBR, &QCheckBox::clicked, this, &TfrmMain::chkBRClick);
    connect(feInput, &FileNameEdit::afterDialog, this, &TfrmMain::feInputAfterDialog);
    gradientPanel1->installEventFilter(this);
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::createControls()
{
    gradientPanel1 = new GradientPanel(this);
    gradientPanel1->setObjectName(QStringLiteral("gradientPanel1"));
    gradientPanel1->setColors(Navy, Qt::white);
    gradientPanel1->setBands(256);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(gradientPanel1);

    QWidget *panel = gradientPanel1;
    auto fileBox = [panel](FileNameEdit *&box, const char *name) {
        box = new FileNameEdit(panel);
        box->setObjectName(QLatin1String(name));
        return box;
    };
    auto colorBox = [panel](ColorComboBox *&box, const char *name, const char *selected) {
        box = new ColorComboBox(panel);
        box->setObjectName(QLatin1String(name));
        fillColors(box, selected);
        return box;
    };
    auto whiteLabel = [panel](const QString &caption) {
        auto *l = new QLabel(caption, panel);
        l->setTextFormat(Qt::PlainText);
        l->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
        return l;
    };
    auto label = [&whiteLabel](const char *caption, QWidget *buddy) {
        QLabel *l = whiteLabel(QString::fromLatin1(caption));
        l->setObjectName(QStringLiteral("lbl_") + buddy->objectName());
        l->setBuddy(buddy);
        return l;
    };

    auto *grid = new QGridLayout;
    int row = 0;
    grid->addWidget(label("&Input", fileBox(feInput, "feInput")), row, 0);
    grid->addWidget(feInput, row++, 1, 1, 3);
    grid->addWidget(label("&Output", fileBox(feOutput, "feOutput")), row, 0);
    grid->addWidget(feOutput, row++, 1, 1, 3);
    txtTitle = new QLineEdit(panel);
    txtTitle->setObjectName(QStringLiteral("txtTitle"));
    grid->addWidget(label("&Title", txtTitle), row, 0);
    grid->addWidget(txtTitle, row++, 1, 1, 3);
    grid->addWidget(label("&BG Color", colorBox(cboBG, "cboBG", "White")), row, 0);
    grid->addWidget(cboBG, row, 1);
    grid->addWidget(label("F&orecolor", colorBox(cboFore, "cboFore", "Black")), row, 2);
    grid->addWidget(cboFore, row++, 3);
    grid->addWidget(label("A&Link", colorBox(cboALink, "cboALink", "Red")), row, 0);
    grid->addWidget(cboALink, row, 1);
    grid->addWidget(label("&VLink", colorBox(cboVLink, "cboVLink", "Navy")), row, 2);
    grid->addWidget(cboVLink, row++, 3);
    grid->addWidget(label("&HLink", colorBox(cboHLink, "cboHLink", "Blue")), row, 0);
    grid->addWidget(cboHLink, row++, 1);
    grid->addWidget(label("Heade&r", fileBox(feHeader, "feHeader")), row, 0);
    grid->addWidget(feHeader, row++, 1, 1, 3);
    grid->addWidget(label("&Footer", fileBox(feFooter, "feFooter")), row, 0);
    grid->addWidget(feFooter, row++, 1, 1, 3);

    chkP = new QCheckBox(panel);
    chkP->setObjectName(QStringLiteral("chkP"));
    Label11 = whiteLabel(QStringLiteral("&Use <P></P>"));
    Label11->setObjectName(QStringLiteral("Label11"));
    Label11->setBuddy(chkP); // for the accelerator only
    chkBR = new QCheckBox(panel);
    chkBR->setObjectName(QStringLiteral("chkBR"));
    Label12 = whiteLabel(QStringLiteral("U&se <BR>"));
    Label12->setObjectName(QStringLiteral("Label12"));
    Label12->setBuddy(chkBR);
    // Plain labels: they name the boxes but clicking them does nothing.
    auto *options = new QGridLayout;
    options->addWidget(chkP, 0, 0);
    options->addWidget(Label11, 0, 1);
    options->addWidget(chkBR, 1, 0);
    options->addWidget(Label12, 1, 1);
    options->setColumnStretch(2, 1);

    btnGo = new QPushButton(QStringLiteral("&Go"), panel);
    btnGo->setObjectName(QStringLiteral("btnGo"));
    btnGo->setDefault(true);
    btnClose = new QPushButton(QStringLiteral("&Close"), panel);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    Button2 = new QPushButton(QStringLiteral("&About"), panel);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(btnGo);
    buttons->addWidget(btnClose);
    buttons->addWidget(Button2);

    Image1 = new QLabel(panel);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(65, 70);
    Image1->setScaledContents(true);
    Image1->setAttribute(Qt::WA_TranslucentBackground);
    Image1->setPixmap(QPixmap(QStringLiteral(":/plaintag/page.png")));

    auto *bottom = new QHBoxLayout;
    bottom->addLayout(options, 1);
    bottom->addLayout(buttons);
    bottom->addWidget(Image1, 0, Qt::AlignBottom);

    pbar = new GradientProgress(panel);
    pbar->setObjectName(QStringLiteral("pbar"));
    pbar->setMaximum(100);
    pbar->setPosition(0);
    pbar->setGradient(Navy, QColor(0xC0, 0xC0, 0xC0));
    pbar->setBackgroundColor(Navy);
    pbar->setTextColor(Qt::white);

    auto *controls = new QVBoxLayout;
    controls->setContentsMargins(8, 8, 8, 4);
    controls->addLayout(grid);
    controls->addLayout(bottom);
    controls->addStretch();
    auto *content = new QVBoxLayout(panel);
    content->setContentsMargins(0, 0, 0, 0);
    content->setSpacing(0);
    content->addLayout(controls);
    content->addWidget(pbar); // along the bottom edge

    const QSize hint = sizeHint();
    setFixedSize(std::max(ClientWidth, hint.width()), std::max(ClientHeight, hint.height()));
    feInput->setFocus();
}

void TfrmMain::setUpFileDialogs()
{
    auto browseWith = [this](ui::FileDialogRequest request) {
        return [this, request](const QString &current) mutable {
            request.directory = folderOf(current);
            return ui::showFileDialog(this, request).value(0);
        };
    };
    ui::FileDialogRequest open;
    open.filter = QLatin1String(TextFilter);
    feInput->setBrowseFunction(browseWith(open));

    ui::FileDialogRequest save;
    save.kind = ui::FileDialogRequest::SaveFile;
    save.title = QStringLiteral("Output File");
    save.defaultSuffix = QStringLiteral("html");
    save.filter = QLatin1String(HtmlFilter);
    feOutput->setBrowseFunction(browseWith(save));

    ui::FileDialogRequest fragment;
    fragment.defaultSuffix = QStringLiteral("html");
    fragment.filter = QLatin1String(HtmlFilter);
    feHeader->setBrowseFunction(browseWith(fragment));
    feFooter->setBrowseFunction(browseWith(fragment));
}

void TfrmMain::FormCreate()
{
    m_firstPaint = true;
}

void TfrmMain::FormPaint()
{
    if (!m_firstPaint)
        return;
    m_firstPaint = false;
    // Not from inside the paint: the conversion lets events run, and the window
    // may close at its end.
    QTimer::singleShot(0, this, &TfrmMain::runCommandLine);
}

void TfrmMain::runCommandLine()
{
    if (m_arguments.isEmpty())
        return;
    runGuarded(this, [this] { restoreSettings(); });
    const QString file = m_arguments.first();
    feInput->setFileName(file);
    feOutput->setFileName(htmlFileNameFor(file));
    txtTitle->setText(titleFromFileName(file));
    const bool converted = runGuarded(this, [this] { Convert(); });
    emit commandLineDone(converted);
    // After a failure the window stays for interactive use.
    if (converted)
        close();
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == gradientPanel1 && event->type() == QEvent::Paint)
        FormPaint();
    return QWidget::eventFilter(watched, event);
}

TTextToHtmlOptions TfrmMain::conversionOptions() const
{
    TTextToHtmlOptions o = plaintagOptions(chkP->isChecked(), chkBR->isChecked());
    o.TextColor = cboFore->colorName().toLocal8Bit();
    o.BackgroundColor = cboBG->colorName().toLocal8Bit();
    o.LinkColor = cboHLink->colorName().toLocal8Bit();
    o.VisitedLinkColor = cboVLink->colorName().toLocal8Bit();
    o.ActiveLinkColor = cboALink->colorName().toLocal8Bit();
    o.Title = txtTitle->text().toLocal8Bit();
    return o;
}

void TfrmMain::Convert()
{
    TextToHtmlFiles files;
    files.input = feInput->fileName();
    files.output = feOutput->fileName();
    files.header = feHeader->fileName();
    files.footer = feFooter->fileName();
    m_run.run(conversionOptions(), files, pbar);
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
    feOutput->setFileName(htmlFileNameFor(fileName));
}

void TfrmMain::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (m_settingsRestored)
        return;
    m_settingsRestored = true;
    runGuarded(this, [this] { restoreSettings(); });
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    if (m_settingsRestored)
        runGuarded(this, [this] { saveSettings(); });
    QWidget::closeEvent(event);
}

void TfrmMain::restoreSettings()
{
    const auto store = openSettings();
    const QByteArray geometry = store->value(QLatin1String(GeometryKey)).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry))
        move(FirstPosition);
    chkP->setChecked(store->value(QLatin1String(ParagraphKey), false).toBool());
    chkBR->setChecked(store->value(QLatin1String(BreakKey), false).toBool());
    feHeader->setFileName(store->value(QLatin1String(HeaderKey)).toString());
    feFooter->setFileName(store->value(QLatin1String(FooterKey)).toString());
    txtTitle->setText(store->value(QLatin1String(TitleKey)).toString());
    checkSettings(*store);
}

void TfrmMain::saveSettings()
{
    const auto store = openSettings();
    store->setValue(QLatin1String(GeometryKey), saveGeometry());
    store->setValue(QLatin1String(BreakKey), chkBR->isChecked());
    store->setValue(QLatin1String(ParagraphKey), chkP->isChecked());
    store->setValue(QLatin1String(FooterKey), feFooter->fileName());
    store->setValue(QLatin1String(HeaderKey), feHeader->fileName());
    store->setValue(QLatin1String(TitleKey), txtTitle->text());
    store->sync();
    checkSettings(*store);
}

} // namespace corvane::plaintag
