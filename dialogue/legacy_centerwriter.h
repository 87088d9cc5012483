// OBJ_CENTERWRITER, the older copy of the text box. It types, voices and
// pages as OBJ_WRITER does, from the older message and style tables, but reads
// the older mark-up:
//   "#", "|" and "[O]" are plain text;
//   a "%" itself turns the page, and "%%" ends the writer at once;
//   "\T" knows only C 4, 0 5, S 10, U 9 and A 12, case-sensitive;
//   "\C" always opens the two-option cursor;
//   letters are drawn unscaled at the style's spacing (style 18 still
//   corrects a few letters' widths).
// Confirm at "/" always turns the page; a "/$" page closes only while the
// save point's own text is open (`gonnasave` 1). The frame takes the half of
// the view the player is not standing in, in every room, and no frame shows
// without a player.
#pragma once

#include "dialogue/obj_writer.h"

namespace qm {

class OBJ_CENTERWRITER : public OBJ_WRITER {
    RT_OBJECT(OBJ_CENTERWRITER, OBJ_WRITER)
public:
    OBJ_CENTERWRITER() { messages = MessageTable::older; }
    void onUserEvent(int n) override;

protected:
    const MarkupRules& markup() const override;
    bool applyStyle(double typer) override;
    std::optional<double> typerForLetter(char32_t letter) const override;
    void choiceMark() override;
    void drawFrame() override;
    double letterScale() const override { return 1; }
    double advance(char32_t c) const override;

private:
    double styleRow_ = 0;  // the older style row in force
};

}  // namespace qm
