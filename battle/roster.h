// The monster roster: one record per monster name, with what its slot sets
// up (bubble, picture, reward, ACT options and texts, plain lines, attacks,
// first greeting) and the monster's own behaviour: its reaction to an ACT,
// its greeting at each turn end, a scripted speech, and what it does when
// its partner is about to die.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qm {

class obj_monster;

enum class BubbleKind { Small, Wide, WideShort, Above, Short };

struct BubbleLook {
    BubbleKind kind = BubbleKind::Wide;
    double x = 0, y = 0;      // from the slot's position, unless `absolute`
    bool mirrored = false;
    bool absolute = false;
};

struct ActText {
    std::string label;
    std::vector<std::string> pages;  // one page is the option's text; more are "MULTI"
};

struct MonsterRecord {
    std::string name;
    BubbleLook bubble;
    std::string picture;        // object type of the picture; "" a plain picture
    std::string pictureSprite;  // its sprite; "" keeps the type's own
    double pictureSpeed = 0;    // its animation speed
    std::string hurtSprite;  // the slot stands where its origin covers the picture
    double goldMin = 0, goldMax = 0, exp = 0;
    std::vector<ActText> acts;   // options 1 to 6
    std::vector<std::string> plain;  // plain lines 1.. (missing lines repeat line 1)
    std::array<std::string, 3> attacks;
    std::string greeting;        // the first greeting; slot 1 opens it
    double choicer = 450;
    double depth = 0;            // the slot's own drawing depth; 0 keeps the default

    void (*setUp)(obj_monster&) = nullptr;
    void (*onAct)(obj_monster&, int option) = nullptr;   // user event 10
    void (*onGreet)(obj_monster&) = nullptr;             // user event 11
    void (*onSpeak)(obj_monster&) = nullptr;             // user event 4 instead of the plain line
    // The hurt pose, with the damage about to be dealt.
    void (*onHurt)(obj_monster&, double damage) = nullptr;
};

// Null for a name that no record has.
const MonsterRecord* monster_record(const std::string& name);
const std::vector<MonsterRecord>& monster_roster();

// The roster's parts (roster_mines.cpp, roster_forest.cpp, roster_ghosts.cpp).
void add_mines_monsters(std::vector<MonsterRecord>& out);
void add_forest_monsters(std::vector<MonsterRecord>& out);
void add_ghost_monsters(std::vector<MonsterRecord>& out);

// ---- helpers the records share

// The greeting of the next menu turn.
void set_greeting(const std::string& text);
// One of the given lines with equal chance.
std::string one_of(std::initializer_list<const char*> lines);
// Every plain line of the slot becomes `line`.
void set_plain(obj_monster& m, const std::string& line);
// Counts an ACT toward `times` the way the controller's rule does; true
// when the monster has become spareable.
bool count_toward_spare(obj_monster& m);
bool on_killing_route();

}  // namespace qm
