// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/site/SiteCheck.h"

#include "common/Errors.h"
#include "common/RegularFile.h"
#include "common/TreeScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QUrl>

#include <sched.h>
#include <sys/stat.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include <any>
#include <memory>

namespace corvane::site {

namespace {

constexpr qint64 LargestRead = 64 << 20;
constexpr qint64 ReadPiece = 1 << 20;
constexpr qint64 ProgressInterval = 100; // ms

// Thrown to leave a read, a parse or the walk once stop is set. It is not a std::exception, so it
// can't be mistaken for a file's read error.
struct Stopped
{
};

enum class Kind { Other, Page, Sheet };

// Compares what follows the last dot, ignoring case: "a.min.CSS" counts as css. A name without a
// dot has no extension.
bool hasExtension(QByteArrayView name, std::initializer_list<const char *> extensions)
{
    const qsizetype dot = name.lastIndexOf('.');
    if (dot < 0)
        return false;
    const QByteArrayView ext = name.sliced(dot + 1);
    for (const char *e : extensions)
        if (ext.compare(QByteArrayView(e), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

Kind kindOf(QByteArrayView name)
{
    if (hasExtension(name, {"html", "htm", "xhtml", "shtml"}))
        return Kind::Page;
    if (hasExtension(name, {"css"}))
        return Kind::Sheet;
    return Kind::Other;
}

// What reading one page or style sheet gave.
struct FileRead
{
    FileLinks links;
    // Null when the file was read. resolvePages() tests for null, not for empty, so an error with
    // no text still counts as one.
    QByteArray error;
};

// Reads and parses one file; on the walk's thread or the reports'.
FileRead readFile(const FileAt &at, Kind kind, const std::atomic<bool> &stop)
{
    FileRead read;
    const auto poll = [&stop] {
        if (stop.load(std::memory_order_relaxed))
            throw Stopped();
    };
    try {
        RegularFile file(at, RegularFile::TrustListing);
        QByteArray bytes;
        if (file.size() > 0)
            bytes.reserve(qMin(file.size(), LargestRead + 1));
        // Reads until a read gives nothing rather than trusting file.size(), so a file that grows
        // meanwhile is still held to the limit. Stop is polled before each piece of up to 1 MiB.
        for (;;) {
            poll();
            const qsizetype had = bytes.size();
            bytes.resize(had + ReadPiece);
            const qint64 got = file.read(bytes.data() + had, ReadPiece);
            bytes.resize(had + got);
            if (got == 0)
                break;
            // Exactly 64 MiB still passes; one byte more is refused, and the file then has no
            // links or anchors.
            if (bytes.size() > LargestRead) {
                read.error =
                    QCoreApplication::translate("SiteCheck", "larger than 64 MiB, not read").toUtf8();
                return read;
            }
        }
        read.links = kind == Kind::Page ? readHtml(bytes, poll) : readCss(bytes, poll);
    } catch (const Stopped &) {
        throw;
    } catch (const std::exception &e) {
        read.error = e.what();
    }
    return read;
}

// Names compared the way a system that ignores letter case does.
QByteArray folded(QByteArrayView path)
{
    // Plain ASCII names, the common case, skip the trip through UTF-16. Both ways give the same
    // key for such a name: "Img/Logo.PNG" becomes "img/logo.png".
    bool ascii = true;
    for (const char c : path)
        ascii = ascii && (unsigned char)c < 0x80;
    if (ascii)
        return path.toByteArray().toLower();
    return QString::fromUtf8(path).toCaseFolded().toUtf8();
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// The text with each %XX as its byte, into out.
void percentDecode(QByteArrayView text, QByteArray &out)
{
    // resize(0) rather than clear() keeps the buffer for the next reference.
    out.resize(0);
    if (!text.contains('%')) {
        out.append(text);
        return;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            out += char(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
}

// The scheme of an absolute address; empty for a relative one.
QByteArrayView schemeOf(QByteArrayView value)
{
    // A letter must come first and a colon must end the run: "mailto:x" gives "mailto", while
    // "a/b:c" stops at the slash and counts as relative.
    qsizetype i = 0;
    const auto alpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (value.isEmpty() || !alpha(value[0]))
        return {};
    while (i < value.size() && (alpha(value[i]) || (value[i] >= '0' && value[i] <= '9') || value[i] == '+' ||
                                value[i] == '-' || value[i] == '.'))
        ++i;
    if (i >= value.size() || value[i] != ':')
        return {};
    return value.first(i);
}

bool isScheme(QByteArrayView scheme, const char *name)
{
    return scheme.compare(QByteArrayView(name), Qt::CaseInsensitive) == 0;
}

// Browsers take out tabs and line breaks anywhere in an address.
QByteArray withoutBreaks(const QByteArray &value)
{
    if (!value.contains('\t') && !value.contains('\n') && !value.contains('\r'))
        return value;
    QByteArray out = value;
    out.removeIf([](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    return out;
}

// The folder path's parts, then the steps of a path taken from it; false
// when a ".." climbs above the first part.
bool walkPath(std::vector<QByteArrayView> &parts, QByteArrayView folder, QByteArrayView path)
{
    const auto each = [](QByteArrayView text, auto &&step) {
        qsizetype from = 0;
        // "<=" also hands over the empty piece after a trailing slash, or the one piece of an
        // empty text. Both callers skip empty pieces.
        while (from <= text.size()) {
            qsizetype slash = text.indexOf('/', from);
            if (slash < 0)
                slash = text.size();
            if (!step(text.sliced(from, slash - from)))
                return false;
            from = slash + 1;
        }
        return true;
    };
    parts.clear();
    // A path with a leading slash starts at the site's root, so the folder is left out.
    if (!path.startsWith('/'))
        each(folder, [&parts](QByteArrayView part) {
            if (!part.isEmpty())
                parts.push_back(part);
            return true;
        });
    return each(path, [&parts](QByteArrayView step) {
        if (step.isEmpty() || step == ".")
            return true;
        if (step == "..") {
            if (parts.empty())
                return false;
            parts.pop_back();
            return true;
        }
        parts.push_back(step);
        return true;
    });
}

void joinInto(const std::vector<QByteArrayView> &parts, QByteArray &out)
{
    out.resize(0);
    for (const QByteArrayView part : parts) {
        if (!out.isEmpty())
            out += '/';
        out += part;
    }
}

// Counts the cores this process may run on, which can be fewer than the machine has. Never less
// than 1, as hardware_concurrency() may give 0 and std::clamp() in checkSite() needs an upper
// bound of at least 1.
int usableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) == 0)
        return qMax(1, CPU_COUNT(&set));
    return qMax(1, int(std::thread::hardware_concurrency()));
}

// What the walk found, and the answers drawn from it. It is filled first by one thread; after that
// the threads share it through const methods without a lock. Adding anything once resolving has
// begun would be a data race.
class Site
{
public:
    explicit Site(const QString &root)
        : m_root(encodeFileName(root))
    {
    }

    // While the walk goes on, on its thread alone.
    void addFolder(QByteArray rel) { m_folders.insert(std::move(rel)); }
    void addFile(const QByteArray &rel) { m_files.insert(rel); }
    struct Page
    {
        QString path;
        QByteArray rel;
        Kind kind;
        FileRead read;
    };
    void addPage(Page page)
    {
        // The index is noted before the push, while page.rel still holds its text; the move
        // empties it.
        m_pageAt.insert(page.rel, int(m_pages.size()));
        m_pages.push_back(std::move(page));
    }
    const std::vector<Page> &pages() const { return m_pages; }

    // After the walk, on several threads at once: nothing changes any more.
    struct Answer
    {
        Verdict verdict;
        // Depends on the verdict: the full address for External, the name as it is on disk for
        // CaseDiffers, empty for the others.
        QByteArray detail;
    };
    // What one thread reuses from reference to reference.
    struct Scratch
    {
        // Each thread needs its own. parts holds views into path, so the two belong to the same
        // reference.
        QByteArray path;
        QByteArray target;
        QByteArray fragment;
        std::vector<QByteArrayView> parts;
    };
    Answer resolve(const Page &page, const QByteArray &baseFolder, const QByteArray &externalBase,
                   const Reference &ref, Scratch &scratch) const;
    // The folder a page's relative references start from, and an address
    // they all resolve against when its <base> names one.
    void baseOf(const Page &page, QByteArray &folder, QByteArray &external, Scratch &scratch) const;

private:
    // Follows symbolic links, as stat() does. folder is set only when something was found.
    bool existsOnDisk(const QByteArray &rel, bool &folder) const
    {
        struct stat st;
        if (::stat((m_root + rel).constData(), &st) != 0)
            return false;
        folder = S_ISDIR(st.st_mode);
        return true;
    }
    bool holdsAnchor(const QByteArray &rel, const QByteArray &fragment) const;
    Answer local(const QByteArray &folder, QByteArrayView value, const QByteArray &self,
                 Scratch &scratch) const;

    QByteArray m_root; // ends with "/"
    QSet<QByteArray> m_files;
    QSet<QByteArray> m_folders; // each ending with "/", the root as ""
    // The names by their folded form, made at the first name not found.
    const QHash<QByteArray, QByteArray> &foldedNames() const;
    // Mutable because the first const lookup that misses fills the map; the flag makes the other
    // threads wait until it is complete.
    mutable std::once_flag m_foldedMade;
    mutable QHash<QByteArray, QByteArray> m_folded;
    std::vector<Page> m_pages;
    QHash<QByteArray, int> m_pageAt;
};

const QHash<QByteArray, QByteArray> &Site::foldedNames() const
{
    // A site without missing names never pays for this map. Names that differ only in case share a
    // key, and the one inserted last stays. Folder keys keep their trailing slash, so a folder and
    // a file don't replace each other.
    std::call_once(m_foldedMade, [this] {
        m_folded.reserve(m_files.size() + m_folders.size());
        for (const QByteArray &name : m_files)
            m_folded.insert(folded(name), name);
        for (const QByteArray &name : m_folders)
            m_folded.insert(folded(name), name);
    });
    return m_folded;
}

bool Site::holdsAnchor(const QByteArray &rel, const QByteArray &fragment) const
{
    // An empty fragment and "top" lead to the page's start by themselves.
    if (fragment.isEmpty() || fragment.compare("top", Qt::CaseInsensitive) == 0)
        return true;
    const auto at = m_pageAt.constFind(rel);
    if (at == m_pageAt.cend() || m_pages[size_t(*at)].kind != Kind::Page)
        return true; // not a page read here: nothing to say
    // The binary search relies on the reader handing over the anchors in ascending byte order.
    // Letter case counts here, unlike for "top".
    const std::vector<QByteArray> &anchors = m_pages[size_t(*at)].read.links.anchors;
    return std::binary_search(anchors.begin(), anchors.end(), fragment);
}

// Splits the address, finds the file and then looks for the anchor. Names the walk saw are tried
// first, then the disk, and only then names in another letter case, so an exact match is never
// reported as a case difference.
Site::Answer Site::local(const QByteArray &folder, QByteArrayView value, const QByteArray &self,
                         Scratch &scratch) const
{
    // The "#" is looked for first, since a "?" behind it belongs to the fragment. Both cuts come
    // before decoding: "a%23b.html" means the file "a#b.html", not "a" with a fragment.
    const qsizetype hash = value.indexOf('#');
    const QByteArrayView beforeHash = hash < 0 ? value : value.first(hash);
    scratch.fragment.resize(0);
    if (hash >= 0)
        percentDecode(value.sliced(hash + 1), scratch.fragment);
    const qsizetype query = beforeHash.indexOf('?');
    QByteArray &path = scratch.path;
    percentDecode(query < 0 ? beforeHash : beforeHash.first(query), path);
    path.replace('\\', '/'); // as browsers read it
    QByteArray &target = scratch.target;
    bool folderAsked = false;
    if (path.isEmpty()) {
        target = self; // "#x" or "?q": the file itself
    } else {
        if (!walkPath(scratch.parts, folder, path))
            return {Verdict::LeavesSite, {}};
        const QByteArrayView last = QByteArrayView(path).sliced(path.lastIndexOf('/') + 1);
        // "docs/", "." and ".." can only mean a folder, so a file of that name is no match for
        // them.
        folderAsked = last.isEmpty() || last == "." || last == "..";
        joinInto(scratch.parts, target);
    }
    bool isFolder = false;
    bool found = false;
    if (!folderAsked && m_files.contains(target)) {
        found = true;
    } else {
        // The form m_folders uses: "docs" becomes "docs/", but the root stays "" and gets no
        // slash.
        const QByteArray asFolder = target.isEmpty() ? QByteArray("") : target + '/';
        if (m_folders.contains(asFolder)) {
            // "docs" without its slash gets here too and goes on to the index like "docs/".
            found = isFolder = true;
        } else if (existsOnDisk(target, isFolder)) {
            // hidden folders and a folder reached twice are not walked
            found = !folderAsked || isFolder;
        } else {
            const QHash<QByteArray, QByteArray> &names = foldedNames();
            // A link to "Img/Logo.PNG" where the disk has "img/logo.png" ends here, with the
            // latter as the detail. It works on this disk only once the letters match.
            const auto other = names.constFind(folded(target));
            if (other != names.cend() && !folderAsked)
                return {Verdict::CaseDiffers, other->endsWith('/') ? other->chopped(1) : *other};
            const auto otherFolder = names.constFind(folded(asFolder));
            if (otherFolder != names.cend())
                return {Verdict::CaseDiffers, otherFolder->chopped(1)};
        }
        if (!found)
            return {Verdict::Missing, {}};
        if (isFolder) {
            bool sub = false;
            QByteArray index;
            for (const char *name : {"index.html", "index.htm"}) {
                const QByteArray candidate = asFolder + name;
                // The walk's own list is asked before the disk, which saves a system call where
                // the walk met the file.
                if (m_files.contains(candidate) || existsOnDisk(candidate, sub)) {
                    index = candidate;
                    break;
                }
            }
            if (index.isNull())
                return {Verdict::NoIndex, {}};
            // The anchor is then looked for in the index: "docs/#intro" is checked against
            // "docs/index.html".
            target = index;
        }
    }
    if (hash >= 0 && !holdsAnchor(target, scratch.fragment))
        return {Verdict::NoAnchor, {}};
    return {Verdict::Ok, {}};
}

// Starts from the page's own folder, so a return on the way leaves that as the answer.
// "docs/a.html" gives "docs", a page at the root gives "".
void Site::baseOf(const Page &page, QByteArray &folder, QByteArray &external, Scratch &scratch) const
{
    const qsizetype slash = page.rel.lastIndexOf('/');
    folder = slash < 0 ? QByteArray() : page.rel.first(slash);
    external.clear();
    const QByteArray base = withoutBreaks(page.read.links.base.trimmed());
    if (base.isEmpty())
        return;
    const QByteArrayView scheme = schemeOf(base);
    if (isScheme(scheme, "http") || isScheme(scheme, "https") || base.startsWith("//")) {
        // An address without a scheme would take the page's, and a file on disk has none to give,
        // so https is assumed.
        external = base.startsWith("//") ? "https:" + base : base;
        return;
    }
    if (!scheme.isEmpty())
        return; // a file: base or an odd one: the page's own folder
    // The base's folder, as a reference from the page would reach it.
    QByteArray path;
    percentDecode(QByteArrayView(base).first(base.indexOf('?') < 0 ? base.size() : base.indexOf('?')), path);
    const qsizetype last = path.lastIndexOf('/');
    // The last slash is kept: "/x.html" must leave "/", which starts at the root, while an empty
    // path would mean the page's own folder. "../lib/x.html" leaves "../lib/", and "lib" leaves
    // nothing.
    path = last < 0 ? QByteArray() : path.first(last + 1);
    if (!walkPath(scratch.parts, folder, path))
        return; // above the site: the page's own folder
    // The parts are still views into folder, so joining straight into it would overwrite the text
    // being read.
    QByteArray joined;
    joinInto(scratch.parts, joined);
    folder = joined;
}

// Addresses that name their own server or scheme are settled first, as no base changes them. What
// remains goes to the external base if there is one, otherwise to the files of the site.
Site::Answer Site::resolve(const Page &page, const QByteArray &baseFolder, const QByteArray &externalBase,
                           const Reference &ref, Scratch &scratch) const
{
    const QByteArray value = withoutBreaks(ref.value);
    const QByteArrayView scheme = schemeOf(value);
    if (isScheme(scheme, "http") || isScheme(scheme, "https"))
        return {Verdict::External, value};
    if (value.startsWith("//"))
        return {Verdict::External, "https:" + value};
    if (isScheme(scheme, "file"))
        return {Verdict::FileAddress, {}};
    if (!scheme.isEmpty())
        return {Verdict::Ok, {}}; // mailto:, data:, javascript: and the like are no files
    // A fragment alone stays in the page whatever the base says.
    if (!externalBase.isEmpty() && !value.startsWith('#')) {
        const QUrl url = QUrl(QString::fromUtf8(externalBase)).resolved(QUrl(QString::fromUtf8(value)));
        return {Verdict::External, url.toEncoded()};
    }
    return local(value.startsWith('#') ? QByteArray() : baseFolder, value, page.rel, scratch);
}

// What one thread made of its share of the pages.
struct Share
{
    // Each thread fills its own, so counting needs no lock; checkSite() adds them up after the
    // join.
    std::vector<Finding> findings;
    qsizetype faults = 0, externals = 0, fine = 0, left = 0, references = 0;
};

void resolvePages(const Site &site, size_t from, size_t to, const CheckOptions &options,
                  const std::atomic<bool> &stop, Share &share)
{
    // The limit holds separately for faults, externals and good references, so many external links
    // can't crowd out the faults. With maxFindings at 100, 150 faults and 20 externals keep 120
    // findings and leave 50.
    const auto keep = [&](Finding finding) {
        qsizetype &count = finding.verdict == Verdict::External ? share.externals
                           : finding.verdict == Verdict::Ok     ? share.fine
                                                                : share.faults;
        ++count;
        if (count > options.maxFindings)
            ++share.left;
        else
            share.findings.push_back(std::move(finding));
    };
    Site::Scratch scratch;
    QByteArray baseFolder, externalBase;
    for (size_t p = from; p < to; ++p) {
        // A share cut short here is incomplete; checkSite() sees the same flag after the join and
        // returns without using it.
        if (stop.load(std::memory_order_relaxed))
            return;
        const Site::Page &page = site.pages()[p];
        if (!page.read.error.isNull()) {
            keep({page.path, {}, Verdict::Unreadable, page.read.error});
            continue;
        }
        site.baseOf(page, baseFolder, externalBase, scratch);
        qsizetype done = 0;
        for (const Reference &ref : page.read.links.references) {
            // One page can hold a great many references, so stop is also looked at after every
            // 1024 of them.
            if (++done % 1024 == 0 && stop.load(std::memory_order_relaxed))
                return;
            Site::Answer answer = site.resolve(page, baseFolder, externalBase, ref, scratch);
            if (answer.verdict == Verdict::Ok && !options.keepOk)
                continue;
            keep({page.path, ref, answer.verdict, std::move(answer.detail)});
        }
        share.references += qsizetype(page.read.links.references.size()) + page.read.links.referencesLeft;
    }
}

} // namespace

bool isPageName(QStringView name)
{
    return kindOf(name.toUtf8()) == Kind::Page;
}

bool isStyleSheetName(QStringView name)
{
    return kindOf(name.toUtf8()) == Kind::Sheet;
}

// Walks the folder and reads its pages and style sheets, then resolves their references on several
// threads, then joins the findings. Throws Error when the folder isn't there. After a stop the
// result has stopped set and no findings. progress is called during the walk and once after it,
// not while resolving.
CheckResult checkSite(const CheckOptions &options, const std::atomic<bool> &stop,
                      const std::function<void(qsizetype files)> &progress)
{
    QString root = QDir::cleanPath(QFileInfo(options.root).absoluteFilePath());
    if (!QFileInfo(root).isDir())
        throw Error(QCoreApplication::translate("SiteCheck", "The folder %1 does not exist.")
                        .arg(printableFileName(options.root)));
    // cleanPath() drops a trailing slash except for "/" itself, so one is added only where it is
    // missing. The length of root then cuts a found path right at its relative part.
    if (!root.endsWith(u'/'))
        root += u'/';
    CheckResult result;
    auto owned = std::make_shared<Site>(root);
    result.parts = owned;
    Site &site = *owned;
    const qsizetype rootLength = root.size();
    const auto relative = [rootLength](const QString &path) { return encodeFileName(path.mid(rootLength)); };

    TTreeScanner scanner;
    scanner.InitialDirectory = root;
    scanner.FileMask = QStringLiteral("*");
    scanner.Recursive = true;
    // May run on another thread than the reports, so it touches neither site nor result; what it
    // read travels in found and is taken up by OnFileFound.
    scanner.TestAhead = [&stop](const FileAt &at, std::any &found) {
        const Kind kind = kindOf(at.name);
        if (kind == Kind::Other)
            return 0;
        try {
            found = std::make_shared<FileRead>(readFile(at, kind, stop));
        } catch (const Stopped &) {
            return TTreeScanner::NotTested; // the next report ends the run
        }
        return 1;
    };
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    scanner.OnDirectoryFound = [&](TTreeScanner &s) { site.addFolder(relative(s.FileFound())); };
    scanner.OnFileFound = [&](TTreeScanner &s) {
        if (stop.load(std::memory_order_relaxed))
            throw Stopped();
        ++result.files;
        QByteArray rel = relative(s.FileFound());
        site.addFile(rel);
        const Kind kind = kindOf(rel);
        if (kind != Kind::Other) {
            std::shared_ptr<FileRead> read;
            // Anything but 1 means no reading came along, so the file is read here. With stop set,
            // that read throws Stopped and ends the walk.
            if (s.AheadResult() == 1)
                read = std::any_cast<std::shared_ptr<FileRead>>(s.AheadFound());
            else
                read = std::make_shared<FileRead>(readFile(s.FoundAt(), kind, stop));
            site.addPage({s.FileFound(), std::move(rel), kind, std::move(*read)});
        }
        if (progress && sinceProgress.hasExpired(ProgressInterval)) {
            sinceProgress.restart();
            progress(result.files);
        }
    };
    try {
        scanner.StartScan();
    } catch (const Stopped &) {
        result.stopped = true;
        return result;
    }
    // The files since the last interval haven't been told yet, so the full count is given once
    // more.
    if (progress)
        progress(result.files);

    // Each thread resolves a run of pages; the runs join in order.
    const std::vector<Site::Page> &pages = site.pages();
    // One thread for each 256 pages, within 1 and the usable cores: 200 pages give 0, raised to 1;
    // 1000 give 3; 10000 give 39, cut to 8 on eight cores.
    const size_t threads = std::clamp<size_t>(pages.size() / 256, 1, size_t(usableCores()));
    // Sized before the threads start and not resized while they run, as each holds a reference to
    // its element.
    std::vector<Share> shares(threads);
    {
        std::vector<std::thread> running;
        for (size_t t = 1; t < threads; ++t)
            running.emplace_back([&, t] {
                // Neighbouring runs use the same formula for their shared border, so no page is
                // missed or done twice: 1000 pages on 3 threads split at 333 and 666.
                resolvePages(site, pages.size() * t / threads, pages.size() * (t + 1) / threads, options,
                             stop, shares[t]);
            });
        resolvePages(site, 0, pages.size() / threads, options, stop, shares[0]);
        // The threads use locals of this function by reference, so they must end before the block
        // is left and before shares is read.
        for (std::thread &thread : running)
            thread.join();
    }
    if (stop.load()) {
        result.stopped = true;
        return result;
    }
    result.filesRead = qsizetype(pages.size());
    qsizetype faults = 0, externals = 0, fine = 0;
    for (Share &share : shares) {
        result.references += share.references;
        for (Finding &finding : share.findings) {
            // A thread can't know what the others kept, so the limit is applied again to the sum.
            // With maxFindings at 100 and two shares of 80 faults, the second adds 20 and leaves
            // 60.
            qsizetype &count = finding.verdict == Verdict::External ? externals
                               : finding.verdict == Verdict::Ok     ? fine
                                                                    : faults;
            if (++count > options.maxFindings)
                ++result.findingsLeft;
            else
                result.findings.push_back(std::move(finding));
        }
        // What a thread itself left out is added to what was dropped here, so findingsLeft covers
        // both.
        result.findingsLeft += share.left;
    }
    return result;
}

} // namespace corvane::site
