// The circus scenes' tests: the game in an engine, the route set, and box
// reading that counts the pages a box shows.
#pragma once

#include <algorithm>

#include "core/globals.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "tests/overworld/fixture.h"

namespace ow_test {

class CircusTest : public OverworldTest {
protected:
    qm::OBJ_WRITER* writer() { return rt::instance_first<qm::OBJ_WRITER>(); }
    // Pages on (Cancel, then Confirm) until the box is gone; the pages shown.
    int readBox(int limit = 600) {
        int pages = 0;
        for (int i = 0; i < limit && writer(); ++i) {
            pages = std::max(pages, int(writer()->stringno) + 1);
            i % 3 == 0 ? press(kX) : i % 3 == 1 ? press(kZ) : step();
        }
        return pages;
    }
    // Frames until a box opens, at most `limit`; whether one did.
    bool waitForBox(int limit = 400) {
        for (int i = 0; i < limit && !writer(); ++i) step();
        return writer() != nullptr;
    }
    rt::GameObject* one(const char* type) {
        auto v = instances_of(type);
        return v.empty() ? nullptr : v.front();
    }
};

}  // namespace ow_test
