// SPDX-License-Identifier: GPL-3.0-or-later
// Which requests of a page view go ahead: the guard's rule on its own, with
// real folders, so that a link's real path counts.
#include "editor/web/PageReadGuard.h"
#include "editor/web/PreviewScheme.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;

namespace {
using Type = QWebEngineUrlRequestInfo::ResourceType;
// Who asks for the address. decides() turns View into an empty requesting URL, and the other two
// into the address of the site's or the other folder's host.
enum class Origin { View, SameFolder, OtherFolder };
} // namespace

class tst_PageReadGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decides_data();
    void decides();

private:
    QTemporaryDir m_dir;
    QString m_page, m_other;
};

// Qt Test runs this once before the table. A failed check here ends the setup and the rows are
// skipped, so they don't run against a half-built tree.
void tst_PageReadGuard::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("site/css")));
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("other")));
    for (const char *name : {"site/index.html", "site/css/a.css", "other/page.html", "secret.txt"}) {
        QFile file(m_dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // The link's own path lies inside site while its target lies above it, so a rule that compared
    // paths as written would let it through.
    QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("secret.txt")),
                        m_dir.filePath(QStringLiteral("site/out.txt"))));
    m_page = m_dir.filePath(QStringLiteral("site/index.html"));
    m_other = m_dir.filePath(QStringLiteral("other/page.html"));
}

void tst_PageReadGuard::decides_data()
{
    QTest::addColumn<QString>("target"); // a path under the temporary folder, or an address
    QTest::addColumn<bool>("ours");      // target is served through our scheme, as the site's host
    QTest::addColumn<int>("type");
    QTest::addColumn<Origin>("origin");
    QTest::addColumn<bool>("allowed");

    // Held as int to match the "type" column; decides() casts it back to the enum.
    const int sheet = Type::ResourceTypeStylesheet;
    const int frame = Type::ResourceTypeMainFrame;
    QTest::newRow("the view shows the page") << "site/index.html" << true << frame << Origin::View << true;
    QTest::newRow("the page's style sheet")
        << "site/css/a.css" << true << sheet << Origin::SameFolder << true;
    QTest::newRow("a link in the folder that leads out")
        << "site/out.txt" << true << sheet << Origin::SameFolder << false;
    QTest::newRow("outside the folder") << "secret.txt" << true << sheet << Origin::SameFolder << false;
    QTest::newRow("a page of another folder, still running, asks for this one's files")
        << "site/css/a.css" << true << sheet << Origin::OtherFolder << false;
    QTest::newRow("the same from a page of another folder navigating")
        << "site/index.html" << true << frame << Origin::OtherFolder << false;
    QTest::newRow("http") << "http://127.0.0.1/" << false << sheet << Origin::SameFolder << false;
    QTest::newRow("file") << "file:///etc/passwd" << false << sheet << Origin::SameFolder << false;
    QTest::newRow("a data picture") << "data:image/png;base64,AA==" << false << int(Type::ResourceTypeImage)
                                    << Origin::SameFolder << true;
    // Together with the row above, this shows that the resource type counts for data addresses: a
    // picture passes, a main frame does not.
    QTest::newRow("a data page") << "data:text/html,x" << false << frame << Origin::SameFolder << false;
}

void tst_PageReadGuard::decides()
{
    QFETCH(QString, target);
    QFETCH(bool, ours);
    QFETCH(int, type);
    QFETCH(Origin, origin);
    QFETCH(bool, allowed);

    const PageFolder site = PageFolder::of(m_page);
    const PageFolder other = PageFolder::of(m_other);
    // With equal hosts, SameFolder and OtherFolder would give the same requesting URL and the rows
    // could no longer tell them apart.
    QVERIFY(site.host != other.host);
    // Our own targets are completed to a full path under the temporary folder first; foreign
    // addresses are parsed as they stand.
    const QUrl url = ours ? PreviewSchemeHandler::urlFor(site, m_dir.filePath(target)) : QUrl(target);
    QUrl from;
    switch (origin) {
    case Origin::View:
        break;
    case Origin::SameFolder:
        // Dropping the path leaves an origin that names the folder's host but no file in it.
        from = PreviewSchemeHandler::urlFor(site, QString()).adjusted(QUrl::RemovePath);
        break;
    case Origin::OtherFolder:
        from = PreviewSchemeHandler::urlFor(other, QString()).adjusted(QUrl::RemovePath);
        break;
    }
    QCOMPARE(PageReadGuard::allows(url, Type(type), from, site, m_page), allowed);
}

QTEST_GUILESS_MAIN(tst_PageReadGuard)
#include "tst_PageReadGuard.moc"
