// Opening a text box from a script, as the older item use and pause menu do.
#pragma once

#include <string>

namespace qm {

// Message `id` with `text` as its first page ("x" keeps global.msg[0]),
// beside portrait `portrait` (0 none) in text style `typer` (0: style 5
// outside battle, 1 in battle). In battle it ends the open text box first
// and types at the box's corner (global.idealborder[0], [2]); outside it
// types at the top of the view.
void scr_writetext(double id, const std::string& text, double portrait, double typer);

}  // namespace qm
