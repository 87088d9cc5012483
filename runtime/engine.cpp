#include "runtime/engine.h"

#include <algorithm>
#include <cmath>

#include "runtime/data_file.h"
#include "runtime/files.h"

namespace rt {

namespace {
Engine* g_engine = nullptr;
const std::vector<GameObject*> kNone;
const std::string kNoName;
}  // namespace

Engine& engine() { return *g_engine; }
void set_engine(Engine* e) { g_engine = e; }

// ---------------------------------------------------------------- registry

void Registry::add(const TypeInfo& t, Factory f) { types_[t.name] = {&t, std::move(f)}; }

const TypeInfo* Registry::find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.first;
}

std::unique_ptr<GameObject> Registry::make(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.second();
}

// ---------------------------------------------------------------- engine

Engine::Engine() : audio(&sounds) {
    if (!g_engine) g_engine = this;
}

Engine::~Engine() {
    // Instances may look at the engine while they go.
    Engine* prev = g_engine;
    g_engine = this;
    live_.clear();
    byType_.clear();
    owned_.clear();
    g_engine = prev == this ? nullptr : prev;
}

int Engine::findPath(const std::string& name) const {
    for (size_t i = 0; i < paths.size(); ++i)
        if (paths[i].name == name) return int(i);
    return -1;
}

int Engine::putPath(Path path) {
    const int at = findPath(path.name);
    if (at >= 0) {
        paths[size_t(at)] = std::move(path);
        return at;
    }
    paths.push_back(std::move(path));
    return int(paths.size()) - 1;
}

void Engine::addRoom(RoomDef def) {
    int index = def.index;
    if (index < 0) return;
    if (size_t(index) >= rooms_.size()) rooms_.resize(size_t(index) + 1);
    roomByName_[def.name] = index;
    rooms_[size_t(index)] = std::make_unique<RoomDef>(std::move(def));
}

const RoomDef* Engine::roomDef(int index) const {
    return index >= 0 && size_t(index) < rooms_.size() ? rooms_[size_t(index)].get() : nullptr;
}
RoomDef* Engine::roomDef(int index) {
    return index >= 0 && size_t(index) < rooms_.size() ? rooms_[size_t(index)].get() : nullptr;
}

int Engine::roomIndex(const std::string& name) const {
    auto it = roomByName_.find(name);
    return it == roomByName_.end() ? -1 : it->second;
}

const std::string& Engine::roomName() const {
    const RoomDef* d = roomDef(room_);
    return d ? d->name : kNoName;
}

bool Engine::loadRoomFiles(const std::string& folder, std::string& error) {
    RoomParseOptions opt = roomOptions;
    opt.sprites = &sprites;
    if (!opt.typeExists) opt.typeExists = [this](const std::string& n) { return registry.has(n); };
    for (auto& def : rooms_) {
        if (!def) continue;
        std::string file = folder + "/" + def->name + ".room";
        if (!def->needsFile && !path_taken(file)) continue;  // a room without a file stays empty
        std::string text;
        RoomDef parsed;
        if (!read_data_file(file, text, error) || !parse_room(text, file, opt, parsed, error)) return false;
        if (parsed.name != def->name) {
            error = file + ":1: the file names room " + parsed.name + ", expected " + def->name;
            return false;
        }
        // Every placed field must be one its type knows.
        for (const PlacedInstance& p : parsed.instances) {
            auto probe = registry.make(p.type);
            for (const auto& [k, v] : p.fields) {
                if (probe && !probe->setField(k, v)) {
                    error = file + ":" + std::to_string(p.line) + ": " + p.type + " has no field " + k +
                            " taking \"" + v + "\"";
                    return false;
                }
            }
        }
        parsed.index = def->index;
        parsed.creationCode = std::move(def->creationCode);
        parsed.file = file;
        parsed.needsFile = def->needsFile;
        *def = std::move(parsed);
    }
    return true;
}

// ---------------------------------------------------------------- instances

void Engine::link(GameObject* o) {
    live_.push_back(o);
    byId_[o->id] = o;
    for (const TypeInfo* t = &o->type(); t; t = t->parent) byType_[t].push_back(o);
}

void Engine::unlink(GameObject* o) {
    auto drop = [o](std::vector<GameObject*>& v) {
        auto it = std::find(v.begin(), v.end(), o);
        if (it != v.end()) v.erase(it);
    };
    drop(live_);
    byId_.erase(o->id);
    for (const TypeInfo* t = &o->type(); t; t = t->parent) drop(byType_[t]);
}

void Engine::adopt(std::unique_ptr<GameObject> obj, double x, double y) {
    GameObject* o = obj.get();
    o->id = nextId_++;
    o->order_ = nextOrder_++;
    o->x = o->xprevious = o->xstart = x;
    o->y = o->yprevious = o->ystart = y;
    owned_.push_back(std::move(obj));
    link(o);
    o->onCreate();
}

GameObject* Engine::create(const TypeInfo& t, double x, double y) { return createByName(t.name, x, y); }

