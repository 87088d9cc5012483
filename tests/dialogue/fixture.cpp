/*
 * Runs the engine in-process for the dialogue tests. SetUp makes the fixture's engine the current
 * one, loads fonts, sprites, sounds and texts, registers rooms and types, and starts the game's
 * globals. A test then calls enter() for an empty room, open() or openMessage() for a box, and
 * step() or press() to advance frames. drawn() reads the last frame's draw list, while takeBlips()
 * reads the sound names gathered in started.
 */
#include "tests/dialogue/fixture.h"

#include <filesystem>

#include "core/room_table.h"
#include "dialogue/legacy_messages.h"
#include "dialogue/message_texts.h"
#include "dialogue/register.h"
#include "shell/gamestart.h"

namespace dialogue_test {

namespace {

const std::string kData = QM_SOURCE_DIR "/data";

// ASSERT_TRUE returns from this function alone, so SetUp runs on after a failure; gtest then skips
// the test body. error is taken by reference, so the text a loader writes while the arguments are
// evaluated is the one reported.
void must(bool ok, const std::string& error) { ASSERT_TRUE(ok) << error; }

}  // namespace

void DialogueTest::SetUp() {
    rt::set_engine(&e);
    std::string error;
    must(e.fonts.loadList(kData + "/fonts.list", error), error);
    must(e.fonts.open(&glyphs, error), error);
    must(e.sprites.loadManifest(kData + "/sprites.manifest", error), error);
    must(e.sprites.loadManifest(kData + "/sprites/dialogue.manifest", error), error);
    e.sprites.makeStandIns();
    must(e.sounds.loadManifest(kData + "/sounds.manifest", error), error);
    must(e.sounds.loadManifest(kData + "/sounds/dialogue.manifest", error), error);
    must(qm::load_messages(kData + "/text/messages.txt", error), error);
    must(qm::load_older_messages(kData + "/text/legacy_messages.txt", error), error);
    qm::register_rooms(e);
    qm::register_dialogue_types(e.registry);
    e.registry.add<obj_chest>();
    e.registry.add<obj_shop_controller>();
    e.registry.add<obj_sellitems>();
    e.registry.add<obj_CMenu>();
    e.registry.add<obj_battlecontroller>();
    e.registry.add<obj_monster1>();
    e.registry.add<obj_realzavovo>();
    e.audio.setOnStart([](void* self, const std::string& name) { static_cast<DialogueTest*>(self)->started.push_back(name); },
                       this);
    qm::SCR_GAMESTART();
}

// The engine is a member and dies with the fixture, so the global pointer must not outlive the
// test.
void DialogueTest::TearDown() { rt::set_engine(nullptr); }

void DialogueTest::enter(int room) {
    // The list is a copy, so destroying instances cannot disturb the loop.
    const std::vector<rt::GameObject*> left = e.allInstances();  // the last room's
    for (rt::GameObject* o : left) o->destroy();
    for (int i = 0; i < e.roomCount(); ++i) {
        if (rt::RoomDef* def = e.roomDef(i)) {
            def->width = 640;
            def->height = 480;
            def->view.enabled = def->name != "room_battle";
            def->view.w = 320;
            def->view.h = 240;
        }
    }
    e.start(room);
    // Sounds started while entering must not count as blips of the box under test.
    started.clear();
}

qm::OBJ_WRITER* DialogueTest::open(const std::vector<std::string>& pages, double typer, double x, double y) {
    for (size_t i = 0; i < pages.size(); ++i) qm::global.msg[long(i)] = pages[i];
    // Ends the list after the caller's pages, so longer texts left by an earlier box are not read:
    // two pages put the mark in msg[2].
    qm::global.msg[long(pages.size())] = "%%%";
    qm::global.msc = 0;
    qm::global.typer = typer;
    return rt::instance_create<qm::OBJ_WRITER>(x, y);
}

qm::OBJ_WRITER* DialogueTest::openMessage(double msc, double x, double y) {
    qm::global.msc = msc;
    qm::global.typer = 5;
    return rt::instance_create<qm::OBJ_WRITER>(x, y);
}

void DialogueTest::step(int frames) {
    for (int i = 0; i < frames; ++i) e.step();
}

void DialogueTest::press(int key) {
    e.input.keyDown(key);
    e.step();
    // Released after the frame, so that the next press() of the same key counts as a new one.
    e.input.keyUp(key);
}

std::vector<DialogueTest::Drawn> DialogueTest::drawn() const {
    std::vector<Drawn> out;
    for (const rt::DrawCommand& c : e.draw.commands)
        if (const auto* t = std::get_if<rt::DrawText>(&c.op); t && t->literal)
            out.push_back({t->text, t->x, t->y, t->color, t->font, t->xscale, t->angle});
    return out;
}

std::string DialogueTest::drawnText() const {
    std::string s;
    for (const Drawn& d : drawn()) s += d.text;
    return s;
}

std::vector<std::string> DialogueTest::takeBlips() {
    std::vector<std::string> out;
    for (const std::string& s : started)
        if (s.rfind("snd_txt", 0) == 0) out.push_back(s);
    // Sounds without the voice prefix are dropped here too, not kept for the next call.
    started.clear();
    return out;
}

}  // namespace dialogue_test
