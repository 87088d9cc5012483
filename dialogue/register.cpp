/*
 * Tells the engine's registry about the dialogue object types in one call: writers, the
 * box-drawing tool, choice cursors and portraits.
 */
#include "dialogue/register.h"

#include "dialogue/choicers.h"
#include "dialogue/legacy_centerwriter.h"
#include "dialogue/legacy_dbox_test.h"
#include "dialogue/legacy_writers.h"
#include "dialogue/obj_writer.h"
#include "dialogue/portraits.h"
#include "runtime/engine.h"

namespace qm {

void register_dialogue_types(rt::Registry& r) {
    r.add<OBJ_WRITER>();
    r.add<OBJ_INSTAWRITER>();  // older writers that no live object creates
    r.add<OBJ_NOMSCWRITER>();
    r.add<OBJ_CENTERWRITER>();
    r.add<obj_dbox_test>();  // a box-drawing tool no room places
    r.add<obj_choicer>();
    r.add<obj_choicer_vertical1>();
    r.add<obj_choicer_vertical2>();
    r.add<obj_choicer_vertical3>();
    r.add<obj_choicer_horizontal1>();
    r.add<obj_choicer_horizontal2>();
    // par_portrait has no line because its pure virtual speaker() means no instance of it can be
    // made. The portraits from here on are its concrete classes, apart from obj_face_zavovotalk,
    // which derives from rt::GameObject directly.
    r.add<obj_face_kestrintalk>();
    r.add<obj_face_varerotalk>();
    r.add<obj_face_scarttalk>();
    r.add<obj_face_rurazetalk>();
    r.add<obj_face_vududetalk>();
    r.add<obj_face_raytalk>();
    r.add<obj_face_bramkintalk>();
    r.add<obj_wenkface>();
    r.add<obj_dorrface>();
    r.add<obj_face_zavovotalk>();
}

}  // namespace qm
