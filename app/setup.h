// Loading a game into an engine: the save folder, fonts, sprites, sounds,
// rooms and the command line's test hooks.
#pragma once

#include <string>

#include "app/options.h"

namespace rt {
class Engine;
class GlyphSource;
class SpriteStore;
}  // namespace rt

namespace qm {

// The folder of data/ (rooms, manifests, text tables, pictures) and of
// assets/: $QM_DATA_DIR (or $QM_ASSET_DIR), else the installed one in
// ../share/quillmoor-green beside the executable's folder, else the source tree's.
std::string data_dir();
std::string asset_dir();

// Every sprite of the manifests in `data` (data/sprites.manifest, then
// data/sprites/*.manifest), with its picture from data/art or else its
// stand-in; false with `error` naming file and line.
bool load_sprites(rt::SpriteStore& sprites, const std::string& data, std::string& error);

// Fills the engine; on failure returns the exit code (1 for a missing or
// broken file, 2 for a bad option value) after printing why.
int setup_engine(rt::Engine& e, const Options& opt, rt::GlyphSource& glyphs);

}  // namespace qm
