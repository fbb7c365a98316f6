// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/aids/IniReader.h"

#include <QTest>

using namespace corvane;

// The reading conventions of Toolbar.ini, one row per rule.
class tst_IniReader : public QObject
{
    Q_OBJECT

private slots:
    // Each row becomes its own run of readString(): the bytes of a file, the section and key to
    // ask for, and the text expected back. An empty expected value means that nothing was found,
    // so a missing section, a missing key and a line the reader skips all look the same to the
    // caller.
    void readString_data()
    {
        QTest::addColumn<QByteArray>("ini");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");

        const QByteArray longValue(300, 'v');
        QTest::newRow("plain") << QByteArray("[S]\r\nk=v\r\n") << "S"
                               << "k"
                               << "v";
        QTest::newRow("section and key ignore case") << QByteArray("[Pages]\nCount=3") << "pAGES"
                                                     << "COUNT"
                                                     << "3";
        // The bytes 0xC9 and 0xE9 are the capital and small accented e in Windows-1252. The lookup
        // swaps the case of every letter in the section name, so folding case for ASCII letters
        // alone would fail here.
        QTest::newRow("accented names ignore case")
            << QByteArray("[\xc9t\xe9]\nCl\xe9=v") << QString("\u00e9T\u00c9") << QString("CL\u00c9") << "v";
        // Nothing is trimmed around the equals sign: the key on this line is "k" plus a blank, so
        // plain "k" finds nothing. The next row reads the same line with the blank in the key and
        // gets the blanks around the value back too.
        QTest::newRow("blanks belong to the key") << QByteArray("[S]\nk = v \n") << "S"
                                                  << "k"
                                                  << "";
        QTest::newRow("blanks belong to the value") << QByteArray("[S]\nk = v \n") << "S"
                                                    << "k "
                                                    << " v ";
        QTest::newRow("first = splits") << QByteArray("[S]\nk=a=b") << "S"
                                        << "k"
                                        << "a=b";
        QTest::newRow("first line of a key wins") << QByteArray("[S]\nk=1\nK=2") << "S"
                                                  << "k"
                                                  << "1";
        QTest::newRow("no quote removal") << QByteArray("[S]\nk=\"a\"") << "S"
                                          << "k"
                                          << "\"a\"";
        // A semicolon has no special meaning, so ";k=1" defines a key named ";k".
        QTest::newRow("no comments") << QByteArray("[S]\n;k=1\nk=2") << "S"
                                     << ";k"
                                     << "1";
        QTest::newRow("section name untrimmed") << QByteArray("[ S ]\nk=v") << " S "
                                                << "k"
                                                << "v";
        QTest::newRow("trimmed name is another section") << QByteArray("[ S ]\nk=v") << "S"
                                                         << "k"
                                                         << "";
        QTest::newRow("blank after ] is no section") << QByteArray("[S]\nk=1\n[T] \nk=2") << "S"
                                                     << "k"
                                                     << "1";
        QTest::newRow("blank before [ is no section") << QByteArray(" [T]\nk=2") << "T"
                                                      << "k"
                                                      << "";
        // The name runs up to the closing bracket at the end of the line, not up to the first one:
        // "[a[b]c]" gives "a[b]c".
        QTest::newRow("brackets inside a name") << QByteArray("[a[b]c]\nk=v") << "a[b]c"
                                                << "k"
                                                << "v";
        QTest::newRow("empty section name") << QByteArray("[]\nk=v") << ""
                                            << "k"
                                            << "v";
        QTest::newRow("lines before the first section") << QByteArray("k=v\n[S]\n") << "S"
                                                        << "k"
                                                        << "";
        QTest::newRow("missing section") << QByteArray("[S]\nk=v") << "T"
                                         << "k"
                                         << "";
        QTest::newRow("missing key") << QByteArray("[S]\nk=v") << "S"
                                     << "x"
                                     << "";
        // The bare "k" is skipped. If it counted as a key with an empty value, it would win as the
        // first line of that key and hide "k=v".
        QTest::newRow("line without =") << QByteArray("[S]\nk\nk=v") << "S"
                                        << "k"
                                        << "v";
        QTest::newRow("empty key") << QByteArray("[S]\n=v") << "S"
                                   << ""
                                   << "v";
        // The byte 0x1A does not end the reading: "k=v" comes after the first one and must still
        // be found.
        QTest::newRow("end-of-file mark") << QByteArray("[S]\n\x1a\nk=v\n\x1a") << "S"
                                          << "k"
                                          << "v";
        // The byte 0x80 tells the encodings apart: it is the euro sign in Windows-1252 but a
        // control character in Latin-1.
        QTest::newRow("Windows-1252") << QByteArray("[S]\nk=\x80\xac\xe9") << "S"
                                      << "k" << QString("\u20ac\u00ac\u00e9");
        QTest::newRow("CR line ends") << QByteArray("[S]\rk=v\rj=w") << "S"
                                      << "j"
                                      << "w";
        QTest::newRow("LF line ends") << QByteArray("[S]\nk=v\nj=w") << "S"
                                      << "j"
                                      << "w";
        // The line has 302 characters, "k=" and 300 letters. The first 255 count, and the key and
        // equals sign take two of them, which leaves 253.
        QTest::newRow("255 characters of a line") << QByteArray("[S]\nk=" + longValue) << "S"
                                                  << "k" << QString(253, u'v');
        // The equals sign is character 261 of its line, past the limit, so the part that counts
        // holds no equals sign and defines no key.
        QTest::newRow("= beyond 255 is no key")
            << QByteArray("[S]\n" + QByteArray(260, 'k') + "=v") << "S" << QString(260, u'k') << "";
        QTest::newRow("] beyond 255 is no section")
            << QByteArray("[A]\nk=1\n[" + QByteArray(300, 'x') + "]\nk=2") << "A"
            << "k"
            << "1";
        QTest::newRow("first of repeated sections") << QByteArray("[S]\nk=1\n[s]\nk=2\nj=3") << "S"
                                                    << "k"
                                                    << "1";
        // "[s]" names the same section as "[S]", but only the first one is searched. Its contents
        // are not merged in, so "j" stays unknown.
        QTest::newRow("repeated section not read") << QByteArray("[S]\nk=1\n[s]\nk=2\nj=3") << "S"
                                                   << "j"
                                                   << "";
        // The length of 12 is needed: without it QByteArray would stop at the NUL itself, and the
        // row would pass whatever the reader did with the bytes after it.
        QTest::newRow("stops at NUL") << QByteArray("[S]\nk=v\0\nj=w", 12) << "S"
                                      << "j"
                                      << "";
    }

