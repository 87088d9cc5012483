// Files of the save folder: names, atomic writes, text lines, ini files,
// numbers in files; also the trace's JSON lines and UTF-8 decoding.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "runtime/files.h"
#include "runtime/trace.h"
#include "runtime/utf8.h"

namespace fs = std::filesystem;

namespace {

// Checks the file layer on a real disk, then the number, trace and UTF-8 helpers. Each FilesTest
// gets a temporary folder of its own and a Files object rooted there; spit() and slurp() go around
// that object, so a test can plant exact bytes and see what really landed. Much of the checking
// concerns failure: a write that cannot finish must leave the old content whole and no temporary
// behind, which listing() shows by naming what the folder holds. The ini tests save and then open
// the file again, so that they read the disk and not memory.
class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "qm-files-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters, so it needs the string's own
        // buffer. On failure path_ stays empty, which SetUp() checks.
        char* made = ::mkdtemp(tmpl.data());
        if (made) path_ = made;
    }
    ~TempDir() {
        if (path_.empty()) return;
        std::error_code ec;
        // A test may stop early after taking write permission from the folder, and its entries
        // could then not be removed. The error_code overloads keep the destructor from throwing on
        // a file system error.
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Binary mode keeps line ends as they are on disk. A missing file reads as "", so a test that must
// tell it from an empty file has to check existence too.
std::string slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The stream closes when the function returns, so the next reader sees the whole content.
void spit(const std::string& p, const std::string& content) {
    std::ofstream out(p, std::ios::binary);
    out << content;
}

// Directory iteration has no fixed order; sorting lets a test compare the result with a literal
// list.
std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class FilesTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running with an empty folder path.
    void SetUp() override { ASSERT_FALSE(dir.path().empty()); }
    // Must stay above files: members are built in the order of declaration, and files takes its
    // root from dir.
    TempDir dir;
    rt::Files files{dir.path()};
};

// ---- names

TEST(FileNames, RefusedNames) {
    // These are std::string values because the last one holds a NUL. Its length of 5 counts n, u,
    // l, the NUL and x; without it the name would end at "nul" and look valid.
    for (std::string bad : {std::string(""), std::string("."), std::string(".."), std::string("a/b"),
                            std::string("/etc/passwd"), std::string("..\\x"), std::string("a\\b"),
                            std::string("../file0"), std::string("dir/"), std::string("a\tb"),
                            std::string("line\nbreak"), std::string("cr\r"), std::string("del\x7f"),
                            std::string("nul\0x", 5)}) {
        EXPECT_FALSE(rt::Files::validName(bad)) << '"' << bad << '"';
        // An empty path is how a refused name shows up to a caller of path().
        EXPECT_EQ(rt::Files("/tmp").path(bad), "");
    }
}

TEST(FileNames, AcceptedNames) {
    // Only the exact names "." and ".." are special: "..." and "a..b" pass, as do a leading dot,
    // inner blanks and UTF-8 text.
    for (const char* good : {"file0", "quillmoor green.ini", "config.ini", "...", ".hidden", "a..b", "with space",
                             "存档.ini", "dr.ini"})
        EXPECT_TRUE(rt::Files::validName(good)) << good;
    // The root may be given with or without its last slash; the joined path has one slash either
    // way.
    EXPECT_EQ(rt::Files("/save").path("file0"), "/save/file0");
    EXPECT_EQ(rt::Files("/save/").path("file0"), "/save/file0");
}

TEST_F(FilesTest, RefusedNamesDoNothing) {
    EXPECT_FALSE(files.writeAtomic("../escape", "x"));
    EXPECT_FALSE(files.writeLines("a/b", {"x"}));
    EXPECT_FALSE(files.exists(".."));
    EXPECT_FALSE(files.remove(""));
    EXPECT_FALSE(files.copy("../x", "y"));
    EXPECT_FALSE(files.readLines("/etc/passwd").has_value());
    // Return values alone would not show a stray file, so the folder itself must still be empty.
    EXPECT_TRUE(listing(dir.path()).empty());
    // "../escape" would have landed beside the temporary folder, where the listing above does not
    // look.
    EXPECT_FALSE(fs::exists(fs::path(dir.path()).parent_path() / "escape"));
}

