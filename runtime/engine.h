// The engine: one running game with its instances, rooms, draw list, input,
// audio, files and random generator. Game code reaches the current engine
// through engine() and the free functions of api.h.
//
// One frame, in this order:
//   input is taken (xprevious/yprevious are set),
//   begin step, alarms (each alarm above 0 counts down; reaching 0 from 1
//   fires it), key presses, step, motion (gravity, friction, speed, paths;
//   reaching a path's end raises path end), collision events, outside-room
//   events, end step, animation (image_index
//   advances; passing the last frame raises animation end), the view follows,
//   draw (higher depth first, tile layers and backgrounds among them),
//   draw end, draw GUI, the audio clock, then a pending room change.
// Each pass runs over the instances that existed when it began, in creation
// order; an instance created during a pass runs onCreate at once and takes
// part from the next pass. A destroyed instance runs onDestroy at once,
// leaves every query and loop at once and is freed at the end of the frame.
//
// Entering a room: every non-persistent instance gets onRoomEnd and is
// removed (without onDestroy); the room's placed instances are created in
// file order (onCreate, then their fields), then the room's creation code
// runs, then every instance gets onRoomStart.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/assets.h"
#include "runtime/audio.h"
#include "runtime/draw.h"
#include "runtime/files.h"
#include "runtime/input.h"
#include "runtime/object.h"
#include "runtime/particles.h"
#include "runtime/paths.h"
#include "runtime/random.h"
#include "runtime/room.h"
#include "runtime/trace.h"

namespace rt {

using Factory = std::function<std::unique_ptr<GameObject>()>;

// Object types by name, for room files, the command line and dumps. Each
// subsystem registers its types with one explicit function.
class Registry {
public:
    template <class T>
    void add() {
        add(T::staticType(), [] { return std::unique_ptr<GameObject>(new T()); });
    }
    void add(const TypeInfo& t, Factory f);
    const TypeInfo* find(const std::string& name) const;
    std::unique_ptr<GameObject> make(const std::string& name) const;
    bool has(const std::string& name) const { return find(name) != nullptr; }

private:
    std::unordered_map<std::string, std::pair<const TypeInfo*, Factory>> types_;
};

struct Window {
    int width = 640, height = 480;
    std::string caption;
    bool fullscreen = false;
    bool changed = true;  // the platform applies and clears it
};

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // ---- set-up
    Registry registry;
    SpriteStore sprites;
    SoundStore sounds;
    FontStore fonts;
    std::vector<Path> paths;
    int findPath(const std::string& name) const;
    // A path built while playing: replaces the one of the same name, so a
    // scene that builds its path on every visit keeps one copy. Its index.
    int putPath(Path path);

    // Rooms by index; `addRoom` keeps the index the def carries.
    void addRoom(RoomDef def);
    int roomCount() const { return int(rooms_.size()); }
    const RoomDef* roomDef(int index) const;
    RoomDef* roomDef(int index);
    int roomIndex(const std::string& name) const;  // -1 when unknown
    // Reads data/rooms/NAME.room for every room whose name has a file and
    // checks every statement and field; false with "FILE:LINE: what". A room
    // that needs its file and has none (or one that cannot be read) is an error.
    bool loadRoomFiles(const std::string& folder, std::string& error);
    RoomParseOptions roomOptions;

