// The box-drawing tool follows the mouse, kept inside the room.
#include "core/room_table.h"
#include "dialogue/legacy_dbox_test.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

TEST_F(DialogueTest, TheBoxToolReachesToTheMouseKeptInsideTheRoom) {
    enter(qm::room_mines2);  // a 640 x 480 room, a 320 x 240 view on the 640 x 480 window
    rt::instance_create<qm::obj_dbox_test>(0, 0);
    struct Case {
        double windowX, windowY;  // the pointer over the window
        double right, bottom;     // the box's far corner in the room
    };
    const Case cases[] = {
        {400, 300, 200, 150},
        {0, 0, 64, 64},
        {1279, 959, 576, 416},
    };
    for (const Case& c : cases) {
        e.input.mouseMove(c.windowX, c.windowY);
        step();
        std::vector<rt::DrawRect> r;
        for (const rt::DrawCommand& d : e.draw.commands)
            if (const auto* rect = std::get_if<rt::DrawRect>(&d.op)) r.push_back(*rect);
        ASSERT_EQ(r.size(), 3u) << c.windowX;
        EXPECT_EQ(r[0].x1, 50);
        EXPECT_EQ(r[0].y1, 50);
        EXPECT_EQ(r[0].x2, c.right) << c.windowX;
        EXPECT_EQ(r[0].y2, c.bottom) << c.windowX;
        EXPECT_EQ(r[1].x1, 53);  // the border of 3
        const double rightMargin = 320 - c.right;
        EXPECT_EQ(r[2].x1, 50 + (50 + rightMargin) / 4 - 1.5) << c.windowX;
    }
}

}  // namespace dialogue_test