// ---- whole files

TEST_F(FilesTest, WriteAtomicReplacesTheFileAndLeavesNoTemporary) {
    EXPECT_FALSE(files.exists("file0"));
    ASSERT_TRUE(files.writeAtomic("file0", "old"));
    EXPECT_TRUE(files.exists("file0"));
    ASSERT_TRUE(files.writeAtomic("file0", "new content"));
    EXPECT_EQ(slurp(files.path("file0")), "new content");
    // The exact listing also proves that the temporary file is gone after two writes.
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"file0"});
    ASSERT_TRUE(files.writeAtomic("empty", ""));
    EXPECT_EQ(slurp(files.path("empty")), "");
}

TEST_F(FilesTest, WriteAtomicCreatesAMissingFolder) {
    // Neither a nor b exists yet, so two levels have to be made.
    rt::Files nested(dir.path() + "/a/b");
    ASSERT_TRUE(nested.writeAtomic("x", "1"));
    EXPECT_EQ(slurp(dir.path() + "/a/b/x"), "1");
}

TEST_F(FilesTest, EnsureFolder) {
    rt::Files nested(dir.path() + "/save/here");
    std::string error;
    EXPECT_TRUE(nested.ensureFolder(error)) << error;
    EXPECT_TRUE(fs::is_directory(dir.path() + "/save/here"));
    // Calling it again on an existing folder counts as success.
    EXPECT_TRUE(nested.ensureFolder(error));
    // A plain file in the middle of the path stops folder creation for root too, so this case
    // needs no chmod. The error text must name the path that failed.
    spit(dir.path() + "/plain", "x");
    rt::Files blocked(dir.path() + "/plain/sub");
    EXPECT_FALSE(blocked.ensureFolder(error));
    EXPECT_NE(error.find("plain/sub"), std::string::npos) << error;
}

// Writing into a folder without write permission fails and keeps the old
// file whole. Running as root makes chmod ineffective: then it is skipped.
TEST_F(FilesTest, AtomicWriteIntoUnwritableFolderLeavesTheOldFileWhole) {
    ASSERT_TRUE(files.writeAtomic("file0", "old save\n"));
    // 0500 leaves the owner reading and entering the folder but not making, renaming or removing
    // entries. The old file can therefore still be read below.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0500), 0);
    std::string probe = dir.path() + "/probe";
    // The probe stream is a temporary that closes at the end of this statement, before the file is
    // removed.
    bool canStillWrite = std::ofstream(probe).good();
    if (canStillWrite) {
        std::remove(probe.c_str());
        ::chmod(dir.path().c_str(), 0700);
        GTEST_SKIP() << "chmod does not stop this user from writing (root)";
    }
    EXPECT_FALSE(files.writeAtomic("file0", "new save that must not land\n"));
    EXPECT_FALSE(files.writeLines("file0", {"new"}));
    EXPECT_EQ(slurp(files.path("file0")), "old save\n");
    ::chmod(dir.path().c_str(), 0700);
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"file0"});
}

// Failures that chmod cannot make for root: the temporary cannot be made
// (a folder is in its way), or the rename fails (the target is a folder).
TEST_F(FilesTest, FailedWritesRemoveTheTemporaryAndKeepTheOld) {
    ASSERT_TRUE(files.writeAtomic("file0", "old"));
    // The temporary is named after its target with ".tmp" added. The file inside keeps the folder
    // from being cleared by a plain remove.
    fs::create_directory(dir.path() + "/file0.tmp");
    spit(dir.path() + "/file0.tmp/inside", "x");
    EXPECT_FALSE(files.writeAtomic("file0", "new"));
    EXPECT_EQ(slurp(files.path("file0")), "old");
    fs::remove_all(dir.path() + "/file0.tmp");

    fs::create_directory(dir.path() + "/folder");
    // Here the temporary can be written and the failure comes later, at the rename, so the cleanup
    // of folder.tmp is what is tested.
    spit(dir.path() + "/folder/inside", "x");
    EXPECT_FALSE(files.writeAtomic("folder", "new"));
    EXPECT_TRUE(fs::is_directory(dir.path() + "/folder"));
    EXPECT_FALSE(fs::exists(dir.path() + "/folder.tmp"));
    EXPECT_FALSE(files.exists("folder"));  // a folder is no file
}

