// Files of the save folder: ini files, line-based text files, existence,
// copy and delete. Names are plain file names inside the folder; a name that
// would leave it (a path separator, "..", an empty name) is refused.
// Every write goes to a temporary file that is renamed over the old one.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// SimpleIni's CSimpleIniA (a typedef, so it cannot be forward-declared);
// defined in files.cpp, the only place that includes SimpleIni.
class IniStore;

// Reads a whole regular file. A missing file, a folder, a FIFO or any other
// file that is not a regular one, and a file that cannot be read, give
// nullopt with `error` saying which (never blocking on a FIFO).
std::optional<std::string> read_regular_file(const std::string& path, std::string& error);
// Whether something of any kind (a file, folder, FIFO, dangling link) stands at `path`.
bool path_taken(const std::string& path);

// One file of a group replacement: its new content, or nullopt to remove it.
struct FileChange {
    std::string name;
    std::optional<std::string> content;
};

class Files {
public:
    explicit Files(std::string folder = ".");
    const std::string& folder() const { return folder_; }
    bool ensureFolder(std::string& error) const;  // creates it when missing

    // Refuses "", ".", "..", names with '/', '\\', NUL or control characters.
    static bool validName(const std::string& name);
    std::string path(const std::string& name) const;  // "" for an invalid name

    bool exists(const std::string& name) const;
    bool remove(const std::string& name) const;  // true when it is gone afterwards (never a folder)
    bool copy(const std::string& from, const std::string& to) const;

    // Whole-file text access; lines without their line ends.
    std::optional<std::vector<std::string>> readLines(const std::string& name) const;
    bool writeLines(const std::string& name, const std::vector<std::string>& lines) const;
    // Writes NAME.tmp in the folder (created when missing), flushes and
    // fsyncs it and renames it over NAME; on any failure the temporary file
    // is removed, the old file is left whole and the result is false.
    bool writeAtomic(const std::string& name, const std::string& content) const;

    // Replaces several files as one. The new contents go to NAME.tmp files,
    // then `journal` is written naming the changes, then they are made and
    // the journal removed; a crash at any moment leaves either the journal
    // (and recoverGroup finishes the changes) or no journal (and the old
    // files are whole). False, with nothing changed, when a step before the
    // journal fails or a name is taken by something that is not a file.
    bool replaceGroup(const std::string& journal, const std::vector<FileChange>& changes) const;
    // Finishes a group replacement that a crash interrupted after its
    // journal, else drops the NAME.tmp files of `names` it left behind.
    void recoverGroup(const std::string& journal, const std::vector<std::string>& names) const;

    // Test hook: called before every step that changes the folder (an
    // open for writing, a write, a sync, a rename, a removal), so that a
    // test can kill the process between any two of them.
    static inline std::function<void()> stepHook;

private:
    void syncFolder() const;
    bool writeStaged(const std::string& name, const std::string& content) const;
    bool commitGroup(const std::string& journal, const std::vector<std::string>& lines) const;
    std::string folder_;
};

// An ini file read into memory; save() writes it atomically. Section and key
// names may be UTF-8; values may hold blanks.
class IniFile {
public:
    IniFile();
    ~IniFile();
    IniFile(IniFile&&) noexcept;
    IniFile& operator=(IniFile&&) noexcept;

    // Opens `name` in the folder. A missing file is an empty ini. Lines that
    // are not UTF-8 or hold a NUL are dropped; every other section, key and
    // value stays. A file that is there but cannot be read at all (no
    // permission, a folder, a FIFO) is an empty ini that is never written
    // back: readable() is false and save() refuses. Values that begin or end with a
    // blank, or that begin and end with '"', are written inside quotes; one
    // pair of quotes around a value is taken off when it is read, as
    // hand-edited files often have them.
    static IniFile open(const Files& files, const std::string& name);

    double readReal(const std::string& section, const std::string& key, double def) const;
    std::string readString(const std::string& section, const std::string& key, const std::string& def) const;
    void writeReal(const std::string& section, const std::string& key, double value);
    void writeString(const std::string& section, const std::string& key, const std::string& value);
    bool keyExists(const std::string& section, const std::string& key) const;
    bool sectionExists(const std::string& section) const;
    void deleteKey(const std::string& section, const std::string& key);
    void deleteSection(const std::string& section);

    bool readable() const { return readable_; }
    bool save() const;  // atomic; false when the file could not be read or written
    // The file's text as save() would write it; false when the ini cannot give it.
    bool text(std::string& out) const;
    bool changed() const { return changed_; }  // written to since it was opened or saved

private:
    std::unique_ptr<IniStore> ini_;
    const Files* files_ = nullptr;
    std::string name_;
    bool readable_ = true;
    mutable bool changed_ = false;
};

// Numbers as the game writes them into files and texts: whole numbers
// without a fraction, others with up to six significant decimals.
std::string format_real(double v);
// Parses a whole line as a number; nullopt for anything else (blanks around it are allowed).
std::optional<double> parse_real(const std::string& s);

}  // namespace rt
