// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/RegularFile.h"
#include "common/uFileUtils.h"
#include "editor/pages/PrintSource.h"
#include "editor/pages/PrinterSeams.h"
#include "editor/shell/PreviewPane.h"
#include "editor/shell/uMain.h"
#include "editor/web/PagePrint.h"
#include "tests/support/TestSupport.h"

#include <Qsci/qsciscintilla.h>

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

using namespace corvane;
using printing::DialogKind;

namespace {

// PDF positions are in points of 1/72 inch and the print layout is given in millimetres, so the
// expected places are converted: 25 mm is about 70.9 points, and A4's 210 mm about 595.3.
constexpr qreal PointsPerMm = 72.0 / 25.4;

// Stands in for the machine's printing: there is no printer, and the print
// dialogs are answered: each kind accepts or cancels, and an accepted print
// dialog chooses to print into a PDF file.
struct ScriptedPrintDialogs
{
    QString pdf;
    // Filled before the answer is looked up, so cancelled dialogs are recorded too, in the order
    // they were raised.
    QList<DialogKind> asked;
    // Grows in step with asked until a test clears that list. An empty entry means the printer was
    // not set to PDF output when the dialog opened.
    QStringList offeredFiles; // the PDF file each dialog opened with
    // A kind missing from this table counts as cancelled, because value() then gives false.
    QHash<DialogKind, bool> accept{
        {DialogKind::Print, true}, {DialogKind::BrowserPrint, true}, {DialogKind::PageSetup, true}};
    // False accepts the dialog without touching the output file, which leaves whatever file the
    // printer was offered with.
    bool chooseFile = true;
    // Runs after pdf has been set as the output file, so it can undo or replace that choice.
    std::function<void(QPrinter &)> choose; // what the user changes in the print dialog
    std::function<void(QPrinter &)> setUp;

    // Installs the seams at once. The dialog lambda holds this pointer, so the object has to stay
    // at one address for as long as the seams are installed.
    explicit ScriptedPrintDialogs(const QString &pdfPath)
        : pdf(pdfPath)
    {
        printing::Seams seams;
        seams.availablePrinters = [] { return QStringList(); };
        seams.defaultPrinterName = [] { return QString(); };
        // Logs first, then answers, then changes the printer.
        seams.dialog = [this](QWidget *, QPrinter &printer, DialogKind kind) {
            asked.append(kind);
            offeredFiles.append(printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName()
                                                                              : QString());
            // Leaves before anything is set, so a cancelled dialog hands the printer back
            // unchanged.
            if (!accept.value(kind))
                return false;
            if (kind == DialogKind::Print && chooseFile) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
            }
            if (kind == DialogKind::Print && choose)
                choose(printer);
            if (kind == DialogKind::PageSetup && setUp)
                setUp(printer);
            return true;
        };
        printing::setSeams(std::move(seams));
    }
    // Drops the lambda that points into this object; a print after its destruction would otherwise
    // call through a dangling pointer.
    ~ScriptedPrintDialogs() { printing::setSeams({}); }
};

// Pages count from 0 here, as in QPdfDocument.
QString pageText(QPdfDocument &pdf, int page)
{
    return pdf.getAllText(page).text();
}

// The line numbers printed on a page, in the order they appear.
QList<int> numbersOn(QPdfDocument &pdf, int page)
{
    QList<int> numbers;
    // Extracted text separates printed rows by blanks.
    static const QRegularExpression label(QStringLiteral("(?:^|\\s)(\\d+): "));
    // A label is a run of digits after a blank or at the start of the page, followed by a colon
    // and a space: "1: <html> 2: <body" gives 1 and 2. Source text such as "a 5: b" would match as
    // well, so the test documents must not contain that form.
    auto it = label.globalMatch(pageText(pdf, page));
    while (it.hasNext())
        numbers.append(it.next().captured(1).toInt());
    return numbers;
}

} // namespace

// Checks printing from end to end. A test writes a document into a temporary folder, loads it into
// a real main window, triggers the print action and reads back the PDF that results.
// ScriptedPrintDialogs answers the print dialogs and records what they were offered, while
// m_dialogs records the messages shown. Every test gets a fresh set of these objects from init(),
// and cleanup() takes them down again, so no choice of file or page setup carries over to the next
// test.
class tst_PrintSource : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printsNumberedColouredSourceWithinTheMargins();
    void wrapsLongLinesAndKeepsEveryLine();
    void pagesFollowTheLines();
    void bytesThatAreNotUtf8PrintAsShown();
    void tabsStopEveryEightColumns();
    // Qt Test pairs a slot ending in _data with the test of the same name and runs that test once
    // per row, with init() and cleanup() around each row.
    void charactersBeyondAsciiPrintAmongTheRest_data();
    void charactersBeyondAsciiPrintAmongTheRest();
    void internalPreviewPrintsTheSource();
    void cancellingPrintsNothing_data();
    void cancellingPrintsNothing();
    void defaultPdfFile_data();
    void defaultPdfFile();
    void withoutPrinterPrintsIntoAPdfNamedAfterTheDocument();
    void eachTabPrintsBesideItsDocument();
    void pdfBesideANameThatIsNotUtf8();
    void dialogLeavingNoPrinterSaysSoAndPrintsNothing();
    void setUpChoiceIsUsedByLaterPrints();
    void webPreviewPrintsThePageThroughItsOwnDialog();
    void webPreviewPrintIsNamedAfterTheDocument_data();
    void webPreviewPrintIsNamedAfterTheDocument();
    void pdfPagesPrintInBandsAtThePrinterResolution();
    void pdfTitleIsReplacedAndTheRestKept();