TEST_F(FilesTest, LinesRoundTrip) {
    std::vector<std::string> lines = {"柯 狄", "", "  blanks kept  ", "斯密祈", "20"};
    ASSERT_TRUE(files.writeLines("file0", lines));
    // Each line gets a newline, the last one too. Reading must not turn that final newline into a
    // sixth, empty line.
    EXPECT_EQ(slurp(files.path("file0")), "柯 狄\n\n  blanks kept  \n斯密祈\n20\n");
    auto back = files.readLines("file0");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, lines);
}

TEST_F(FilesTest, ReadLinesTakesAnyLineEnd) {
    // The byte order mark must go, the empty third line must stay, and "c" counts although no
    // newline follows it. The literal is split because "a" is a hex digit and would otherwise join
    // the \xBF escape.
    spit(files.path("crlf"), "\xEF\xBB\xBF" "a\r\nb\r\n\r\nc");
    auto lines = files.readLines("crlf");
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, (std::vector<std::string>{"a", "b", "", "c"}));
    spit(files.path("empty"), "");
    // An empty file gives an empty list, a missing one gives no value, so callers can tell the two
    // apart.
    ASSERT_TRUE(files.readLines("empty").has_value());
    EXPECT_TRUE(files.readLines("empty")->empty());
    EXPECT_FALSE(files.readLines("missing").has_value());
}

TEST_F(FilesTest, ExistsRemoveCopy) {
    ASSERT_TRUE(files.writeAtomic("a", "content"));
    EXPECT_TRUE(files.copy("a", "b"));
    EXPECT_EQ(slurp(files.path("b")), "content");
    EXPECT_FALSE(files.copy("missing", "c"));
    // A failed copy must not leave an empty target behind.
    EXPECT_FALSE(files.exists("c"));
    EXPECT_TRUE(files.remove("a"));
    EXPECT_FALSE(files.exists("a"));
    EXPECT_TRUE(files.remove("a"));  // already gone
    EXPECT_TRUE(files.exists("b"));
    fs::create_directory(files.path("folder"));
    EXPECT_FALSE(files.remove("folder"));  // files only
    EXPECT_TRUE(fs::is_directory(files.path("folder")));
}

// ---- ini

TEST_F(FilesTest, IniDefaultsWhenMissing) {
    // Opening a missing file is no error: it acts as an ini without sections, and reads hand back
    // the caller's default without marking it as changed.
    rt::IniFile ini = rt::IniFile::open(files, "config.ini");
    EXPECT_FALSE(ini.sectionExists("General"));
    EXPECT_FALSE(ini.keyExists("General", "Name"));
    EXPECT_EQ(ini.readReal("General", "Love", 1), 1);
    EXPECT_EQ(ini.readString("General", "Name", "EMPTY"), "EMPTY");
    EXPECT_FALSE(ini.changed());
}

