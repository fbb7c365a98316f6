// SPDX-License-Identifier: GPL-3.0-or-later
// A small site with every kind of fault a site check finds, and the answer
// for each of its references.
#pragma once

#include "editor/site/SiteCheck.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace corvane::test {

struct ExpectedReference
{
    const char *file; // relative to the site
    // The reference after HTML entities are resolved but before percent escapes are:
    // a&amp;amp;b.html in the page is a&b.html here, while page%20two.html keeps its escape.
    const char *value;
    site::Verdict verdict;
    // Filled for two verdicts: the real spelling, counted from the site's root, for CaseDiffers,
    // and the full address for External, where //example.org/y gains https. Empty for the rest.
    const char *detail = "";
};

inline const QList<ExpectedReference> &siteFixtureAnswers()
{
    using site::Verdict;
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const QList<ExpectedReference> answers = {
        {"index.html", "page.html", Verdict::Ok},
        {"index.html", "missing.html", Verdict::Missing},
        {"index.html", "Images/Logo.PNG", Verdict::CaseDiffers, "images/logo.png"},
        {"index.html", "page.html#intro", Verdict::Ok},
        {"index.html", "page.html#nowhere", Verdict::NoAnchor},
        {"index.html", "#local", Verdict::Ok},
        {"index.html", "#gone", Verdict::NoAnchor},
        {"index.html", "../outside.html", Verdict::LeavesSite},
        {"index.html", "file:///etc/hostname", Verdict::FileAddress},
        {"index.html", "https://example.com/x", Verdict::External, "https://example.com/x"},
        {"index.html", "//example.org/y", Verdict::External, "https://example.org/y"},
        {"index.html", "sub/", Verdict::Ok},
        {"index.html", "empty/", Verdict::NoIndex},
        {"index.html", "mailto:someone@example.com", Verdict::Ok},
        {"index.html", "css/site.css", Verdict::Ok},
        {"index.html", "js/app.js", Verdict::Missing},
        {"index.html", "/cgi/send.php", Verdict::Missing},
        {"index.html", "images/logo.png", Verdict::Ok},
        {"index.html", "images/logo@2x.png", Verdict::Missing},
        {"index.html", "page%20two.html", Verdict::Ok},
        {"index.html", "sub/../page.html?x=1", Verdict::Ok},
        {"index.html", "/sub/index.html", Verdict::Ok},
        {"index.html", ".hidden/x.png", Verdict::Ok},
        {"index.html", "Sub/index.html", Verdict::CaseDiffers, "sub/index.html"},
        {"index.html", "inline.png", Verdict::Missing},
        {"index.html", "styled.png", Verdict::Missing},
        {"index.html", "video/poster.jpg", Verdict::Missing},
        {"index.html", "a&b.html", Verdict::Ok},
        {"css/site.css", "../images/bg.png", Verdict::Missing},
        {"css/site.css", "base.css", Verdict::Ok},
        {"css/site.css", "../images/logo.png", Verdict::Ok},
        {"css/site.css", "../Images/logo.png", Verdict::CaseDiffers, "images/logo.png"},
        {"sub/index.html", "../index.html#local", Verdict::Ok},
        {"sub/index.html", "../images/LOGO.png", Verdict::CaseDiffers, "images/logo.png"},
        {"sub/index.html", "../../etc/passwd", Verdict::LeavesSite},
        {"sub/index.html", "deeper/", Verdict::Missing},
        {"based/index.html", "logo.png", Verdict::Ok},
        {"based/index.html", "nothing.png", Verdict::Missing},
    };
    return answers;
}

