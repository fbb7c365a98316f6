// SPDX-License-Identifier: GPL-3.0-or-later
// What the Find In Files and Replace In Files tests share: a host that
// records the files it is asked to open, and typing into the windows' boxes.
#pragma once

#include "tests/aids/StandInHost.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace corvane::test {

class RecordingHost : public StandInHost
{
public:
    void LoadFile(const QString &path) override { loaded.append(path); }
    QStringList loaded;
};

// Types text into a box as a person would, after what it already holds.
inline void typeInto(QComboBox *box, const QString &text)
{
    box->setFocus();
    box->lineEdit()->end(false);
    QTest::keyClicks(box->lineEdit(), text);
}

// Types lines into a multi-line box, pressing Enter between them.
inline void typeLines(QPlainTextEdit *memo, const QStringList &lines)
{
    memo->setFocus();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, lines.at(i));
    }
}

} // namespace corvane::test