TEST_F(FilesTest, IniWriteSaveReopen) {
    {
        rt::IniFile ini = rt::IniFile::open(files, "quillmoor green.ini");
        ini.writeString("General", "Name", "Chara");
        ini.writeReal("General", "Love", 20);
        // Whole numbers are stored without a decimal part and 1234.5 keeps its own, as the raw
        // text below shows.
        ini.writeReal("General", "Time", 1234.5);
        ini.writeReal("General", "Neg", -3);
        EXPECT_TRUE(ini.changed());
        EXPECT_EQ(ini.readString("General", "Name", ""), "Chara");
        EXPECT_EQ(ini.readReal("General", "Love", 0), 20);
        ASSERT_TRUE(ini.save());
        // save() clears the changed state, so a later check reports only newer writes.
        EXPECT_FALSE(ini.changed());
    }
    std::string text = slurp(files.path("quillmoor green.ini"));
    EXPECT_NE(text.find("Love=20\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Time=1234.5\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Neg=-3\n"), std::string::npos) << text;
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"quillmoor green.ini"});

    // A second object reads from disk, so values that lived only in the first one would show up as
    // defaults.
    rt::IniFile ini = rt::IniFile::open(files, "quillmoor green.ini");
    EXPECT_TRUE(ini.sectionExists("General"));
    EXPECT_TRUE(ini.keyExists("General", "Name"));
    EXPECT_EQ(ini.readString("General", "Name", ""), "Chara");
    EXPECT_EQ(ini.readReal("General", "Love", 0), 20);
    EXPECT_EQ(ini.readReal("General", "Time", 0), 1234.5);
    EXPECT_EQ(ini.readReal("General", "Neg", 0), -3);
    EXPECT_EQ(ini.readReal("General", "Missing", 7), 7);
    EXPECT_EQ(ini.readReal("Other", "Love", 7), 7);
}

TEST_F(FilesTest, IniUtf8SectionsKeysAndBlanks) {
    {
        rt::IniFile ini = rt::IniFile::open(files, "dr.ini");
        ini.writeReal("斯密祈", "库铂", 45);
        ini.writeString("库铂", "名字", "斯密祈 的 朋友");
        ini.writeString("G", "words", "two words  and more");
        // From here on come values that a plain key=value line could lose or alter: outer blanks,
        // quotes, a line break, a leading "<<<" and a leading semicolon. Each must come back
        // exactly as written.
        ini.writeString("G", "outer", "  padded  ");
        ini.writeString("G", "quoted", "\"in quotes\"");
        ini.writeString("G", "lines", "one\ntwo");
        ini.writeString("G", "tag", "<<<END");
        ini.writeString("G", "empty", "");
        ini.writeString("G", "semi", "; not a comment");
        ASSERT_TRUE(ini.save());
    }
    rt::IniFile ini = rt::IniFile::open(files, "dr.ini");
    EXPECT_TRUE(ini.sectionExists("斯密祈"));
    EXPECT_TRUE(ini.keyExists("斯密祈", "库铂"));
    // This key is the first character of an existing one; only a whole key may match.
    EXPECT_FALSE(ini.keyExists("斯密祈", "库"));
    EXPECT_EQ(ini.readReal("斯密祈", "库铂", 0), 45);
    EXPECT_EQ(ini.readString("库铂", "名字", ""), "斯密祈 的 朋友");
    EXPECT_EQ(ini.readString("G", "words", ""), "two words  and more");
    EXPECT_EQ(ini.readString("G", "outer", ""), "  padded  ");
    EXPECT_EQ(ini.readString("G", "quoted", ""), "\"in quotes\"");
    EXPECT_EQ(ini.readString("G", "lines", ""), "one\ntwo");
    EXPECT_EQ(ini.readString("G", "tag", ""), "<<<END");
    EXPECT_TRUE(ini.keyExists("G", "empty"));
    // A key with an empty value is present, so the default "def" must not be used. Compare
    // readReal below, where an empty value is no number and does give the default.
    EXPECT_EQ(ini.readString("G", "empty", "def"), "");
    EXPECT_EQ(ini.readString("G", "semi", ""), "; not a comment");
}

