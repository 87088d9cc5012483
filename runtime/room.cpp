/*
 * Parses the text form of a room into a RoomDef, line by line. Each line is split into words, and
 * the first word selects a statement that checks its arguments and writes into the room. The first
 * error stops the parse with a "file:line: message" text, and the caller's room may then be partly
 * filled, because it is written in place. The room name must come before the other statements.
 * Sprite and object type checks run only when the options supply a sprite store and a type test,
 * so a room can also be parsed without them.
 */
#include "runtime/room.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "runtime/assets.h"
#include "runtime/data_file.h"

namespace rt {

namespace {

// Splits a line into words; "quoted strings" keep their blanks, and a
// key="quoted value" stays one word with the quotes removed.
bool splitWords(const std::string& line, std::vector<std::string>& out, std::string& why) {
    out.clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // A # starts a comment only where a word would begin; inside a word or quotes it is an
        // ordinary character.
        if (i >= n || line[i] == '#') break;
        std::string word;
        // Lines are cut at \n only, so a file with \r\n endings leaves a \r here, which counts as
        // a blank.
        while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '"') {
                size_t end = line.find('"', i + 1);
                if (end == std::string::npos) {
                    why = "unclosed quote";
                    return false;
                }
                // The quoted text joins the current word, which goes on after the closing quote:
                // text="a b"c gives the single word text=a bc. An empty pair of quotes still
                // yields a word, an empty one.
                word += line.substr(i + 1, end - i - 1);
                i = end + 1;
            } else {
                word += line[i++];
            }
        }
        out.push_back(word);
    }
    return true;
}

// Every number of a room file lies within this; "nan", "inf" and anything
// beyond are refused, so positions and sizes convert to integers safely.
constexpr double kLargest = 1e9;

bool toNumber(const std::string& s, double& v) { return data_number(s, -kLargest, kLargest, v); }

// Whole numbers only, so the later cast to int loses nothing: 128 passes, 12.5 and 256 do not.
bool colourPart(double v) { return v >= 0 && v <= 255 && v == std::trunc(v); }

// Holds references to parse_room's arguments, so it must not outlive that call. The line counter
// is advanced by parse_room and read by fail and place.
struct Parser {
    const std::string& file;
    const RoomParseOptions& opt;
    RoomDef& room;
    std::string& error;
    int line = 0;

    // Returns false so that a caller can report and stop in one expression, "return fail(...)".
    bool fail(const std::string& what) {
        error = file + ":" + std::to_string(line) + ": " + what;
        return false;
    }

    // Reads count words starting at index from; w[0] is the keyword and is used in the message, so
    // w must not be empty. Words beyond the range are ignored here, and a statement that forbids
    // them checks w.size() itself.
    bool numbers(const std::vector<std::string>& w, size_t from, size_t count, std::vector<double>& out) {
        out.clear();
        if (w.size() < from + count) return fail(w[0] + " needs " + std::to_string(count) + " numbers");
        for (size_t i = from; i < from + count; ++i) {
            double v;
            if (!toNumber(w[i], v)) return fail("\"" + w[i] + "\" is not a number");
            out.push_back(v);
        }
        return true;
    }

    // Without a sprite store the name is accepted unchecked and the index becomes -1.
    bool sprite(const std::string& name, int& out) {
        if (!opt.sprites) {
            out = -1;
            return true;
        }
        out = opt.sprites->find(name);
        if (out < 0) return fail("unknown sprite " + name);
        return true;
    }

    // Takes the single-word form used by a tile's colour option, such as 255,128,0; the colour
    // statement takes three separate words instead.
    bool colour(const std::string& s, Color& out) {
        std::vector<std::string> parts;
        std::stringstream ss(s);
        for (std::string p; std::getline(ss, p, ',');) parts.push_back(p);
        double r, g, b;
        if (parts.size() != 3 || !toNumber(parts[0], r) || !toNumber(parts[1], g) || !toNumber(parts[2], b) ||
            !colourPart(r) || !colourPart(g) || !colourPart(b))
            return fail("colour \"" + s + "\" is not R,G,B (each 0 to 255)");
        out = make_color_rgb(int(r), int(g), int(b));
        return true;
    }