private:
    void open(const QString &name, const QByteArray &bytes);
    bool loadPdf(QPdfDocument &pdf);

    // These members are declared in the order init() creates them.
    std::unique_ptr<test::IsolatedSettings> m_settings;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    // Holds the documents and the PDFs of one test; the folder and its contents go when this is
    // reset.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TfrmMain> m_window;
    std::unique_ptr<ScriptedPrintDialogs> m_print;
};

// The order matters: settings and message dialogs are in place before the window is built, and the
// folder exists before the path of out.pdf is taken from it.
void tst_PrintSource::init()
{
    m_settings = std::make_unique<test::IsolatedSettings>();
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_dir = std::make_unique<QTemporaryDir>();
    m_window = std::make_unique<TfrmMain>();
    // Only the path is fixed here. The file appears when a print writes it, which lets tests use
    // its absence as proof that nothing was printed.
    m_print = std::make_unique<ScriptedPrintDialogs>(m_dir->filePath(QStringLiteral("out.pdf")));
}

// Releases everything in the reverse of init(). The window goes before the folder holding its
// documents, and before the settings and dialogs it was built with.
void tst_PrintSource::cleanup()
{
    m_print.reset();
    m_window.reset();
    m_dir.reset();
    m_dialogs.reset();
    m_settings.reset();
}

// Writes the bytes as given, so line ends, tabs and invalid sequences reach the editor unaltered.
void tst_PrintSource::open(const QString &name, const QByteArray &bytes)
{
    const QString path = m_dir->filePath(name);
    test::writeFile(path, bytes);
    m_window->LoadFile(path);
}

// False both when no print has written out.pdf and when the file there is not a readable PDF.
// Prints that go to another file have to be loaded by their own path.
bool tst_PrintSource::loadPdf(QPdfDocument &pdf)
{
    return QFile::exists(m_print->pdf) && pdf.load(m_print->pdf) == QPdfDocument::Error::None;
}

void tst_PrintSource::printsNumberedColouredSourceWithinTheMargins()
{
    // Three lines, each ended by CR LF. The end of the last one opens no fourth numbered line, as
    // the check for 1, 2, 3 below shows.
    open(QStringLiteral("index.html"), "<html>\r\n<body bgcolor=\"white\">Hello</body>\r\n</html>\r\n");
    m_window->Print1Click();
    QCOMPARE(m_print->asked, QList<DialogKind>{DialogKind::Print});
    QPdfDocument pdf;
    QVERIFY(loadPdf(pdf));
    QCOMPARE(pdf.pageCount(), 1);
    // The title is the bare file name, without the folder.
    QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), QStringLiteral("index.html"));
    const QString text = pageText(pdf, 0);
    // Numbered from 1 (the gutter counts from 0), each number followed by ": ".
    QVERIFY2(text.contains(QRegularExpression(QStringLiteral("^\\s*1:\\s*<html>"))), qPrintable(text));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("2:\\s*<body bgcolor=\"white\">Hello</body>"))));
    QCOMPARE(numbersOn(pdf, 0), (QList<int>{1, 2, 3}));

    // The numbers stand in the left margin; the text starts at 25 mm, below
    // the 25 mm margin and the 15 mm header.
    const QRectF all = pdf.getAllText(0).boundingRectangle();
    // Selections are addressed by character index into the page's extracted text, so an index
    // found in text can be passed on directly, here with a length of 6 for "<html>".
    const QRectF firstLine =
        pdf.getSelectionAtIndex(0, text.indexOf(QStringLiteral("<html>")), 6).boundingRectangle();
    const QRectF firstNumber =
        pdf.getSelectionAtIndex(0, text.indexOf(QStringLiteral("1:")), 2).boundingRectangle();
    QVERIFY(firstNumber.right() < firstLine.left());
    // The text column has to start within 2 points, about 0.7 mm, of the 25 mm margin.
    QVERIFY2(qAbs(firstLine.left() - 25 * PointsPerMm) < 2,
             qPrintable(QString::number(firstLine.left() / PointsPerMm)));
    // The leftmost thing on the page is a line number, so the left edge of all text lies between
    // 10 and 24 mm, short of the text column.
    QVERIFY(all.left() < 24 * PointsPerMm && all.left() > 10 * PointsPerMm);
    // Margin and header add up to 40 mm; the range of 39 to 43 mm leaves room for where the glyph
    // boxes sit within the first row.
    QVERIFY2(all.top() > 39 * PointsPerMm && all.top() < 43 * PointsPerMm,
             qPrintable(QString::number(all.top() / PointsPerMm)));

    // Colours of the highlighter on white paper: tags print in colour.
    QImage image(827, 1169, QImage::Format_RGB32);
    // 827 by 1169 pixels is A4 at 100 dots per inch. The white ground shows through wherever the
    // rendered page is transparent, so blank paper counts as white.
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, pdf.render(0, image.size()));
    int coloured = 0, white = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            white += c == Qt::white;
            // The spread between the strongest and weakest channel tells colour from grey: a
            // smoothed edge of (90, 90, 90) has spread 0, while a dark blue of (0, 0, 128) has 128
            // and counts.
            coloured +=
                qMax(qMax(c.red(), c.green()), c.blue()) - qMin(qMin(c.red(), c.green()), c.blue()) > 60;
        }
    }
    QVERIFY(coloured > 20);
    // Nine tenths of the 966763 pixels must be pure white, so a tinted editor background or a
    // filled margin would fail here.
    QVERIFY(white > image.width() * image.height() * 9 / 10);
}

