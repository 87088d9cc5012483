/*
 * Puts every test on file choice 0, reads the open box's zero-based page, or -1 without a box, and
 * stores a death count in game0.ini.
 */
#include "tests/chapter2/end_fixture.h"

#include "core/globals.h"
#include "dialogue/obj_writer.h"
#include "runtime/files.h"

namespace ch2_test {

void EndTest::SetUp() {
    OverworldTest::SetUp();
    qm::global.filechoice = 0;
}

int EndTest::shownPage() {
    const auto* w = rt::instance_first<qm::OBJ_WRITER>();
    return w ? int(w->stringno) : -1;
}

void EndTest::setDeaths(double deaths) {
    rt::IniFile ini = rt::IniFile::open(e.files, "game0.ini");
    ini.writeReal("斯密祈", "Deaths", deaths);
    ini.save();
}

}  // namespace ch2_test
