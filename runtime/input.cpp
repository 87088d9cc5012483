/*
 * Collects key, pad and touch events as they arrive and turns them into one fixed picture per
 * frame. The event calls write the raw state and leave edge marks; beginFrame() folds pad bindings
 * and touch areas into the key arrays, works out what changed, and uses up the marks. The key, pad
 * and touch queries read the frame copies, so an event that comes in mid-frame does not alter
 * their answers until the next beginFrame(). clearKey() is the exception and acts at once, through
 * a mask laid over the frame's keys.
 */
#include "runtime/input.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {

bool inKeys(int key) { return key >= 0 && key < Input::kKeys; }

// The corners are sorted first, so an area given as x1 = 200, x2 = 100 covers 100 to 200 just the
// same. Points on the edge count as inside.
bool inside(const TouchArea& a, double x, double y) {
    auto [x1, x2] = std::minmax(a.x1, a.x2);
    auto [y1, y2] = std::minmax(a.y1, a.y2);
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

struct NamedKey {
    std::string_view name;
    int code;
};
constexpr NamedKey kKeyNames[] = {
    {"Z", 90},      {"X", 88},      {"C", 67},      {"Enter", 13},   {"Shift", 16},
    {"Ctrl", 17},   {"Escape", 27}, {"F4", 115},    {"Up", 38},      {"Down", 40},
    {"Left", 37},   {"Right", 39},  {"W", 87},      {"A", 65},       {"S", 83},
    {"D", 68},      {"Insert", 45}, {"Home", 36},   {"Delete", 46},  {"PageUp", 33},
    {"PageDown", 34}, {"G", 71},    {"R", 82},      {"Space", 32},
};

struct NamedButton {
    std::string_view name;
    PadButton button;
};
constexpr NamedButton kButtonNames[] = {
    {"a", PadButton::A},         {"b", PadButton::B},           {"x", PadButton::X},
    {"y", PadButton::Y},         {"back", PadButton::Back},     {"start", PadButton::Start},
    {"dpup", PadButton::DpUp},   {"dpdown", PadButton::DpDown}, {"dpleft", PadButton::DpLeft},
    {"dpright", PadButton::DpRight},
};

}  // namespace

// The match is exact, including case: "Z" gives 90, while "z" gives -1.
int key_from_name(std::string_view name) {
    for (const auto& k : kKeyNames)
        if (k.name == name) return k.code;
    return -1;
}

// `out` is written only on a match; for an unknown name it keeps the caller's value.
bool pad_button_from_name(std::string_view name, PadButton& out) {
    for (const auto& b : kButtonNames)
        if (b.name == name) {
            out = b.button;
            return true;
        }
    return false;
}

// ---- raw transitions

void Input::keyDown(int key) {
    if (!inKeys(key) || raw_[size_t(key)]) return;  // auto-repeat is no new press
    raw_[size_t(key)] = true;
    // The edge outlives a keyUp() that follows before the next frame, which is how beginFrame()
    // still learns of a quick tap.
    downEdge_[size_t(key)] = true;
}

void Input::keyUp(int key) {
    // An up without a matching down leaves no edge, so it cannot show as a release.
    if (!inKeys(key) || !raw_[size_t(key)]) return;
    raw_[size_t(key)] = false;
    upEdge_[size_t(key)] = true;
}

void Input::padButton(PadButton b, bool down) {
    if (b >= PadButton::Count) return;
    auto i = size_t(b);
    // Repeating the current state is dropped here, so backends may report a button's state as
    // often as they like without making new presses.
    if (padRaw_[i] == down) return;
    padRaw_[i] = down;
    (down ? padEdge_ : padUpEdge_)[i] = true;
}

void Input::padAxis(int axis, double value) {
    if (axis < 0 || axis >= int(axesRaw_.size())) return;
    axesRaw_[size_t(axis)] = std::clamp(value, -1.0, 1.0);
}

void Input::padConnected(bool connected) {
    padConnectedRaw_ = connected;
    if (!connected) {  // a pad that goes away lets go of everything
        // Going through padButton() gives each button that was down a release edge; those already
        // up return early and get none.
        for (size_t i = 0; i < padRaw_.size(); ++i) padButton(PadButton(i), false);
        axesRaw_ = {};
    }
}

void Input::touchDown(int id, double x, double y) {
    for (TouchPoint& t : rawTouches_)
        if (t.id == id) {
            t.x = x;
            t.y = y;
            return;
        }
    // The start is stored apart from the live point, because touchUp() erases only the live one
    // and a tap may end before the frame sees it.
    rawTouches_.push_back({id, x, y});
    touchScreen_ = true;
    newTouchIds_.push_back(id);
    newTouchStarts_.push_back({id, x, y});
}

void Input::touchMove(int id, double x, double y) {
    for (TouchPoint& t : rawTouches_)
        if (t.id == id) {
            t.x = x;
            t.y = y;
        }
}

void Input::touchUp(int id) {
    std::erase_if(rawTouches_, [id](const TouchPoint& t) { return t.id == id; });
}

// ---- the frame

