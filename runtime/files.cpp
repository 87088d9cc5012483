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

// ---- Files

Files::Files(std::string folder) : folder_(folder.empty() ? std::string(".") : std::move(folder)) {}

bool Files::ensureFolder(std::string& error) const {
    std::error_code ec;
    if (fs::is_directory(folder_, ec)) return true;
    fs::create_directories(folder_, ec);
    if (ec || !fs::is_directory(folder_)) {
        error = "cannot create the folder " + folder_ + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

bool Files::validName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char ch : name) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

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
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

bool writeAll(int fd, const char* data, size_t size) {
    while (size > 0) {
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

bool Files::copy(const std::string& from, const std::string& to) const {
    std::string p = path(from);
    if (p.empty() || !validName(to) || !exists(from)) return false;
    auto content = readWhole(p);
    return content && writeAtomic(to, *content);
}

std::optional<std::vector<std::string>> Files::readLines(const std::string& name) const {
    std::string p = path(name);
    if (p.empty() || !exists(name)) return std::nullopt;
    auto content = readWhole(p);
    if (!content) return std::nullopt;
    std::string_view s = *content;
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

bool Files::writeLines(const std::string& name, const std::vector<std::string>& lines) const {
    std::string content;
    for (const std::string& l : lines) {
        content += l;
        content += '\n';
    }
    return writeAtomic(name, content);
}

bool Files::writeAtomic(const std::string& name, const std::string& content) const {
    std::string p = path(name);
    if (p.empty()) return false;
    std::error_code ec;
    if (!fs::is_directory(folder_, ec)) fs::create_directories(folder_, ec);

    const std::string tmp = p + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        ::unlink(tmp.c_str());  // in case it exists but cannot be opened
        return false;
    }
    bool ok = writeAll(fd, content.data(), content.size());
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), p.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here leaves a whole file either way.
    int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

// ---- numbers

std::string format_real(double v) {
    if (std::isnan(v)) return "nan";
    if (std::isinf(v)) return v > 0 ? "inf" : "-inf";
    char buf[400];
    if (v == std::trunc(v)) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.6f", v);
        std::string s = buf;
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        std::snprintf(buf, sizeof buf, "%s", s.c_str());
    }
    if (std::strcmp(buf, "-0") == 0) return "0";
    return buf;
}

std::optional<double> parse_real(const std::string& s) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    size_t b = 0, e = s.size();
    while (b < e && blank(s[b])) ++b;
    while (e > b && blank(s[e - 1])) --e;
    if (b == e) return std::nullopt;
    if (s[b] == '+') {
        ++b;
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
IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

IniFile IniFile::open(const Files& files, const std::string& name) {
    IniFile f;
    f.files_ = &files;
    f.name_ = name;
    if (!files.exists(name)) return f;
    auto content = readWhole(files.path(name));
    if (!content) return f;
    std::string_view body = *content;
    if (body.size() >= 3 && body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    if (!validUtf8(body) || f.ini_->LoadData(body.data(), body.size()) < 0) {
        f.ini_ = makeIni();  // garbled: start over empty
    }
    return f;
}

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

void IniFile::writeReal(const std::string& section, const std::string& key, double value) {
    writeString(section, key, format_real(value));
}

void IniFile::writeString(const std::string& section, const std::string& key, const std::string& value) {
    if (!ini_) ini_ = makeIni();
    if (ini_->SetValue(section.c_str(), key.c_str(), quote(value).c_str()) >= 0) changed_ = true;
}

bool IniFile::keyExists(const std::string& section, const std::string& key) const {
    return ini_ && ini_->GetValue(section.c_str(), key.c_str(), nullptr) != nullptr;
}

bool IniFile::sectionExists(const std::string& section) const {
    return ini_ && ini_->GetSectionSize(section.c_str()) >= 0;
}

void IniFile::deleteKey(const std::string& section, const std::string& key) {
    if (ini_ && ini_->Delete(section.c_str(), key.c_str(), false)) changed_ = true;
}

void IniFile::deleteSection(const std::string& section) {
    if (ini_ && ini_->Delete(section.c_str(), nullptr)) changed_ = true;
}

bool IniFile::save() const {
    if (!files_ || !ini_) return false;
    std::string data;
    if (ini_->Save(data) < 0) return false;
    if (!files_->writeAtomic(name_, data)) return false;
    changed_ = false;
    return true;
}

}  // namespace rt
