// The game's data files are checked at start-up: a damaged, missing or
// out-of-place file stops the game with a message naming it, and every
// picture and sound the code names is in a manifest.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/room_table.h"
#include "runtime/assets.h"
#include "runtime/engine.h"
#include "tests/support/command.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The source tree, set by the build. The tests only read from it; damage is done to copies.
const fs::path kSource = QM_SOURCE_DIR;

// A missing file reads as an empty string.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces the whole content. Binary mode keeps line ends as given, which the CR case depends on.
void spit(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

using Result = test_support::CommandResult;

// One frame of the game over the data folder `data`; `timeout` ends a run
// that blocks on a file.
Result runOver(const fs::path& data, const fs::path& saves) {
    // The variable is set for this one command only. When the time runs out, timeout exits with
    // 124, which the tests cannot mistake for the game's own exit code of 1.
    std::string cmd = "QM_DATA_DIR=" + data.string() + " timeout 60 " + QM_BINARY + " --headless --frames 1 --save-dir " +
                      saves.string();
    return test_support::run_command(cmd);
}

// The old entry has to go first: neither a folder nor a FIFO can be made under a name that is
// already taken.
void replaceBy(const fs::path& p, const std::function<void(const fs::path&)>& make) {
    fs::remove_all(p);
    make(p);
}

}  // namespace

// Each case damages one file in a fresh copy of the data folder, starts the game on it for one
// frame and expects exit code 1 with a message that names the file. Where the message gives a
// line, the case checks the number too.
TEST(DataFiles, ADamagedFileStopsTheStartNamingTheFile) {
    using Damage = std::function<void(const fs::path& data)>;
    auto folder = [](const fs::path& p) { fs::create_directory(p); };
    auto fifo = [](const fs::path& p) { ::mkfifo(p.c_str(), 0644); };
    // The old text is read in full before spit opens the file and empties it. The added line
    // stands alone only if the file already ends in a line break.
    auto append = [](const fs::path& p, const std::string& t) { spit(p, slurp(p) + t); };
    // One kind of damage: its description for failure messages, the change made to the copied data
    // folder, and the text the output must contain.
    struct Case {
        const char* what;
        Damage damage;
        std::string says;
    };
    const std::string room = "rooms/room_mines3.room";
    const std::string shellSprites = "sprites/shell.manifest";
    const std::vector<Case> cases = {
        {"a room file missing", [&](const fs::path& d) { fs::remove(d / room); }, "room_mines3.room: cannot read: the file is missing"},
        {"a folder for a room file", [&](const fs::path& d) { replaceBy(d / room, folder); }, "room_mines3.room: cannot read: it is a folder"},
        {"a FIFO for a room file", [&](const fs::path& d) { replaceBy(d / room, fifo); }, "room_mines3.room: cannot read: it is not a regular file"},
        {"a room size of nan", [&](const fs::path& d) { spit(d / room, "room room_mines3\nsize nan 240\n"); }, "room_mines3.room:2:"},
        {"a room size of inf", [&](const fs::path& d) { spit(d / room, "room room_mines3\nsize 320 inf\n"); }, "room_mines3.room:2:"},
        {"a room size beyond any int", [&](const fs::path& d) { spit(d / room, "room room_mines3\nsize 1e300 240\n"); }, "room_mines3.room:2:"},
        {"a room colour past 255", [&](const fs::path& d) { spit(d / room, "room room_mines3\ncolour 300 0 0\n"); }, "room_mines3.room:2:"},
        {"an empty manifest", [&](const fs::path& d) { spit(d / shellSprites, ""); }, "shell.manifest: the file is empty"},
        {"a manifest of comments only", [&](const fs::path& d) { spit(d / shellSprites, "# nothing\n"); }, "shell.manifest: no entries"},
        {"a manifest cut short", [&](const fs::path& d) { auto t = slurp(d / shellSprites); spit(d / shellSprites, t.substr(0, t.size() - 7)); }, "shell.manifest:"},
        {"a manifest with CR line ends", [&](const fs::path& d) { auto t = slurp(d / shellSprites); std::replace(t.begin(), t.end(), '\n', '\r'); spit(d / shellSprites, t); }, "bare CR"},
        {"a folder for a manifest", [&](const fs::path& d) { replaceBy(d / shellSprites, folder); }, "shell.manifest: cannot read: it is a folder"},
        {"a FIFO for a manifest", [&](const fs::path& d) { replaceBy(d / shellSprites, fifo); }, "shell.manifest: cannot read: it is not a regular file"},
        {"a look parameter of nan", [&](const fs::path& d) { append(d / shellSprites, "spr_testframe 1 8 8 0 0 look=frame border=nan\n"); }, "shell.manifest:"},
        {"a sound length of inf", [&](const fs::path& d) { append(d / "sounds/shell.manifest", "snd_testlong sound inf\n"); }, "sounds/shell.manifest:"},
        {"a sound pitch of nan", [&](const fs::path& d) { append(d / "sounds/shell.manifest", "snd_testpitch sound 1 look=select pitch=nan\n"); }, "sounds/shell.manifest:"},
        {"an empty font list", [&](const fs::path& d) { spit(d / "fonts.list", "\n"); }, "fonts.list: the file is empty"},
        {"a font size of nan", [&](const fs::path& d) { spit(d / "fonts.list", "0 fnt_main /usr/share/fonts/opentype/unifont/unifont.otf nan\n"); }, "fonts.list:1:"},
        {"a font file that is a folder", [&](const fs::path& d) { spit(d / "fonts.list", "0 fnt_main " + d.string() + " 16\n"); }, "not a regular file"},
        {"a folder for the font list", [&](const fs::path& d) { replaceBy(d / "fonts.list", folder); }, "fonts.list: cannot read: it is a folder"},
        {"a FIFO for the message texts", [&](const fs::path& d) { replaceBy(d / "text/messages.txt", fifo); }, "messages.txt: cannot read: it is not a regular file"},
        {"an empty picture file", [&](const fs::path& d) { spit(d / "art/shell.art", ""); }, "shell.art: the file is empty"},
        {"a palette of comments only", [&](const fs::path& d) { spit(d / "art/palette.art", "# none\n"); }, "palette.art: no colours"},
        {"a picture of the wrong size", [&](const fs::path& d) { spit(d / "art/extra.art", "# a dot\npicture spr_pixel\nww\nend\n"); }, "extra.art:2: the picture of spr_pixel is 1 frame(s) of 2x1"},
    };
    // A new folder for every case, so that the damage of one cannot cause or hide the failure of
    // the next.
    for (const Case& c : cases) {
        test_support::TempDir dir;
        const fs::path data = dir.path() / "data";
        fs::copy(kSource / "data", data, fs::copy_options::recursive);
        // The damage comes after the copy and before the run, and touches the copy alone.
        c.damage(data);
        Result r = runOver(data, dir.path() / "saves");
        // Code 1 sets a refused data file apart from a normal end, which gives 0, and from a
        // refused command line, which gives 2.
        EXPECT_EQ(r.code, 1) << c.what << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.what << "\n" << r.out;
    }
}

