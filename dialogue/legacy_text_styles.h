// The older text-style table: the live rows 1 to 13 and 30 to 32 with the
// older values where they differed, and rows 14 to 20 that only the older
// texts used; it has no 4.5, 9.5 or 33 to 37.
#pragma once

#include <optional>

#include "dialogue/text_styles.h"

namespace qm {

// The older row of `typer`; nullopt for a typer it lacks.
std::optional<TextStyle> older_text_style(double typer);

// As SCR_TEXTTYPE, by the older table: the first row wraps at the room's
// width less the writer's x.
void SCR_TEXTTYPEs(OBJ_WRITER& w, double typer);

}  // namespace qm
