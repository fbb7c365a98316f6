// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/shell/OptionsDialog.h"

#include "editor/base/EditorOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {
// Builds the tabbed settings window from the table of option rows and ties every control to its
// source in both directions. A user's change goes straight to EditorOptions or to the menu action,
// and a change made elsewhere comes back through a signal and updates the control. Signals are
// blocked during that return trip, so an update is not written back as if the user had made it.
// The tabs have to exist before any row or entry is added, because both look up their page by
// index.
constexpr OptionRow::Page Pages[] = {OptionRow::Page::Editing, OptionRow::Page::View, OptionRow::Page::Files};
// Parallel to Pages: entry i names the tab of page i, so both arrays and the loop over them must
// change together.
const char *const PageNames[] = {"tsEditing", "tsView", "tsFiles"};

// A check box or label takes '&' for its access key; a caption's is text.
QString shownAsWritten(const char *caption)
{
    // "Cut & Paste" becomes "Cut && Paste", which the widget draws with a single ampersand.
    return EditorOptions::caption(caption).replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

OptionsDialog::OptionsDialog(const QList<QAction *> &viewEntries, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OptionsDialog"));
    setWindowTitle(tr("Options"));
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pgOptions"));
    for (int i = 0; i < 3; ++i) {
        auto *tab = new QWidget(m_pages);
        tab->setObjectName(QLatin1String(PageNames[i]));
        auto *form = new QFormLayout(tab);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        m_pages->addTab(tab, EditorOptions::pageCaption(Pages[i]));
    }
    // Rows go in before the menu entries, so on the View page the entries come below the table's
    // own options.
    for (const OptionRow &row : EditorOptions::rows())
        addRow(row);
    for (QAction *entry : viewEntries)
        addEntry(entry);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("btnsOptions"));
    // Close has the reject role, hence this signal. There is nothing to undo, as each change has
    // already been applied.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
    resize(480, 360);
}

QWidget *OptionsDialog::page(int index)
{
    return m_pages->widget(index);
}

void OptionsDialog::addRow(const OptionRow &row)
{
    // The row's page must be listed in Pages; otherwise the index is 3 and there is no such tab.
    const int index = int(std::find(std::begin(Pages), std::end(Pages), row.page) - std::begin(Pages));
    QWidget *tab = page(index);
    // The cast relies on the constructor having given each tab a QFormLayout.
    auto *form = static_cast<QFormLayout *>(tab->layout());
    const QString key = QLatin1String(row.key);
    EditorOptions &options = EditorOptions::instance();
    if (row.kind == OptionRow::Kind::Check) {
        auto *box = new QCheckBox(shownAsWritten(row.caption), tab);
        box->setObjectName(QStringLiteral("chk") + key);
        // Set before connecting, so that showing the current value does not store it again.
        box->setChecked(options.isOn(key));
        connect(box, &QCheckBox::toggled, this,
                [key](bool on) { EditorOptions::instance().setValue(key, on); });
        // With the box as context, the connection ends when the box is destroyed, though the
        // options object lives on.
        connect(&options, &EditorOptions::changed, box,
                [box, key](const QString &changed, const QVariant &value) {
                    if (changed == key) {
                        const QSignalBlocker quiet(box);
                        box->setChecked(value.toBool());
                    }
                });
        form->addRow(box);
        return;
    }
    auto *list = new QComboBox(tab);
    list->setObjectName(QStringLiteral("cbo") + key);
    for (const OptionChoice &choice : row.choices)
        list->addItem(EditorOptions::caption(choice.caption), QLatin1String(choice.value));
    // findData gives -1 for a value that is not among the choices; the first choice is then shown,
    // while the stored value stays until the user picks another.
    list->setCurrentIndex(std::max(0, list->findData(options.value(key))));
    connect(list, &QComboBox::currentIndexChanged, this,
            [list, key](int index) { EditorOptions::instance().setValue(key, list->itemData(index)); });
    connect(&options, &EditorOptions::changed, list,
            [list, key](const QString &changed, const QVariant &value) {
                if (changed == key) {
                    const QSignalBlocker quiet(list);
                    list->setCurrentIndex(std::max(0, list->findData(value)));
                }
            });
    auto *label = new QLabel(shownAsWritten(row.caption), tab);
    label->setBuddy(list);
    form->addRow(label, list);
}

void OptionsDialog::addEntry(QAction *entry)
{
    // Index 1 is the View page in Pages.
    QWidget *tab = page(1);
    QString name = entry->objectName();
    if (name.startsWith(QLatin1String("mnu")))
        name = name.mid(3);
    // The menu's caption, without its access key.
    auto *box = new QCheckBox(entry->iconText(), tab);
    box->setObjectName(QStringLiteral("chk") + name);
    box->setChecked(entry->isChecked());
    // Checking the box toggles the action, so whatever is connected to the action's toggled signal
    // runs just as it does from the menu.
    connect(box, &QCheckBox::toggled, entry, &QAction::setChecked);
    connect(entry, &QAction::toggled, box, [box](bool on) {
        // The action also reports changes that began in this box; blocking keeps them from going
        // round again.
        const QSignalBlocker quiet(box);
        box->setChecked(on);
    });
    static_cast<QFormLayout *>(tab->layout())->addRow(box);
}

} // namespace corvane
