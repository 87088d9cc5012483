// The music of the forest's and the circus's rooms on entry: the forest's
// own, the circus's, the water's and the wind, with the silences that keep
// a music playing at no gain.
#include <vector>

#include "core/globals.h"
#include "core/room_table.h"
#include "tests/overworld/fixture.h"

namespace ow_test {
namespace {

enum class State { Stopped, Playing, Silent, Paused };

State stateOf(const char* name) {
    int s = rt::sound_find(name);
    if (s < 0 || !rt::audio_is_playing(s)) return State::Stopped;
    if (rt::audio_is_paused(s)) return State::Paused;
    return rt::audio_sound_get_gain(s) == 0 ? State::Silent : State::Playing;
}

// A silence fades over 500 ms; the frames after a fade-in for it to end.
constexpr int kHalfASecond = 10;

class ForestMusic : public OverworldTest {
protected:
    void before(const std::vector<const char*>& playing, bool battle = false) {
        rt::audio_stop_all();
        for (const char* m : playing) {
            const int s = rt::sound_find(m);
            rt::audio_sound_gain(s, 1, 0);
            rt::audio_play_sound(s, 10, true);
        }
        if (battle) rt::audio_pause_all();
    }
};

TEST_F(ForestMusic, EachRoomStartsResumesSilencesOrStopsItsMusic) {
    constexpr State P = State::Playing, S = State::Stopped, Q = State::Silent, Z = State::Paused;
    struct Case {
        const char* what;
        int room;
        std::vector<const char*> playingBefore;
        bool battle;
        double flag24;
        State forest, circus, water, wind;
    };
    const std::vector<Case> cases = {
        {"the tundra stops the forest's music", qm::room_tundra1, {"mus_forest"}, false, 0, S, S, S, S},
        {"the first save room starts it", qm::room_forest1, {}, false, 0, P, S, S, S},
        {"back from a battle in the ice room", qm::room_forest3, {"mus_forest"}, true, 0, P, S, S, S},
        {"back from a battle by the lake it stays paused", qm::room_forest9, {"mus_forest"}, true, 0, Z, S, S, S},
        {"the drug store is the shop's", qm::room_forest8a_shop1, {"mus_forest"}, false, 0, S, S, S, S},
        {"before the circus the forest falls silent", qm::room_forest10, {"mus_forest"}, false, 0, Q, S, S, S},
        {"the first tent starts the circus", qm::room_circustent1, {"mus_forest"}, false, 0, P, P, S, S},
        {"the crossroads stops the forest", qm::room_circustent2, {"mus_forest", "mus_circus"}, false, 0, S, P, S, S},
        {"the shrine stops the circus", qm::room_circusshrine, {"mus_circus"}, false, 0, S, S, S, S},
        {"out of the circus before the bullies", qm::room_forest11, {"mus_circus"}, false, 0, S, Q, S, S},
        {"out of the circus after them", qm::room_forest11, {"mus_circus"}, false, 1, P, Q, S, S},
        {"the last puzzle stops the water and the wind", qm::room_forest12, {"mus_ambientwater", "mus_creepywind"},
         false, 1, P, S, S, S},
        {"the dock stops the forest", qm::room_forest13, {"mus_forest"}, false, 1, S, S, S, S},
        {"ashore the water plays", qm::room_forest15, {}, false, 1, S, S, P, S},
        {"the second drug store", qm::room_forest15a_shop2, {"mus_ambientwater"}, false, 1, S, S, S, S},
        {"the stage tent", qm::room_circusstage, {"mus_ambientwater", "mus_creepywind"}, false, 1, S, S, S, S},
        {"the forest's end", qm::room_forestend, {}, false, 1, S, S, S, P},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        qm::global.flag[24] = c.flag24;
        before(c.playingBefore, c.battle);
        enter(c.room, c.battle ? "Battle" : "Null");
        step(kHalfASecond);
        EXPECT_EQ(stateOf("mus_forest"), c.forest);
        EXPECT_EQ(stateOf("mus_circus"), c.circus);
        EXPECT_EQ(stateOf("mus_ambientwater"), c.water);
        EXPECT_EQ(stateOf("mus_creepywind"), c.wind);
    }
}

// Back from the first tent to the forest without passing the crossroads:
// the forest's music plays on silent, and the starts of the save rooms find
// it playing; back in the tents the circus comes up again from its silence.
TEST_F(ForestMusic, SilencedMusicPlaysOnUntilATentOrTheBulliesRaiseIt) {
    before({});
    for (int room : {qm::room_forest8, qm::room_forest9, qm::room_forest10, qm::room_circustent1, qm::room_forest10,
                     qm::room_forest9, qm::room_forest8})
        enter(room, "A");
    step(kHalfASecond);
    EXPECT_EQ(stateOf("mus_forest"), State::Silent);

    before({"mus_circus"});
    enter(qm::room_forest11, "A");
    step(kHalfASecond);
    EXPECT_EQ(stateOf("mus_circus"), State::Silent);
    enter(qm::room_circustent2, "A");
    step(kHalfASecond);
    EXPECT_EQ(stateOf("mus_circus"), State::Playing);
}

}  // namespace
}  // namespace ow_test