void Input::beginFrame() {
    // Keys held through touch areas and pad buttons, now and as taps that
    // began and ended since the last frame.
    std::array<bool, kKeys> touchHeld{}, tapped{};
    for (size_t i = 0; i < padKeys_.size(); ++i) {
        const int key = padKeys_[i];
        if (!inKeys(key)) continue;
        if (padRaw_[i]) touchHeld[size_t(key)] = true;
        // An edge on a button that is up again means a tap: it never shows as held, so it is
        // carried separately.
        if (padEdge_[i] && !padRaw_[i]) tapped[size_t(key)] = true;
    }
    for (const TouchArea& a : areas_) {
        if (!inKeys(a.key)) continue;
        for (const TouchPoint& t : rawTouches_)
            if (inside(a, t.x, t.y)) touchHeld[size_t(a.key)] = true;
        for (const TouchPoint& s : newTouchStarts_) {
            // A start whose id is no longer among the live points is a finished tap. It is tested
            // where it began, as its later position is gone.
            bool stillDown = std::any_of(rawTouches_.begin(), rawTouches_.end(),
                                         [&](const TouchPoint& t) { return t.id == s.id; });
            if (!stillDown && inside(a, s.x, s.y)) tapped[size_t(a.key)] = true;
        }
    }

    // This has to happen before held_ is rebuilt, since the presses and releases below compare the
    // two.
    prevHeld_ = held_;
    for (size_t k = 0; k < size_t(kKeys); ++k) {
        held_[k] = raw_[k] || touchHeld[k];
        // Edges catch physical keys, the held comparison catches touches and bound buttons, and
        // the tap term catches those that came and went. A key tapped between frames has both
        // edges with held false, so it is pressed and released at once. A held key let go and
        // struck again also gets both, yet stays held. A tap on a key that was already held is no
        // new press.
        pressed_[k] = downEdge_[k] || (held_[k] && !prevHeld_[k]) || (tapped[k] && !prevHeld_[k]);
        released_[k] = upEdge_[k] || (prevHeld_[k] && !held_[k]) || (tapped[k] && !held_[k]);
    }
    // Each edge serves one frame; left set, it would report the same press again on every later
    // frame.
    downEdge_ = {};
    upEdge_ = {};
    cleared_ = {};

    padPrev_ = padHeld_;
    padHeld_ = padRaw_;
    for (size_t i = 0; i < padHeld_.size(); ++i) {
        padPressed_[i] = padEdge_[i] || (padHeld_[i] && !padPrev_[i]);
        padReleased_[i] = padUpEdge_[i] || (padPrev_[i] && !padHeld_[i]);
    }
    padEdge_ = {};
    padUpEdge_ = {};
    axes_ = axesRaw_;
    padConnected_ = padConnectedRaw_;

    prevTouches_ = std::move(touches_);
    touches_ = rawTouches_;
    frameNewTouches_ = std::move(newTouchIds_);
    frameNewStarts_ = std::move(newTouchStarts_);
    // A moved-from vector has unspecified contents, so both are emptied explicitly before new
    // touches are gathered.
    newTouchIds_.clear();
    newTouchStarts_.clear();
}

bool Input::check(int key) const { return inKeys(key) && held_[size_t(key)] && !cleared_[size_t(key)]; }

bool Input::checkPressed(int key) const {
    return inKeys(key) && pressed_[size_t(key)] && !cleared_[size_t(key)];
}

bool Input::checkReleased(int key) const {
    return inKeys(key) && released_[size_t(key)] && !cleared_[size_t(key)];
}

bool Input::anyKey() const {
    for (size_t k = 0; k < size_t(kKeys); ++k)
        if (held_[k] && !cleared_[k]) return true;
    return false;
}

void Input::clearKey(int key) {
    // Only the mask is set and held_ stays true, so the next frame finds the key in prevHeld_ and
    // does not take it for a fresh press.
    if (inKeys(key)) cleared_[size_t(key)] = true;
}

bool Input::padCheck(PadButton b) const { return b < PadButton::Count && padHeld_[size_t(b)]; }
bool Input::padPressed(PadButton b) const { return b < PadButton::Count && padPressed_[size_t(b)]; }
bool Input::padReleased(PadButton b) const { return b < PadButton::Count && padReleased_[size_t(b)]; }

double Input::padAxisValue(int axis) const {
    if (axis < 0 || axis >= int(axes_.size())) return 0;
    return axes_[size_t(axis)];
}

bool Input::touchPressedIn(double x1, double y1, double x2, double y2) const {
    TouchArea box{0, x1, y1, x2, y2, 0};
    // Tests where touches began, so a tap that has already ended counts, and a finger that slid
    // into the box from outside does not.
    for (const TouchPoint& s : frameNewStarts_)
        if (inside(box, s.x, s.y)) return true;
    return false;
}

void Input::bindPadButton(PadButton b, int key) {
    // The key is stored unchecked; beginFrame() skips codes out of range, which is what makes -1
    // an unbinding.
    if (b < PadButton::Count) padKeys_[size_t(b)] = key;
}

// ---- touch areas

int Input::addTouchArea(double x1, double y1, double x2, double y2, int key) {
    // Ids count up from 1 and clearTouchAreas() does not restart them, so an old id cannot remove
    // a newer area.
    int id = nextArea_++;
    areas_.push_back({id, x1, y1, x2, y2, key});
    return id;
}

void Input::removeTouchArea(int id) {
    std::erase_if(areas_, [id](const TouchArea& a) { return a.id == id; });
}

void Input::clearTouchAreas() { areas_.clear(); }

}  // namespace rt