TEST_F(FilesTest, IniReadsFilesWrittenByHandOrTheOriginal) {
    spit(files.path("config.ini"),
         "; a comment\r\n[General]\r\nName=\"柯 狄\"\r\nLove = \"1.000000\"\r\n  Gold=  35  \r\n"
         "Text=hello world\r\nBad=12abc\r\nNone=\r\n[Empty]\r\n");
    rt::IniFile ini = rt::IniFile::open(files, "config.ini");
    // One pair of quotes around a value is dropped, also ahead of number parsing: "1.000000" reads
    // as 1.
    EXPECT_EQ(ini.readString("General", "Name", ""), "柯 狄");
    EXPECT_EQ(ini.readReal("General", "Love", 0), 1);
    // Blanks around the key and the value are trimmed, so "  Gold=  35  " gives 35.
    EXPECT_EQ(ini.readReal("General", "Gold", 0), 35);
    EXPECT_EQ(ini.readString("General", "Text", ""), "hello world");
    EXPECT_EQ(ini.readReal("General", "Text", -1), -1);  // not a number: the default
    // A number must fill the whole value; "12abc" is not read as 12.
    EXPECT_EQ(ini.readReal("General", "Bad", -1), -1);
    EXPECT_EQ(ini.readReal("General", "None", -1), -1);
    // A section header is enough for the section to exist, even with no keys under it.
    EXPECT_TRUE(ini.sectionExists("Empty"));
}

// A stray byte or a NUL costs only its own line; the rest of the file stays
// and is written back.
TEST_F(FilesTest, IniKeepsEveryLineThatIsText) {
    struct Case {
        const char* what;
        std::string content;
        double love;  // -1: gone
        std::string met;
    };
    // Contents with a NUL carry a length, 36 and 16, or they would end at the first one. In the
    // second case the whole Love line goes, so the result is -1 and not 3. In the third the header
    // line goes, so Love no longer belongs to General, yet Kestrin after it is still found.
    const std::vector<Case> cases = {
        {"a name that is not UTF-8", "[General]\nName=\xff\xfe\x80 broken\nLove=3\n[Kestrin]\nMet=1\n", 3, "1"},
        {"NUL bytes in a value", std::string("[General]\nLove=3\0\0\x01\n[Kestrin]\nMet=1\n", 36), -1, "1"},
        {"a stray byte in a section name", "[Gen\xc3ral]\nLove=3\n[Kestrin]\nMet=1\n", -1, "1"},
        {"a PNG", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), -1, ""},
    };
    for (const Case& c : cases) {
        spit(files.path("file.ini"), c.content);
        rt::IniFile ini = rt::IniFile::open(files, "file.ini");
        // Even content with no usable line counts as readable, which is what allows the save
        // below.
        EXPECT_TRUE(ini.readable()) << c.what;
        EXPECT_EQ(ini.readReal("General", "Love", -1), c.love) << c.what;
        EXPECT_EQ(ini.readString("Kestrin", "Met", ""), c.met) << c.what;
        ini.writeReal("General", "Seconds", 4);
        ASSERT_TRUE(ini.save()) << c.what;
        rt::IniFile again = rt::IniFile::open(files, "file.ini");
        // The default 9 differs from the written 4, so a lost write cannot pass unnoticed.
        EXPECT_EQ(again.readReal("General", "Seconds", 9), 4) << c.what;
        EXPECT_EQ(again.readString("Kestrin", "Met", ""), c.met) << c.what << ": kept through the save";
    }
    // Odd but valid text gives what it gives, never a crash.
    spit(files.path("odd.ini"), "]]][[[\n=\n==x\n[\n[a\nb]\nkey\n");
    // The header "[a" is broken by a newline before "b]", so there is no key b in a section a and
    // the default 2 comes back.
    rt::IniFile odd = rt::IniFile::open(files, "odd.ini");
    EXPECT_EQ(odd.readReal("a", "b", 2), 2);
}

// Something that is there but cannot be read is never written over.
TEST_F(FilesTest, IniThatCannotBeReadIsNeverWritten) {
    fs::create_directory(files.path("dir.ini"));
    // A blocking open of a fifo for reading waits for a writer, and there is none here. Code that
    // opened it that way would hang this test.
    ASSERT_EQ(::mkfifo(files.path("fifo.ini").c_str(), 0644), 0);
    for (const char* name : {"dir.ini", "fifo.ini"}) {
        rt::IniFile ini = rt::IniFile::open(files, name);
        EXPECT_FALSE(ini.readable()) << name;
        EXPECT_FALSE(ini.sectionExists("General")) << name;
        // The write is accepted in memory; it is save() that has to refuse, or it would replace
        // the folder or fifo with a file.
        ini.writeReal("General", "Love", 4);
        EXPECT_FALSE(ini.save()) << name;
    }
    EXPECT_TRUE(fs::is_directory(files.path("dir.ini")));
    EXPECT_TRUE(fs::is_fifo(files.path("fifo.ini")));
}

