#include "chapter1/puzzle_texts.h"

namespace qm {

namespace {

const TextNeed kTexts[] = {
    // room_mines12: Kestrin explains the conveyors
    {"conveyor.explain", 7},
    // room_mines8 and room_mines9: the minecart ride and the fall
    {"ride.name", 5},
    {"ride.long", 26},
    {"ride.broadcast", 7},
    {"ride.unhurt", 15},
    {"ride.killed", 9},
    {"ride.hurt", 22},
    {"ride.fell", 6},
    // the ticket machine: the question and the answers
    {"ticket.ask", 4},
    {"ticket.got", 1},
    {"ticket.poor", 1},
    {"ticket.have", 1},
    {"ticket.missed", 1},
};

}  // namespace

std::span<const TextNeed> chapter1_puzzle_texts() { return kTexts; }

}  // namespace qm
