// SceneSequencer: the one pattern of every story scene. A scene is an object
// placed in its room with an act counter and alarms that drive the acts:
// while a text box or the room's fade-in is showing, a firing only stages
// the open box (actors posed by page) and re-arms itself; otherwise it runs
// the current act, which sets the next act and re-arms with a pause. A scene
// fills its own page list from the chapter's scene texts, shows it with its
// portraits through "say" (user event 0), puts a choice cursor on the box,
// hands over to a battle, fades to a room and ends by removing itself.
//
// The visit's decisions (done already? an aftermath?) are made in
// `onVisitStart`, which runs once every object of the room exists, so a
// scene may remove its actors whatever order the room creates them in.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "overworld/talk.h"
#include "runtime/object.h"

namespace qm {

class OBJ_WRITER;

// Where "say" opens the box.
enum class BoxAt {
    AwayFromPlayer,  // the top when the player stands low in the view (y >= view top + 110)
    Top,
    Bottom,
};

// The choice cursors a scene puts on its box (the writer's `choicer`).
enum class Cursor {
    Vertical1 = 451,    // two rows; shows the branch of the answer
    Vertical2 = 452,    // three rows; closes the box
    Vertical3 = 453,    // one row per "#"; only pages on
    Horizontal1 = 454,  // two labels, Left or Right first
};

class SceneSequencer : public rt::GameObject, public TalkPages {
    RT_OBJECT(SceneSequencer, rt::GameObject)
public:
    double act = 0;

    void onCreate() override;
    void onRoomStart() override;
    void onAlarm(int k) override;
    void onStep() override;
    void onUserEvent(int n) override;
    // Placed as an area (width, height) and with pages of its own (msg[N]).
    void fields(rt::Fields& f) override;

protected:
    enum class Trigger { None, Touch, Talk };

    // ---- what a scene gives
    // Decides the visit from the story flags (arming, aftermaths, removals).
    virtual void onVisitStart() {}
    // Runs the current act of sequence k (alarm k) once no box is open.
    virtual void runAct(int k) = 0;
    // Poses actors while the box is open; `page` is the writer's stringno.
    virtual void stage(int /*k*/, int /*page*/) {}
    // Whether sequence k also waits for the room's fade-in.
    virtual bool waitsForFadein(int /*k*/) const { return true; }
    // Whether alarm k is an act sequence (others are the scene's own timers).
    virtual bool isSequence(int k) const { return k == 0 || k == 1; }
    // The say step: globals, pages, portraits and the writer.
    virtual void say();

    // ---- its settings
    Trigger trigger = Trigger::None;
    int touchAlarm = 0;  // the sequence a touch starts (a scene of two routes picks its own)
    BoxAt box = BoxAt::AwayFromPlayer;
    std::vector<std::string> portraits;  // portrait types created beside the box
    bool copyAllPages = false;           // say copies all 99 entries, not up to "%%%"
    // The writer starts 60 px in beside the portraits; false: at the box's
    // left end, for the text styles that leave the portrait's room themselves.
    bool writerBesidePortraits = true;

    // ---- the steps an act uses
    // Fills msg with "%%%" and then with the pages of a scene text.
    void setPages(std::string_view text);
    void setPageList(const std::vector<std::string>& pages);
    // Keeps only the last n pages of the list (the reminder after a talk).
    void keepLastPages(int n);
    // act = nextAct and alarm k armed with `frames`.
    void next(double nextAct, int frames = 1, int k = 0);
    // One second at the room's frame rate.
    static int second();
    // The shown page of the box, -1 without one.
    static int writerPage();
    // Puts the cursor on the box just opened.
    static void setChoice(Cursor c);
    // The branch of answer c, from a scene text.
    static void setBranch(int c, std::string_view text);
    // move 0, the battle key, this room and the player's place; the warning.
    static void handOverBattle(const std::string& key);
    // scr_roomfade out to `room`.
    static void fadeToRoom(double speed, int room);
    // Removes every instance of a type, by name (the scene's actors, walls).
    static void removeAll(std::initializer_list<const char*> types);
    // Writes a real number into the current slot's ini ("gameN.ini").
    static void writeSlotIni(const char* section, const char* key, double value);
    // A scene's theme over the room's music: pause the room's, start the theme.
    static void startTheme(const char* theme, const char* roomMusic);
    // The box is over: stop the theme, resume the room's music.
    static void endTheme(const char* theme, const char* roomMusic);

private:
    void touch();
    void talk();
    bool boxOnTop() const;
};

// A game hands the story back to a scene waiting on it: alarm k of the
// first live instance of `scene` fires next frame. Nothing happens when no
// such scene is in the room (it is done, or not on this route).
void hand_off_to_scene(const char* scene, int k = 0);

}  // namespace qm
