// The Confirm triggers of the lake's steps, the boat launch and the fisher
// start nothing while a box or the menu is open or a scene holds the
// player: the Confirm that closes a box never also acts.
#include <functional>

#include "core/room_table.h"
#include "shell/fades.h"
#include "tests/chapter2/circus_fixture.h"

namespace ow_test {
namespace {

using qm::global;

class ConfirmGuard : public CircusTest {};

TEST_F(ConfirmGuard, TheLakeStepsTheBoatLaunchAndTheFisherWaitForAFreePlayer) {
    struct Trigger {
        const char* name;
        std::function<void()> setUp;  // beside the trigger, facing it
        std::function<bool()> acted;
    };
    const Trigger triggers[] = {
        {"the lake's steps",
         [&] {
             global.genocide = 1;
             global.flag[15] = 1;
             global.battlex = 474;
             global.battley = 125;
             enter(qm::room_forest9, "Battle", 0);
         },
         [] { return global.flag[15] == 2; }},
        {"the boat launch",
         [&] {
             global.genocide = 1;
             enter(qm::room_forest13, "A", 0);
             placePlayer(582, 104, 0);
         },
         [] { return rt::instance_exists<qm::obj_fadeout>(); }},
        {"the fisher",
         [&] {
             enter(qm::room_forest8, "A", 0);
             placePlayer(508, 90, 0);
         },
         [] { return global.flag[402] == 1; }},
    };
    enum class Lock { Free, Box, Menu, Held };
    for (const Trigger& t : triggers) {
        for (Lock lock : {Lock::Free, Lock::Box, Lock::Menu, Lock::Held}) {
            SCOPED_TRACE(std::string(t.name) + " lock " + std::to_string(int(lock)));
            global = qm::GameGlobals{};
            t.setUp();
            step();
            if (lock == Lock::Box) {
                global.msc = 0;
                global.msg[0] = "* 一 。/%";
                qm::writer_create(0, 0);
            }
            if (lock == Lock::Menu) e.createByName("obj_CMenu", 0, 0);
            if (lock == Lock::Held) global.move = 0;
            step();
            press(kZ);
            EXPECT_EQ(t.acted(), lock == Lock::Free);
        }
    }
}

}  // namespace
}  // namespace ow_test
