#include "chapter1/texts.h"

namespace qm {

namespace {

const TextNeed kTexts[] = {
    // the first meeting and the spear tutorial
    {"meeting.first", 11},
    {"meeting.after", 7},
    {"meeting.kind", 4},
    {"meeting.loser", 4},
    // the companion's block at the first save point
    {"block.greeting", 2},
    // Varero's meeting in room_mines3 and the scooter scene in room_mines5a
    {"varero.meeting", 16},
    {"varero.reminder", 1},
    {"varero.scooter", 44},
    // Kestrin's talks on the way to the office
    {"way.almost", 3},
    {"way.office", 8},
    // the office finale and its aftermaths
    {"office.order", 2},
    {"office.papers", 5},
    {"office.confront", 31},
    {"office.spared", 22},
    {"office.spared.kills", 21},
    {"office.killed.all", 16},
    {"office.killed", 10},
    // the killing route's warning at the title card of chapter 2
    {"ending.warning", 4},
    {"ending.yes", 1},
    {"ending.no", 1},
};

}  // namespace

std::span<const TextNeed> chapter1_texts() { return kTexts; }

}  // namespace qm