void tst_PrintSource::wrapsLongLinesAndKeepsEveryLine()
{
    // Forty pieces of 11 characters make a line of 440. Each piece has its own number from 1000 to
    // 1039, so both ends can be found in the printed text.
    QByteArray longLine;
    for (int i = 0; i < 40; ++i)
        longLine += "<b>" + QByteArray::number(1000 + i) + "</b>";
    open(QStringLiteral("long.html"), "short\n" + longLine + "\nafter\n");
    m_window->Print1Click();
    QPdfDocument pdf;
    QVERIFY(loadPdf(pdf));
    const QString text = pageText(pdf, 0);
    // Continuation rows carry no number, so the wrapped line still counts once.
    QCOMPARE(numbersOn(pdf, 0), (QList<int>{1, 2, 3}));
    // Every character of the long line is on the page, spread over rows.
    QString joined = text;
    // Wrapping puts blanks between rows in the extracted text. Without them the pieces join up
    // again, and a character lost at a break would show.
    joined.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(joined.contains(QString::fromLatin1(longLine)), qPrintable(text));
    // Its rows run down the page, all inside the right margin.
    const QRectF shortLine =
        pdf.getSelectionAtIndex(0, text.indexOf(QStringLiteral("short")), 5).boundingRectangle();
    const QRectF wrapped =
        pdf.getSelectionAtIndex(0, text.indexOf(QStringLiteral("<b>1000")), 40).boundingRectangle();
    const QRectF tail =
        pdf.getSelectionAtIndex(0, text.indexOf(QStringLiteral("1039</b>")), 8).boundingRectangle();
    // The end of the line must lie more than two text heights below its beginning, so one row
    // running off the page would not pass.
    QVERIFY(tail.top() > wrapped.top() + 2 * shortLine.height());
    // Continuation rows keep to the text column and never slip back under the line numbers.
    QVERIFY(qAbs(tail.left() - 25 * PointsPerMm) < 2 || tail.left() > 25 * PointsPerMm);
    // The right margin is 15 mm, so text ends by 195 mm, with one point to spare for rounding.
    QVERIFY(pdf.getAllText(0).boundingRectangle().right() <= (210 - 15) * PointsPerMm + 1);
}

void tst_PrintSource::pagesFollowTheLines()
{
    QByteArray lines;
    for (int i = 1; i <= 150; ++i)
        lines += "<p>line " + QByteArray::number(i) + "</p>\r\n";
    open(QStringLiteral("many.html"), lines);
    m_window->Print1Click();
    QPdfDocument pdf;
    QVERIFY(loadPdf(pdf));
    QVERIFY(pdf.pageCount() > 1);
    // The capacity is read from the first page instead of being fixed, so the test does not depend
    // on font metrics.
    const int perPage = numbersOn(pdf, 0).size();
    // Division rounded up: with 60 lines a page, (150 + 59) / 60 gives 3 pages of 60, 60 and 30
    // lines.
    QCOMPARE(pdf.pageCount(), (150 + perPage - 1) / perPage);
    QList<int> all;
    for (int page = 0; page < pdf.pageCount(); ++page) {
        const QList<int> numbers = numbersOn(pdf, page);
        // Only the last page may hold fewer lines.
        if (page < pdf.pageCount() - 1)
            QCOMPARE(numbers.size(), perPage);
        all += numbers;
    }
    // The count and the sequence together rule out lines dropped, repeated or reordered where
    // pages meet.
    QCOMPARE(all.size(), 150);
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all[i], i + 1);
}

