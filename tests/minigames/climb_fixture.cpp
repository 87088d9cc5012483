/*
 * Builds small climbing rooms at run time and enters them. Pieces are plain records of type, place
 * and fields; climb() turns them into room instances after the run controller, if wanted, and the
 * soul. The tests then reach the soul through soul() and drive it through move().
 */
#include "tests/minigames/climb_fixture.h"

namespace mg_test {

Piece block(double x, double y, double w, double h) {
    return {"obj_mini_solid", x, y, {{"width", std::to_string(w)}, {"height", std::to_string(h)}}};
}

Piece piece(const std::string& type, double x, double y, std::vector<std::pair<std::string, std::string>> fields) {
    return {type, x, y, std::move(fields)};
}

void ClimbTest::climb(double sx, double sy, const std::vector<Piece>& pieces, bool withRun) {
    rt::RoomDef def;
    def.index = e.roomCount();
    def.name = "room_test_climb_" + std::to_string(def.index);
    def.width = 320;
    def.height = 480;
    def.view.enabled = true;
    if (withRun) def.instances.push_back({"obj_perm", 0, 0, {}, 0});
    def.instances.push_back({"obj_soul_player", sx, sy, {}, 0});
    for (const Piece& p : pieces) def.instances.push_back({p.type, p.x, p.y, p.fields, 0});
    // Kept aside because def is moved away on the next line.
    int index = def.index;
    e.addRoom(std::move(def));
    enter(index);
}

qm::obj_soul_player& ClimbTest::soul() { return *rt::instance_first<qm::obj_soul_player>(); }

void ClimbTest::move(qm::SoulKeys k) { soul().move(k, false); }

}  // namespace mg_test
