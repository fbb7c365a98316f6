// SPDX-License-Identifier: GPL-3.0-or-later
// Answers the search dialogs from inside their own event loops, as a person
// would: the search tests and the main window's key tests share it.
#pragma once

#include "editor/search/dlgConfirmReplace.h"
#include "editor/search/dlgReplaceText.h"
#include "editor/search/dlgSearchText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace corvane::test {

// Answers the dialogs as they are shown, one step per showing, in order;
// counts the showings that came with no step left (and closes them).
class ModalScript : public QObject
{
public:
    using Step = std::function<void(QDialog *)>;

    explicit ModalScript(QList<Step> steps)
        : m_steps(std::move(steps))
    {
        qApp->installEventFilter(this);
    }
    ~ModalScript() override { qApp->removeEventFilter(this); }

    int seen = 0;
    int unexpected = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (event->type() != QEvent::Show || !dialog)
            return false;
        ++seen;
        Step step = m_steps.isEmpty() ? Step() : m_steps.takeFirst();
        if (!step)
            ++unexpected;
        // Answered from inside the dialog's own event loop.
        QTimer::singleShot(0, dialog, [dialog, step] {
            if (step)
                step(dialog);
            else
                dialog->reject();
        });
        return false;
    }

private:
    QList<Step> m_steps;
};

inline ModalScript::Step searchFor(const QString &text, std::function<void(TTextSearchDialog *)> more = {})
{
    return [text, more](QDialog *d) {
        auto *dialog = qobject_cast<TTextSearchDialog *>(d);
        QVERIFY(dialog);
        dialog->cbSearchText->setEditText(text);
        if (more)
            more(dialog);
        dialog->btnOK->click();
    };
}

inline ModalScript::Step replaceWith(const QString &search, const QString &replace)
{
    return [search, replace](QDialog *d) {
        auto *dialog = qobject_cast<TTextReplaceDialog *>(d);
        QVERIFY(dialog);
        dialog->cbSearchText->setEditText(search);
        dialog->cbReplaceText->setEditText(replace);
        dialog->btnOK->click();
    };
}

// Types into the dialog as a person does: into the box that has the focus,
// Tab to the next one, Enter for the default button.
inline void typeInto(QDialog *dialog, const QStringList &fields)
{
    // Offscreen, the window system does not hand the focus over by itself.
    QApplication::setActiveWindow(dialog);
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && dialog->isAncestorOf(focus));
        QTest::keyClicks(focus, fields[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

inline ModalScript::Step typed(const QStringList &fields, std::function<void(TTextSearchDialog *)> more = {})
{
    return [fields, more](QDialog *d) {
        if (more)
            more(qobject_cast<TTextSearchDialog *>(d));
        typeInto(d, fields);
        if (d->isVisible()) // Enter did not close it: the test has failed
            d->reject();
    };
}

// Clicks a button of the replace question, by its objectName.
inline ModalScript::Step answer(const QString &button)
{
    return [button](QDialog *d) {
        auto *dialog = qobject_cast<TConfirmReplaceDialog *>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->lblConfirmation->text().left(26), QStringLiteral("Replace this occurence of "));
        dialog->findChild<QPushButton *>(button)->click();
    };
}

} // namespace corvane::test