// Not UTF-8: printed as shown, in Windows-1252.
void tst_PrintSource::bytesThatAreNotUtf8PrintAsShown()
{
    // The literal is split after \xfe because c and d are hex digits and would be read as part of
    // the escape. The second line, e2 82, is the start of a three-byte UTF-8 sequence cut off by
    // the line end; in Windows-1252 the two bytes are a circumflexed a and a low quotation mark.
    open(QStringLiteral("bytes.txt"), QByteArray("ab\xff\xfe"
                                                 "cd\r\n\xe2\x82\r\n\tend\r\n",
                                                 17));
    m_window->Print1Click();
    QPdfDocument pdf;
    QVERIFY(loadPdf(pdf));
    const QString text = pageText(pdf, 0);
    QVERIFY2(text.contains(QStringLiteral("abÿþcd")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("â‚")), qPrintable(text));
    QCOMPARE(numbersOn(pdf, 0), (QList<int>{1, 2, 3}));
    QVERIFY(text.contains(QStringLiteral("end")));
}

void tst_PrintSource::tabsStopEveryEightColumns()
{
    // X, Y and Z all belong at column 8 counted from 0: after 2 characters and a tab, after 7 and
    // a tab, and after 8 with no tab. Z therefore serves as the reference for the other two.
    open(QStringLiteral("tabs.txt"), "ab\tX\n1234567\tY\n12345678Z\n");
    m_window->Print1Click();
    QPdfDocument pdf;
    QVERIFY(loadPdf(pdf));
    const QString text = pageText(pdf, 0);
    const auto leftOf = [&](const QString &what) {
        return pdf.getSelectionAtIndex(0, text.indexOf(what), 1).boundingRectangle().left();
    };
    // Compared within one point, far less than a column, so a tab stop one column off would fail.
    QVERIFY(qAbs(leftOf(QStringLiteral("X")) - leftOf(QStringLiteral("Z"))) < 1);
    QVERIFY(qAbs(leftOf(QStringLiteral("Y")) - leftOf(QStringLiteral("Z"))) < 1);
}

// ASCII between other characters: the whole row is extractable, in order,
// and the ASCII after them still stands to their right.
void tst_PrintSource::charactersBeyondAsciiPrintAmongTheRest_data()
{
    QTest::addColumn<QString>("middle");
    QTest::newRow("accented") << QStringLiteral("\u00e9\u00fc");
    QTest::newRow("Greek") << QStringLiteral("\u03bb\u03c9");
    QTest::newRow("CJK") << QStringLiteral("\u4e2d\u6587");
}

void tst_PrintSource::charactersBeyondAsciiPrintAmongTheRest()
{
    QFETCH(QString, middle);
    const QString line = QStringLiteral("left") + middle + QStringLiteral("right");
    open(QStringLiteral("wide.txt"), (line + QStringLiteral("\nplain\n")).toUtf8());
    m_window->Print1Click();
    QPdfDocument pdf;
    QVERIFY(loadPdf(pdf));
    const QString text = pageText(pdf, 0);
    // The row has to come out as one unbroken string, so no blank may appear where the script
    // changes.
    QVERIFY2(text.contains(line), qPrintable(text));
    QCOMPARE(numbersOn(pdf, 0), (QList<int>{1, 2}));
    const auto box = [&](const QString &what) {
        return pdf.getSelectionAtIndex(0, text.indexOf(what), what.size()).boundingRectangle();
    };
    // Neighbouring boxes may overlap by half a point of rounding, but no part may be drawn over
    // the one before it.
    QVERIFY(box(QStringLiteral("left")).right() <= box(middle).left() + 0.5);
    QVERIFY(box(middle).right() <= box(QStringLiteral("right")).left() + 0.5);
}

void tst_PrintSource::internalPreviewPrintsTheSource()
{
    open(QStringLiteral("shown.html"), "<p>rendered <b>bold</b></p>\r\n");
    // Index 2 is the internal preview. The tags expected in the PDF show that the source was
    // printed, since the rendered page would read only "rendered bold".
    m_window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(2);
    m_window->Print1Click();
    QPdfDocument pdf;
    QVERIFY(loadPdf(pdf));
    QVERIFY(pageText(pdf, 0).contains(QStringLiteral("<p>rendered <b>bold</b></p>")));
}

void tst_PrintSource::cancellingPrintsNothing_data()
{
    // The values are page indexes of PageControl1.
    QTest::addColumn<int>("tab");
    QTest::newRow("Source") << 0;
    QTest::newRow("Preview (IE)") << 1;
    QTest::newRow("Preview (Internal)") << 2;
}