    void readString()
    {
        QFETCH(QByteArray, ini);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, value);
        const TIniReader reader(ini);
        QCOMPARE(reader.readString(section, key), value);
    }

    // Text that is not entirely a number in range gives 0, never an error or the value of its
    // leading digits.
    void readInteger_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::newRow("decimal") << "12" << 12;
        QTest::newRow("leading zero is decimal") << "010" << 10;
        QTest::newRow("hex") << "0x1F" << 31;
        QTest::newRow("hex, capital X, small digits") << "0X1f" << 31;
        QTest::newRow("negative") << "-3" << -3;
        QTest::newRow("plus sign") << "+4" << 4;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, and the minus sign is
        // applied only after the literal has its type.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
        // Hex digits fill the 32 bits of the int as they are, so all bits set reads as -1. One
        // digit more, as in 0x100000000 below, is out of range and gives 0.
        QTest::newRow("hex wraps to negative") << "0xFFFFFFFF" << -1;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("leading blank") << " 5" << 0;
        QTest::newRow("trailing blank") << "5 " << 0;
        QTest::newRow("letters") << "abc" << 0;
        QTest::newRow("digits then letters") << "12a" << 0;
        QTest::newRow("bare prefix") << "0x" << 0;
        QTest::newRow("not a hex digit") << "0xG" << 0;
        QTest::newRow("Pascal hex") << "$10" << 0;
        QTest::newRow("exponent") << "1e3" << 0;
        QTest::newRow("too large") << "99999999999" << 0;
        QTest::newRow("too large hex") << "0x100000000" << 0;
        QTest::newRow("sign alone") << "-" << 0;
        // These characters count as digits in Unicode. A digit test that is not limited to ASCII
        // would read them as 12.
        QTest::newRow("Arabic-Indic digits") << QString("\u0661\u0662") << 0;
    }

    void readInteger()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QCOMPARE(TIniReader::parseInteger(text), number);
        const TIniReader reader("[S]\nCount=" + text.toLatin1());
        // The two encodings agree only for ASCII text. The row with Arabic-Indic digits cannot be
        // written in Latin-1, so it is checked through parseInteger() alone.
        if (text.toLatin1() == text.toUtf8())
            QCOMPARE(reader.readInteger("s", "count"), number);
    }

    void keysInFileOrder()
    {
        // The repeated "2" is listed twice, "x" is left out for want of an equals sign, and "9"
        // belongs to the next section.
        const TIniReader reader(QByteArray("[S]\n2=b\nx\n0=a\n2=c\n[T]\n9=z"));
        QCOMPARE(reader.keys("s"), (QStringList{"2", "0", "2"}));
        QCOMPARE(reader.keys("missing"), QStringList());
    }

    // A file that cannot be opened gives a usable reader without entries, so callers get an empty
    // string or 0 and cannot tell this from an empty file.
    void unreadableFileIsEmpty()
    {
        const TIniReader reader = TIniReader::fromFile(QStringLiteral("/nonexistent/Toolbar.ini"));
        QCOMPARE(reader.readString("Pages", "Count"), QString());
        QCOMPARE(reader.readInteger("Pages", "Count"), 0);
    }
};

QTEST_GUILESS_MAIN(tst_IniReader)
#include "tst_IniReader.moc"