TEST_F(FilesTest, GroupReplacementIsAllOrNothing) {
    spit(files.path("a"), "old a");
    spit(files.path("b"), "old b");
    // Each entry pairs a name with its new content, and nullopt means that the file is to be
    // removed. The listing below shows that b is gone and that neither the journal nor a temporary
    // remains.
    ASSERT_TRUE(files.replaceGroup("g.journal", {{"a", "new a"}, {"b", std::nullopt}}));
    EXPECT_EQ(listing(dir.path()), std::vector<std::string>{"a"});
    EXPECT_EQ(slurp(files.path("a")), "new a");

    fs::create_directory(files.path("c"));
    // "a" comes first and could be replaced, but "c" cannot. The good entry must not take effect
    // alone, so "a" keeps its content from the first group.
    EXPECT_FALSE(files.replaceGroup("g.journal", {{"a", "newer a"}, {"c", "c"}})) << "c is a folder";
    EXPECT_EQ(slurp(files.path("a")), "new a");
    EXPECT_EQ(listing(dir.path()), (std::vector<std::string>{"a", "c"}));
}

TEST_F(FilesTest, RecoveryFinishesAWholeJournalAndDropsTheRest) {
    struct Case {
        const char* what;
        std::string journal;  // "" for none
        std::string a;        // what "a" holds afterwards
    };
    // "put a" stands for moving a.tmp over a, and "remove b" for deleting b. The "end" line marks
    // a journal as whole: without it nothing is carried out. A name with a path in it voids the
    // journal although its end is there.
    const std::vector<Case> cases = {
        {"a whole journal", "put a\nremove b\nend\n", "new a"},
        {"no journal", "", "old a"},
        {"a journal without its end", "put a\nremove b\n", "old a"},
        {"a journal naming a path", "put ../a\nend\n", "old a"},
    };
    for (const Case& c : cases) {
        spit(files.path("a"), "old a");
        spit(files.path("b"), "old b");
        // This is the state an interrupted group leaves: the new content is ready beside the old
        // file, and the journal decides what becomes of it.
        spit(files.path("a.tmp"), "new a");
        if (!c.journal.empty()) spit(files.path("g.journal"), c.journal);
        files.recoverGroup("g.journal", {"a", "b"});
        EXPECT_EQ(slurp(files.path("a")), c.a) << c.what;
        // b is removed in the same case in which a becomes new; the two must not come apart.
        EXPECT_EQ(fs::exists(files.path("b")), c.a == "old a") << c.what;
        // The temporary is gone in both outcomes, either moved into place or dropped, so a second
        // recovery would have nothing left to do.
        EXPECT_FALSE(fs::exists(files.path("a.tmp"))) << c.what;
        EXPECT_FALSE(fs::exists(files.path("g.journal"))) << c.what;
    }
}

TEST_F(FilesTest, IniDeleteKeysAndSections) {
    // x.ini does not exist yet; the steps up to save() work on memory alone.
    rt::IniFile ini = rt::IniFile::open(files, "x.ini");
    ini.writeReal("A", "k1", 1);
    ini.writeReal("A", "k2", 2);
    ini.writeReal("B", "k", 3);
    ini.deleteKey("A", "k1");
    EXPECT_FALSE(ini.keyExists("A", "k1"));
    EXPECT_TRUE(ini.keyExists("A", "k2"));
    ini.deleteKey("A", "k2");
    EXPECT_TRUE(ini.sectionExists("A"));  // an emptied section stays
    ini.deleteSection("B");
    EXPECT_FALSE(ini.sectionExists("B"));
    EXPECT_EQ(ini.readReal("B", "k", -1), -1);
    ini.writeReal("A", "k2", 5);  // writing again replaces
    ini.writeReal("A", "k2", 6);
    EXPECT_EQ(ini.readReal("A", "k2", 0), 6);
    ASSERT_TRUE(ini.save());
    // Looks at the raw text, since reading back could hide an older k2 line left beside the new
    // one.
    EXPECT_EQ(slurp(files.path("x.ini")).find("k2=5"), std::string::npos);
}

