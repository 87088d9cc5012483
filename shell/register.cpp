/*
 * Adds the shell's object classes to the registry that the caller passes in, so that they can be
 * found through it. The headers are included because each add call needs the complete class.
 */
#include "shell/register.h"

#include "runtime/engine.h"
#include "shell/faders.h"
#include "shell/fades.h"
#include "shell/intro.h"
#include "shell/legacy_frontend.h"
#include "shell/legacy_intro.h"
#include "shell/legacy_intromenu.h"
#include "shell/legacy_screens.h"
#include "shell/medkits.h"
#include "shell/mobilecontrols.h"
#include "shell/newmenu.h"
#include "shell/obj_time.h"
#include "shell/save_point.h"
#include "shell/title.h"

namespace qm {

// A new shell object needs its header above and a line here. The call creates no instances; it
// only makes the types known to the registry, so it belongs before anything that looks these types
// up. The older front end is kept registered as well.
void register_shell_types(rt::Registry& registry) {
    registry.add<obj_time>();
    registry.add<obj_quittingmessage>();
    registry.add<obj_mobilecontrols>();
    registry.add<obj_fadeout>();
    registry.add<obj_fadein>();
    registry.add<obj_persistentfader>();
    registry.add<obj_whitefader>();
    registry.add<obj_unfader>();
    registry.add<obj_gametitle>();
    registry.add<obj_foodsound>();
    registry.add<obj_newintro>();
    registry.add<obj_introbook>();
    registry.add<obj_newmenu>();
    registry.add<obj_flowerbed_save>();
    // The older front end, which no room of the game places.
    registry.add<obj_newmenuba>();
    registry.add<obj_loadmenu>();
    registry.add<obj_intromenu>();
    registry.add<obj_introimage>();
    registry.add<obj_introfader>();
    registry.add<obj_introlast>();
    registry.add<obj_whitefader_new>();
    registry.add<obj_introtangle>();
    registry.add<obj_introbook_forth>();
    registry.add<obj_title_alpha>();
}

}  // namespace qm
