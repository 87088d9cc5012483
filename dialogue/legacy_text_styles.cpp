/*
 * Lays the older values over a copy of the live table's row, so only the differences are kept
 * here, and applies the result to a writer.
 */
#include "dialogue/legacy_text_styles.h"

#include "core/globals.h"
#include "dialogue/obj_writer.h"
#include "runtime/api.h"

namespace qm {

namespace {

constexpr double kFirstOlderOnly = 14, kLastOlderOnly = 20;

// int() truncates, so 4.5 compares with 4 and is refused; 21 to 29 fall in the gap.
bool inTable(double typer) {
    const bool whole = typer == double(int(typer));
    return whole && ((typer >= 1 && typer <= kLastOlderOnly) || (typer >= 30 && typer <= 32));
}

}  // namespace

std::optional<TextStyle> older_text_style(double typer) {
    if (!inTable(typer)) return std::nullopt;
    // The rows the older texts alone used are typed like the narrator.
    std::optional<TextStyle> s = text_style(typer >= kFirstOlderOnly && typer <= kLastOlderOnly ? 5 : typer);
    if (!s) return std::nullopt;
    // The tests below use the typer asked for, so row 14, fetched as 5, keeps the live dx of 5
    // instead of 25.
    s->typer = typer;
    if (typer == 1) s->font = 5;
    if (typer == 4) {
        s->font = 7;
        s->voice = 87;
    }
    if (typer == 5) s->dx = 25;
    return s;
}

void SCR_TEXTTYPEs(OBJ_WRITER& w, double typer) {
    // 0 keeps the typer already set.
    if (typer != 0) global.typer = typer;
    std::optional<TextStyle> s = older_text_style(global.typer);
    if (!s) return;
    apply_text_style(w, *s);
    if (global.typer == 1) w.writingxend = rt::room_width() - w.x;
}

}  // namespace qm
