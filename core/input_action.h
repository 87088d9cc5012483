// Logical input. Each action is named by two codes (the second is its main
// key's code) and fed by two keys and one button of gamepad 0; the touch
// controls hold keys, so they arrive here as those keys.
//
//   Confirm  0, 13   Enter, Z            pad A
//   Cancel   1, 16   Shift, X            pad B
//   Menu     2, 17   Ctrl, C             pad X
//   Up       3, 38   Up arrow, W         d-pad up
//   Down     4, 40   Down arrow, S       d-pad down
//   Left     5, 37   Left arrow, A       d-pad left
//   Right    6, 39   Right arrow, D      d-pad right
//
// A handler that acts on a Confirm or Cancel press clears the action with
// scr_clearenter or scr_clearshifts: its keys and its pad button then count
// as neither pressed nor held for the rest of the frame, so one press never
// acts twice (a text box closing and the next prompt answering).
#pragma once

namespace rt {
class Input;
}

namespace qm {

// The d-pad and the A and B buttons also hold the arrow keys, Z and X, so
// that the reads of those keys alone (the battle, the file menu, the choice
// cursors, running) answer the gamepad as they answer the touch controls.
void bind_pad_buttons(rt::Input& in);

// Held now; false for a code outside the table.
bool keyboard_multicheck(int code);
// Went down this frame; false for a code outside the table.
bool keyboard_multicheck_pressed(int code);
// Forget this frame's Confirm (Enter, Z, pad A) or Cancel (Shift, X, pad B).
void scr_clearenter();
void scr_clearshifts();

}  // namespace qm