    // key=value options after the fixed words.
    bool options(const std::vector<std::string>& w, size_t from,
                 std::vector<std::pair<std::string, std::string>>& out) {
        out.clear();
        for (size_t i = from; i < w.size(); ++i) {
            // Splits at the first =, so a=b=c gives the key a and the value b=c. An empty value is
            // allowed, an empty key is not.
            size_t eq = w[i].find('=');
            if (eq == std::string::npos || eq == 0) return fail("\"" + w[i] + "\" is not key=value");
            out.emplace_back(w[i].substr(0, eq), w[i].substr(eq + 1));
        }
        return true;
    }

    // Finds the layer with exactly this depth or appends one, so layers stand in order of first
    // use, not sorted by depth. The reference is good only until the next layer is added, since
    // push_back may move the vector; callers use it at once.
    TileLayer& layer(double depth) {
        for (TileLayer& l : room.layers)
            if (l.depth == depth) return l;
        room.layers.push_back(TileLayer{depth, 0, 0, true, {}});
        return room.layers.back();
    }

    // Shared end of wall, marker and instance. It stores the current line number with the
    // instance, and any type passes when no type test was given.
    bool place(const std::string& type, double x, double y, std::vector<std::pair<std::string, std::string>> f) {
        if (opt.typeExists && !opt.typeExists(type)) return fail("unknown object type " + type);
        room.instances.push_back({type, x, y, std::move(f), line});
        return true;
    }

