/*
 * Creates, finds and destroys text boxes by type name through the engine's registry. The message
 * table reaches a new writer through nextTable: writer_create sets it, the writer can read it with
 * writer_next_table while it is built, and it then returns to live.
 */
#include "core/writer_link.h"

#include <cstdio>

#include "runtime/engine.h"

namespace qm {

namespace {

constexpr const char* kWriter = "OBJ_WRITER";
MessageTable nextTable = MessageTable::live;

const std::vector<rt::GameObject*>& writers() {
    // Gives the function something to refer to when the type is not registered.
    static const std::vector<rt::GameObject*> none;
    const rt::TypeInfo* t = rt::engine().registry.find(kWriter);
    return t ? rt::engine().all(*t) : none;
}

}  // namespace

rt::GameObject* writer_create(double x, double y, MessageTable table) {
    nextTable = table;
    rt::GameObject* w = rt::engine().createByName(kWriter, x, y);
    // Without this reset, a writer created by another route would inherit the older table.
    nextTable = MessageTable::live;
    if (!w && !rt::engine().registry.has(kWriter)) std::fprintf(stderr, "quillmoor: no text box type %s\n", kWriter);
    return w;
}

MessageTable writer_next_table() { return nextTable; }

bool writer_exists() { return !writers().empty(); }

std::vector<WriterLink*> writer_links() {
    std::vector<WriterLink*> out;
    for (rt::GameObject* o : writers())
        if (auto* link = dynamic_cast<WriterLink*>(o)) out.push_back(link);
    return out;
}

void writer_destroy_all() {
    // Copied, since writers() refers to the engine's own list, which destroy() may change.
    std::vector<rt::GameObject*> snapshot = writers();
    for (rt::GameObject* o : snapshot) o->destroy();
}

}  // namespace qm
