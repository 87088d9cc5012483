// The forest's scenes driven as a player drives them: boxes read with
// Confirm, frames stepped until something happens.
#pragma once

#include <algorithm>
#include <functional>

#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "tests/overworld/fixture.h"

namespace ow_test {

class ForestScene : public OverworldTest {
protected:
    static qm::OBJ_WRITER* writer() { return rt::instance_first<qm::OBJ_WRITER>(); }
    static int page() { return writer() ? int(writer()->stringno) : -1; }

    // Confirms every third frame until the box is gone; the pages it showed.
    int readBox(int limit = 1500) {
        int pages = 0;
        for (int i = 0; i < limit && writer(); ++i) {
            pages = std::max(pages, page() + 1);
            i % 3 == 2 ? press(kZ) : step();
        }
        return pages;
    }
    // Confirms until the box shows page n (or is gone).
    void pageTo(int n) {
        for (int i = 0; i < 900 && writer() && page() < n; ++i) i % 3 == 2 ? press(kZ) : step();
    }
    // Steps until `done` holds, at most `limit` frames: the frames it took, -1 if never.
    int stepUntil(const std::function<bool()>& done, int limit = 900) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            step();
        }
        return done() ? limit : -1;
    }
    // Reads every box that comes until `done` holds.
    bool playUntil(const std::function<bool()>& done, int limit = 4000) {
        for (int i = 0; i < limit && !done(); ++i) writer() ? (void)readBox() : step();
        return done();
    }
};

}  // namespace ow_test