GameObject* Engine::createByName(const std::string& type, double x, double y) {
    auto obj = registry.make(type);
    if (!obj) return nullptr;
    GameObject* raw = obj.get();
    adopt(std::move(obj), x, y);
    return raw->destroyed() ? nullptr : raw;
}

GameObject* Engine::find(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

const std::vector<GameObject*>& Engine::all(const TypeInfo& t) const {
    auto it = byType_.find(&t);
    return it == byType_.end() ? kNone : it->second;
}

const std::vector<GameObject*>& Engine::allInstances() const { return live_; }

void Engine::destroyInstance(GameObject* o) {
    if (!o || o->destroyed_) return;
    o->destroyed_ = true;
    unlink(o);
    o->onDestroy();
}

void Engine::raiseUserEvent(GameObject* o, int n) {
    if (o && !o->destroyed_) o->onUserEvent(n);
}

void Engine::reap() {
    auto dead = [](const std::unique_ptr<GameObject>& p) { return p->destroyed_; };
    if (std::any_of(owned_.begin(), owned_.end(), dead))
        owned_.erase(std::remove_if(owned_.begin(), owned_.end(), dead), owned_.end());
}

// ---------------------------------------------------------------- rooms

void Engine::gotoRoom(int index) {
    if (roomDef(index)) pendingRoom_ = index;
}

bool Engine::tileLayerDelete(double depth) {
    auto it = std::find_if(layers_.begin(), layers_.end(), [depth](const TileLayer& l) { return l.depth == depth; });
    if (it == layers_.end()) return false;
    layers_.erase(it);
    return true;
}

bool Engine::tileLayerShift(double depth, double dx, double dy) {
    for (TileLayer& l : layers_) {
        if (l.depth != depth) continue;
        l.xoffset += dx;
        l.yoffset += dy;
        return true;
    }
    return false;
}

void Engine::leaveRoom() {
    std::vector<GameObject*> snapshot = live_;
    for (GameObject* o : snapshot)
        if (!o->destroyed_) o->onRoomEnd();
    for (GameObject* o : live_)
        if (!o->persistent) o->destroyed_ = true;
    for (GameObject* o : snapshot)
        if (o->destroyed_) unlink(o);
    reap();
    for (auto& ps : particleSystems) ps->clear();
}

void Engine::enterRoom(int index, bool gameStart) {
    const RoomDef* def = roomDef(index);
    if (!def) return;
    room_ = index;
    roomWidth_ = def->width;
    roomHeight_ = def->height;
    roomSpeed_ = def->speed;
    layers_ = def->layers;
    backgrounds_ = def->backgrounds;
    view_ = def->view;
    followId_ = -1;
    draw.background = def->color;
    trace.emit("room", {{"name", def->name}, {"index", index}});

    std::vector<GameObject*> placed;
    for (const PlacedInstance& p : def->instances) {
        auto obj = registry.make(p.type);
        if (!obj) continue;
        GameObject* raw = obj.get();
        adopt(std::move(obj), p.x, p.y);
        if (raw->destroyed_) continue;
        for (const auto& [k, v] : p.fields) raw->setField(k, v);
        placed.push_back(raw);
    }
    if (gameStart) {
        for (GameObject* o : placed)
            if (!o->destroyed_) o->onGameStart();
    }
    if (def->creationCode && room_ == index) def->creationCode();
    std::vector<GameObject*> snapshot = live_;
    for (GameObject* o : snapshot)
        if (!o->destroyed_) o->onRoomStart();
    snapView();
}

void Engine::start(int firstRoom) {
    started_ = true;
    enterRoom(firstRoom, true);
}

// ---------------------------------------------------------------- the frame

void Engine::runPass(void (Engine::*pass)(GameObject*)) {
    std::vector<GameObject*> snapshot = live_;
    for (GameObject* o : snapshot)
        if (!o->destroyed_) (this->*pass)(o);
}

void Engine::passBeginStep(GameObject* o) { o->onBeginStep(); }

void Engine::passAlarms(GameObject* o) {
    // Every alarm counts down before any fires, so an alarm that one alarm
    // event sets to N fires N frames later, whichever its number.
    std::array<bool, kAlarms> due{};
    for (int i = 0; i < kAlarms; ++i)
        due[size_t(i)] = o->alarm[size_t(i)] > 0 && --o->alarm[size_t(i)] == 0;
    for (int i = 0; i < kAlarms; ++i) {
        if (!due[size_t(i)] || o->alarm[size_t(i)] != 0) continue;
        o->onAlarm(i);
        if (o->destroyed_) return;
    }
}

void Engine::passKeys(GameObject* o) {
    if (!o->wantsKeys()) return;
    for (int k = 1; k < Input::kKeys; ++k) {
        if (input.checkPressed(k)) {
            o->onKeyPress(k);
            if (o->destroyed_) return;
        }
    }
}

void Engine::passStep(GameObject* o) { o->onStep(); }

void Engine::passMotion(GameObject* o) {
    if (o->friction != 0 && o->speed_ != 0) {
        double s = o->speed_;
        s = s > 0 ? std::max(0.0, s - o->friction) : std::min(0.0, s + o->friction);
        o->set_speed(s);
    }
    if (o->gravity != 0) {
        double rad = o->gravity_direction * M_PI / 180.0;
        o->hspeed_ += o->gravity * std::cos(rad);
        o->vspeed_ -= o->gravity * std::sin(rad);
        o->syncFromComponents();
    }
    o->x += o->hspeed_;
    o->y += o->vspeed_;
    if (o->path_index >= 0 && size_t(o->path_index) < paths.size()) {
        const Path& p = paths[size_t(o->path_index)];
        double len = p.length();
        if (len <= 0) {
            o->path_index = -1;
            return;
        }
        o->path_position += o->path_speed / len;
        const bool ended = o->path_position >= 1 || o->path_position < 0;
        if (ended) {
            switch (o->path_endaction) {
                case PathEnd::Stop:
                    o->path_position = std::clamp(o->path_position, 0.0, 1.0);
                    break;
                case PathEnd::Restart:
                case PathEnd::Continue:
                    o->path_position -= std::floor(o->path_position);
                    break;
                case PathEnd::Reverse:
                    o->path_speed = -o->path_speed;
                    o->path_position = std::clamp(o->path_position, 0.0, 1.0);
                    break;
            }
        }
        PathPoint pt = p.at(o->path_position);
        o->x = pt.x + o->path_xoff;
        o->y = pt.y + o->path_yoff;
        if (o->path_endaction == PathEnd::Stop && o->path_position >= 1) o->path_index = -1;
        if (ended) o->onPathEnd();
    }
}

bool instances_overlap(const GameObject& a, const GameObject& b);

void Engine::passCollision(GameObject* o) {
    for (const TypeInfo* t : o->collisionTypes()) {
        std::vector<GameObject*> others = all(*t);
        for (GameObject* other : others) {
            if (o->destroyed_) return;
            if (other == o || other->destroyed_) continue;
            if (instances_overlap(*o, *other)) o->onCollision(*other);
        }
    }
}

void Engine::passOutside(GameObject* o) {
    if (o->sprite_index < 0) return;
    Box b = o->bbox();
    if (b.right < 0 || b.bottom < 0 || b.left > roomWidth_ || b.top > roomHeight_) o->onOutsideRoom();
}

void Engine::passEndStep(GameObject* o) { o->onEndStep(); }

void Engine::passAnimation(GameObject* o) {
    int n = o->image_number();
    if (n <= 0) return;
    o->image_index += o->image_speed;
    if (o->image_index >= n) {
        o->image_index -= n * std::floor(o->image_index / n);
        o->onAnimationEnd();
    } else if (o->image_index < 0) {
        o->image_index += n * std::ceil(-o->image_index / n);
        o->onAnimationEnd();
    }
}

void Engine::snapView() {
    if (!view_.enabled) return;
    GameObject* target = nullptr;
    if (followId_ >= 0) {
        target = find(followId_);
    } else if (followId_ == -1 && !view_.follow.empty()) {
        if (const TypeInfo* t = registry.find(view_.follow)) {
            const auto& v = all(*t);
            if (!v.empty()) target = v.front();
        }
    }
    if (target) {
        // Keep the target inside the borders, then inside the room.
        double x = view_.x, y = view_.y;
        if (target->x - x < view_.hborder) x = target->x - view_.hborder;
        if (x + view_.w - target->x < view_.hborder) x = target->x + view_.hborder - view_.w;
        if (target->y - y < view_.vborder) y = target->y - view_.vborder;
        if (y + view_.h - target->y < view_.vborder) y = target->y + view_.vborder - view_.h;
        view_.x = x;
        view_.y = y;
    }
    view_.x = std::clamp(view_.x, 0.0, std::max(0.0, roomWidth_ - view_.w));
    view_.y = std::clamp(view_.y, 0.0, std::max(0.0, roomHeight_ - view_.h));
}

void Engine::updateView() { snapView(); }

void Engine::step() {
    ++frame_;
    trace.setFrame(frame_);
    input.beginFrame();
    for (GameObject* o : live_) {
        o->xprevious = o->x;
        o->yprevious = o->y;
    }
    runPass(&Engine::passBeginStep);
    runPass(&Engine::passAlarms);
    runPass(&Engine::passKeys);
    runPass(&Engine::passStep);
    runPass(&Engine::passMotion);
    runPass(&Engine::passCollision);
    runPass(&Engine::passOutside);
    runPass(&Engine::passEndStep);
    runPass(&Engine::passAnimation);
    for (auto& ps : particleSystems) ps->step(random);
    for (RoomBackground& b : backgrounds_) {
        b.x += b.hspeed;
        b.y += b.vspeed;
    }
    updateView();
    drawFrame();
    audio.step(roomSpeed_);
    reap();
    if (pendingRoom_ >= 0 && !quit_) {
        int next = pendingRoom_;
        pendingRoom_ = -1;
        leaveRoom();
        if (beforeNextRoom) {
            auto fn = std::move(beforeNextRoom);
            beforeNextRoom = nullptr;
            fn(next);
        }
        enterRoom(next, false);
        reap();
    }
}

}  // namespace rt