// Only the rooms listed as having no file yet may lack one, and each of them
// truly lacks it, so that the list shrinks as the files are written.
TEST(DataFiles, TheRoomsWithoutAFileAreExactlyThoseListed) {
    // The engine only collects the room definitions here; no game is run.
    rt::Engine e;
    qm::register_rooms(e);
    for (int i = 0; i < e.roomCount(); ++i) {
        const rt::RoomDef* def = e.roomDef(i);
        // An index may have no room behind it; such gaps are passed over.
        if (!def) continue;
        const bool listed = std::find(std::begin(qm::kRoomsWithoutFile), std::end(qm::kRoomsWithoutFile), i) !=
                            std::end(qm::kRoomsWithoutFile);
        const bool hasFile = fs::exists(kSource / "data/rooms" / (def->name + ".room"));
        // Exactly one of the two must hold. A listed room with a file fails, as does an unlisted
        // room without one, and the message tells which of the two it was.
        EXPECT_NE(listed, hasFile) << def->name << (listed ? " has a file now: take it off the list"
                                                            : " has no file and is not listed");
    }
}

// Names written whole in the code ("spr_heart", "snd_select"); names built
// at run time from a prefix ("spr_face_" + n) are left to their own tests.
TEST(DataFiles, EveryPictureAndSoundTheCodeNamesIsInAManifest) {
    // Loads the manifests of the source tree into two stores, then searches the code as plain text
    // for quoted names and looks each one up. Since the text is not parsed, a quoted name inside a
    // comment counts as well.
    rt::SpriteStore sprites;
    rt::SoundStore sounds;
    std::string error;
    for (const auto& entry : fs::recursive_directory_iterator(kSource / "data")) {
        if (entry.path().extension() != ".manifest") continue;
        // The path decides the store: a manifest with "sounds" in its path goes to the sounds, the
        // others to the sprites.
        const bool isSound = entry.path().string().find("sounds") != std::string::npos;
        ASSERT_TRUE(isSound ? sounds.loadManifest(entry.path().string(), error)
                            : sprites.loadManifest(entry.path().string(), error))
            << error;
    }
    // The name must fill the whole literal and end in a letter or digit, so "spr_face_" does not
    // match. The lookahead also drops a literal followed by a plus sign, which is the start of a
    // longer name. "mus_filemenu_0" matches and is captured without its quotes.
    const std::regex named("\"((spr|snd|mus)_[A-Za-z0-9_]*[A-Za-z0-9])\"(?!\\s*\\+)");
    std::set<std::string> missing;
    // The tests folder is not in this list, so made-up names such as snd_testlong need no manifest
    // entry.
    for (const char* folder : {"app", "attacks", "battle", "chapter1", "chapter2", "core", "dialogue", "minigames",
                               "overworld", "rooms", "shell"}) {
        if (!fs::is_directory(kSource / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(kSource / folder)) {
            // The text needs a variable of its own: the regex iterator points into it and would be
            // left dangling by a temporary.
            const std::string code = slurp(entry.path());
            for (std::sregex_iterator m(code.begin(), code.end(), named), end; m != end; ++m) {
                const std::string name = (*m)[1];
                // Names with snd_ and mus_ share the sound store; a negative index means the name
                // was not found.
                const bool known = name.rfind("spr_", 0) == 0 ? sprites.find(name) >= 0 : sounds.find(name) >= 0;
                // The set sorts the entries and drops repeats within a file, while a name missing
                // in two files is listed once for each.
                if (!known) missing.insert(name + " (" + entry.path().filename().string() + ")");
            }
        }
    }
    // Gathers the missing names into one message, so that a single run shows the full list.
    std::string list;
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "named in the code but in no manifest:" << list;
}
