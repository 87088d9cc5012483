/*
 * Prepares an engine for a run: checks the --set values, opens the save folder and trace, loads
 * fonts, sprites and sounds, installs the game, and last hooks in --room and --set. The steps stop
 * at the first failure and print why. Both kinds of run call setup_engine before they start the
 * first room, so the hook is in place by then.
 */
#include "app/setup.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "core/globals.h"
#include "core/input_action.h"
#include "rooms/game.h"
#include "runtime/art.h"
#include "runtime/engine.h"
#include "shell/saves.h"

namespace qm {

namespace fs = std::filesystem;

namespace {

// An installed game keeps its data in ../share/quillmoor-green beside its
// bin/ folder, so that the installed tree can be moved; "" when the running
// executable has none there (it runs from the build tree).
std::string installedShare() {
    std::error_code ec;
    // The link gives the executable's full path, and two parents up is the tree's root:
    // /opt/qm/bin/quillmoor leads to /opt/qm/share/quillmoor-green. The error_code forms make a
    // failed lookup give "" instead of throwing.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    const fs::path share = exe.parent_path().parent_path() / "share" / "quillmoor-green";
    return fs::is_directory(share / "data", ec) ? share.string() : "";
}

// An environment variable set to an empty string counts as unset. The installed tree is recognised
// by its data folder even when the assets are asked for.
std::string chosen(const char* env, const char* name, const std::string& inSource) {
    const char* set = std::getenv(env);
    if (set && *set) return set;
    const std::string share = installedShare();
    return share.empty() ? inSource : share + "/" + name;
}

}  // namespace

std::string data_dir() { return chosen("QM_DATA_DIR", "data", QM_SOURCE_DIR "/data"); }
std::string asset_dir() { return chosen("QM_ASSET_DIR", "assets", QM_SOURCE_DIR "/assets"); }

namespace {

// NAME.manifest in data/ and every *.manifest of the folder data/NAME/, sorted.
std::vector<std::string> manifests(const std::string& dir, const std::string& name) {
    std::vector<std::string> out;
    std::error_code ec;
    if (fs::exists(dir + "/" + name + ".manifest", ec)) out.push_back(dir + "/" + name + ".manifest");
    std::vector<std::string> more;
    // A missing folder only sets ec and yields no entries, so either source of manifests may be
    // absent. Directory order is unspecified, hence the sort below, which keeps the load order
    // stable.
    for (const auto& entry : fs::directory_iterator(dir + "/" + name, ec))
        if (entry.path().extension() == ".manifest") more.push_back(entry.path().string());
    std::sort(more.begin(), more.end());
    out.insert(out.end(), more.begin(), more.end());
    return out;
}

int fail(const std::string& why) {
    std::cerr << "quillmoor: " << why << "\n";
    return 1;
}

void installHooks(rt::Engine& e, const Options& opt, int startRoom) {
    if (opt.room.empty() && opt.sets.empty()) return;
    // The list is copied into the closure, so the hook doesn't depend on opt. A startRoom of -1
    // means --room was not given: `next` then stays as it is and only the globals are set.
    e.beforeNextRoom = [startRoom, sets = opt.sets](int& next) {
        if (startRoom >= 0) next = startRoom;
        for (const std::string& s : sets) {
            std::string error;
            set_global(global, s, error);  // checked before the run
        }
    };
}

}  // namespace

bool load_sprites(rt::SpriteStore& sprites, const std::string& data, std::string& error) {
    for (const std::string& m : manifests(data, "sprites"))
        if (!sprites.loadManifest(m, error)) return false;
    if (!rt::load_art_folder(data + "/art", sprites, error)) return false;
    // Has to follow the art folder, since only then is it known which sprites still lack a
    // picture.
    sprites.makeStandIns();
    return true;
}

int setup_engine(rt::Engine& e, const Options& opt, rt::GlyphSource& glyphs) {
    std::string error;
    // Each assignment is tried on a throwaway GameGlobals, so a bad name or value ends the run
    // before the save folder is touched, and the real globals stay unchanged.
    for (const std::string& s : opt.sets) {
        GameGlobals scratch;
        if (!set_global(scratch, s, error)) {
            std::cerr << "quillmoor: --set " << s << ": " << error << "\n";
            return 2;
        }
    }

    e.files = rt::Files(opt.saveDir.empty() ? default_save_dir() : opt.saveDir);
    bind_pad_buttons(e.input);
    if (!e.files.ensureFolder(error)) return fail(error);
    recover_slot_files();
    if (opt.seed) e.random.fixSeed(*opt.seed);
    if (!opt.trace.empty() && !e.trace.open(opt.trace)) return fail("cannot write the trace file " + opt.trace);
    // The lambda captures nothing and gets the trace back through the void pointer, so the pointer
    // passed with it must stay an rt::Trace*.
    e.audio.setOnStart([](void* t, const std::string& name) { static_cast<rt::Trace*>(t)->emit("sound", {{"name", name}}); },
                       &e.trace);

    const std::string data = data_dir();
    if (!e.fonts.loadList(data + "/fonts.list", error)) return fail(error);
    if (!e.fonts.open(&glyphs, error)) return fail(error);
    if (!load_sprites(e.sprites, data, error)) return fail(error);
    for (const std::string& m : manifests(data, "sounds"))
        if (!e.sounds.loadManifest(m, error)) return fail(error);
    e.sounds.findFiles(asset_dir() + "/audio");

    if (!install_game(e, data, error)) return fail(error);

    int startRoom = -1;
    if (!opt.room.empty()) {
        // Room names are looked up only after install_game has filled the engine; a negative index
        // means the name is unknown.
        startRoom = e.roomIndex(opt.room);
        if (startRoom < 0) {
            std::cerr << "quillmoor: --room: unknown room \"" << opt.room << "\"\n";
            return 2;
        }
    }
    installHooks(e, opt, startRoom);
    return 0;
}

}  // namespace qm
