// The music of each room of the mines on entry, after a door and after a
// battle (whose warning paused every sound).
#include "core/globals.h"
#include "core/room_table.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

// The tests start chosen sounds, enter a room and compare the state each of three musics is left
// in. The table test builds the sound state by hand before every entry, while the last test walks
// through two rooms and lets them start the music themselves.
enum class State { Stopped, Playing, Paused };

State stateOf(const char* name) {
    int s = rt::sound_find(name);
    // A paused sound still counts as playing here, so the pause is asked about second. A name that
    // is not found also reads as Stopped, so a misspelt one would pass wherever S is expected.
    if (s < 0 || !rt::audio_is_playing(s)) return State::Stopped;
    return rt::audio_is_paused(s) ? State::Paused : State::Playing;
}

class Music : public OverworldTest {};

TEST_F(Music, EachRoomStartsResumesOrStopsItsMusic) {
    constexpr State P = State::Playing, S = State::Stopped, Z = State::Paused;
    struct Case {
        const char* what;
        int room;
        std::vector<const char*> playingBefore;
        bool battle;  // back from a battle: every sound was paused
        State oldmines, creepywind, deeper;
    };
    // In the room_mines2 row mus_oldmines is started and then paused, so P means that entry
    // resumed it; in the room_mines1 row nothing was playing, so P means that entry started it.
    const std::vector<Case> cases = {
        {"the first meeting pauses the mines' music", qm::room_area1_2, {"mus_oldmines"}, false, Z, S, S},
        {"the first save room starts it", qm::room_mines1, {}, false, P, S, S},
        {"back from a battle in room_mines2", qm::room_mines2, {"mus_oldmines"}, true, P, S, S},
        {"back from a battle in room_mines3", qm::room_mines3, {"mus_oldmines"}, true, P, S, S},
        {"the crossroads stops the wind", qm::room_mines5, {"mus_creepywind"}, false, P, S, S},
        {"the drug store is the shop's", qm::room_mines5b_shop1, {"mus_oldmines"}, false, S, S, S},
        {"the wind hall", qm::room_mines6, {"mus_oldmines"}, false, S, P, S},
        {"the old rails from the shaft's ladder", qm::room_mines7, {"mus_oldmines", "mus_deeper"}, false, S, P, S},
        {"back from a battle in the dark", qm::room_mines10, {"mus_deeper"}, true, S, S, P},
        {"the second drug store", qm::room_mines11a_shop2, {"mus_deeper"}, false, S, S, S},
        {"back from a battle at the conveyors", qm::room_mines12, {"mus_deeper"}, true, S, S, P},
        {"up the ladder from room_mines15", qm::room_mines14, {"mus_oldmines"}, false, S, S, P},
        {"up the ladder from room_mines13", qm::room_mines14, {"mus_deeper"}, false, S, S, P},
        {"back in the upper mines", qm::room_mines15, {"mus_deeper", "mus_creepywind"}, false, P, S, S},
        {"before the office", qm::room_mines16, {"mus_oldmines"}, false, S, S, S},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left: the first row ends with mus_oldmines paused, and the
        // second must begin with nothing.
        rt::audio_stop_all();
        for (const char* m : c.playingBefore) rt::audio_play_sound(rt::sound_find(m), 10, true);
        // Comes after the starts, since only sounds already begun can be paused.
        if (c.battle) rt::audio_pause_all();
        enter(c.room, c.battle ? "Battle" : "Null");
        EXPECT_EQ(stateOf("mus_oldmines"), c.oldmines);
        EXPECT_EQ(stateOf("mus_creepywind"), c.creepywind);
        EXPECT_EQ(stateOf("mus_deeper"), c.deeper);
    }
}

TEST_F(Music, AStartedMusicIsNotStartedTwice) {
    enter(qm::room_mines1);
    enter(qm::room_mines4, "A");
    // Counts instances because stateOf would answer Playing for one copy or for two.
    int instances = 0;
    for (const rt::SoundInstance& s : e.audio.instances())
        instances += s.sound == rt::sound_find("mus_oldmines");
    EXPECT_EQ(instances, 1);
}

}  // namespace
}  // namespace ow_test
