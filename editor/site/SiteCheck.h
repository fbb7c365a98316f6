// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/site/SiteLinks.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace corvane::site {

// What became of one reference.
enum class Verdict : quint8 {
    Ok,
    Missing,     // no such file or folder
    CaseDiffers, // only a name that differs in letter case exists: detail is that name
    NoAnchor,    // the file holds no id or name the fragment points at
    NoIndex,     // a folder without an index page
    LeavesSite,  // "../" above the site's folder
    FileAddress, // an absolute file: address
    External,    // http(s): detail is the whole address
    Unreadable,  // the file could not be read: detail says why
};

struct Finding
{
    QString file; // the file that refers, its whole path
    Reference reference;
    Verdict verdict = Verdict::Ok;
    QByteArray detail;
};

struct CheckOptions
{
    QString root;                  // the site's folder
    bool keepOk = false;           // list the references found fine, too
    qsizetype maxFindings = 10000; // of each kind: faults, external addresses, fine ones
};

struct CheckResult
{
    // In the walk's order, each file's in the order it makes them.
    std::vector<Finding> findings;
    qsizetype findingsLeft = 0; // past the bound, counted only
    qsizetype files = 0;
    qsizetype filesRead = 0; // pages and style sheets
    qsizetype references = 0;
    bool stopped = false;
    // What the check read, the findings' own texts among it: let go on the
    // thread that checked, once the findings are handed on, since freeing
    // it costs a large site time of its own.
    std::shared_ptr<const void> parts;
};

// Files whose references are read: pages and style sheets, by extension.
bool isPageName(QStringView name);
bool isStyleSheetName(QStringView name);

// Checks every reference of every page and style sheet under the root. The
// walk runs on the calling thread and reads files on one more; stop ends it
// within a few milliseconds (the result then says stopped). progress hears
// the number of files met, now and then.
CheckResult checkSite(const CheckOptions &options, const std::atomic<bool> &stop,
                      const std::function<void(qsizetype files)> &progress = {});

} // namespace corvane::site
