// SPDX-License-Identifier: GPL-3.0-or-later
// What the Find In Files and Replace In Files tests share: a host that
// records the files it is asked to open, and typing into the windows' boxes.
#pragma once

#include "tests/support/StandInHost.h"
#include "tests/support/TestSupport.h"

#include <QComboBox>
#include <QFile>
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

// A folder and a file, each with a second name through a link:
// d/x.txt ("foo x") also as d-alias/x.txt, f.txt ("foo f") also as f-link.txt.
inline void makeLinkedTree(const QString &root)
{
    writeFile(root + "/d/x.txt", "foo x");
    QVERIFY(QFile::link(root + "/d", root + "/d-alias"));
    writeFile(root + "/f.txt", "foo f");
    QVERIFY(QFile::link(root + "/f.txt", root + "/f-link.txt"));
}

} // namespace corvane::test