    // Needs at least one word; parse_room skips blank and comment lines to ensure it.
    bool statement(const std::vector<std::string>& w) {
        const std::string& k = w[0];
        std::vector<double> n;
        std::vector<std::pair<std::string, std::string>> kv;
        if (k == "room") {
            if (w.size() != 2) return fail("room needs a name");
            room.name = w[1];
            return true;
        }
        if (room.name.empty()) return fail("the file must begin with \"room NAME\"");
        if (k == "size") {
            if (!numbers(w, 1, 2, n)) return false;
            // Testing against 1 rather than 0 keeps the int cast from giving 0, as 0.5 would.
            if (n[0] < 1 || n[1] < 1) return fail("size must be positive");
            room.width = int(n[0]);
            room.height = int(n[1]);
            return w.size() == 3 || fail("size takes two numbers");
        }
        if (k == "speed") {
            if (!numbers(w, 1, 1, n)) return false;
            if (n[0] <= 0) return fail("speed must be positive");
            room.speed = n[0];
            return true;
        }
        if (k == "colour") {
            if (!numbers(w, 1, 3, n)) return false;
            if (!colourPart(n[0]) || !colourPart(n[1]) || !colourPart(n[2])) return fail("colour takes R G B, each 0 to 255");
            room.color = make_color_rgb(int(n[0]), int(n[1]), int(n[2]));
            return true;
        }
        if (k == "persistent") {
            room.persistent = true;
            return true;
        }
        if (k == "view") {
            if (!numbers(w, 1, 4, n)) return false;
            RoomView& v = room.view;
            v.enabled = true;
            v.x = n[0];
            v.y = n[1];
            v.w = n[2];
            v.h = n[3];
            // The default borders are half the view, 160 and 120 for a 320 x 240 view; a border
            // option below replaces them.
            v.hborder = v.w / 2;
            v.vborder = v.h / 2;
            // Words 1 to 4 were the numbers. Each option steps i over its own operands, and one
            // whose operands are missing ends in the "unexpected" error.
            for (size_t i = 5; i < w.size(); ++i) {
                if (w[i] == "follow" && i + 1 < w.size()) {
                    v.follow = w[++i];
                    if (opt.typeExists && !opt.typeExists(v.follow)) return fail("unknown object type " + v.follow);
                } else if (w[i] == "border" && i + 2 < w.size()) {
                    double a, b;
                    if (!toNumber(w[i + 1], a) || !toNumber(w[i + 2], b)) return fail("border needs two numbers");
                    v.hborder = a;
                    v.vborder = b;
                    i += 2;
                } else {
                    return fail("unexpected \"" + w[i] + "\" in view");
                }
            }
            return true;
        }
        if (k == "background") {
            if (w.size() < 2) return fail("background needs a sprite");
            RoomBackground b;
            if (!sprite(w[1], b.sprite) || !options(w, 2, kv)) return false;
            for (auto& [key, val] : kv) {
                double v;
                if (key == "tiled") {
                    // Handled before the number check: only the exact text 1 turns tiling on, and
                    // any other value turns it off.
                    b.tiled = val == "1";
                    continue;
                }
                if (!toNumber(val, v)) return fail("\"" + val + "\" is not a number");
                if (key == "x") b.x = v;
                else if (key == "y") b.y = v;
                else if (key == "depth") b.depth = v;
                else if (key == "hspeed") b.hspeed = v;
                else if (key == "vspeed") b.vspeed = v;
                else if (key == "alpha") b.alpha = v;
                else return fail("background has no option " + key);
            }
            room.backgrounds.push_back(b);
            return true;
        }
        if (k == "fill") {
            if (!numbers(w, 1, 8, n)) return false;
            if (w.size() != 9) return fail("fill takes DEPTH X Y W H R G B");
            if (!colourPart(n[5]) || !colourPart(n[6]) || !colourPart(n[7])) return fail("a fill's R G B are each 0 to 255");
            Tile t;
            t.fill = true;
            t.x = n[1];
            t.y = n[2];
            t.w = n[3];
            t.h = n[4];
            t.color = make_color_rgb(int(n[5]), int(n[6]), int(n[7]));
            // n holds the words after the keyword, so n[0] is the depth and n[5] to n[7] are the
            // colour.
            layer(n[0]).tiles.push_back(t);
            return true;
        }
        if (k == "tile") {
            if (w.size() < 6) return fail("tile takes DEPTH SPRITE FRAME X Y");
            double depth, frame, x, y;
            if (!toNumber(w[1], depth) || !toNumber(w[3], frame) || !toNumber(w[4], x) || !toNumber(w[5], y))
                return fail("tile takes DEPTH SPRITE FRAME X Y");
            // Frames up to the parser's limit of 1e9 fit an int, so the cast below is exact.
            if (frame < 0 || frame != std::trunc(frame)) return fail("a tile's frame is a whole number from 0");
            Tile t;
            if (!sprite(w[2], t.sprite) || !options(w, 6, kv)) return false;
            t.frame = int(frame);
            t.x = x;
            t.y = y;
            // Options apply in order, so a repeated key keeps its last value. The tile joins its
            // layer only after every option has passed.
            for (auto& [key, val] : kv) {
                double v;
                if (key == "colour") {
                    if (!colour(val, t.color)) return false;
                    continue;
                }
                if (!toNumber(val, v)) return fail("\"" + val + "\" is not a number");
                if (key == "xscale") t.xscale = v;
                else if (key == "yscale") t.yscale = v;
                else if (key == "alpha") t.alpha = v;
                else return fail("tile has no option " + key);
            }
            layer(depth).tiles.push_back(t);
            return true;
        }
        if (k == "wall") {
            if (!numbers(w, 1, 4, n)) return false;
            if (w.size() != 5) return fail("wall takes X Y W H");
            if (n[2] <= 0 || n[3] <= 0) return fail("a wall needs a positive size");
            // The size goes on as the original words, since instance fields are strings; numbers()
            // has already proved that they parse.
            return place(opt.wallType, n[0], n[1],
                         {{"width", w[3]}, {"height", w[4]}});
        }
        if (k == "marker") {
            if (w.size() != 4) return fail("marker takes LETTER X Y");
            if (!numbers(w, 2, 2, n)) return false;
            // The type name is the prefix from the options followed by the marker's word.
            return place(opt.markerPrefix + w[1], n[0], n[1], {});
        }
        if (k == "instance") {
            if (w.size() < 4) return fail("instance takes TYPE X Y [key=value ...]");
            if (!numbers(w, 2, 2, n) || !options(w, 4, kv)) return false;
            return place(w[1], n[0], n[1], std::move(kv));
        }
        return fail("unknown statement \"" + k + "\"");
    }
};

}  // namespace

bool parse_room(const std::string& text, const std::string& file, const RoomParseOptions& opt, RoomDef& out,
                std::string& error) {
    Parser p{file, opt, out, error};
    std::stringstream ss(text);
    std::vector<std::string> words;
    for (std::string line; std::getline(ss, line);) {
        // Counted before any check, so blank and comment lines count too and errors give the true
        // line, starting at 1.
        ++p.line;
        std::string why;
        if (!splitWords(line, words, why)) return p.fail(why);
        if (words.empty()) continue;
        if (!p.statement(words)) return false;
    }
    // Reached without a name when the text held only blanks and comments. Empty text leaves the
    // counter at 0, so it is raised to 1 for the message.
    if (out.name.empty()) {
        p.line = std::max(p.line, 1);
        return p.fail("the file must begin with \"room NAME\"");
    }
    return true;
}

}  // namespace rt
