// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/aids/uMetaTag.h"

#include "editor/base/MainHost.h"
#include "widgets/ErrorDisplay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {
constexpr int ClientWidth = 229;
constexpr int ClientHeight = 269;

// Leaves the content attribute open: the caller appends the value and then the closing quote and
// bracket. The name goes through QLatin1String, so it must be plain Latin-1 text.
QString metaStart(const char *name)
{
    return QStringLiteral("<meta name =\"%1\" content = \"").arg(QLatin1String(name));
}

// The bar that is always shown keeps the wrap width the same however much is typed. Tab moves to
// the next field, so a tab character cannot be typed from the keyboard here.
QPlainTextEdit *memo(const char *name, QWidget *parent)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(QLatin1String(name));
    edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    edit->setTabChangesFocus(true);
    return edit;
}
} // namespace

// The two lists are put together differently. Each description line gets a space in front, so the
// lines "a" and "b" give the content " a b". Keyword lines are joined with nothing between them:
// "red," and "blue" give "red,blue", while "red" and "blue" would run together as "redblue".
QString buildMetaTags(const QString &author, const QStringList &descriptionLines,
                      const QStringList &keywordLines)
{
    QString text = metaStart("author") + author + QStringLiteral("\">\n");
    text += metaStart("description");
    for (const QString &line : descriptionLines)
        text += u' ' + line;
    text += QStringLiteral("\">\n");
    text += metaStart("Keywords") + keywordLines.join(QString()) + QStringLiteral("\">\n");
    return text;
}

QStringList memoLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(u'\n');
    // Just one empty entry at the end is dropped: "a" with one line break gives one line, and "a"
    // with two gives "a" and an empty line.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

TfrmMeta::TfrmMeta(MainHost &host, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , m_host(host)
{
    setObjectName(QStringLiteral("frmMeta"));
    setWindowTitle(tr("Meta Tags"));

    auto *pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->setDocumentMode(true);
    auto *tsSimple = new QWidget(pages);
    tsSimple->setObjectName(QStringLiteral("tsSimple"));
    pages->addTab(tsSimple, tr("&Simple"));

    m_txtAuthor = new QLineEdit(tsSimple);
    m_txtAuthor->setObjectName(QStringLiteral("txtAuthor"));
    m_memDesc = memo("memDesc", tsSimple);
    m_memKey = memo("memKey", tsSimple);
    auto *fields = new QVBoxLayout(tsSimple);
    fields->setContentsMargins(6, 6, 6, 6);
    fields->setSpacing(2);
    auto addLabelled = [&](const QString &caption, QWidget *field) {
        auto *label = new QLabel(caption, tsSimple);
        label->setBuddy(field);
        fields->addWidget(label);
        fields->addWidget(field, qobject_cast<QPlainTextEdit *>(field) ? 1 : 0);
    };
    addLabelled(tr("Author"), m_txtAuthor);
    addLabelled(tr("Site Description"), m_memDesc);
    addLabelled(tr("Keywords"), m_memKey);

    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    auto *cancel = new QPushButton(tr("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("Button2"));
    // Qt does not support exceptions that leave a slot, so the handler, whose InsertText call may
    // fail, runs inside runGuarded.
    connect(ok, &QPushButton::clicked, this, [this] { runGuarded(this, [this] { Button1Click(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 6);
    layout->addWidget(pages, 1);
    layout->addLayout(buttons);
    setFixedSize(ClientWidth, ClientHeight);
}

void TfrmMeta::Button1Click()
{
    // Lines as the user typed them, not as the field happens to wrap them.
    const QString text = buildMetaTags(m_txtAuthor->text(), memoLines(m_memDesc->toPlainText()),
                                       memoLines(m_memKey->toPlainText()));
    // The host takes raw document bytes, hence the conversion to UTF-8. The dialog closes only
    // after the insertion: if that throws, accept() is not reached and the typed fields stay open.
    m_host.InsertText(text.toUtf8());
    accept();
}

void TfrmMeta::showEvent(QShowEvent *event)
{
    // Runs at each show, so a position the user dragged the dialog to is not kept. On a free area
    // of 1920 by 1040 at the origin the centre is (959, 519); less half of 229 by 269 this gives
    // (845, 385).
    if (QScreen *screen = parentWidget() ? parentWidget()->screen() : this->screen())
        move(screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(event);
}

} // namespace corvane
