// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTest>

namespace corvane::test {

// Walks every label of a shown, active window that carries an access key and
// checks that pressing Alt and the key puts the focus into the label's
// control. Keys shared by several labels hand the focus round them in turn.
// Keys a button also uses are left out: pressing them would press it.
inline void checkLabelAccessKeys(QWidget *window)
{
    QHash<QKeySequence, QList<QLabel *>> labels;
    QSet<QKeySequence> buttonKeys;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        const QKeySequence key = QKeySequence::mnemonic(label->text());
        if (key.isEmpty() || !label->isVisible())
            continue;
        QVERIFY2(label->buddy(), qPrintable(label->text() + " has no control"));
        QVERIFY2(label->buddy()->focusPolicy() & Qt::TabFocus,
                 qPrintable(label->text() + " names a control that takes no focus"));
        labels[key].append(label);
    }
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        buttonKeys.insert(QKeySequence::mnemonic(button->text()));

    for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
        if (buttonKeys.contains(it.key()))
            continue;
        QSet<QWidget *> expected, reached;
        for (QLabel *label : it.value())
            expected.insert(label->buddy());
        const QKeyCombination combination = it.key()[0];
        for (qsizetype i = 0; i < it.value().size(); ++i) {
            QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            QTest::keyClick(from, combination.key(), combination.keyboardModifiers());
            reached.insert(QApplication::focusWidget());
        }
        QVERIFY2(reached == expected, qPrintable(it.value().first()->text() + " does not reach its control"));
    }
}

} // namespace corvane::test