void tst_PrintSource::cancellingPrintsNothing()
{
    QFETCH(int, tab);
    open(QStringLiteral("cancel.html"), "<p>x</p>\r\n");
    m_window->findChild<QTabWidget *>(QStringLiteral("PageControl1"))->setCurrentIndex(tab);
    // Cancelling the first dialog must end the job on every tab. On the web preview that also
    // means the browser's own dialog is never raised, so asked holds a single entry.
    m_print->accept[DialogKind::Print] = false;
    m_window->Print1Click();
    QCOMPARE(m_print->asked, QList<DialogKind>{DialogKind::Print});
    QVERIFY(!QFile::exists(m_print->pdf));
    QVERIFY(m_dialogs->messages.isEmpty());
}

// Only the last extension is replaced, so site.tar.gz becomes site.tar.pdf. A document without a
// path gets untitled.pdf in the home folder.
void tst_PrintSource::defaultPdfFile_data()
{
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("pdf");
    QTest::newRow("named") << "/web/index.html"
                           << "/web/index.pdf";
    QTest::newRow("no extension") << "/web/page"
                                  << "/web/page.pdf";
    QTest::newRow("last extension only") << "/web/site.tar.gz"
                                         << "/web/site.tar.pdf";
    QTest::newRow("untitled") << "" << QDir::home().filePath(QStringLiteral("untitled.pdf"));
}

void tst_PrintSource::defaultPdfFile()
{
    QFETCH(QString, document);
    QFETCH(QString, pdf);
    QCOMPARE(printing::defaultPdfFile(document), pdf);
}

void tst_PrintSource::withoutPrinterPrintsIntoAPdfNamedAfterTheDocument()
{
    open(QStringLiteral("none.html"), "<p>x</p>\r\n");
    // Accepting without picking a file makes the print go to the file on offer, so this covers
    // both the proposed name and its use.
    m_print->chooseFile = false;
    m_window->Print1Click();
    const QString none = m_dir->filePath(QStringLiteral("none.pdf"));
    QCOMPARE(m_print->offeredFiles, QStringList{none});
    QPdfDocument pdf;
    QCOMPARE(pdf.load(none), QPdfDocument::Error::None);
    QVERIFY(pageText(pdf, 0).contains(QStringLiteral("<p>x</p>")));
    pdf.close();

    // Print Setup sets up that PDF instead of refusing.
    m_window->PrintSetup1Click();
    QCOMPARE(m_print->asked, (QList<DialogKind>{DialogKind::Print, DialogKind::PageSetup}));
    QVERIFY(m_dialogs->messages.isEmpty());

    // Each document is offered its own PDF, or the file the user picked for it.
    open(QStringLiteral("other.htm"), "<p>y</p>\r\n");
    // The dialog notes the offered file before it cancels, so the proposal can be read without
    // printing anything.
    m_print->accept[DialogKind::Print] = false;
    m_window->Print1Click();
    QCOMPARE(m_print->offeredFiles.last(), m_dir->filePath(QStringLiteral("other.pdf")));
    m_print->accept[DialogKind::Print] = true;
    // Now out.pdf is picked for other.htm. The steps after this check that the choice stays with
    // that document: third.html is offered its own name, and reopening other.htm offers out.pdf
    // again.
    m_print->chooseFile = true;
    m_window->Print1Click();
    open(QStringLiteral("third.html"), "<p>z</p>\r\n");
    m_print->accept[DialogKind::Print] = false;
    m_window->Print1Click();
    QCOMPARE(m_print->offeredFiles.last(), m_dir->filePath(QStringLiteral("third.pdf")));
    m_window->LoadFile(m_dir->filePath(QStringLiteral("other.htm")));
    m_window->Print1Click();
    QCOMPARE(m_print->offeredFiles.last(), m_print->pdf);
    // The first print of other.htm was cancelled and the second went to out.pdf, so its default
    // file must never have been created.
    QVERIFY(!QFile::exists(m_dir->filePath(QStringLiteral("other.pdf"))));
    QVERIFY(!m_window->document()->isModified());
}

