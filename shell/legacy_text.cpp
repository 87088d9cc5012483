/*
 * Hands a script's message to a new text writer through shared globals. The portrait, message and
 * style are stored before writer_create is called, in battle and outside it.
 */
#include "shell/legacy_text.h"

#include "core/globals.h"
#include "core/writer_link.h"
#include "runtime/api.h"

namespace qm {

void scr_writetext(double id, const std::string& text, double portrait, double typer) {
    global.facechoice = portrait != 0 ? portrait : 0;
    global.msc = id;
    if (text != "x") global.msg[0] = text;
    if (global.inbattle == 0) {
        global.typer = typer != 0 ? typer : 5;
        writer_create(rt::view_xview(), rt::view_yview(), MessageTable::older);
        return;
    }
    // Ending the open writers first keeps two texts from being typed into the battle box at once.
    writer_destroy_all();
    global.typer = typer != 0 ? typer : 1;
    writer_create(global.idealborder[0], global.idealborder[2], MessageTable::older);
}

}  // namespace qm
