// The shell's view of the text box. OBJ_WRITER lives in dialogue/, which is
// built on top of the shell, so the shell cannot name the type: it creates
// the writer through the registry by name and reaches the few fields it sets
// through WriterLink, which OBJ_WRITER implements as a second base.
#pragma once

#include <vector>

namespace rt {
class GameObject;
}

namespace qm {

struct WriterLink {
    virtual ~WriterLink() = default;
    // `mycolor`: the colour of the text (the intro types its captions in black, 0).
    virtual void setMycolor(double colour) = 0;
    // `box`: 1 draws the writer's own frame, 0 none (the intro's captions stand on the page).
    virtual void setBox(double box) = 0;
};

// Which message table a writer runs: the live one, or the older one that
// only the older item use and phone calls open.
enum class MessageTable { live, older };

// Creates an OBJ_WRITER at (x, y) after the caller has set global.msc,
// global.typer and global.msg; null (with a message on stderr) when no
// writer type is registered.
rt::GameObject* writer_create(double x, double y, MessageTable table = MessageTable::live);
// The table of the writer being created (read while it is built).
MessageTable writer_next_table();
bool writer_exists();
// Every live writer that implements WriterLink.
std::vector<WriterLink*> writer_links();
void writer_destroy_all();

}  // namespace qm