// Writes the site the answers above describe into root.
inline void writeSiteFixture(const QString &root)
{
    writeFile(root + "/index.html",
              "<!DOCTYPE html>\n<html><head><title>Index <a href=\"no-title.html\"></title>\n"
              "<link rel=stylesheet href=\"css/site.css\">\n"
              "<script src=\"js/app.js\"></script>\n"
              "<script>document.write('<a href=\"no-script.html\">');</script>\n"
              "<style>body { background: url(inline.png) }</style>\n"
              "</head><body>\n"
              "<!-- <a href=\"no-comment.html\"> -->\n"
              "<h1 id=\"local\">Site</h1>\n"
              "<a href=\"page.html\">ok</a> <a href=\"missing.html\">missing</a>\n"
              "<img src=\"Images/Logo.PNG\" alt=\"\">\n"
              "<a href=\"page.html#intro\">intro</a> <a href=\"page.html#nowhere\">nowhere</a>\n"
              "<a href=\"#local\">here</a> <a href=\"#gone\">gone</a>\n"
              "<a href=\"../outside.html\">out</a> <a href=\"file:///etc/hostname\">file</a>\n"
              "<a href=\"https://example.com/x\">ext</a> <a href=\"//example.org/y\">ext2</a>\n"
              "<a href=\"sub/\">sub</a> <a href=\"empty/\">empty</a>\n"
              "<a href=\"mailto:someone@example.com\">mail</a>\n"
              "<form action=\"/cgi/send.php\"><button>go</button></form>\n"
              "<img srcset=\"images/logo.png 1x, images/logo@2x.png 2x\" alt=\"\">\n"
              "<a href=\"page%20two.html\">two</a> <a href='sub/../page.html?x=1'>up</a>\n"
              "<a href=/sub/index.html>root</a> <img src=\".hidden/x.png\" alt=\"\">\n"
              "<a HREF=\"Sub/index.html\">case</a>\n"
              "<p style=\"background:url(&quot;styled.png&quot;)\">p</p>\n"
              "<video poster=\"video/poster.jpg\"></video>\n"
              "<a href=\"a&amp;b.html\">amp</a>\n"
              "</body></html>\n");
    // Has the anchor intro and no other, which makes page.html#intro Ok and page.html#nowhere
    // NoAnchor.
    writeFile(root + "/page.html", "<html><body><h2 id=\"intro\">Intro</h2></body></html>\n");
    // The name holds a real space, so the link is found only once %20 is decoded.
    writeFile(root + "/page two.html", "<html><body>two</body></html>\n");
    writeFile(root + "/a&b.html", "<html><body>amp</body></html>\n");
    // No real picture: the rows ask whether a file exists and how its name is spelled, not what it
    // holds.
    writeFile(root + "/images/logo.png", "png");
    writeFile(root + "/.hidden/x.png", "png");
    // Covers an import by string, a bare url and a quoted url with spaces inside the brackets.
    // Paths count from the css folder, so ../images/bg.png means images/bg.png, which is not
    // written.
    writeFile(root + "/css/site.css", "@import \"base.css\";\n/* url(no-comment.png) */\n"
                                      "body { background: url(../images/bg.png) }\n"
                                      "h1 { background-image: url( '../images/logo.png' ) }\n"
                                      "h2 { background-image: url(../Images/logo.png) }\n");
    writeFile(root + "/css/base.css", "p { color: red }\n");
    // From sub, one step up is still inside the site, but ../../etc/passwd climbs past the root
    // and becomes LeavesSite.
    writeFile(root + "/sub/index.html",
              "<html><body><a href=\"../index.html#local\">back</a>\n"
              "<img src=\"../images/LOGO.png\" alt=\"\"> <a href=\"../../etc/passwd\">out</a>\n"
              "<a href=\"deeper/\">deeper</a></body></html>\n");
    // The base moves both pictures to the images folder: logo.png is there, nothing.png is not.
    // Without the base both would be missing.
    writeFile(root + "/based/index.html",
              "<html><head><base href=\"../images/\"></head><body><img src=\"logo.png\" alt=\"\">"
              "<img src=\"nothing.png\" alt=\"\"></body></html>\n");
    // Made by hand since no file is written into it. It must exist, or empty/ would be Missing
    // like deeper/ instead of NoIndex. A failed QVERIFY leaves only this function, not the test
    // that called it.
    QVERIFY(QDir(root).mkpath("empty"));
}

} // namespace corvane::test
