// The debug reader of "testlines.txt": one page a line, the list always closed.
#include "core/globals.h"
#include "dialogue/message_table.h"
#include "fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::engine();
    fuzz::put("testlines.txt", data, size);
    qm::message_testlines();
    bool closed = false;
    for (size_t i = 0; i < qm::global.msg.size() && !closed; ++i) closed = qm::global.msg[long(i)] == "%%%";
    fuzz::check(closed, "the pages end with the list's end");
    return 0;
}
