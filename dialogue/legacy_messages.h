// SCR_TEXTs, the older message table, of the same form as SCR_TEXT: it runs
// inside the writer that asked and writes its pages into global.msg from
// entry 0. Only the older item use, its phone and the item rewrite open it.
//   1, 2        test pages
//   3, 7        the older battle menu's monster rows (7 with their HP)
//   9, 10       the older battle menu's item rows: slots 1-4, then 5-8
//   11          the healing line (9990 HP and more counts as maxed out)
//   12, 16-19   throwing away and the box's item lines, as the live table
//   13          keeping the item after all
//   14          the flee line, in English
//   15          the save point's one line, a shorter one once the plot reaches 9
//   30-32       the storage box: use it?, then put in or take out?, then it opens
//   200-223     Bramkin's story in the older first area
//   500-532     that area's signs and props; 666-674 its sealed room
//   1001-1011   ACT lists, which also fill the older `choices`
//   1501-1507   the phone calls
//   2001, 2002  the spider donut's offer and sale
//   3002-3007   battle opening lines
//   9999        the debug reader of "testlines.txt", as the live one
// Its words are in data/text/legacy_messages.txt. An id without a message
// leaves global.msg as it is.
#pragma once

#include <string>

namespace qm {

class OBJ_WRITER;

void SCR_TEXTs(OBJ_WRITER& w, double msc);

// Reads and checks the older table's words (the rules of load_messages).
bool load_older_messages(const std::string& path, std::string& error);

}  // namespace qm
