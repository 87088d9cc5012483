// Where a text box reaches other objects: the save point's confirm and the
// hooks that run when a writer is removed, by its `halt` at that moment.
#pragma once

namespace qm {

class OBJ_WRITER;

// Confirm on a save line ("/$"): true where a save point exists, which then
// leaves its own text (`gonnasave` 0).
bool save_point_takes_confirm();

// halt 2: leaves the shop when its tab is "EXIT", else opens a storage box
//         whose question is shown;
// halt 5 (a save line): opens the save point's prompt;
// halt 6: closes the in-game menu.
void writer_removal_hook(const OBJ_WRITER& w);

}  // namespace qm
