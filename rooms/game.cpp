/*
 * Fills an engine in three steps: rooms and object types first, then the text tables, and last the
 * room files. Types go into the engine's registry group by group, and the room set-up attaches
 * creation code to the definitions made at the start. The text loaders and the room loader report
 * failure by returning false, which ends the installation at once.
 */
#include "rooms/game.h"

#include "attacks/forest/register.h"
#include "attacks/ghosts/register.h"
#include "attacks/mines/register.h"
#include "attacks/seally/register.h"
#include "attacks/register.h"
#include "attacks/varero/register.h"
#include "attacks/zivad/register.h"
#include "battle/legacy_roster.h"
#include "battle/register.h"
#include "chapter1/puzzle_texts.h"
#include "chapter1/register.h"
#include "chapter1/texts.h"
#include "chapter2/circus_texts.h"
#include "chapter2/end_texts.h"
#include "chapter2/forest_texts.h"
#include "chapter2/puzzle_texts.h"
#include "chapter2/register.h"
#include "core/room_table.h"
#include "dialogue/legacy_messages.h"
#include "dialogue/message_texts.h"
#include "dialogue/register.h"
#include "minigames/register.h"
#include "minigames/texts.h"
#include "overworld/register.h"
#include "rooms/overworld_rooms.h"
#include "runtime/engine.h"
#include "scenes/scene_texts.h"
#include "shell/register.h"

namespace qm {

bool install_game(rt::Engine& e, const std::string& dataDir, std::string& error) {
    register_rooms(e);
    register_shell_types(e.registry);
    register_dialogue_types(e.registry);
    register_battle_types(e.registry);
    register_attacks(e.registry);
    register_mines_attacks(e.registry);
    register_zivad_attacks(e.registry);
    register_varero_attacks(e.registry);
    register_forest_attacks(e.registry);
    register_ghost_attacks(e);
    register_seally_attacks(e.registry);
    register_overworld_types(e.registry);
    register_chapter1_types(e.registry);
    register_chapter2_types(e.registry);
    register_minigame_types(e.registry);
    // Needs register_rooms() above: creation code for a room without a definition is dropped
    // without an error.
    register_overworld_rooms(e);
    // The first failed load ends the function; what was registered or loaded before is not undone,
    // so a false result leaves a partly filled engine.
    if (!load_messages(dataDir + "/text/messages.txt", error)) return false;
    if (!load_older_messages(dataDir + "/text/legacy_messages.txt", error)) return false;
    if (!load_older_battle_texts(dataDir + "/text/legacy_battle.txt", error)) return false;
    // Each of these text files has its own table, handed to the loader by the accessor beside the
    // path.
    if (!load_scene_texts(dataDir + "/text/chapter1.txt", chapter1_texts(), error)) return false;
    if (!load_scene_texts(dataDir + "/text/chapter1_puzzles.txt", chapter1_puzzle_texts(), error)) return false;
    if (!load_scene_texts(dataDir + "/text/chapter2_circus.txt", chapter2_circus_texts(), error)) return false;
    if (!load_scene_texts(dataDir + "/text/chapter2_forest.txt", chapter2_forest_texts(), error)) return false;
    if (!load_scene_texts(dataDir + "/text/chapter2_puzzles.txt", chapter2_puzzle_texts(), error)) return false;
    if (!load_scene_texts(dataDir + "/text/minigames.txt", minigame_texts(), error)) return false;
    if (!load_scene_texts(dataDir + "/text/chapter2_end.txt", chapter2_end_texts(), error)) return false;
    // Runs last, when the types and the room definitions, the test rooms' among them, are
    // registered.
    return e.loadRoomFiles(dataDir + "/rooms", error);
}

}  // namespace qm
