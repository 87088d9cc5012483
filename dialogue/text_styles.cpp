/*
 * Turns a typer number into the look and voice of a writer. SCR_TEXTTYPE records the number in
 * global.typer, text_style finds its row in kStyles, apply_text_style resolves the row's offsets
 * against the writer and the view, and SCR_TEXTSETUP stores the results. typer_for_letter supplies
 * numbers for letter marks, and voice_sound turns a stored voice number into a sound index when
 * asked.
 */
#include "dialogue/text_styles.h"

#include <array>
#include <cmath>

#include "core/globals.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"

namespace qm {

namespace {

using W = TextStyle::Wrap;
constexpr rt::Color kWhite = rt::c_white;

// typer, font, colour, origin dx, dy, wrap from, wrap, shake, frames, voice, spacing, line
const std::array<TextStyle, 23> kStyles{{
    {1, 4, kWhite, 20, 20, W::FromWriter, 640, 1, 1, 80, 16, 32},       // battle narration
    {2, 9, 0, 0, 0, W::FromWriter, 190, 43, 2, 79, 9, 20},              // speech bubbles
    {3, 2, 8421376, 0, 0, W::FromWriter, 100, 39, 3, 79, 10, 10},
    {4, 0, kWhite, 30, 17, W::FromView, 290, 0, 1, 86, 10, 18},          // Varero
    {4.5, 7, kWhite, 30, 17, W::FromView, 290, 0, 1, 87, 8, 18},
    {5, 7, kWhite, 30, 17, W::FromView, 290, 0, 1, 79, 8, 18},           // the narrator
    {6, 9, 0, 0, 0, W::FromWriter, 200, 0.5, 1, 85, 9, 20},             // the tutorial enemy
    {7, 7, kWhite, 30, 17, W::FromView, 290, 0, 1, 91, 8, 18},           // Zavovo, the circus
    {8, 9, 0, 0, 0, W::FromWriter, 200, 0.5, 1, 87, 9, 20},
    {9, 7, kWhite, 20, 20, W::FromView, 290, 0, 1, 85, 8, 18},           // Kestrin's talk objects
    {9.5, 7, kWhite, 30, 17, W::FromView, 290, 0, 1, 85, 8, 18},         // Kestrin in the mines
    {10, 7, kWhite, 20, 20, W::FromView, 290, 0, 1, -1, 8, 18},
    {11, 7, kWhite, 20, 20, W::FromView, 290, 0, 2, 80, 9, 18},
    {12, 7, kWhite, 30, 17, W::FromView, 290, 0, 1, 96, 8, 18},
    {13, 5, kWhite, 0, 0, W::FromView, 290, 0, 2, 80, 5, 10},            // the intro book
    {30, 4, kWhite, 20, 20, W::Absolute, 9999, 0, 2, 88, 20, 36},        // game over
    {31, 7, kWhite, 20, 20, W::Absolute, 9999, 0, 2, 88, 12, 18},
    {32, 1, kWhite, 85, 17, W::FromView, 290, 0, 1, 90, 8, 18},          // Wenk
    {33, 8, kWhite, 85, 20, W::FromView, 290, 0, 1, 89, 12, 18},         // Dorrick
    {34, 7, kWhite, 85, 17, W::FromView, 290, 0, 1, 85, 8, 18},          // Kestrin beside a portrait
    {35, 7, kWhite, 85, 17, W::FromView, 290, 0, 1, 85, 8, 18},          // Vuz
    {36, 7, kWhite, 30, 17, W::FromView, 290, 0, 1, 95, 8, 18},          // the unseen voice
    {37, 7, kWhite, 85, 17, W::FromView, 290, 0, 1, 95, 8, 18},          // Bramkin
}};

struct Voice {
    int number;
    const char* sound;
};

// Numbers as they stand in the voice column of kStyles. The -1 there is absent here on purpose of
// the lookup: it matches nothing, and the writer's tick then plays no sound.
const std::array<Voice, 14> kVoices{{
    {79, "snd_txtnarrator"}, {80, "snd_txtbattle"}, {85, "snd_txtkestrin"}, {86, "snd_txtvarero"},
    {87, "snd_txtsmall"},    {88, "snd_txtgameover"}, {89, "snd_txtdorrick"}, {90, "snd_txtwenk"},
    {91, "snd_txtzavovo"},   {92, "snd_txtzavovoreal"}, {93, "snd_txtruraze"}, {94, "snd_txtvudude"},
    {95, "snd_txtvoice"},    {96, "snd_txtart"},
}};

}  // namespace

// Compares doubles exactly, which works for 4.5 and 9.5 because both are exact in binary.
std::optional<TextStyle> text_style(double typer) {
    for (const TextStyle& s : kStyles)
        if (s.typer == typer) return s;
    return std::nullopt;
}

// The eight doubles go by position, so a swapped pair would still compile. stylecolor and
// stylewritingx keep the style's own values beside mycolor and writingx; obj_face_zavovotalk
// shifts writingx and restores it from stylewritingx.
void SCR_TEXTSETUP(OBJ_WRITER& w, int font, rt::Color colour, double writingx, double writingy,
                   double writingxend, double shake, double textspeed, double txtsound, double spacing,
                   double vspacing) {
    w.myfont = font;
    w.mycolor = colour;
    w.stylecolor = colour;
    w.writingx = writingx;
    w.stylewritingx = writingx;
    w.writingy = writingy;
    w.writingxend = writingxend;
    w.shake = shake;
    w.textspeed = textspeed;
    w.txtsound = txtsound;
    w.spacing = spacing;
    w.vspacing = vspacing;
}

void apply_text_style(OBJ_WRITER& w, const TextStyle& s) {
    // Typer 4 in a view whose left edge is 320 wraps at 290 + 320 = 610. Typer 1 with the writer
    // at x 20 starts at 40 and wraps at 660. An Absolute wrap stays as written.
    double wrap = s.wrap;
    if (s.wrapFrom == W::FromWriter) wrap += w.x;
    if (s.wrapFrom == W::FromView) wrap += rt::view_xview();
    SCR_TEXTSETUP(w, s.font, s.colour, w.x + s.dx, w.y + s.dy, wrap, s.shake, s.frames, s.voice, s.spacing, s.line);
}

void SCR_TEXTTYPE(OBJ_WRITER& w, double typer) {
    // An unlisted number is stored all the same, while the writer keeps its fields; applyStyle
    // reports that case as false.
    if (typer != 0) global.typer = typer;
    if (std::optional<TextStyle> s = text_style(global.typer)) apply_text_style(w, *s);
}

std::optional<double> typer_for_letter(char32_t letter) {
    // Folds lower case onto the cases below: 'c' becomes 'C' (99 - 97 + 65 = 67). The digit 0 is
    // outside the range and stays.
    if (letter >= U'a' && letter <= U'z') letter = letter - U'a' + U'A';
    switch (letter) {
        case U'C': return 4;
        case U'0': return 5;
        case U'U': return 9;
        case U'V': return 9.5;
        case U'S': return 32;
        case U'P': return 33;
        case U'Y': return 34;
        case U'R': return 35;
        default: return std::nullopt;
    }
}

int voice_sound(double number) {
    for (const Voice& v : kVoices)
        if (v.number == number) return rt::sound_find(v.sound);
    return -1;
}

}  // namespace qm
