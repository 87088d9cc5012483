// The text styles: one row of SCR_TEXTTYPE per typer number gives a text box
// its font, colour, origin, wrap, shake, speed, voice and spacing.
#pragma once

#include <optional>

#include "runtime/types.h"

namespace qm {

class OBJ_WRITER;

// A style row as the table writes it: offsets from the writer's position
// and, for the wrap, from the writer's x, the view's left edge or absolute.
struct TextStyle {
    enum class Wrap { FromWriter, FromView, Absolute };
    double typer;
    int font;
    rt::Color colour;
    double dx, dy;
    Wrap wrapFrom;
    double wrap;
    double shake;
    double frames;
    double voice;  // a voice number of voice_sound(); -1 for none
    double spacing, line;
};

// The row of a typer number (4.5 and 9.5 are rows of their own).
std::optional<TextStyle> text_style(double typer);

// Sets the ten style fields of the writer, in the table's order.
void SCR_TEXTSETUP(OBJ_WRITER& w, int font, rt::Color colour, double writingx, double writingy,
                   double writingxend, double shake, double textspeed, double txtsound, double spacing,
                   double vspacing);

// Applies a row to the writer, from its position now and the view's left edge.
void apply_text_style(OBJ_WRITER& w, const TextStyle& s);

// Makes `typer` the current style (unless it is 0) and applies the row of
// global.typer to the writer, from its position now and the view's left
// edge; a typer without a row changes nothing.
void SCR_TEXTTYPE(OBJ_WRITER& w, double typer);

// The typer that the "\T" mark's letter selects; nullopt for a letter
// outside the list, which keeps the current one.
std::optional<double> typer_for_letter(char32_t letter);

// Voice numbers to the game's sounds: 79 the narrator, 80 battle narration,
// 85 Kestrin, 86 Varero, 87 the small voice, 88 game over, 89 Dorrick,
// 90 Wenk, 91 Zavovo, 92 Zavovo transformed, 93 Ruraze, 94 Vudude,
// 95 the unseen voice, 96 snd_txtart. The sound index, or -1 when the
// number names no voice or its sound is not loaded.
int voice_sound(double number);

}  // namespace qm
