/*
 * Runs the save-slot menu as a state machine: `state` names the current step, `selected` is the
 * cursor in it, and `slot` and `copy_to` remember chosen slots while the cursor serves a two-way
 * choice. onStep passes the presses to the handler of the current state, which moves the cursor,
 * changes state or acts on the files. Slot summaries are cached in slots_, so refresh() must run
 * after the files change. With music on, a slot has a plain and a reverb song running at the same
 * time, and the menu changes their volumes instead of restarting them.
 */
#include "shell/newmenu.h"

#include <cstdio>

#include "core/globals.h"
#include "core/input_action.h"
#include "core/room_table.h"
#include "runtime/api.h"
#include "shell/saves.h"

namespace qm {

using namespace rt;

namespace {

constexpr const char* kChoose = "请选择一份档案。";
constexpr const char* kChooseCopy = "选择一份档案进行复制。";
constexpr const char* kChooseErase = "选择一份档案进行抹除。";
// Position 3 has two meanings: Copy in the main selection, and the way back in the lists that
// choose a slot.
constexpr int kCopyEntry = 3, kEraseEntry = 4, kCancelEntry = 3;
constexpr double kFadeMs = 500;

void sfx(const char* name) { audio_play_sound(sound_find(name), 10, false); }
bool isSlot(double v) { return v >= 0 && v <= 2; }

// Gives -1 for an instance that is no longer in the audio engine's list, which matches no song
// that was found.
int soundOf(int instance) {
    for (const SoundInstance& s : engine().audio.instances())
        if (s.id == instance) return s.sound;
    return -1;
}

}  // namespace

void obj_newmenu::onCreate() {
    refresh();
    // The summaries must be read first, since they decide which songs start. These all start
    // silent; the loop below then brings up the reverb song of the first used slot over one
    // second.
    for (int i = 0; i < 3; ++i) startSongs(i);
    for (int i = 0; i < 3 && version().music; ++i) {
        if (!slots_[size_t(i)].used) continue;
        audio_sound_gain(reverbsong[size_t(i)], 1, 1000);
        break;
    }
    std::string notice = take_load_notice();
    // A notice left over from loading replaces the usual prompt, and an empty one leaves it.
    if (!notice.empty()) selection_text = notice;
}

void obj_newmenu::refresh() {
    for (int i = 0; i < 3; ++i) slots_[size_t(i)] = read_slot_summary(i);
}

// Slots that share a song share one playing instance, so the songs of all
// slots stay in step and none is heard twice.
void obj_newmenu::startSongs(int i) {
    if (!version().music) return;
    // Looks through both songs of the other two slots before starting a new one. If slots 0 and 2
    // have the same song, slot 2 gets slot 0's instance id and no second sound starts.
    auto instanceOf = [this, i](const char* name) {
        const int snd = sound_find(name);
        for (int j = 0; j < 3; ++j) {
            if (j == i) continue;
            for (int other : {currentsong[size_t(j)], reverbsong[size_t(j)]})
                if (other >= 0 && soundOf(other) == snd) return other;
        }
        return audio_play_sound(snd, 10, true);
    };
    const SlotSummary& s = slots_[size_t(i)];
    currentsong[size_t(i)] = instanceOf(s.used ? menu_song(s.song) : "mus_nomusic");
    reverbsong[size_t(i)] = instanceOf(s.used ? menu_song_reverb(s.song) : "mus_nomusic");
    // On a shared instance this silences the other slot's song as well, so a caller that wants one
    // heard raises it afterwards.
    audio_sound_gain(currentsong[size_t(i)], 0, 0);
    audio_sound_gain(reverbsong[size_t(i)], 0, 0);
}

void obj_newmenu::stopSongs(int i) {
    for (std::array<int, 3>* songs : {&currentsong, &reverbsong}) {
        const int id = (*songs)[size_t(i)];
        bool shared = false;
        // An instance that another slot still holds must go on playing; this slot just gives up
        // its id.
        for (int j = 0; j < 3; ++j)
            if (j != i && ((currentsong[size_t(j)] == id) || (reverbsong[size_t(j)] == id))) shared = true;
        if (!shared) audio_stop_sound(id);
        (*songs)[size_t(i)] = -1;
    }
}

// The reverb song of the slot under the cursor comes up, the others go
// down; below the slots all three go down. Shared songs end up heard.
void obj_newmenu::musicFollowsCursor() {
    if (!version().music) return;
    for (int i = 0; i < 3; ++i)
        if (i != selected) audio_sound_gain(reverbsong[size_t(i)], 0, kFadeMs);
    // This must follow the loop. If slots 0 and 1 share an instance and the cursor is on 1, the
    // loop lowers it on behalf of slot 0 and this line raises it again.
    if (isSlot(selected)) audio_sound_gain(reverbsong[size_t(selected)], 1, kFadeMs);
}

void obj_newmenu::openSong(int i, bool open) {
    if (!version().music) return;
    // Opening a slot fades from the reverb song to the plain one, closing it fades back. Neither
    // is stopped, so the tune carries on from the same place.
    audio_sound_gain(reverbsong[size_t(i)], open ? 0 : 1, kFadeMs);
    audio_sound_gain(currentsong[size_t(i)], open ? 1 : 0, kFadeMs);
}

obj_newmenu::Presses obj_newmenu::readInput() const {
    Presses p{Arrow::None, false, false};
    if (keyboard_check_pressed(vk::up))
        p.arrow = Arrow::Up;
    else if (keyboard_check_pressed(vk::down))
        p.arrow = Arrow::Down;
    else if (keyboard_check_pressed(vk::left))
        p.arrow = Arrow::Left;
    else if (keyboard_check_pressed(vk::right))
        p.arrow = Arrow::Right;
    // At most one arrow is reported, in the order up, down, left, right, and confirm wins over
    // cancel when both are pressed.
    p.confirm = keyboard_multicheck_pressed(13);
    p.cancel = !p.confirm && keyboard_multicheck_pressed(16);
    return p;
}

void obj_newmenu::onStep() {
    // A state entered during the frame is handled in it when it comes later
    // in this order; a press is used up by the state that acts on it.
    struct Handler {
        const char* name;
        void (obj_newmenu::*fn)(const Presses&);
    };
    static constexpr Handler kStates[] = {
        {"Selection", &obj_newmenu::selection},    {"Slot", &obj_newmenu::slotOpen},
        {"Copy 1", &obj_newmenu::copySource},      {"Copy 2", &obj_newmenu::copyTarget},
        {"Copy 3", &obj_newmenu::copyOverwrite},   {"Erase 1", &obj_newmenu::eraseChoose},
        {"Erase 2", &obj_newmenu::eraseAsk},       {"Erase 3", &obj_newmenu::eraseConfirm},
    };
    for (const Handler& h : kStates) {
        if (state != h.name) continue;
        // The input is read anew for each handler that runs. Confirming a slot in "Selection"
        // moves on to "Slot" in the same frame, and since the press was cleared, "Slot" does not
        // take it as its own answer.
        Presses in = readInput();
        if (in.confirm) scr_clearenter();
        if (in.cancel) scr_clearshifts();
        (this->*h.fn)(in);
        // A handler may have ended this object, in which case its state must not be looked at
        // further.
        if (destroyed()) return;
    }
}

// ---- moving the cursor

bool obj_newmenu::upDownOverSlots(Arrow a) {
    if (a == Arrow::Up && selected > 0) {
        selected -= 1;
    } else if (a == Arrow::Down && selected < 3) {
        // The limit of 3 lets the cursor reach the single entry below the slots but not Erase at
        // 4.
        selected += 1;
    } else {
        return false;
    }
    sfx("snd_squeak");
    musicFollowsCursor();
    return true;
}

bool obj_newmenu::leftRight(Arrow a) {
    // Left means 0 and right means 1, without wrapping. Without either arrow the wanted value
    // equals the current one, so nothing moves and no sound plays.
    const double want = a == Arrow::Left ? 0 : a == Arrow::Right ? 1 : selected;
    if (want == selected) return false;
    selected = want;
    sfx("snd_squeak");
    return true;
}

// A null prompt keeps the text on screen. The cursor is passed in because `selected` may hold a
// two-way answer by now rather than a place in the list.
void obj_newmenu::back(const char* prompt, double cursor) {
    if (prompt) selection_text = prompt;
    state = "Selection";
    selected = cursor;
}

// ---- the states

void obj_newmenu::selection(const Presses& in) {
    switch (in.arrow) {
        case Arrow::Up:
            if (selected > 0) {
                // Copy and Erase lie side by side below the slots, so up from Erase (4) skips Copy
                // (3) and lands on slot 2.
                selected = selected == kEraseEntry ? 2 : selected - 1;
                sfx("snd_squeak");
                musicFollowsCursor();
            }
            break;
        case Arrow::Down: upDownOverSlots(Arrow::Down); break;
        // On the lower row left and right both swap the two entries: 3 becomes 4 and 4 becomes 3.
        case Arrow::Left:
            selected = selected == kEraseEntry ? kCopyEntry : kEraseEntry;
            sfx("snd_squeak");
            break;
        case Arrow::Right:
            selected = selected == kEraseEntry ? kCopyEntry : selected + 1;
            sfx("snd_squeak");
            break;
        case Arrow::None: break;
    }
    if (!in.confirm) return;
    sfx("snd_select");
    if (isSlot(selected)) {
        state = "Slot";
        // The slot has to be stored before the cursor is reset, because from here on 0 and 1 are
        // the choices inside the slot.
        slot = selected;
        selected = 0;
        openSong(int(slot), true);
    } else {
        const bool copy = selected == kCopyEntry;
        selection_text = copy ? kChooseCopy : kChooseErase;
        state = copy ? "Copy 1" : "Erase 1";
        selected = 0;
        // The cursor has jumped to slot 0 without an arrow press, so the music has to be told.
        musicFollowsCursor();
    }
}

void obj_newmenu::slotOpen(const Presses& in) {
    // The arrow is applied before the confirm, so with both in one frame the newly reached choice
    // is the one taken.
    leftRight(in.arrow);
    if (in.confirm && selected == 0) {
        continueOrStart();
    } else if (in.confirm || in.cancel) {
        sfx(in.confirm ? "snd_select" : "snd_swing");
        openSong(int(slot), false);
        back(nullptr, slot);
    }
}

void obj_newmenu::continueOrStart() {
    // scr_load takes no argument, so the choice has to be in the global before it is called.
    global.filechoice = slot;
    if (!slots_[size_t(slot)].used) {
        room_goto(room_area1);
        return;
    }
    // On an unreadable save the menu stays: the song fades back to reverb and the cursor returns
    // to the slot with a notice. An unused slot never gets here, as it starts a new game above.
    if (scr_load() != LoadResult::Unreadable) return;
    sfx("snd_swing");
    openSong(int(slot), false);
    back(kUnreadableNotice, slot);
}

void obj_newmenu::copySource(const Presses& in) {
    upDownOverSlots(in.arrow);
    if (in.cancel) {
        sfx("snd_swing");
        back(kChoose, kCancelEntry);
    } else if (in.confirm && !isSlot(selected)) {
        sfx("snd_select");
        back(kChoose, kCancelEntry);
    } else if (in.confirm && !slots_[size_t(selected)].used) {
        sfx("snd_swing");
        selection_text = "该档案无法被复制。";
    } else if (in.confirm) {
        sfx("snd_select");
        state = "Copy 2";
        // The cursor is left where it is, so choosing the target begins on the source, which
        // copyTarget refuses.
        slot = selected;
        selection_text = kChooseCopy;
    }
}

void obj_newmenu::copyTarget(const Presses& in) {
    upDownOverSlots(in.arrow);
    if (in.cancel) {
        sfx("snd_swing");
        selection_text = kChooseCopy;
        state = "Copy 1";
        selected = slot;
    } else if (in.confirm && !isSlot(selected)) {
        sfx("snd_select");
        back(kChoose, kCancelEntry);
    } else if (in.confirm && selected == slot) {
        sfx("snd_swing");
        selection_text = "无法复制。";
    } else if (in.confirm && !slots_[size_t(selected)].used) {
        sfx("snd_select");
        // An unused target is filled at once, while a used one goes through the "Copy 3" question
        // first.
        copySlot(int(slot), int(selected));
    } else if (in.confirm) {
        sfx("snd_select");
        selection_text = "档案将会被覆盖。";
        state = "Copy 3";
        // The target is kept here because the cursor becomes the answer to the overwrite question,
        // 0 for going ahead.
        copy_to = selected;
        selected = 0;
    }
}

void obj_newmenu::copyOverwrite(const Presses& in) {
    leftRight(in.arrow);
    if (in.cancel) {
        selection_text = kChooseCopy;
        state = "Copy 1";
        selected = slot;
    } else if (in.confirm && selected == 0) {
        // The state changes only if the copy succeeds; after a failure the question stays open
        // beneath the error text.
        copySlot(int(slot), int(copy_to));
    } else if (in.confirm) {
        back(kChoose, kCancelEntry);
    }
}

void obj_newmenu::eraseChoose(const Presses& in) {
    upDownOverSlots(in.arrow);
    // Cancelling and choosing the entry below the slots differ in sound alone; both return to the
    // Erase entry.
    if (in.cancel || (in.confirm && !isSlot(selected))) {
        sfx(in.cancel ? "snd_swing" : "snd_select");
        back(kChoose, kEraseEntry);
    } else if (in.confirm && !slots_[size_t(selected)].used) {
        sfx("snd_swing");
        selection_text = "无法抹除。";
    } else if (in.confirm) {
        sfx("snd_select");
        state = "Erase 2";
        slot = selected;
        selected = 0;
    }
}

void obj_newmenu::eraseAsk(const Presses& in) {
    leftRight(in.arrow);
    if (in.cancel) {
        sfx("snd_swing");
        state = "Erase 1";
        selected = slot;
    } else if (in.confirm && selected == 0) {
        sfx("snd_select");
        // `selected` is still 0, so the second question starts on the same answer. Its handler
        // runs later in this frame, but the confirm was already cleared, so one press cannot
        // answer both.
        state = "Erase 3";
    } else if (in.confirm) {
        sfx("snd_select");
        back(kChoose, kEraseEntry);
    }
}

void obj_newmenu::eraseConfirm(const Presses& in) {
    leftRight(in.arrow);
    if (in.confirm && selected == 0) {
        sfx("snd_select");
        eraseSlot(int(slot));
        back(kChoose, kEraseEntry);
    } else if (in.confirm || in.cancel) {
        sfx(in.confirm ? "snd_select" : "snd_swing");
        // Declining here goes back to the list of slots with the cursor on the one in question,
        // whereas declining the first question leaves erasing altogether.
        state = "Erase 1";
        selected = slot;
    }
}

// ---- the slot files

// The target becomes exactly the source, both files as one pair: a save
// file it had is removed when the source has none.
void obj_newmenu::copySlot(int from, int to) {
    const Files& files = engine().files;
    bool readable = true;
    // A missing file is copied as a removal; one that is there but cannot be read stops the copy.
    auto source = [&](const std::string& name) -> std::optional<std::string> {
        std::string error;
        auto text = read_regular_file(files.path(name), error);
        // A failed read alone does not tell a missing file from an unreadable one; finding the
        // path taken does.
        if (!text && path_taken(files.path(name))) readable = false;
        return text;
    };
    FileChange save{save_file_name(to), source(save_file_name(from))};
    FileChange ini{slot_ini_name(to), source(slot_ini_name(from))};
    // Both sources have been read by now, so an unreadable one stops the copy before either target
    // file is touched.
    const bool ok = readable && files.replaceGroup(slot_journal_name(to), {save, ini});
    refresh();
    if (!ok) {
        std::fprintf(stderr, "quillmoor: cannot copy slot %d to slot %d\n", from, to);
        selection_text = "无法复制。";
        return;
    }
    back("复制完成。", kCancelEntry);
}

// An erased slot is gone whole, so nothing of it comes back into a new game there.
void obj_newmenu::eraseSlot(int i) {
    const Files& files = engine().files;
    if (!files.remove(slot_ini_name(i)) || !files.remove(save_file_name(i)))
        std::fprintf(stderr, "quillmoor: cannot erase slot %d\n", i);
    refresh();
    // The old songs are released while their ids are still known, and the new ones are picked from
    // the summary that refresh() has just read.
    stopSongs(i);
    startSongs(i);
}

void obj_newmenu::onRoomEnd() {
    audio_stop_all();
    // The sound is started after everything was stopped, or it would be cut off with the rest.
    sfx("snd_select");
}

}  // namespace qm
