// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/base/AppPaths.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace corvane::test {

// A program folder of its own for one test: the fixture pictures in Images/,
// and whatever Toolbar.ini and snippets the test writes.
class ProgramFolder
{
public:
    ProgramFolder()
    {
        copyTree(QStringLiteral(CORVANE_TEST_DATA "/aids/Images"), path("Images"));
        setProgramFolderForTesting(m_dir.path());
    }
    ~ProgramFolder() { setProgramFolderForTesting(QString()); }

    QString path(const QString &relative = QString()) const
    {
        return relative.isEmpty() ? m_dir.path() : m_dir.filePath(relative);
    }
    void writeIni(const QByteArray &bytes) const { writeFile(path("Toolbar.ini"), bytes); }
    void copyIni(const QString &fixture) const
    {
        QFile::remove(path("Toolbar.ini"));
        QVERIFY(QFile::copy(fixture, path("Toolbar.ini")));
    }

    static void copyTree(const QString &from, const QString &to)
    {
        QDir().mkpath(to);
        const QDir source(from);
        for (const QFileInfo &entry :
             source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString target = to + QLatin1Char('/') + entry.fileName();
            if (entry.isDir())
                copyTree(entry.filePath(), target);
            else
                QFile::copy(entry.filePath(), target); // keeps the permissions
        }
    }

private:
    QTemporaryDir m_dir;
};

} // namespace corvane::test
