// Message 15: what the save point says, by room. On the killing path the
// mines' later save points and the forest's turn red.
#include <string>

#include "core/globals.h"
#include "core/room_table.h"
#include "dialogue/message_table.h"
#include "dialogue/message_texts.h"
#include "runtime/api.h"

namespace qm {

namespace {

// What switches a save point to its ".harsh" text: nothing, 5 or more kills, or the genocide flag
// at exactly 1.
enum class Harsh { Never, Kills, Genocide };

struct Saying {
    int room;
    const char* name;
    Harsh harsh;
};

// A row with a condition needs a second text under its name plus ".harsh"; without one
// message_pages returns no pages and global.msg stays as it was.
const Saying kSayings[] = {
    {room_mines1, "save.room_mines1", Harsh::Never},       {room_mines4, "save.room_mines4", Harsh::Never},
    {room_mines6, "save.room_mines6", Harsh::Never},       {room_mines9, "save.room_mines9", Harsh::Kills},
    {room_mines13, "save.room_mines13", Harsh::Kills},     {room_mines16, "save.room_mines16", Harsh::Kills},
    {room_forest1, "save.room_forest1", Harsh::Genocide},  {room_forest5, "save.room_forest5", Harsh::Genocide},
    {room_forest8, "save.room_forest8", Harsh::Genocide},  {room_forest11, "save.room_forest11", Harsh::Genocide},
    {room_forest15, "save.room_forest15", Harsh::Genocide},
};

bool harsh(Harsh h) {
    if (h == Harsh::Kills) return global.kills >= 5;
    if (h == Harsh::Genocide) return global.genocide == 1;
    return false;
}

}  // namespace

void message_save_saying() {
    // The first row for the current room decides; a room without a row leaves global.msg
    // untouched.
    for (const Saying& s : kSayings) {
        if (s.room != rt::room()) continue;
        std::string name = s.name;
        // In room_mines9, 4 kills keep "save.room_mines9" and 5 ask for "save.room_mines9.harsh".
        if (harsh(s.harsh)) name += ".harsh";
        write_pages(message_pages(name));
        return;
    }
}

}  // namespace qm