TEST_F(FilesTest, IniMovesAndInvalidNames) {
    rt::IniFile a = rt::IniFile::open(files, "m.ini");
    a.writeString("S", "k", "v");
    // The unsaved write must travel with the move, and b must still know its file to save it.
    rt::IniFile b = std::move(a);
    EXPECT_EQ(b.readString("S", "k", ""), "v");
    ASSERT_TRUE(b.save());
    rt::IniFile c;
    // Move assignment onto an object that was never opened has to carry over the same state.
    c = std::move(b);
    EXPECT_EQ(c.readString("S", "k", ""), "v");

    rt::IniFile bad = rt::IniFile::open(files, "../bad.ini");
    // A refused name still gives an object that takes writes; the failure shows only when save()
    // returns false.
    bad.writeReal("S", "k", 1);
    EXPECT_FALSE(bad.save());
    rt::IniFile unopened;
    EXPECT_FALSE(unopened.save());
}

// ---- numbers

TEST(Numbers, FormatReal) {
    // Values are rounded to six decimals and then lose their trailing zeros: 2.0 / 3 gives
    // 0.666667, while 2.9999999 rounds to 3.000000 and ends as "3". What rounds to zero also loses
    // its sign, so -1e-7 gives "0".
    const std::vector<std::pair<double, const char*>> table = {
        {45, "45"},        {-3, "-3"},         {0, "0"},           {-0.0, "0"},
        {1234567890, "1234567890"},           {0.5, "0.5"},       {-0.25, "-0.25"},
        {1.0 / 3, "0.333333"}, {2.0 / 3, "0.666667"}, {3.14159265, "3.141593"}, {0.1 + 0.2, "0.3"},
        {2.9999999, "3"}, {1e-7, "0"}, {-1e-7, "0"},     {12.000001, "12.000001"}, {1e15, "1000000000000000"},
    };
    for (const auto& [v, want] : table) EXPECT_EQ(rt::format_real(v), want) << v;
}

TEST(Numbers, ParseReal) {
    const std::vector<std::pair<const char*, double>> good = {
        {"45", 45}, {"-3", -3}, {"0", 0}, {" 12.5 ", 12.5}, {"\t7\r\n", 7}, {"+2", 2},
        {"1e3", 1000}, {".5", 0.5}, {"5.", 5}, {"-0.25", -0.25}, {"1.000000", 1},
    };
    for (const auto& [s, v] : good) {
        auto r = rt::parse_real(s);
        // Must be fatal, because the next line reads the value and that is undefined when there is
        // none.
        ASSERT_TRUE(r.has_value()) << '"' << s << '"';
        EXPECT_EQ(*r, v) << s;
    }
    // The text must be one finite decimal number apart from outer blanks. "0x10", "inf" and "nan"
    // are listed because strtod would take them, and "1e999" because it overflows a double.
    for (const char* bad : {"", "  ", "abc", "12abc", "1 2", "--1", "+-1", "++1", "0x10", "inf", "-inf", "nan",
                            "1e999", "1,5", "\"3\"", "3;"})
        EXPECT_FALSE(rt::parse_real(bad).has_value()) << '"' << bad << '"';
}

TEST(Numbers, FormatThenParseRoundTrips) {
    // Six decimals can move a value by half a millionth at most, which the tolerance covers.
    for (double v : {0.0, 1.0, -7.0, 0.125, 99.5, -0.001, 123456.789})
        EXPECT_NEAR(*rt::parse_real(rt::format_real(v)), v, 1e-6) << v;
}

