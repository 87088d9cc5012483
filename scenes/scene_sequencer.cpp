/*
 * Drives a story scene through its acts by alarms. A touch arms an alarm and a talk raises user
 * event 0, which opens the text box; the alarm handler then polls until the box has closed and
 * runs the scene's current act. Acts share the counter `act` and the page list `msg`, so pages
 * must be set before the box is opened. The remaining functions are steps an act calls to change
 * pages, music, room or battle.
 */
#include "scenes/scene_sequencer.h"

#include "core/globals.h"
#include "core/helpers.h"
#include "core/input_action.h"
#include "core/music.h"
#include "core/writer_link.h"
#include "dialogue/obj_writer.h"
#include "overworld/facing.h"
#include "overworld/player.h"
#include "overworld/solids.h"
#include "runtime/api.h"
#include "scenes/scene_texts.h"
#include "shell/fades.h"
#include "shell/saves.h"

namespace qm {

namespace {

constexpr int kConfirm = 0;
const std::string kEnd = "%%%";

// Keeps the last writer the loop visits, or null when there is none; the page and cursor functions
// both rely on this choice.
OBJ_WRITER* newest_writer() {
    OBJ_WRITER* found = nullptr;
    rt::with<OBJ_WRITER>([&](OBJ_WRITER& w) { found = &w; });
    return found;
}

}  // namespace

void SceneSequencer::onCreate() {
    act = 0;
    msc = 0;
    msg.fill(kEnd);
    sprite_index = rt::sprite_find("spr_area");  // an unseen area the player touches or talks to
    visible = false;
}

void SceneSequencer::fields(rt::Fields& f) {
    talkFields(f);
    area_fields(f, *this);
    f("act", act);
}

void SceneSequencer::onRoomStart() { onVisitStart(); }

void SceneSequencer::onAlarm(int k) {
    if (!isSequence(k)) return;
    if (writer_exists() || (waitsForFadein(k) && rt::instance_exists<obj_fadein>())) {
        // The fade-in can be what holds the act back, with no box open, and then there is no page
        // to stage.
        if (writer_exists()) stage(k, writerPage());
        // Arming with 1 makes the wait a poll: the same alarm checks again on the next frame, and
        // `act` stays as it was.
        alarm[size_t(k)] = 1;
        return;
    }
    runAct(k);
}

void SceneSequencer::onStep() {
    if (trigger == Trigger::Touch) touch();
    if (trigger == Trigger::Talk) talk();
}

void SceneSequencer::touch() {
    const obj_player* p = rt::instance_first<obj_player>();
    if (!p || !rt::instances_overlap(*this, *p)) return;
    alarm[size_t(touchAlarm)] = 1;
    // Moving the area away ends the overlap, so later steps don't keep setting the alarm back to 1
    // and hold off the act.
    y = -200;  // once a visit
}

void SceneSequencer::talk() {
    // While a box is open the confirm key belongs to it, so a press there must not start the talk
    // again.
    if (writer_exists() || !keyboard_multicheck_pressed(kConfirm)) return;
    if (facing_test(*this, 3).pass) rt::event_user(*this, 0);
}

void SceneSequencer::onUserEvent(int n) {
    if (n == 0) say();
}

bool SceneSequencer::boxOnTop() const {
    if (box != BoxAt::AwayFromPlayer) return box == BoxAt::Top;
    const obj_player* p = rt::instance_first<obj_player>();
    // With the view's top at 240, a player at y 350 or lower on the screen gets the box at the
    // top. Without a player the box goes to the bottom.
    return p && p->y >= rt::view_yview() + 110;
}

void SceneSequencer::say() {
    std::vector<std::string> pages(msg.begin(), msg.end());
    if (!copyAllPages) pages = pages_of(msg);
    // A false result ends the step before any portrait or writer is created.
    if (!loadGlobals(pages)) return;
    const bool top = boxOnTop();
    const double vx = rt::view_xview(), vy = rt::view_yview();
    for (const std::string& face : portraits) rt::engine().createByName(face, vx + 30, vy + (top ? 20 : 175));
    const bool beside = !portraits.empty() && writerBesidePortraits;
    // The box starts 155 px down the view, or at its top edge; the portraits above use the
    // matching offsets 175 and 20.
    writer_create(vx + (beside ? 60 : 0), vy + (top ? 0 : 155));
}

void SceneSequencer::setPages(std::string_view text) { setPageList(scene_text(text)); }

void SceneSequencer::setPageList(const std::vector<std::string>& pages) {
    // Clearing first keeps pages of a longer, earlier text from following a shorter one. Pages
    // beyond the size of `msg` are dropped.
    msg.fill(kEnd);
    for (size_t i = 0; i < pages.size() && i < msg.size(); ++i) msg[i] = pages[i];
}

void SceneSequencer::keepLastPages(int n) {
    // Works on a copy because setPageList clears `msg` before filling it. With five pages and n 2,
    // pages four and five become the first two.
    std::vector<std::string> pages = pages_of(msg);
    if (int(pages.size()) > n) pages.erase(pages.begin(), pages.end() - n);
    setPageList(pages);
}

void SceneSequencer::next(double nextAct, int frames, int k) {
    act = nextAct;
    // Each alarm holds one countdown, so a second call for the same k replaces the pending one.
    alarm[size_t(k)] = frames;
}

int SceneSequencer::second() { return int(rt::room_speed()); }

int SceneSequencer::writerPage() {
    const OBJ_WRITER* w = newest_writer();
    return w ? int(w->stringno) : -1;
}

void SceneSequencer::setChoice(Cursor c) {
    if (OBJ_WRITER* w = newest_writer()) w->choicer = double(c);
}

void SceneSequencer::setBranch(int c, std::string_view text) {
    // An unknown name yields an empty list, which leaves the branch untouched.
    const std::vector<std::string>& pages = scene_text(text);
    for (size_t i = 0; i < pages.size(); ++i) global.msg_choice[c][long(i)] = pages[i];
}

void SceneSequencer::handOverBattle(const std::string& key) {
    global.move = 0;
    global.battlename = key;
    global.nextroom = rt::room();
    // With no player in the room the stored battle position keeps its former value.
    if (const rt::GameObject* p = rt::instance_first<par_player>()) {
        global.battlex = p->x;
        global.battley = p->y;
    }
    rt::engine().createByName("obj_battlewarning", -20, -20);
}

void SceneSequencer::fadeToRoom(double speed, int room) { scr_roomfade(speed, "out", room, 0); }

void SceneSequencer::removeAll(std::initializer_list<const char*> types) { remove_all_named(types); }

void SceneSequencer::writeSlotIni(const char* section, const char* key, double value) {
    rt::IniFile ini = rt::IniFile::open(rt::engine().files, slot_ini_name(global.filechoice));
    ini.writeReal(section, key, value);
    ini.save();
}

void hand_off_to_scene(const char* scene, int k) {
    if (rt::GameObject* s = instance_named(scene)) s->alarm[size_t(k)] = 1;
}

void SceneSequencer::startTheme(const char* theme, const char* roomMusic) {
    music_pause_if_playing(roomMusic);
    // A theme that is already playing carries on instead of starting over.
    if (!music_playing(theme)) music_play(theme);
}

void SceneSequencer::endTheme(const char* theme, const char* roomMusic) {
    music_stop(theme);
    music_resume(roomMusic);
}

}  // namespace qm
