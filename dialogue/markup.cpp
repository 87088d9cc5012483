/*
 * Maps a mark's letter to a colour number with red in the low byte and blue in the high one.
 */
#include "dialogue/markup.h"

namespace qm {

std::optional<rt::Color> markup_colour(char32_t letter) {
    switch (letter) {
        case U'R': return 255;
        case U'W': return 16777215;
        case U'Y': return 65535;
        case U'X': return 0;
        case U'B': return 16711680;
        // 64 * 65536 + 160 * 256 + 255: blue 64, green 160, red 255.
        case U'O': return 4235519;
        case U'P': return 8388736;
        case U'G': return 32768;
        case U'Z': return 8421504;
        case U'L': return 12632256;
        case U'D': return 4210752;
        default: return std::nullopt;
    }
}

}  // namespace qm
