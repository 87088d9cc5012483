// The older monster set that obj_monster_main knows by name: ten monsters,
// each with its picture, bubble, ACT options and texts, attacks (most of
// which were never written) and battle music. Their words are in
// data/text/legacy_battle.txt.
#pragma once

#include <string>

#include "battle/roster.h"

namespace qm {

struct OlderMonster {
    MonsterRecord record;
    std::string music;
    bool bubbleBackground = false;  // Bramkin's own bubble behind its words
};

// Null for a name that the older set lacks.
const OlderMonster* older_monster(const std::string& name);

// Reads the older monsters' texts and checks them against the set; false
// with "FILE:LINE: what is wrong".
bool load_older_battle_texts(const std::string& path, std::string& error);

}  // namespace qm
