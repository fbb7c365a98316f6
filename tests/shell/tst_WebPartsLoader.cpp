// SPDX-License-Identifier: GPL-3.0-or-later
// When the web engine must not be started at all: for the root user its
// sandbox does not start, and the engine then ends the whole program.
#include "editor/pages/WebPartsLoader.h"

#include <QTest>

using namespace corvane;

// Checks, row by row, when sandboxRefusal gives a reason for not starting the web engine. Root
// state, "disable" and "flags" go in as plain arguments, so the rows run without root rights and
// without an engine.
class tst_WebPartsLoader : public QObject
{
    Q_OBJECT

private slots:
    void sandboxRefusal_data()
    {
        QTest::addColumn<bool>("root");
        QTest::addColumn<QByteArray>("disable");
        QTest::addColumn<QByteArray>("flags");
        QTest::addColumn<bool>("refused");
        QTest::newRow("normal user") << false << QByteArray() << QByteArray() << false;
        QTest::newRow("root") << true << QByteArray() << QByteArray("--disable-gpu") << true;
        QTest::newRow("root, sandbox off") << true << QByteArray("1") << QByteArray() << false;
        // The value counts, not its mere presence: "0" still refuses where "1" does not.
        QTest::newRow("root, sandbox off as 0") << true << QByteArray("0") << QByteArray() << true;
        // The double space must not hide the flag after it.
        QTest::newRow("root, flag") << true << QByteArray() << QByteArray("--disable-gpu  --no-sandbox")
                                    << false;
        // The flag has to match as a whole word; a plain substring search would wrongly lift the
        // refusal here.
        QTest::newRow("root, flag as part of another")
            << true << QByteArray() << QByteArray("--no-sandboxed") << true;
    }

    void sandboxRefusal()
    {
        QFETCH(bool, root);
        QFETCH(QByteArray, disable);
        QFETCH(QByteArray, flags);
        QFETCH(bool, refused);
        const QString why = corvane::sandboxRefusal(root, disable, flags);
        // An empty text means no refusal.
        QCOMPARE(!why.isEmpty(), refused);
        if (refused)
            QVERIFY(why.contains("root user"));
    }
};

QTEST_GUILESS_MAIN(tst_WebPartsLoader)
#include "tst_WebPartsLoader.moc"