// ---- trace

TEST(Trace, JsonLinesFlushedPerLine) {
    TempDir d;
    std::string p = d.path() + "/trace.jsonl";
    rt::Trace trace;
    EXPECT_FALSE(trace.enabled());
    trace.emit("ignored");  // off: nothing, no crash
    ASSERT_TRUE(trace.open(p));
    EXPECT_TRUE(trace.enabled());
    trace.setFrame(12);
    // The line starts with frame and event. The fields passed in follow in key order, index before
    // name, because nlohmann::json sorts object keys by default.
    trace.emit("room", {{"name", "room_ruins1"}, {"index", 3}});
    // Readable before close: each line is flushed.
    EXPECT_EQ(slurp(p), "{\"frame\":12,\"event\":\"room\",\"index\":3,\"name\":\"room_ruins1\"}\n");
    trace.setFrame(13);
    trace.emit("sound");
    trace.emit("text", {{"s", "斯密祈"}, {"frame", 99}});  // ours stand
    // A payload that is not an object has no keys to merge, so it goes under "data".
    trace.emit("odd", nlohmann::json(5));
    // By default nlohmann::json throws when it writes a string that is not valid UTF-8. The trace
    // must write U+FFFD in its place and go on.
    trace.emit("bad", {{"s", std::string("\xff")}});
    trace.close();
    EXPECT_FALSE(trace.enabled());
    std::istringstream lines(slurp(p));
    std::vector<nlohmann::json> parsed;
    for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::json::parse(line));
    // Five lines for the five events since open(); the one emitted before it left no trace.
    ASSERT_EQ(parsed.size(), 5u);
    EXPECT_EQ(parsed[1], (nlohmann::json{{"frame", 13}, {"event", "sound"}}));
    EXPECT_EQ(parsed[2]["frame"], 13);
    EXPECT_EQ(parsed[2]["s"], "斯密祈");
    EXPECT_EQ(parsed[3]["data"], 5);
    EXPECT_EQ(parsed[4]["s"], "\xEF\xBF\xBD");
    // open() does not create missing folders; it reports failure.
    EXPECT_FALSE(trace.open(d.path() + "/no/such/folder/t.jsonl"));
}

// ---- UTF-8

TEST(Utf8, DecodeAndEncode) {
    EXPECT_EQ(rt::utf8_decode("a斯😀"), (std::u32string{U'a', U'斯', U'😀'}));
    EXPECT_EQ(rt::utf8_encode(std::u32string(U"库铂 ok 😀")), "库铂 ok 😀");
    EXPECT_EQ(rt::utf8_encode(char32_t(0x24)), "$");
    // A lone surrogate and a value above U+10FFFF are not characters, so they encode as U+FFFD.
    EXPECT_EQ(rt::utf8_encode(char32_t(0xD800)), "\xEF\xBF\xBD");
    EXPECT_EQ(rt::utf8_encode(char32_t(0x110000)), "\xEF\xBF\xBD");
    EXPECT_TRUE(rt::utf8_decode("").empty());
}

TEST(Utf8, InvalidBytesBecomeReplacementCharacters) {
    // A valid start that is cut short becomes one U+FFFD as a whole: E6 96 gives one. Bytes that
    // can never form a character are replaced one by one: A0 may not follow ED, so ED A0 80 gives
    // three. Some literals are split because "a" and "b" are hex digits and would join the escape
    // before them.
    const std::vector<std::pair<std::string, std::u32string>> table = {
        {"\xff", U"\uFFFD"},
        {"a\x80" "b", U"a\uFFFDb"},
        {"\xE6\x96", U"\uFFFD"},                 // cut short at the end
        {"\xE6\x96" "a", U"\uFFFDa"},            // cut short: the next character survives
        {"\xC0\xAF", U"\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
        {"\xF0\x9F\x98", U"\uFFFD"},
    };
    for (const auto& [in, want] : table) EXPECT_EQ(rt::utf8_decode(in), want) << in;
}

}  // namespace
