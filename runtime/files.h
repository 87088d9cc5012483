// Files of the save folder: ini files, line-based text files, existence,
// copy and delete. Names are plain file names inside the folder; a name that
// would leave it (a path separator, "..", an empty name) is refused.
// Every write goes to a temporary file that is renamed over the old one.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// SimpleIni's CSimpleIniA (a typedef, so it cannot be forward-declared);
// defined in files.cpp, the only place that includes SimpleIni.
class IniStore;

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

private:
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

    // Opens `name` in the folder; a missing, unreadable or garbled file (not
    // UTF-8, NUL bytes) is an empty ini. Values that begin or end with a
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

    bool save() const;  // atomic; false when the file could not be written
    bool changed() const { return changed_; }  // written to since it was opened or saved

private:
    std::unique_ptr<IniStore> ini_;
    const Files* files_ = nullptr;
    std::string name_;
    mutable bool changed_ = false;
};

// Numbers as the game writes them into files and texts: whole numbers
// without a fraction, others with up to six significant decimals.
std::string format_real(double v);
// Parses a whole line as a number; nullopt for anything else (blanks around it are allowed).
std::optional<double> parse_real(const std::string& s);

}  // namespace rt
