#include "dialogue/legacy_writers.h"

#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

void OBJ_INSTAWRITER::onCreate() {
    OBJ_WRITER::onCreate();
    stringpos = pageLength();
    txtsound = -1;
}

void OBJ_NOMSCWRITER::onCreate() {
    visible = false;
    for (long i = 0; i < long(global.msg.size()) && global.msg[i] != "%%%"; ++i) mystring.push_back(global.msg[i]);
    alarm[0] = 1;
}

void scr_itemrewrite() {
    rt::with<OBJ_WRITER>([](OBJ_WRITER& w) { w.halt = 3; });
    if (global.bmenuno == 3) global.msc = 9;
    if (global.bmenuno == 3.5) global.msc = 10;
    rt::instance_create<OBJ_INSTAWRITER>(global.idealborder[0], global.idealborder[2]);
}

}  // namespace qm