    // ---- running
    // Enters the first room: creates its instances, raises onGameStart on
    // them, then the creation code and onRoomStart.
    void start(int firstRoom);
    void step();  // one frame
    long frame() const { return frame_; }
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }
    // Runs once, at the next room change, after the old room is left and
    // before the new one is built; it may change which room comes next.
    // The command line's --room and --set use it.
    std::function<void(int& nextRoom)> beforeNextRoom;

    // ---- instances
    GameObject* create(const TypeInfo& t, double x, double y);
    template <class T>
    T* create(double x, double y) {
        auto obj = std::make_unique<T>();
        T* raw = obj.get();
        adopt(std::move(obj), x, y);
        return raw;
    }
    GameObject* createByName(const std::string& type, double x, double y);
    GameObject* find(int id) const;  // a live instance by id
    // Live instances of a type (its descendants included), in creation order.
    const std::vector<GameObject*>& all(const TypeInfo& t) const;
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> out;
        for (GameObject* o : all(T::staticType())) out.push_back(static_cast<T*>(o));
        return out;
    }
    template <class T>
    T* first() const {
        const auto& v = all(T::staticType());
        return v.empty() ? nullptr : static_cast<T*>(v.front());
    }
    int count(const TypeInfo& t) const { return int(all(t).size()); }
    const std::vector<GameObject*>& allInstances() const;  // creation order
    void destroyInstance(GameObject* o);
    void raiseUserEvent(GameObject* o, int n);

    // ---- rooms
    int room() const { return room_; }
    const std::string& roomName() const;
    int roomWidth() const { return roomWidth_; }
    int roomHeight() const { return roomHeight_; }
    void gotoRoom(int index);  // at the end of this frame
    bool roomChangePending() const { return pendingRoom_ >= 0; }
    int pendingRoom() const { return pendingRoom_; }
    RoomView& view() { return view_; }
    void followInstance(int id) { followId_ = id; }  // noone: none, -1: the room's type
    int followed() const { return followId_; }
    void snapView();  // centres on the followed instance now
    std::vector<TileLayer>& tileLayers() { return layers_; }
    std::vector<RoomBackground>& backgrounds() { return backgrounds_; }
    bool tileLayerDelete(double depth);
    bool tileLayerShift(double depth, double dx, double dy);

    // ---- frame rate
    double roomSpeed() const { return roomSpeed_; }
    void setRoomSpeed(double fps) { if (fps > 0) roomSpeed_ = fps; }

    // ---- services
    DrawList draw;
    Input input;
    Audio audio;
    Random random;
    Files files;
    Trace trace;
    Window window;
    std::vector<std::unique_ptr<ParticleSystem>> particleSystems;

    // ---- drawing state of the draw calls (api.h)
    struct DrawState {
        Color color = c_white;
        double alpha = 1;
        int font = 0;
        HAlign halign = HAlign::Left;
        VAlign valign = VAlign::Top;
        Space space = Space::World;
        Blend blend = Blend::Normal;
        int target = -1;
    } drawState;

private:
    void adopt(std::unique_ptr<GameObject> obj, double x, double y);
    void link(GameObject* o);
    void unlink(GameObject* o);
    void enterRoom(int index, bool gameStart);
    void leaveRoom();
    void runPass(void (Engine::*pass)(GameObject*));
    void passBeginStep(GameObject* o);
    void passAlarms(GameObject* o);
    void passKeys(GameObject* o);
    void passStep(GameObject* o);
    void passMotion(GameObject* o);
    void passCollision(GameObject* o);
    void passOutside(GameObject* o);
    void passEndStep(GameObject* o);
    void passAnimation(GameObject* o);
    void updateView();
    void drawFrame();
    void reap();

    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> live_;  // creation order
    std::unordered_map<const TypeInfo*, std::vector<GameObject*>> byType_;
    std::unordered_map<int, GameObject*> byId_;
    std::vector<std::unique_ptr<RoomDef>> rooms_;
    std::unordered_map<std::string, int> roomByName_;
    std::vector<TileLayer> layers_;
    std::vector<RoomBackground> backgrounds_;
    RoomView view_;
    int followId_ = -1;
    int room_ = -1, pendingRoom_ = -1;
    int roomWidth_ = 640, roomHeight_ = 480;
    double roomSpeed_ = 30;
    long frame_ = 0;
    long nextOrder_ = 0;
    int nextId_ = 100001;
    bool quit_ = false;
    bool started_ = false;
};

Engine& engine();             // the current engine
void set_engine(Engine* e);   // tests and the app set it

}  // namespace rt
