// The state of a new game.
#pragma once

namespace qm {

// Reseeds the random generator, then gives every global its new-game value;
// the name tables, the exits, prevroom/prevmusic/nextdir and `loaded` keep
// what they hold. Runs at start-up and as the first step of every load.
void SCR_GAMESTART();

}  // namespace qm
