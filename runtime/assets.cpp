// Sprite, font and sound stores: manifest parsing, image loading, masks and
// the glyph cache.
#include "runtime/assets.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

#include "runtime/data_file.h"
#include "runtime/tinyfont.h"
#include "runtime/utf8.h"

namespace rt {

namespace {

namespace fs = std::filesystem;

// One manifest line split into fields; a "quoted string" (also as the value
// of key="...") keeps its blanks.
bool splitFields(const std::string& line, std::vector<std::string>& out, std::string& error) {
    // The caller passes the same vector for line after line, so the fields of the previous line
    // must go first.
    out.clear();
    size_t i = 0, n = line.size();
    while (i < n) {
        while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        if (i >= n) break;
        std::string tok;
        bool quoted = false;
        while (i < n) {
            char c = line[i];
            // A quote only switches the blank handling and is dropped from the field, wherever it
            // stands: text="GO ON" becomes the one field text=GO ON. There is no escape, so a
            // value cannot contain a quote itself.
            if (c == '"') {
                quoted = !quoted;
                ++i;
                continue;
            }
            if (!quoted && (c == ' ' || c == '\t' || c == '\r')) break;
            tok.push_back(c);
            ++i;
        }
        // The inner loop ran to the end of the line with a quote still open; the fields found so
        // far are left in out, but the caller must not use them.
        if (quoted) {
            error = "unclosed quote";
            return false;
        }
        // Pushed even when empty, so a bare "" counts as a field of its own.
        out.push_back(std::move(tok));
    }
    return true;
}

// Accepts a whole decimal number and nothing after it: "12" and "-3" pass, while "12px", "" and a
// number too large for int fail. On failure out may already have been written (12 for "12px"), so
// use it only after true.
bool parseInt(const std::string& s, int& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars takes a minus sign but not a plus, so the plus is stepped over here.
    if (*b == '+') ++b;
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e;
}

bool validName(const std::string& s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

// Reads a manifest file line by line; `fn` gets the fields and sets an error
// message (without the location) when the line is wrong. A file without a
// single entry is refused: its pictures, sounds or fonts would be missing.
template <class F>
bool eachLine(const std::string& path, std::string& error, F fn) {
    std::string text;
    if (!read_data_file(path, text, error)) return false;
    int lineNo = 0, entries = 0;
    std::vector<std::string> fields;
    for (const std::string& line : data_lines(text)) {
        // Counted before blank lines and comments are skipped, so the number in a message matches
        // the line in the file.
        ++lineNo;
        size_t p = line.find_first_not_of(" \t");
        if (p == std::string::npos || line[p] == '#') continue;
        std::string msg;
        // The || keeps fn from seeing the fields of a line that failed to split. Reading stops at
        // the first bad line; what fn stored for earlier lines stays stored.
        if (!splitFields(line, fields, msg) || !fn(fields, lineNo, msg)) {
            error = path + ":" + std::to_string(lineNo) + ": " + msg;
            return false;
        }
        ++entries;
    }
    if (entries == 0) {
        error = path + ": no entries, only comments";
        return false;
    }
    return true;
}

// Splits "key=value"; false when there is no "=" or no key.
bool keyValue(const std::string& tok, std::string& key, std::string& value) {
    // Splits at the first "=", so a=b=c gives the key a and the value b=c. An empty value is
    // accepted, and "look=" then acts like a missing look, because the loaders test for an empty
    // string.
    size_t eq = tok.find('=');
    if (eq == std::string::npos || eq == 0) return false;
    key = tok.substr(0, eq);
    value = tok.substr(eq + 1);
    return true;
}

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

// Brings a frame number into 0..frames-1, counting backwards for negatives: with 4 frames, 5 gives
// 1, and -1 gives (-1 + 4) % 4 = 3. The second % is needed because % keeps the sign of its left
// side in C++. Without frames the result is 0, which avoids a division by zero.
int wrapFrame(int frame, int frames) { return frames > 0 ? ((frame % frames) + frames) % frames : 0; }

// Makes one mask per image, in the same order, and drops the old ones first, so a sprite with a
// box mask ends up with none. Call it again whenever the images change, or solidAt() tests stale
// pixels.
void buildMasks(Sprite& s) {
    s.masks.clear();
    if (s.mask != MaskKind::Precise) return;
    for (const Image& img : s.images) {
        // The mask has the size of the sprite's frame, not of the image, since solidAt() indexes
        // it by w. A smaller image leaves the rest at 0 (not solid), and a larger one is cut off
        // by the std::min bounds below.
        std::vector<uint8_t> m(size_t(s.w) * size_t(s.h), 0);
        for (int y = 0; y < std::min(s.h, img.h); ++y)
            for (int x = 0; x < std::min(s.w, img.w); ++x) m[size_t(y) * size_t(s.w) + size_t(x)] = img.alpha(x, y) > 0;
        s.masks.push_back(std::move(m));
    }
}

}  // namespace

// ---------------------------------------------------------------- sprites

bool Sprite::solidAt(int frame, int px, int py) const {
    // The box limits both mask kinds, so a visible pixel outside it is not solid. With left 4 and
    // right 12, px 4 to 11 can hit and 12 cannot.
    if (px < bbox_left || px >= bbox_right || py < bbox_top || py >= bbox_bottom) return false;
    // A precise sprite whose masks are not built yet acts like a box. This also guarantees that
    // the mask list below is not empty.
    if (mask != MaskKind::Precise || masks.empty()) return true;
    // add() takes a bbox as given, so it may reach past the frame; without this test such a point
    // would index outside the mask.
    if (px < 0 || py < 0 || px >= w || py >= h) return false;
    const std::vector<uint8_t>& m = masks[size_t(wrapFrame(frame, int(masks.size())))];
    return m[size_t(py) * size_t(w) + size_t(px)] != 0;
}

// Checks a line completely before storing it, so a refused line leaves no trace in the store,
// while the sprites of the lines before it remain. Pictures and masks are not made here;
// setImages() or makeStandIns() does that later.
bool SpriteStore::loadManifest(const std::string& path, std::string& error) {
    // Knows only the lines of this call. A name that came from add() or an earlier manifest is
    // still refused through byName_, but without a line number in the message.
    std::unordered_map<std::string, int> lineOf;
    return eachLine(path, error, [&](const std::vector<std::string>& f, int lineNo, std::string& msg) {
        if (f.size() < 6) {
            msg = "expected NAME FRAMES W H XORIG YORIG [key=value ...], got " + std::to_string(f.size()) + " fields";
            return false;
        }
        Sprite s;
        s.name = f[0];
        if (!validName(s.name)) {
            msg = "bad sprite name '" + s.name + "' (letters, digits, _ and - only)";
            return false;
        }
        if (byName_.count(s.name)) {
            auto it = lineOf.find(s.name);
            msg = "sprite '" + s.name + "' is listed twice" +
                  (it != lineOf.end() ? " (first at line " + std::to_string(it->second) + ")" : "");
            return false;
        }
        // The two arrays run in parallel with fields 1 to 5, so their order must match the order
        // of the columns in the manifest.
        const char* what[] = {"FRAMES", "W", "H", "XORIG", "YORIG"};
        int* dst[] = {&s.frames, &s.w, &s.h, &s.xorig, &s.yorig};
        for (int i = 0; i < 5; ++i) {
            if (!parseInt(f[size_t(i) + 1], *dst[i])) {
                msg = std::string(what[i]) + " must be a whole number, got '" + f[size_t(i) + 1] + "'";
                return false;
            }
        }
        if (s.frames < 1 || s.frames > 1024) {
            msg = "FRAMES must be 1 to 1024, got " + std::to_string(s.frames);
            return false;
        }
        if (std::abs(s.xorig) > 8192 || std::abs(s.yorig) > 8192) {
            msg = "the origin must lie within 8192 pixels of the frame";
            return false;
        }
        if (s.w < 1 || s.h < 1 || s.w > 8192 || s.h > 8192) {
            msg = "size must be 1 to 8192 pixels each way, got " + std::to_string(s.w) + "x" + std::to_string(s.h);
            return false;
        }
        // The whole frame is the default box. It has to be set after W and H are parsed and before
        // the options are read, so that a bbox key can replace it.
        s.bbox_left = 0;
        s.bbox_top = 0;
        s.bbox_right = s.w;
        s.bbox_bottom = s.h;
        // Catches a repeated key of either sort, since the options and the free parameters pass
        // through the same loop; otherwise the later value would silently win.
        std::set<std::string> seen;
        for (size_t i = 6; i < f.size(); ++i) {
            std::string key, value;
            if (!keyValue(f[i], key, value)) {
                msg = "expected key=value, got '" + f[i] + "'";
                return false;
            }
            if (!seen.insert(key).second) {
                msg = "key '" + key + "' given twice";
                return false;
            }
            if (key == "mask") {
                if (value == "box") s.mask = MaskKind::Box;
                else if (value == "precise") s.mask = MaskKind::Precise;
                else {
                    msg = "mask must be box or precise, got '" + value + "'";
                    return false;
                }
            } else if (key == "bbox") {
                int v[4];
                std::string part;
                std::istringstream in(value);
                int k = 0;
                bool ok = true;
                // Reads on after a bad part so that k counts the parts. The k >= 4 test comes
                // first and keeps a fifth number from being written past the end of v.
                while (std::getline(in, part, ',')) {
                    if (k >= 4 || !parseInt(part, v[k])) ok = false;
                    ++k;
                }
                if (!ok || k != 4) {
                    msg = "bbox must be L,T,R,B (four whole numbers), got '" + value + "'";
                    return false;
                }
                // Compares with W and H, which come earlier on the line and are already checked.
                // For a 16x16 sprite, 4,2,12,16 passes and covers x 4 to 11 and y 2 to 15;
                // 4,2,4,16 fails because the box would be empty.
                if (v[0] < 0 || v[1] < 0 || v[2] > s.w || v[3] > s.h || v[0] >= v[2] || v[1] >= v[3]) {
                    msg = "bbox " + value + " must lie inside the " + std::to_string(s.w) + "x" + std::to_string(s.h) +
                          " frame with L < R and T < B (R and B are exclusive)";
                    return false;
                }
                s.bbox_left = v[0];
                s.bbox_top = v[1];
                s.bbox_right = v[2];
                s.bbox_bottom = v[3];
            } else if (key == "look") {
                s.look = value;
            } else {
                // An unknown key is not an error at this point; it is kept, and standin_check()
                // below sees it together with the chosen look.
                s.params[key] = value;
            }
        }
        // Guessed before the lookup, so a guessed look has to pass the same tests as a written
        // one.
        if (s.look.empty()) s.look = standin_guess_look(s.name);
        const auto& looks = standin_looks();
        if (std::find(looks.begin(), looks.end(), s.look) == looks.end()) {
            msg = "unknown look '" + s.look + "' (known: " + joined(looks) + ")";
            return false;
        }
        if (!standin_check(s.look, s.params, msg)) return false;
        lineOf[s.name] = lineNo;
        // The index is taken before the push, when the size of the list is the position the new
        // sprite will get.
        byName_[s.name] = int(sprites_.size());
        // Each sprite is held by its own pointer, so a reference from get() stays good when the
        // list grows.
        sprites_.push_back(std::make_unique<Sprite>(std::move(s)));
        return true;
    });
}

// Run this after the pictures are set: a sprite that already has images is skipped, and its masks
// were built by setImages() or add(). Calling it twice does no harm, because the second run finds
// the images of the first.
void SpriteStore::makeStandIns() {
    for (auto& sp : sprites_) {
        Sprite& s = *sp;
        if (!s.images.empty()) continue;
        s.images = make_standin_frames(s);
        buildMasks(s);
    }
}

// Applies none of the manifest's checks. If the name is already taken, find() returns the new
// index from then on, while the older sprite can still be reached by its own.
int SpriteStore::add(Sprite s) {
    if (s.images.empty()) {
        if (s.look.empty()) s.look = standin_guess_look(s.name);
        s.images = make_standin_frames(s);
    }
    // Masks that the caller supplied are kept; they are built from the images only when absent, so
    // the images must be in place first.
    if (s.mask == MaskKind::Precise && s.masks.empty()) buildMasks(s);
    int index = int(sprites_.size());
    byName_[s.name] = index;
    sprites_.push_back(std::make_unique<Sprite>(std::move(s)));
    return index;
}

// The index is not checked, so test it with valid() first. The old frames are gone afterwards, and
// references into them with them.
void SpriteStore::setImages(int index, std::vector<Image> frames) {
    Sprite& s = get(index);
    s.images = std::move(frames);
    buildMasks(s);
}

int SpriteStore::find(std::string_view name) const {
    // The map is keyed by std::string and has no lookup by string_view, hence the temporary copy.
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

// ---------------------------------------------------------------- fonts

namespace {

// Decides between the 16 and the 8 pixel advance of the fallback glyphs. The full-width letter
// U+FF21 falls in 0xFF00 to 0xFF60 and is wide, while the plain "A" is narrow.
bool isWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// A glyph of the built-in fallback: the tiny font at x2 for ASCII, a hollow
// box for everything else; advances follow Unifont (8, or 16 for wide).
Glyph fallbackGlyph(char32_t c) {
    Glyph g;
    bool wide = isWide(c);
    g.advance = wide ? 16 : 8;
    // Blanks and control characters return with an advance but an empty image. The ideographic
    // space 0x3000 is in a wide range, so it moves the pen by 16.
    if (c == U' ' || c == 0x3000 || c < 32) return g;
    const uint32_t ink = 0xffffffffu;
    if (tiny_has(c)) {
        uint16_t bits = tiny_glyph(c);
        g.xoff = 1;
        g.yoff = 3;
        g.image.w = 6;
        g.image.h = 10;
        g.image.pixels.assign(60, 0);
        // Each of the 3x5 dots becomes a 2x2 block, with k / 2 as the row and k % 2 as the column
        // inside it. Dot x=1, y=2 with k=3 lands in row 5, column 3, which is pixel 5 * 6 + 3 = 33
        // of the 6x10 image.
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (tiny_ink(bits, x, y))
                    for (int k = 0; k < 4; ++k) g.image.pixels[size_t((y * 2 + k / 2) * 6 + x * 2 + k % 2)] = ink;
        return g;
    }
    // With xoff 1 the box leaves one empty pixel on either side of its cell: 1 + 6 + 1 = 8, or 1 +
    // 14 + 1 = 16 for a wide one. Neighbouring boxes therefore do not touch.
    int w = wide ? 14 : 6, h = wide ? 14 : 12;
    g.xoff = 1;
    g.yoff = wide ? 1 : 2;
    g.image.w = w;
    g.image.h = h;
    g.image.pixels.assign(size_t(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x == 0 || y == 0 || x == w - 1 || y == h - 1) g.image.pixels[size_t(y * w + x)] = ink;
    return g;
}

// Lets info() return a reference even for an unknown number. The static object outlives the call
// and has the defaults of FontInfo, with an empty name and face -1.
const FontInfo& noFont() {
    static const FontInfo f{};
    return f;
}

}  // namespace

// Only records the fonts; no font file is touched until open(). Until then a font has face -1, and
// glyph() serves it from the fallback.
bool FontStore::loadList(const std::string& path, std::string& error) {
    fs::path folder = fs::path(path).parent_path();
    std::map<int, int> numberLine;
    std::map<std::string, int> nameLine;
    return eachLine(path, error, [&](const std::vector<std::string>& f, int lineNo, std::string& msg) {
        if (f.size() != 4) {
            msg = "expected NUMBER NAME FILE SIZE, got " + std::to_string(f.size()) + " fields";
            return false;
        }
        FontInfo fi;
        if (!parseInt(f[0], fi.number) || fi.number < 0) {
            msg = "NUMBER must be a whole number from 0, got '" + f[0] + "'";
            return false;
        }
        fi.name = f[1];
        if (!validName(fi.name)) {
            msg = "bad font name '" + fi.name + "'";
            return false;
        }
        if (!parseInt(f[3], fi.size) || fi.size < 1 || fi.size > 512) {
            msg = "SIZE must be a pixel size from 1 to 512, got '" + f[3] + "'";
            return false;
        }
        // fonts_ may hold entries from add() or an earlier list, so the first line is named only
        // when this call has seen it.
        if (fonts_.count(fi.number)) {
            msg = "font number " + f[0] + " is listed twice";
            if (numberLine.count(fi.number)) msg += " (first at line " + std::to_string(numberLine[fi.number]) + ")";
            return false;
        }
        if (find(fi.name) >= 0) {
            msg = "font name '" + fi.name + "' is listed twice";
            if (nameLine.count(fi.name)) msg += " (first at line " + std::to_string(nameLine[fi.name]) + ")";
            return false;
        }
        fs::path file(f[2]);
        // A relative file is taken from the list's folder, not the working directory:
        // ../fonts/a.otf in data/fonts.list becomes fonts/a.otf. Normalising works on the text
        // alone and helps open() recognise two spellings of one path as the same face.
        fi.file = file.is_absolute() ? file.string() : (folder / file).lexically_normal().string();

        // A provisional height; open() replaces it with the one the glyph source reports.
        fi.lineHeight = fi.size;
        numberLine[fi.number] = lineNo;
        nameLine[fi.name] = lineNo;
        fonts_[fi.number] = fi;
        return true;
    });
}

// Gives each font its face in the source, opening a file once per pixel size. The store keeps the
// bare pointer and does not own it, so the source must outlive its use here. A null source is
// valid and switches back to the fallback glyphs.
bool FontStore::open(GlyphSource* source, std::string& error) {
    source_ = source;
    // Cached glyphs are keyed by face number, which may mean another font in the new source.
    // References returned by glyph() end here.
    cache_.clear();
    if (!source) return true;
    std::map<std::pair<std::string, int>, int> faces;
    // Counts successful opens to mirror the source's own numbering, which goes by the order of
    // open(). That fits only a source with no faces opened before this call. Two fonts with the
    // same file at size 16 share face 0; the same file at size 32 gets face 1.
    int next = 0;
    for (auto& [number, fi] : fonts_) {
        auto key = std::make_pair(fi.file, fi.size);
        auto it = faces.find(key);
        if (it == faces.end()) {
            std::string err;
            std::error_code ec;
            // A FIFO or a folder would block or fail deep in the font library.
            if (!fs::is_regular_file(fi.file, ec)) err = fi.file + ": missing or not a regular file";
            if (!err.empty() || !source->open(fi.file, fi.size, err)) {
                error = "font " + std::to_string(number) + " (" + fi.name + "): " + err;
                // Without a source glyph() uses the fallback for the whole store, including fonts
                // whose face did open before the failure.
                source_ = nullptr;
                return false;
            }
            it = faces.emplace(key, next++).first;
        }
        fi.face = it->second;
        fi.lineHeight = source->lineHeight(fi.face);
    }
    return true;
}

int FontStore::find(std::string_view name) const {
    // Goes through the map in order of number, so if add() brought in the same name twice, the
    // lowest number wins.
    for (const auto& [number, fi] : fonts_)
        if (fi.name == name) return number;
    return -1;
}

bool FontStore::valid(int number) const { return fonts_.count(number) != 0; }

const FontInfo& FontStore::info(int number) const {
    auto it = fonts_.find(number);
    return it == fonts_.end() ? noFont() : it->second;
}

// Renders a glyph on first use and then serves it from the cache. The reference points into a map
// node, so later insertions leave it valid, but the next open() does not.
const Glyph& FontStore::glyph(int number, char32_t c) {
    auto it = fonts_.find(number);
    int face = (it != fonts_.end() && source_) ? it->second.face : -1;
    // The key holds the face and not the font number, so fonts sharing a face share their glyphs,
    // and those without one share the fallback under -1.
    auto key = std::make_pair(face, c);
    auto g = cache_.find(key);
    if (g != cache_.end()) return g->second;
    Glyph made = face >= 0 ? source_->render(face, c) : fallbackGlyph(c);
    return cache_.emplace(key, std::move(made)).first->second;
}

int FontStore::lineHeight(int number) const {
    auto it = fonts_.find(number);
    return it == fonts_.end() ? 16 : it->second.lineHeight;
}

void FontStore::add(FontInfo f) {
    // A height of 0 or less means "not given" and takes the size; a positive one is kept. An entry
    // with the same number is replaced.
    if (f.lineHeight <= 0) f.lineHeight = f.size;
    fonts_[f.number] = std::move(f);
}

// Not const, because measuring goes through glyph() and fills the cache. With the fallback, "AB#C"
// has lines of 16 and 8 pixels and gives 16.
int FontStore::textWidth(int number, std::string_view text) {
    int best = 0, cur = 0;
    for (char32_t c : utf8_decode(text)) {
        if (c == U'#' || c == U'\n') {
            best = std::max(best, cur);
            cur = 0;
        } else {
            cur += advance(number, c);
        }
    }
    // The last line has no break after it, so it is compared here.
    return std::max(best, cur);
}

int FontStore::textHeight(int number, std::string_view text) const {
    int lines = 1;
    // Counting bytes is enough here, since in UTF-8 neither "#" nor a newline occurs inside a
    // longer character. Empty text is one line high, and a break at the end adds another line.
    for (char c : text)
        if (c == '#' || c == '\n') ++lines;
    return lines * lineHeight(number);
}

// ---------------------------------------------------------------- sounds

bool SoundStore::loadManifest(const std::string& path, std::string& error) {
    // As with the sprites, this covers only the current call; byName_ also refuses names that were
    // there before.
    std::unordered_map<std::string, int> lineOf;
    return eachLine(path, error, [&](const std::vector<std::string>& f, int lineNo, std::string& msg) {
        if (f.size() < 3) {
            msg = "expected NAME sound|music LENGTH_SECONDS [key=value ...], got " + std::to_string(f.size()) + " fields";
            return false;
        }
        SoundAsset s;
        s.name = f[0];
        if (!validName(s.name)) {
            msg = "bad sound name '" + s.name + "'";
            return false;
        }
        if (byName_.count(s.name)) {
            auto it = lineOf.find(s.name);
            msg = "sound '" + s.name + "' is listed twice" +
                  (it != lineOf.end() ? " (first at line " + std::to_string(it->second) + ")" : "");
            return false;
        }
        if (f[1] == "sound") s.kind = SoundKind::Sound;
        else if (f[1] == "music") s.kind = SoundKind::Music;
        else {
            msg = "the kind must be sound or music, got '" + f[1] + "'";
            return false;
        }
        // Zero needs the second test. A length above 0 matters because playback ends or loops by
        // this value, with or without a device.
        if (!data_number(f[2], 0, 36000, s.length) || !(s.length > 0)) {
            msg = "LENGTH_SECONDS must be a number of seconds above 0, got '" + f[2] + "'";
            return false;
        }
        std::set<std::string> seen;
        for (size_t i = 3; i < f.size(); ++i) {
            std::string key, value;
            if (!keyValue(f[i], key, value)) {
                msg = "expected key=value, got '" + f[i] + "'";
                return false;
            }
            if (!seen.insert(key).second) {
                msg = "key '" + key + "' given twice";
                return false;
            }
            if (key == "look") s.look = value;
            else s.params[key] = value;
        }
        if (s.look.empty()) s.look = synth_guess_look(s.name, s.kind);
        const auto& looks = synth_looks();
        if (std::find(looks.begin(), looks.end(), s.look) == looks.end()) {
            msg = "unknown look '" + s.look + "' (known: " + joined(looks) + ")";
            return false;
        }
        if (!synth_check(s.look, s.params, msg)) return false;
        lineOf[s.name] = lineNo;
        byName_[s.name] = int(sounds_.size());
        // Sounds are stored by value, so unlike with sprites a reference from get() may dangle
        // once another sound is added.
        sounds_.push_back(std::move(s));
        return true;
    });
}

// Call this after the sounds are listed, as neither loadManifest() nor add() looks for files. It
// can be repeated: the old path is cleared first, so a file that has gone is forgotten.
void SoundStore::findFiles(const std::string& folder) {
    for (SoundAsset& s : sounds_) {
        s.file.clear();
        // The order is the preference: the search stops at the first hit, so an .ogg hides a .wav
        // of the same name.
        for (const char* ext : {".ogg", ".wav"}) {
            std::string path = folder + "/" + s.name + ext;
            std::error_code ec;
            if (fs::is_regular_file(path, ec)) {
                s.file = path;
                break;
            }
        }
    }
}

// Skips the manifest's checks on name, length and look. A name used before now leads find() to the
// new entry.
int SoundStore::add(SoundAsset s) {
    if (s.look.empty()) s.look = synth_guess_look(s.name, s.kind);
    int index = int(sounds_.size());
    byName_[s.name] = index;
    sounds_.push_back(std::move(s));
    return index;
}

int SoundStore::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? -1 : it->second;
}

}  // namespace rt
