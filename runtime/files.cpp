/*
 * Keeps a game's files in one folder and its settings in ini files there. A write goes to
 * NAME.tmp, is synced and then renamed over NAME, so a crash leaves the old content or the new.
 * Group changes stage their files first, then write a journal whose rename commits them;
 * recoverGroup finishes or discards an interrupted group and so has to run before those files are
 * used. IniFile loads a file into memory, edits it there and writes it back through writeAtomic on
 * save.
 */
#include "runtime/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

// UTF-8 in char strings needs no converter (and Debian ships no ConvertUTF.h);
// Debian's header keeps its template bodies behind SI_IMPLEMENTATION.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>

#include "runtime/utf8.h"

namespace fs = std::filesystem;

namespace rt {

class IniStore : public CSimpleIniA {};

// Gives the whole content, or nothing with the reason in error. An empty file gives an empty
// string, which is not a failure.
std::optional<std::string> read_regular_file(const std::string& path, std::string& error) {
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENOENT ? "cannot read: the file is missing" : std::string("cannot read: ") + std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    // The type is asked of the open descriptor, not the path, so the file checked is the file read
    // even if the name is replaced meanwhile.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = S_ISDIR(st.st_mode) ? "cannot read: it is a folder, not a file" : "cannot read: it is not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal can interrupt the read before any data arrives; that is no error, so it is
        // tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = std::string("cannot read: ") + std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return out;
}

// lstat does not follow links, so a dangling link still counts as taken.
bool path_taken(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// ---- Files

Files::Files(std::string folder) : folder_(folder.empty() ? std::string(".") : std::move(folder)) {}

bool Files::ensureFolder(std::string& error) const {
    std::error_code ec;
    if (fs::is_directory(folder_, ec)) return true;
    fs::create_directories(folder_, ec);
    // create_directories is judged by what stands there afterwards as well as by its error code.
    if (ec || !fs::is_directory(folder_)) {
        error = "cannot create the folder " + folder_ + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

// A name must be a single path component, so it cannot lead out of the folder. Control characters
// are refused too, which lets the journal hold one name a line.
bool Files::validName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char ch : name) {
        // Where char is signed, the bytes of UTF-8 names would be negative and fall below 0x20;
        // the cast keeps them acceptable.
        auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

// An empty result means the name was refused; callers test for it before touching the disk.
std::string Files::path(const std::string& name) const {
    if (!validName(name)) return "";
    if (!folder_.empty() && folder_.back() == '/') return folder_ + name;
    return folder_ + "/" + name;
}

bool Files::exists(const std::string& name) const {
    std::string p = path(name);
    if (p.empty()) return false;
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Succeeds when nothing is left under the name, so removing a missing file is a success. A link is
// removed itself, even one that points to a folder.
bool Files::remove(const std::string& name) const {
    std::string p = path(name);
    if (p.empty()) return false;
    std::error_code ec;
    if (fs::is_directory(fs::symlink_status(p, ec))) return false;  // files only
    fs::remove(p, ec);
    return !fs::exists(fs::symlink_status(p, ec));
}

namespace {

std::optional<std::string> readWhole(const std::string& p) {
    std::string error;
    return read_regular_file(p, error);
}

// Called just before the opens, writes, syncs and renames below, so a hook can observe or
// interrupt the sequence between two steps.
void step() {
    if (Files::stepHook) Files::stepHook();
}

// write may take fewer bytes than asked, so the loop moves on by n until none remain; an
// interrupted call is repeated.
bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        step();
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= size_t(n);
    }
    return true;
}

}  // namespace

// The source is read whole before the target is written, so copying a file onto itself keeps its
// content.
bool Files::copy(const std::string& from, const std::string& to) const {
    std::string p = path(from);
    if (p.empty() || !validName(to) || !exists(from)) return false;
    auto content = readWhole(p);
    return content && writeAtomic(to, *content);
}

// Nothing is returned for a missing or unreadable file, an empty list for an empty one.
// "a\r\n\r\nb" gives "a", "" and "b"; a final newline adds no empty line.
std::optional<std::vector<std::string>> Files::readLines(const std::string& name) const {
    std::string p = path(name);
    if (p.empty() || !exists(name)) return std::nullopt;
    auto content = readWhole(p);
    if (!content) return std::nullopt;
    std::string_view s = *content;
    // Without this the UTF-8 byte order mark would become part of the first line.
    if (s.size() >= 3 && s.substr(0, 3) == "\xEF\xBB\xBF") s.remove_prefix(3);
    std::vector<std::string> lines;
    while (!s.empty()) {
        size_t nl = s.find('\n');
        std::string_view line = s.substr(0, nl);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
        if (nl == std::string_view::npos) break;
        s.remove_prefix(nl + 1);
    }
    return lines;
}

// Every line gets a newline, the last too. A line that itself contains one reads back as two.
bool Files::writeLines(const std::string& name, const std::vector<std::string>& lines) const {
    std::string content;
    for (const std::string& l : lines) {
        content += l;
        content += '\n';
    }
    return writeAtomic(name, content);
}

// The content must be on disk before the rename, or a crash could leave the new name on unfinished
// data. The temporary file lies in the same folder because rename cannot cross file systems.
bool Files::writeAtomic(const std::string& name, const std::string& content) const {
    std::string p = path(name);
    if (p.empty() || !writeStaged(name, content)) return false;
    const std::string tmp = p + ".tmp";
    step();
    if (::rename(tmp.c_str(), p.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The new file is in place by now, so a folder that cannot be synced does not turn the result
    // into a failure.
    syncFolder();
    return true;
}

// Writes NAME.tmp whole and syncs it; on failure removes it.
bool Files::writeStaged(const std::string& name, const std::string& content) const {
    std::string p = path(name);
    if (p.empty()) return false;
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) fs::create_directories(folder_, ec);
    const std::string tmp = p + ".tmp";
    step();
    // O_TRUNC clears what an interrupted write left behind. O_NOFOLLOW makes a link under this
    // name fail the open instead of having its target overwritten.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        ::unlink(tmp.c_str());  // in case it exists but cannot be opened
        return false;
    }
    bool ok = writeAll(fd, content.data(), content.size());
    step();
    // The call stands before "&& ok" here and below, so the descriptor is closed even after a
    // failed write, and a late error from fsync or close still counts.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(tmp.c_str());
    return ok;
}

// Makes renames and removals durable; a failure here leaves whole files either way.
void Files::syncFolder() const {
    int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

// ---- group replacements
//
// The journal holds one line a change, "put NAME" or "remove NAME", and a
// last line "end"; a journal without it is not one this code wrote whole.

namespace {

// "put a\nremove b\nend\n" gives "put a" and "remove b". A last line without its newline means the
// text was cut short, and the whole journal is refused.
std::optional<std::vector<std::string>> journalLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string_view s = text;
    while (!s.empty()) {
        size_t nl = s.find('\n');
        if (nl == std::string_view::npos) return std::nullopt;
        lines.emplace_back(s.substr(0, nl));
        s.remove_prefix(nl + 1);
    }
    if (lines.empty() || lines.back() != "end") return std::nullopt;
    lines.pop_back();
    for (const std::string& l : lines) {
        bool put = l.rfind("put ", 0) == 0, gone = l.rfind("remove ", 0) == 0;
        // The name is cut out only after a prefix has matched, so substr stays within the line.
        // Checking it here means commitGroup gets a usable path for each line.
        if (!(put || gone) || !Files::validName(l.substr(put ? 4 : 7))) return std::nullopt;
    }
    return lines;
}

}  // namespace

// Until the journal is in place a failure undoes everything; after that the changes only go
// forward. A false result from the commit can therefore mean that some are made and the rest await
// recoverGroup.
bool Files::replaceGroup(const std::string& journal, const std::vector<FileChange>& changes) const {
    if (path(journal).empty()) return false;
    std::string list;
    std::vector<std::string> written;
    // Removes the files staged by this call and returns false, so that a failing step can return
    // it directly.
    auto undo = [&] {
        for (const std::string& n : written) ::unlink(path(n + ".tmp").c_str());
        return false;
    };
    for (const FileChange& c : changes) {
        const std::string p = path(c.name);
        std::error_code ec;
        // A target must be free or a regular file itself; symlink_status makes a link fail the
        // test.
        if (p.empty() || (path_taken(p) && !fs::is_regular_file(fs::symlink_status(p, ec)))) return undo();
        // A change without content is a removal and has nothing to stage; empty content still
        // writes an empty file.
        if (c.content) {
            if (!writeStaged(c.name, *c.content)) return undo();
            written.push_back(c.name);
        }
        list += (c.content ? "put " : "remove ") + c.name + "\n";
    }
    // This is the commit point: once the journal has its final name, recovery will carry the group
    // through.
    if (!writeAtomic(journal, list + "end\n")) return undo();
    // The result always holds a value, since the names passed validName and the text ends in
    // "end".
    auto lines = journalLines(list + "end\n");
    return commitGroup(journal, *lines);
}

// Makes the journal's changes and removes it; a change already made (its
// NAME.tmp gone, its removed file gone) is passed over, so this can run
// again after a crash in the middle of it.
bool Files::commitGroup(const std::string& journal, const std::vector<std::string>& lines) const {
    // A failed change does not stop the others; it only keeps the journal, and the next run tries
    // what is left.
    bool ok = true;
    for (const std::string& l : lines) {
        const bool put = l.rfind("put ", 0) == 0;
        const std::string p = path(l.substr(put ? 4 : 7));
        step();
        if (put) {
            const std::string fresh = p + ".tmp";
            // A missing NAME.tmp means this rename was done in an earlier run.
            if (path_taken(fresh) && ::rename(fresh.c_str(), p.c_str()) != 0) ok = false;
        } else if (::unlink(p.c_str()) != 0 && errno != ENOENT) {
            ok = false;
        }
    }
    // The changes must be durable before the journal goes; otherwise a crash could lose both a
    // rename and the record of it.
    syncFolder();
    if (!ok) return false;  // the journal stays, for the next recovery
    step();
    ::unlink(path(journal).c_str());
    syncFolder();
    return true;
}

// With a whole journal the group is finished; without one the leftover NAME.tmp files of the given
// names are removed.
void Files::recoverGroup(const std::string& journal, const std::vector<std::string>& names) const {
    const std::string jp = path(journal);
    if (jp.empty()) return;
    ::unlink((jp + ".tmp").c_str());  // a journal that was never finished
    if (path_taken(jp)) {
        std::string error;
        auto text = read_regular_file(jp, error);
        auto lines = text ? journalLines(*text) : std::nullopt;
        if (lines) {
            commitGroup(journal, *lines);
            // The staged files are not swept here: if a change failed, they still hold the content
            // the next attempt needs.
            return;
        }
        ::unlink(jp.c_str());  // not whole: its changes never began
    }
    // No journal was committed, so these staged files belong to a group that never took effect.
    for (const std::string& n : names) {
        const std::string p = path(n + ".tmp");
        std::error_code ec;
        if (!p.empty() && fs::is_regular_file(fs::symlink_status(p, ec))) ::unlink(p.c_str());
    }
}

// ---- numbers

std::string format_real(double v) {
    // Writes whole numbers without a point and others with up to six decimals: 0.5 becomes
    // "0.500000", then "0.5".
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    // The largest double has 309 digits before the point, which fits.
    char buf[400];
    if (v == std::trunc(v)) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.6f", v);
        std::string s = buf;
        while (!s.empty() && s.back() == '0') s.pop_back();
        // Rounding can leave no decimals at all: 2.9999999 prints as "3.000000", shrinks to "3."
        // and ends as "3".
        if (!s.empty() && s.back() == '.') s.pop_back();
        std::snprintf(buf, sizeof buf, "%s", s.c_str());
    }
    // Reached by negative zero and by tiny negatives: -0.0000001 prints as "-0.000000" and is
    // trimmed to "-0".
    if (std::strcmp(buf, "-0") == 0) return "0";
    return buf;
}

// The whole text apart from outer blanks must be a finite number, so "5x", "nan" and "inf" give
// nothing.
std::optional<double> parse_real(const std::string& s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    if (b == e) return std::nullopt;
    if (s[b] == '+') {
        ++b;
        // With the plus skipped, from_chars would accept the minus of "+-5"; a second sign is
        // refused first.
        if (b == e || s[b] == '-' || s[b] == '+') return std::nullopt;
    }
    double v = 0;
    auto [ptr, ec] = std::from_chars(s.data() + b, s.data() + e, v, std::chars_format::general);
    if (ec != std::errc() || ptr != s.data() + e || !std::isfinite(v)) return std::nullopt;
    return v;
}

// ---- IniFile

namespace {

std::unique_ptr<IniStore> makeIni() {
    auto ini = std::make_unique<IniStore>();
    ini->SetUnicode(true);
    // A key repeated within a section keeps its last value.
    ini->SetMultiKey(false);
    ini->SetMultiLine(true);
    ini->SetSpaces(false);  // key=value, as the game has always written them
    ini->SetQuotes(false);  // quotes are ours (see quote/unquote)
    return ini;
}

// Valid UTF-8 without NUL bytes: invalid bytes decode to U+FFFD, which does
// not encode back to them.
bool validUtf8(std::string_view s) {
    if (s.find('\0') != std::string_view::npos) return false;
    return utf8_encode(utf8_decode(s)) == s;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// What is stored (and written) for a value: quoted where the ini would
// otherwise lose its outer blanks or its outer quotes, or read it as a
// multi-line tag.
std::string quote(const std::string& v) {
    // The text "hi" with its own quotes is stored with a second pair, and unquote strips exactly
    // one, so the value comes back unchanged. A lone quote character needs no wrapping because
    // unquote ignores text shorter than two.
    bool need = !v.empty() && (isBlank(v.front()) || isBlank(v.back()));
    need = need || (v.size() >= 2 && v.front() == '"' && v.back() == '"');
    need = need || v.rfind("<<<", 0) == 0;
    need = need || v.find_first_of("\r\n") != std::string::npos;
    return need ? "\"" + v + "\"" : v;
}

std::string unquote(const char* raw) {
    std::string v = raw;
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
    return v;
}

}  // namespace

IniFile::IniFile() : ini_(makeIni()) {}
// Defaulted here, where IniStore is a complete type that can be destroyed. A moved-from object has
// no store, hence the null checks on ini_ below.
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

namespace {

// Keeps the lines that are text; a line with a stray byte or a NUL is the
// only thing lost.
std::string readableLines(std::string_view body) {
    std::string kept;
    kept.reserve(body.size());
    while (!body.empty()) {
        size_t nl = body.find('\n');
        // The newline stays with its line, so dropping a bad line does not join its neighbours.
        std::string_view line = body.substr(0, nl == std::string_view::npos ? body.size() : nl + 1);
        if (validUtf8(line)) kept += line;
        body.remove_prefix(line.size());
    }
    return kept;
}

}  // namespace

// A missing file gives an empty, writable ini. The result keeps a pointer to files, which must
// outlive it.
IniFile IniFile::open(const Files& files, const std::string& name) {
    IniFile f;
    f.files_ = &files;
    f.name_ = name;
    const std::string p = files.path(name);
    // path_taken is used rather than exists, so a folder or dangling link under this name is not
    // mistaken for a missing file.
    if (p.empty() || !path_taken(p)) return f;
    std::string error;
    auto content = read_regular_file(p, error);
    if (!content) {
        // Marks content that is there but could not be read; text() and save() then refuse, so it
        // is not overwritten with an empty ini.
        f.readable_ = false;
        return f;
    }
    std::string_view body = *content;
    if (body.size() >= 3 && body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    const std::string kept = readableLines(body);
    if (f.ini_->LoadData(kept.data(), kept.size()) < 0) f.ini_ = makeIni();
    return f;
}

// The default is returned for a missing key and also for a value that is not a number. Quotes are
// stripped first, so "5" in quotes reads as 5.
double IniFile::readReal(const std::string& section, const std::string& key, double def) const {
    if (!ini_) return def;
    const char* v = ini_->GetValue(section.c_str(), key.c_str(), nullptr);
    if (!v) return def;
    auto r = parse_real(unquote(v));
    return r ? *r : def;
}

std::string IniFile::readString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    if (!ini_) return def;
    const char* v = ini_->GetValue(section.c_str(), key.c_str(), nullptr);
    return v ? unquote(v) : def;
}

// The number is rounded to six decimals: 0.1234567 is stored as 0.123457.
void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
    writeString(section, key, format_real(value));
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    if (!ini_) ini_ = makeIni();
    // SimpleIni reports failures as negative codes; an update and an insertion both pass.
    if (ini_->SetValue(section.c_str(), key.c_str(), quote(value).c_str()) >= 0) changed_ = true;
}

bool IniFile::keyExists(const std::string& section, const std::string& key) const {
    return ini_ && ini_->GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

bool IniFile::sectionExists(const std::string& section) const {
    // The size is -1 for an unknown section, so a section without keys still exists.
    return ini_ && ini_->GetSectionSize(section.c_str()) >= 0;
}

void IniFile::deleteKey(const std::string& section, const std::string& key) {
    // The false keeps the section even when its last key is deleted.
    if (ini_ && ini_->Delete(section.c_str(), key.c_str(), false)) changed_ = true;
}

void IniFile::deleteSection(const std::string& section) {
    // A null key deletes the section with all its keys.
    if (ini_ && ini_->Delete(section.c_str(), nullptr)) changed_ = true;
}

bool IniFile::text(std::string& out) const {
    out.clear();
    return readable_ && ini_ && ini_->Save(out) >= 0;
}

// Fails for an ini that open() did not make, since it has no folder to write to. changed_ is
// cleared after the write succeeds, so a failed save leaves the changes marked.
bool IniFile::save() const {
    std::string data;
    if (!files_ || !text(data)) return false;
    if (!files_->writeAtomic(name_, data)) return false;
    changed_ = false;
    return true;
}

}  // namespace rt
