/*
 * Hands the chapter's object types to the registry passed in, one add() for each, grouped roughly
 * by their place in the chapter. The types are given as template arguments, so a misspelt one
 * stops the build, whereas the scenes also look objects up by names in strings, which the compiler
 * can't check. After renaming a type, search for its name in quotes as well.
 */
#include "chapter2/register.h"

#include "chapter2/boat_ride.h"
#include "chapter2/boats.h"
#include "chapter2/bullies.h"
#include "chapter2/bully_meeting.h"
#include "chapter2/camera_zoom.h"
#include "chapter2/circus_arrival.h"
#include "chapter2/circus_guides.h"
#include "chapter2/circus_props.h"
#include "chapter2/credits.h"
#include "chapter2/dock.h"
#include "chapter2/face_puzzle.h"
#include "chapter2/face_skip.h"
#include "chapter2/first_tent.h"
#include "chapter2/fisher.h"
#include "chapter2/forest_end.h"
#include "chapter2/gag_props.h"
#include "chapter2/gags.h"
#include "chapter2/guide.h"
#include "chapter2/guide_meeting.h"
#include "chapter2/ice_blocks.h"
#include "chapter2/ice_lasers.h"
#include "chapter2/interlude_actors.h"
#include "chapter2/lake_ambush.h"
#include "chapter2/lake_props.h"
#include "chapter2/light_beams.h"
#include "chapter2/parting.h"
#include "chapter2/puzzle_ghost.h"
#include "chapter2/rays_house.h"
#include "chapter2/second_bullies.h"
#include "chapter2/skeleton_house.h"
#include "chapter2/stage_boss.h"
#include "chapter2/stage_lights.h"

// Each family's header is included here, and each type added once below,
// in the family's own group.

namespace qm {

void register_chapter2_types(rt::Registry& r) {
    // From the parting at the forest's edge to the lake-bridge ambush.
    r.add<obj_zavovo_1>();
    r.add<obj_zavovo_2>();
    r.add<obj_zavovomeet>();
    // The second bully scene uses this type and obj_vudude_1 again, finding both through
    // instance_named() by these very names.
    r.add<obj_ruraze_1>();
    r.add<obj_vudude_1>();
    r.add<obj_rurazevudude_meet>();
    // The controller of the goodbye. obj_kestrin_3, whom it walks about and removes, is not in
    // this list.
    r.add<obj_rimeholtentrance>();
    r.add<obj_snowlegs>();
    r.add<obj_popcpenguin>();
    r.add<obj_popcpenguin_hurt>();
    r.add<obj_snowlegs_interaction>();
    r.add<obj_snowyellowguy_interaction>();
    r.add<obj_popcpenguin_interaction>();
    r.add<obj_seallybattle>();
    r.add<obj_waterpillar>();
    r.add<obj_lakebridge_left>();
    r.add<obj_lakebridge_middle>();
    r.add<obj_lakebridge_right>();
    r.add<obj_playerfall>();
    r.add<obj_playerwater>();
    r.add<obj_getoutofwater>();
    r.add<obj_seally_ow>();
    r.add<obj_seally_dead>();

    // The circus arrival, the second bully scene, the boats and the fisher.
    r.add<obj_zavovo_4>();
    r.add<obj_zavovo_5>();
    // The guide of the second bully scene, fetched there by type but removed by name, so both uses
    // must follow a change.
    r.add<obj_zavovo_6>();
    r.add<obj_zavovo_tententrance>();
    r.add<obj_zavovo_firsttent>();
    r.add<obj_rurazevudude_second>();
    r.add<obj_zavovoboats>();
    r.add<obj_boatride_start>();
    r.add<par_water>();
    r.add<obj_ridewater>();
    r.add<obj_boatride>();
    r.add<BoatBase>();
    r.add<obj_boat>();
    r.add<obj_newboat>();
    r.add<obj_lastboat>();
    r.add<obj_occupiedboat>();
    r.add<obj_goldcoin>();
    r.add<obj_wardbrobe>();
    r.add<obj_baloon_red>();
    r.add<obj_ghostgirl>();
    r.add<obj_sleepyghost>();
    r.add<obj_dancingmachine>();

    // The puzzles: the hint ghost, the ice blocks, the light beams, the faces.
    r.add<obj_spikes>();
    // The ghost that is seen and walks. The hint controllers below derive from PuzzleHint and not
    // from this class, so destroying all obj_puzzlezavovo leaves them in place.
    r.add<obj_puzzlezavovo>();
    // PuzzleHint has pure virtual methods and can't be created itself; its concrete classes are
    // added instead.
    r.add<obj_puzzlezavovo_1>();
    r.add<obj_puzzlezavovo_2>();
    r.add<obj_puzzlezavovo_4>();
    r.add<obj_puzzlezavovo_5>();
    r.add<obj_winzone>();
    r.add<obj_losezone>();
    r.add<obj_boxwall>();
    r.add<obj_iceblock>();
    r.add<obj_iceblock_2>();
    r.add<obj_iceblock_3>();
    r.add<obj_icelaser>();
    r.add<obj_hicelaser>();
    r.add<obj_iceswitch>();
    r.add<obj_lightstart>();
    r.add<obj_lightstart_2>();
    r.add<obj_mirror>();
    r.add<obj_lightreceptor>();
    r.add<obj_lightreceptor_vert>();
    r.add<obj_thalricface_puzzle>();
    r.add<obj_puzzleswitch>();
    // The ghost's walkEnd() finds this one by name in room_forest6 and sets its alarm 0 to 15.
    r.add<obj_puzzlezavovo_3>();

    // The circus stage, the end of the chapter, the interludes and the credits.
    r.add<obj_stagelight>();
    r.add<obj_stagelights>();
    r.add<obj_realzavovo>();
    r.add<obj_rurazevudude_boss>();
    r.add<obj_forestend>();
    r.add<obj_bramkin>();
    r.add<obj_dorrick>();
    r.add<OBJ_WENK>();
    // Created by obj_dorrickhouse in the middle of its scene, at a place worked out from where
    // obj_dorrick stands.
    r.add<obj_dorrickhouse_kestrin>();
    // obj_rayshouse poses this type and obj_ray for the slap.
    r.add<obj_rayskestrin>();
    r.add<obj_ray>();
    // Also created during the house scene, at the position of OBJ_WENK.
    r.add<obj_camerazoom>();
    r.add<obj_dorrickhouse>();
    r.add<obj_rayshouse>();
    r.add<obj_title_demo>();
    r.add<obj_creditssoul>();
}

}  // namespace qm
