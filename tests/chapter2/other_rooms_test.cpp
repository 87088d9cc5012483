// The laptop battle's bad end leads back only to the mines' hall.
#include "core/globals.h"
#include "core/room_table.h"
#include "tests/chapter2/end_fixture.h"

namespace ch2_test {
namespace {

using qm::global;

TEST_F(EndTest, TheLaptopsBadEndLeadsOnlyBackToTheHall) {
    enter(qm::room_laptop_bad, "Null", 270, false);
    EXPECT_EQ(global.nextroomA, qm::room_area1_2);
    for (double exit : {global.nextroomB, global.nextroomC, global.nextroomD}) EXPECT_EQ(exit, qm::room_laptop_bad);
}

}  // namespace
}  // namespace ch2_test