void tst_PrintSource::pdfBesideANameThatIsNotUtf8()
{
    // Qt's own files would write it as "bad\xEF\xBF\xBD page.pdf".
    const QString page = m_dir->filePath(decodeFileName("bad\xff page.html"));
    {
        // Created through the system call because the name has to reach the disk byte for byte.
        // O_EXCL makes the test fail if the file is already there.
        const int fd = ::open(encodeFileName(page).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, "<p>x</p>\r\n", 10), ssize_t(10));
        ::close(fd);
    }
    m_print->chooseFile = false;
    m_window->LoadFile(page);
    m_window->Print1Click();
    QVERIFY(m_dialogs->messages.isEmpty());
    const QString pdf = m_dir->filePath(decodeFileName("bad\xff page.pdf"));
    QCOMPARE(m_print->offeredFiles, QStringList{pdf});
    const int fd = ::open(encodeFileName(pdf).constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    // One byte more than is read, and zero-filled, so the four bytes form a terminated string for
    // the comparison.
    char head[5] = {};
    QCOMPARE(::read(fd, head, 4), ssize_t(4));
    ::close(fd);
    QCOMPARE(QByteArray(head), QByteArray("%PDF"));
    // The page and its PDF, nothing under another name.
    QStringList names;
    // Listed with readdir for the same reason: it yields the raw bytes of each name, so a second
    // file under an altered name would be seen.
    DIR *folder = ::opendir(encodeFileName(m_dir->path()).constData());
    QVERIFY(folder);
    while (const dirent *entry = ::readdir(folder))
        if (entry->d_name[0] != '.')
            names.append(decodeFileName(entry->d_name));
    ::closedir(folder);
    // readdir promises no order. Sorted, the .html name comes before the .pdf one, which is the
    // order expected below.
    names.sort();
    QCOMPARE(names, (QStringList{fileNamePart(page), fileNamePart(pdf)}));
}

void tst_PrintSource::eachTabPrintsBesideItsDocument()
{
    // Named relative to the folder the program started in, in tabs: each
    // print goes beside its own document, under its own name.
    const QString a = m_dir->filePath(QStringLiteral("a.css"));
    const QString b = m_dir->filePath(QStringLiteral("b.js"));
    test::writeFile(a, "p { }\n");
    test::writeFile(b, "go();\n");
    const QString started = QDir::currentPath();
    // The current folder belongs to the whole process, and this one is deleted in cleanup(). The
    // guard is set before the change, so it is restored even when a failed check returns early.
    const auto back = qScopeGuard([&] { QDir::setCurrent(started); });
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // With document tabs on, both files stay open and the test can move between them.
    m_window->action(QStringLiteral("mnuDocumentTabs"))->setChecked(true);
    m_window->LoadFile(QStringLiteral("a.css"));
    m_window->LoadFile(QStringLiteral("b.js"));
    m_print->chooseFile = false;
    // b.js was loaded last and is current, so one step back prints a.css and one step forward
    // prints b.js.
    m_window->mnuPreviousTabClick();
    m_window->Print1Click();
    m_window->mnuNextTabClick();
    m_window->Print1Click();
    QCOMPARE(m_print->offeredFiles, (QStringList{m_dir->filePath(QStringLiteral("a.pdf")),
                                                 m_dir->filePath(QStringLiteral("b.pdf"))}));
    QPdfDocument first, second;
    QCOMPARE(first.load(m_dir->filePath(QStringLiteral("a.pdf"))), QPdfDocument::Error::None);
    QVERIFY(pageText(first, 0).contains(QStringLiteral("p { }")));
    QCOMPARE(second.load(m_dir->filePath(QStringLiteral("b.pdf"))), QPdfDocument::Error::None);
    QVERIFY(pageText(second, 0).contains(QStringLiteral("go();")));
    // The home folder is where untitled documents print; a relative name must not end up there.
    QVERIFY(!QFile::exists(QDir::home().filePath(QStringLiteral("a.pdf"))));
}

