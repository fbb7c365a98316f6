#include "common/Errors.h"
#include "common/uFileUtils.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {
void put(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray get(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

template <typename F>
QString errorOf(F &&f)
{
    try {
        f();
    } catch (const Error &e) {
        return e.message();
    }
    return {};
}
} // namespace

class tst_uFileUtils : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void fileSizeText()
    {
        const QString empty = m_dir.filePath("empty");
        const QString five = m_dir.filePath("five");
        put(empty, {});
        put(five, "12345");
        QCOMPARE(FileSizeText(empty), QString("0"));
        QCOMPARE(FileSizeText(five), QString("5"));
        const QString missing = m_dir.filePath("missing");
        QCOMPARE(errorOf([&] { FileSizeText(missing); }), "Cannot open file " + missing);
        QCOMPARE(errorOf([&] { FileSizeText(m_dir.path()); }), "Cannot open file " + m_dir.path());
    }

    void fileAccessDate()
    {
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        const QDateTime missing = FileAccessDate(m_dir.filePath("nothing-here"));
        QVERIFY(missing >= before && missing <= QDateTime::currentDateTime().addSecs(1));

        // The last access, not the last write, reduced to even seconds.
        const QString path = m_dir.filePath("accessed");
        put(path, "x");
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        const QDateTime written(QDate(2020, 5, 1), QTime(10, 0, 0));
        const QDateTime accessed(QDate(2021, 6, 2), QTime(11, 30, 7, 250));
        QVERIFY(f.setFileTime(written, QFileDevice::FileModificationTime));
        QVERIFY(f.setFileTime(accessed, QFileDevice::FileAccessTime));
        f.close();
        QCOMPARE(FileAccessDate(path), QDateTime(QDate(2021, 6, 2), QTime(11, 30, 6)));
    }

    void fileExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("extension");
        QTest::newRow("plain") << "/a/index.html" << ".html";
        QTest::newRow("last only") << "/a/archive.tar.pl" << ".pl";
        QTest::newRow("none") << "/a/readme" << "";
        QTest::newRow("lone dot") << "/a/name." << ".";
        QTest::newRow("dot in folder") << "/a/my.site/readme" << "";
        QTest::newRow("hidden file") << "/home/u/.bashrc" << ".bashrc";
    }

    void fileExtension()
    {
        QFETCH(QString, path);
        QFETCH(QString, extension);
        QCOMPARE(corvane::fileExtension(path), extension);
    }

    void readWholeFileErrors()
    {
        QCOMPARE(errorOf([&] { readWholeFile(m_dir.path()); }), "Cannot open file " + m_dir.path());
        const QString missing = m_dir.filePath("gone.txt");
        QCOMPARE(errorOf([&] { readWholeFile(missing); }), "Cannot open file " + missing);
    }

    void writeReplacesAndKeepsPermissions()
    {
        const QString path = m_dir.filePath("perm.sh");
        put(path, "old");
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const auto before = QFile::permissions(path);
        writeWholeFile(path, "new");
        QCOMPARE(get(path), QByteArray("new"));
        QCOMPARE(QFile::permissions(path), before);
        QCOMPARE(QDir(m_dir.path()).entryList({"perm.sh*"}, QDir::Files | QDir::Hidden), QStringList{"perm.sh"});
    }

    void writeGoesThroughSymlink()
    {
        const QString target = m_dir.filePath("real.html");
        const QString link = m_dir.filePath("link.html");
        put(target, "old");
        QVERIFY(QFile::link(target, link));
        writeWholeFile(link, "new");
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(get(target), QByteArray("new"));
    }

    void failedWriteLeavesOldFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("read-only file") << "readonly";
        QTest::newRow("folder vanished") << "vanished";
        QTest::newRow("target is a folder") << "folder";
    }

    void failedWriteLeavesOldFile()
    {
        QFETCH(QString, kind);
        QString path;
        if (kind == "readonly") {
            path = m_dir.filePath("ro.txt");
            QFile::remove(path);
            put(path, "keep me");
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        } else if (kind == "vanished") {
            path = m_dir.filePath("gone/sub/file.txt");
        } else {
            path = m_dir.filePath("afolder");
            QDir(m_dir.path()).mkdir("afolder");
        }
        QCOMPARE(errorOf([&] { writeWholeFile(path, "new text"); }), "Cannot create file " + path);
        if (kind == "readonly")
            QCOMPARE(get(path), QByteArray("keep me"));
    }
};

QTEST_GUILESS_MAIN(tst_uFileUtils)
#include "tst_uFileUtils.moc"
