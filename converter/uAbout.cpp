// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/uAbout.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace corvane::plaintag {

namespace {
// Builds a modal About dialog once, in its constructor: a white raised panel with a banner and
// four styled text lines on a navy window, above an OK button. textLabel makes the text lines,
// each with its own object name and style sheet. After that, showEvent centres the window on its
// screen at each showing, and OK closes it as accepted.
QLabel *textLabel(QWidget *parent, const char *name, const QString &text, const QString &style)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setStyleSheet(style);
    label->setAlignment(Qt::AlignHCenter);
    label->setWordWrap(true);
    return label;
}
} // namespace

TfrmAbout::TfrmAbout(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About - Plaintag"));
    setModal(true);
    setAutoFillBackground(true);
    QPalette navy = palette();
    navy.setColor(QPalette::Window, QColor(0, 0, 0x80));
    setPalette(navy);

    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    // A child widget does not paint its own background by default, so without this the white
    // palette would not show and the navy would come through.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    auto *picture = new QLabel(panel);
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setPixmap(QPixmap(QStringLiteral(":/plaintag/banner.png")));
    // The banner is stretched to the panel's width and the fixed height of 60, whatever its own
    // proportions.
    picture->setScaledContents(true);
    picture->setFixedHeight(60);

    auto *inner = new QVBoxLayout(panel);
    inner->addWidget(picture);
    inner->addWidget(textLabel(panel, "ProductName", tr("Plaintag"),
                               QStringLiteral("color: navy; font-weight: bold; font-size: 14pt;")));
    inner->addWidget(
        textLabel(panel, "Version", tr("Version 1.0"), QStringLiteral("color: navy; font-style: italic;")));
    inner->addWidget(textLabel(panel, "Copyright", tr("Copyright \u00A9 Ferrow - Development"),
                               QStringLiteral("color: green;")));
    inner->addWidget(textLabel(panel, "Comments",
                               tr("Turns plain text files into HTML pages. "
                                  "Provided as is, without warranty of any kind."),
                               QStringLiteral("color: green;")));

    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TfrmAbout::OKButtonClick);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // The height comes from the finished layout, so this must follow the last addWidget.
    setFixedSize(340, sizeHint().height());
}

void TfrmAbout::OKButtonClick()
{
    accept();
}

void TfrmAbout::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        // The frame includes the title bar, and move() places the frame too. A 340 by 300 frame on
        // an available area of 1920 by 1040 at the origin goes to (790, 370).
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

} // namespace corvane::plaintag