void tst_PrintSource::dialogLeavingNoPrinterSaysSoAndPrintsNothing()
{
    open(QStringLiteral("gone.html"), "<p>x</p>\r\n");
    m_print->chooseFile = false;
    // Clears the file after the dialog was accepted. With no printers reported by the seams
    // either, the job has nowhere to go, and the user must get a message instead of a silent
    // failure.
    m_print->choose = [](QPrinter &printer) { printer.setOutputFileName(QString()); };
    m_window->Print1Click();
    QCOMPARE(m_dialogs->messageTexts(),
             QStringList{QStringLiteral("There is no default printer currently selected")});
    QVERIFY(QDir(m_dir->path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

void tst_PrintSource::setUpChoiceIsUsedByLaterPrints()
{
    open(QStringLiteral("setup.html"), "<p>x</p>\r\n");
    m_window->Print1Click();
    QPdfDocument portrait;
    QVERIFY(loadPdf(portrait));
    const QSizeF a4 = portrait.pagePointSize(0);
    QVERIFY(a4.height() > a4.width());
    // The next print writes to the same out.pdf, so the loaded copy is closed first.
    portrait.close();

    // Applied only when the page setup dialog is accepted, so the first print was still portrait.
    m_print->setUp = [](QPrinter &printer) { printer.setPageOrientation(QPageLayout::Landscape); };
    m_window->PrintSetup1Click();
    m_print->chooseFile = false; // the print dialog keeps the printer as it was set up
    m_window->Print1Click();
    QCOMPARE(m_print->asked,
             (QList<DialogKind>{DialogKind::Print, DialogKind::PageSetup, DialogKind::Print}));
    QPdfDocument landscape;
    QVERIFY(loadPdf(landscape));
    // Width and height change places, for example 595 by 842 points becomes 842 by 595. Rounding
    // to whole points absorbs small differences.
    QCOMPARE(landscape.pagePointSize(0).toSize(), a4.transposed().toSize());
}

void tst_PrintSource::webPreviewPrintsThePageThroughItsOwnDialog()
{
    m_window->show();
    auto *pages = m_window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    // No page shown yet: after the print dialog nothing happens.
    pages->setCurrentIndex(1);
    m_window->Print1Click();
    QCOMPARE(m_print->asked, QList<DialogKind>{DialogKind::Print});
    pages->setCurrentIndex(0);

    open(QStringLiteral("web.html"), "<h1>Printed page</h1>\r\n");
    pages->setCurrentIndex(1);
    auto *view = m_window->findChild<QWebEngineView *>(QStringLiteral("IEWB"));
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    // Waiting runs the event loop until the page reports that it has loaded, or fails after 20
    // seconds. Printing earlier would be the case above, with no page to print.
    QVERIFY(loaded.wait(20000));

    // Cancelling the page's own dialog prints nothing.
    m_print->asked.clear();
    m_print->accept[DialogKind::BrowserPrint] = false;
    m_window->Print1Click();
    // The web preview asks twice: the common print dialog first, then the browser's own. Accepting
    // the first is not enough to print.
    QCOMPARE(m_print->asked, (QList<DialogKind>{DialogKind::Print, DialogKind::BrowserPrint}));
    QVERIFY(!QFile::exists(m_print->pdf));

    m_print->accept[DialogKind::BrowserPrint] = true;
    m_window->Print1Click();
    auto *pane = m_window->findChild<PreviewPane *>();
    // A web print carries on after Print1Click() returns. The PDF may be read only once
    // isPrinting() turns false, and the wait keeps events running until then.
    QVERIFY(pane->isPrinting());
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isPrinting(), 20000);
    QPdfDocument pdf;
    QVERIFY(loadPdf(pdf));
    QCOMPARE(pdf.pageCount(), 1);
    // The page's text is printed as text, not as a picture of the page.
    QVERIFY2(pageText(pdf, 0).contains(QStringLiteral("Printed page")), qPrintable(pageText(pdf, 0)));
    // The limit of 102400 bytes backs up the text check: a page stored as a picture would be
    // expected to take more.
    QVERIFY(QFileInfo(m_print->pdf).size() < 100 * 1024);
}

void tst_PrintSource::webPreviewPrintIsNamedAfterTheDocument_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("page");
    // The rows cover a page with no title, one whose own title must not win over the file name,
    // and a name with spaces, parentheses and characters outside Latin-1. Parentheses matter
    // because they delimit strings in PDF.
    QTest::newRow("page without a title") << "index.html" << QByteArray("<h1>Printed page</h1>\r\n");
    QTest::newRow("page with a title of its own")
        << "index.html" << QByteArray("<title>Welcome</title><h1>Printed page</h1>\r\n");
    QTest::newRow("name beyond Latin-1")
        << "\u00fcber \u65e5\u672c (1).htm" << QByteArray("<h1>Printed page</h1>\r\n");
}

// The job carries the document's name, as a source print's does.
void tst_PrintSource::webPreviewPrintIsNamedAfterTheDocument()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, page);
    m_window->show();
    open(name, page);
    auto *pages = m_window->findChild<QTabWidget *>(QStringLiteral("PageControl1"));
    pages->setCurrentIndex(1);
    auto *view = m_window->findChild<QWebEngineView *>(QStringLiteral("IEWB"));
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    QVERIFY(loaded.wait(20000));
    QStringList namesAsked;
    // Reads the job name while the dialog is open, so it must be set by then. The hook runs for
    // the common print dialog and not for the browser's, which is why one name is expected.
    m_print->choose = [&](QPrinter &printer) { namesAsked.append(printer.docName()); };
    m_window->Print1Click();
    auto *pane = m_window->findChild<PreviewPane *>();
    QTRY_VERIFY_WITH_TIMEOUT(!pane->isPrinting(), 20000);
    QCOMPARE(namesAsked, QStringList{name});
    QPdfDocument pdf;
    QVERIFY(loadPdf(pdf));
    QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), name);
    QVERIFY(pageText(pdf, 0).contains(QStringLiteral("Printed page")));
}

namespace {

// Rows of a page picture that are mostly dark: the bars of the test page.
QList<int> darkRows(const QImage &page)
{
    // Drawn over white first, because a transparent pixel could otherwise be taken for black.
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, page);
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        int dark = 0;
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128;
        // More than half the width has to be dark: for 827 pixels that is 414 or more, which a
        // full-width bar reaches.
        if (dark > image.width() / 2)
            rows.append(y);
    }
    return rows;
}

} // namespace

void tst_PrintSource::pdfPagesPrintInBandsAtThePrinterResolution()
{
    // Two A4 pages with full-width bars at known heights, the second page's lower.
    QByteArray source;
    {
        // The inner scope ends the painter and then the writer, which completes the PDF in source
        // before it is used.
        QBuffer buffer(&source);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF());
        // At 72 dots per inch one painter unit is one point, so the bars can be placed with
        // PointsPerMm, and 595 units span the A4 width.
        writer.setResolution(72);
        QPainter painter(&writer);
        for (const qreal y : {20.0, 100.0, 250.0})
            painter.fillRect(QRectF(0, y * PointsPerMm, 595, 2 * PointsPerMm), Qt::black);
        writer.newPage();
        painter.fillRect(QRectF(0, 280 * PointsPerMm, 595, 2 * PointsPerMm), Qt::black);
    }
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(m_print->pdf);
    printer.setPageSize(QPageSize(QPageSize::A4));
    // At 100 dots per inch an A4 page is about 827 by 1169 dots. Both PDFs are rendered at that
    // size below, so one picture row stands for one printed row.
    printer.setResolution(100);
    // Bands of 37 rows: the bars straddle band edges.
    QCOMPARE(printPdfPages(source, printer, 827 * 37), 2);

    QPdfDocument in, out;
    QBuffer inBuffer(&source);
    inBuffer.open(QIODevice::ReadOnly);
    in.load(&inBuffer);
    QVERIFY(loadPdf(out));
    QCOMPARE(out.pageCount(), 2);
    for (int page = 0; page < 2; ++page) {
        const QSize size(827, 1169);
        // The source rendered directly gives the reference, so the check does not depend on
        // computed bar positions.
        const QList<int> expected = darkRows(in.render(page, size));
        const QList<int> printed = darkRows(out.render(page, size));
        // Without this, two blank pages would agree and the loops below would check nothing.
        QVERIFY(!expected.isEmpty());
        // Same bars, each row within a row of where it belongs.
        const auto near = [](const QList<int> &rows, int y) {
            // A bar row expected at 79 is accepted at 78, 79 or 80, which allows for rounding when
            // the page is scaled.
            return rows.contains(y) || rows.contains(y - 1) || rows.contains(y + 1);
        };
        // Both directions are needed: this one finds rows lost between bands, the next finds rows
        // printed twice or in the wrong place.
        for (const int y : expected)
            QVERIFY2(near(printed, y),
                     qPrintable(QStringLiteral("page %1: row %2 missing").arg(page).arg(y)));
        for (const int y : printed)
            QVERIFY2(near(expected, y), qPrintable(QStringLiteral("page %1: row %2 stray").arg(page).arg(y)));
    }
}

void tst_PrintSource::pdfTitleIsReplacedAndTheRestKept()
{
    QByteArray source;
    {
        QBuffer buffer(&source);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // Parentheses and backslashes have special meaning in PDF strings, so the old title and
        // the creator test that such values are read past and kept correctly.
        writer.setTitle(QStringLiteral("Old (nested) title"));
        writer.setCreator(QStringLiteral("Maker \\ (1)"));
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Body text"));
        // Gives the file a second page, so the page count below shows that the page tree survives
        // the update.
        writer.newPage();
    }
    // The new title has a character outside ASCII, so its encoding is tested as well.
    const QByteArray titled = withPdfTitle(source, QStringLiteral("\u00fcber.html"));
    QVERIFY(titled.startsWith(source)); // an update appended, nothing rewritten
    QBuffer buffer;
    buffer.setData(titled);
    buffer.open(QIODevice::ReadOnly);
    QPdfDocument pdf;
    pdf.load(&buffer);
    // Loading from a device returns no error, so the status is what tells whether the updated file
    // could be parsed.
    QCOMPARE(pdf.status(), QPdfDocument::Status::Ready);
    QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Title).toString(), QStringLiteral("\u00fcber.html"));
    // The title and the creator are both document information, so replacing one must carry the
    // other over.
    QCOMPARE(pdf.metaData(QPdfDocument::MetaDataField::Creator).toString(), QStringLiteral("Maker \\ (1)"));
    QCOMPARE(pdf.pageCount(), 2);
    QVERIFY(pageText(pdf, 0).contains(QStringLiteral("Body text")));

    // A file whose end cannot be read is written as it is.
    QCOMPARE(withPdfTitle("%PDF-1.4 cut short", QStringLiteral("x")), QByteArray("%PDF-1.4 cut short"));
}

// Provides main() with the application object that the widgets need. The class is declared in a
// .cpp file, so its moc output has to be included at the end.
QTEST_MAIN(tst_PrintSource)
#include "tst_PrintSource.moc"
