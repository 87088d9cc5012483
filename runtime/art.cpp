// The palette and picture files: parsing, checks against the manifests, and
// the frames they give the sprites.
#include "runtime/art.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>
#include <vector>

#include "runtime/data_file.h"

namespace rt {

namespace {

namespace fs = std::filesystem;

// The alpha byte, on top of the three colour bytes. With it even black is 0xff000000, which stays
// distinct from the 0 that toImages leaves in transparent pixels.
constexpr uint32_t kOpaque = 0xff000000u;

// Dropping '\r' as well as blanks makes files with Windows line ends read like the others.
std::string trimmed(const std::string& line) {
    size_t b = line.find_first_not_of(" \t\r");
    // A line of blanks alone has no first character to keep, and substr would throw on npos. Past
    // this test the search from the end must find something too.
    if (b == std::string::npos) return {};
    size_t e = line.find_last_not_of(" \t\r");
    return line.substr(b, e - b + 1);
}

// True only if the whole text is one number that fits an int. from_chars stops at the first odd
// character, so "12x" fails on the end pointer; it also skips no leading blanks, so callers trim
// first. On failure out may already hold a part, here 12.
bool parseInt(std::string_view s, int& out) {
    if (s.empty()) return false;
    auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// '.' is the transparent pixel and a leading '#' starts a comment, so neither can be a colour. The
// bounds keep out blanks, control characters and bytes outside ASCII, whether char is signed or
// not.
bool validCode(char c) { return c > ' ' && c < 127 && c != '.' && c != '#'; }

std::string where(const std::string& path, int line) { return path + ":" + std::to_string(line) + ": "; }

// One picture while it is read: its frames as rows of colour codes.
struct PictureText {
    std::string sprite;
    int line = 0;  // of its "picture" line
    int scale = 1;
    // Starts with one empty frame, not with none. Rows before the first "--" go there, and front()
    // and back() on frames are valid from the start.
    std::vector<std::vector<std::string>> frames{{}};
};

// Reads "picture spr_NAME [scale=N]"; false with `msg` set.
bool parseHeader(const std::string& text, PictureText& pic, std::string& msg) {
    std::istringstream in(text);
    std::string word, name, extra;
    in >> word >> name;
    if (word != "picture" || name.empty()) {
        msg = "expected 'picture spr_NAME [scale=N]', got '" + text + "'";
        return false;
    }
    pic.sprite = name;
    while (in >> extra) {
        // rfind with position 0 looks only at the start of the word, so this is a prefix test.
        if (extra.rfind("scale=", 0) != 0) {
            msg = "unknown word '" + extra + "' after the picture's name (only scale=N may follow)";
            return false;
        }
        // substr(6) drops "scale=": "scale=4" leaves "4", and a bare "scale=" leaves an empty text
        // that parseInt refuses.
        if (!parseInt(std::string_view(extra).substr(6), pic.scale) || pic.scale < 1 || pic.scale > 16) {
            msg = "scale must be a whole number from 1 to 16, got '" + extra.substr(6) + "'";
            return false;
        }
    }
    return true;
}

// Checks one row against the palette and the rows before it in its frame.
bool checkRow(const std::string& row, const std::vector<std::string>& frame, const Palette& palette, std::string& msg) {
    if (!frame.empty() && row.size() != frame.front().size()) {
        msg = "this row is " + std::to_string(row.size()) + " pixels long, the frame's first row " +
              std::to_string(frame.front().size()) + " (every row of a frame is the same length)";
        return false;
    }
    for (size_t i = 0; i < row.size(); ++i) {
        // '.' is tested apart because Palette::load never accepts it as a code. The column counts
        // from the first character of the trimmed line, so indentation is not included.
        if (row[i] != '.' && !palette.has(row[i])) {
            msg = "column " + std::to_string(i + 1) + ": '" + std::string(1, row[i]) +
                  "' is not a colour of the palette ('.' is transparent)";
            return false;
        }
    }
    return true;
}

// The picture's size against its sprite's manifest entry.
bool checkSize(const PictureText& pic, const Sprite& s, std::string& msg) {
    // Must run before anything below, which calls front() on the rows of each frame. A frame is
    // empty when "--" directly follows the header or another "--", or directly precedes "end".
    for (size_t f = 0; f < pic.frames.size(); ++f) {
        if (pic.frames[f].empty()) {
            msg = "frame " + std::to_string(f) + " of " + pic.sprite + " has no rows";
            return false;
        }
    }
    const std::vector<std::string>& first = pic.frames.front();
    // Characters times scale gives pixels: rows of 8 characters, 12 of them, at scale=4 make
    // 32x48, which must equal the manifest's size.
    int w = int(first.front().size()) * pic.scale, h = int(first.size()) * pic.scale;
    for (size_t f = 1; f < pic.frames.size(); ++f) {
        const std::vector<std::string>& rows = pic.frames[f];
        // Comparing the first rows is enough for the width, since checkRow has already held every
        // row to the length of its frame's first.
        if (rows.size() != first.size() || rows.front().size() != first.front().size()) {
            msg = "frame " + std::to_string(f) + " of " + pic.sprite + " is " + std::to_string(rows.front().size()) +
                  "x" + std::to_string(rows.size()) + " rows, frame 0 " + std::to_string(first.front().size()) + "x" +
                  std::to_string(first.size());
            return false;
        }
    }
    if (int(pic.frames.size()) != s.frames || w != s.w || h != s.h) {
        msg = "the picture of " + pic.sprite + " is " + std::to_string(pic.frames.size()) + " frame(s) of " +
              std::to_string(w) + "x" + std::to_string(h) + " (scale=" + std::to_string(pic.scale) +
              "), the manifest asks for " + std::to_string(s.frames) + " frame(s) of " + std::to_string(s.w) + "x" +
              std::to_string(s.h);
        return false;
    }
    return true;
}

// Expects a picture that passed checkSize, as it takes the width from each frame's first row
// without looking for an empty frame.
std::vector<Image> toImages(const PictureText& pic, const Palette& palette) {
    std::vector<Image> out;
    for (const std::vector<std::string>& rows : pic.frames) {
        Image img;
        img.w = int(rows.front().size()) * pic.scale;
        img.h = int(rows.size()) * pic.scale;
        img.pixels.assign(size_t(img.w) * size_t(img.h), 0);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) {
                // Whole-number division repeats each character over a scale x scale block. At
                // scale 4, pixel x = 5, y = 9 reads row 2, character 1.
                char c = rows[size_t(y / pic.scale)][size_t(x / pic.scale)];
                if (c != '.') img.pixels[size_t(y) * size_t(img.w) + size_t(x)] = palette.colour(c);
            }
        out.push_back(std::move(img));
    }
    return out;
}

// Ends the picture being read: checks it and hands its frames to its sprite.
bool finish(const std::string& path, const PictureText& pic, const Palette& palette, SpriteStore& sprites,
            std::string& error) {
    // The index is tested before any get(), and an earlier picture is ruled out before the sizes
    // are compared, so the message names the first cause.
    int index = sprites.find(pic.sprite);
    std::string msg;
    if (index < 0) {
        msg = "no sprite named '" + pic.sprite + "' in the manifests (add its entry to data/sprites/*.manifest)";
    } else if (!sprites.get(index).picturedAt.empty()) {
        msg = pic.sprite + " is pictured twice (first at " + sprites.get(index).picturedAt + ")";
    } else if (checkSize(pic, sprites.get(index), msg)) {
        sprites.setImages(index, toImages(pic, palette));
        // Also the mark that the sprite has its picture. It lives in the store, so a second
        // picture is caught even when it comes from another file.
        sprites.get(index).picturedAt = path + ":" + std::to_string(pic.line);
        return true;
    }
    error = where(path, pic.line) + msg;
    return false;
}

}  // namespace

// ---------------------------------------------------------------- palette

bool Palette::has(char code) const {
    // Through unsigned char, a byte above 127 becomes a large index instead of a negative one, and
    // the size test then answers false. colour() and set() have no such test, so their callers
    // must have checked the code first.
    auto i = size_t(static_cast<unsigned char>(code));
    return i < known_.size() && known_[i];
}

void Palette::set(char code, uint8_t r, uint8_t g, uint8_t b) {
    auto i = size_t(static_cast<unsigned char>(code));
    // Red sits in the lowest byte: 255,128,0 is stored as 0xff0080ff.
    colours_[i] = kOpaque | (uint32_t(b) << 16) | (uint32_t(g) << 8) | r;
    known_[i] = true;
}

int Palette::count() const { return int(std::count(known_.begin(), known_.end(), true)); }

// Adds to what the palette already holds and clears nothing, so loading a second file that reuses
// a code reports it as given twice.
bool Palette::load(const std::string& path, std::string& error) {
    std::string text;
    if (!read_data_file(path, text, error)) return false;
    int lineNo = 0;
    for (const std::string& raw : data_lines(text)) {
        // Counted before blank and comment lines are skipped, so that messages point at the line
        // in the file.
        ++lineNo;
        std::string line = trimmed(raw);
        if (line.empty() || line[0] == '#') continue;
        int rgb[3];
        std::string part;
        std::istringstream values(line.size() > 2 ? line.substr(2) : "");
        int k = 0;
        // The second character must be a blank, which limits a code to one character: "K 10,
        // 20,30" passes, "KK 10,20,30" does not.
        bool ok = line.size() > 2 && (line[1] == ' ' || line[1] == '\t');
        while (ok && std::getline(values, part, ',')) {
            part = trimmed(part);
            // k < 3 comes first because rgb has three slots. A fourth number ends the loop here
            // before anything is written past them; too few numbers are caught by k != 3 below.
            ok = k < 3 && parseInt(part, rgb[k]) && rgb[k] >= 0 && rgb[k] <= 255;
            ++k;
        }
        std::string msg;
        if (!ok || k != 3) msg = "expected 'C R,G,B' (a colour code, then three numbers 0 to 255), got '" + line + "'";
        else if (!validCode(line[0])) msg = std::string("'") + line[0] + "' cannot be a colour code ('.' and '#' are taken)";
        else if (has(line[0])) msg = std::string("colour code '") + line[0] + "' is given twice";
        if (!msg.empty()) {
            error = where(path, lineNo) + msg;
            return false;
        }
        set(line[0], uint8_t(rgb[0]), uint8_t(rgb[1]), uint8_t(rgb[2]));
    }
    if (count() == 0) {
        error = path + ": no colours, only comments";
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- pictures

bool load_art_file(const std::string& path, const Palette& palette, SpriteStore& sprites, std::string& error) {
    std::string text;
    if (!read_data_file(path, text, error)) return false;
    // True between a header and its "end". It decides how a line is read: outside a picture only a
    // header is accepted, inside only rows, "--" and "end".
    bool inside = false;
    PictureText pic;
    int lineNo = 0, pictures = 0;
    for (const std::string& raw : data_lines(text)) {
        ++lineNo;
        std::string line = trimmed(raw);
        // Applies inside a picture too. No row is lost by it, because '#' cannot be a colour code,
        // and no row can be empty.
        if (line.empty() || line[0] == '#') continue;
        std::string msg;
        if (!inside) {
            // pic is reused for each picture, so frames and scale from the previous one have to go
            // before the header is read.
            pic = PictureText{};
            pic.line = lineNo;
            if (!parseHeader(line, pic, msg)) {
                error = where(path, lineNo) + msg;
                return false;
            }
            inside = true;
        } else if (line == "end") {
            // Each picture reaches its sprite at its own "end". If a later one fails, those before
            // it stay in the store although the load returns false.
            if (!finish(path, pic, palette, sprites, error)) return false;
            inside = false;
            ++pictures;
        } else if (line == "--") {
            // checkRow lets the first row of this new frame set its length; whether it matches
            // frame 0 is settled at "end" by checkSize.
            pic.frames.emplace_back();
        } else if (checkRow(line, pic.frames.back(), palette, msg)) {
            // "end" and "--" were tested first, so a row consisting of exactly those characters is
            // never read as pixels, even if they are colour codes.
            pic.frames.back().push_back(line);
        } else {
            error = where(path, lineNo) + msg;
            return false;
        }
    }
    if (inside) {
        // Names the header's line, since the end of the file would not show which picture was left
        // open.
        error = where(path, pic.line) + "the picture of " + pic.sprite + " has no closing 'end'";
        return false;
    }
    if (pictures == 0) {
        error = path + ": no pictures, only comments";
        return false;
    }
    return true;
}

bool load_art_folder(const std::string& folder, SpriteStore& sprites, std::string& error) {
    std::error_code ec;
    // The error_code form reports a failed lookup as false instead of throwing. Once the folder
    // exists, a palette that does not load is an error.
    if (!fs::is_directory(folder, ec)) return true;
    std::vector<std::string> files;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().extension() == ".art" && entry.path().filename() != "palette.art")
            files.push_back(entry.path().string());
    // Directory order is unspecified. Sorting makes the load order, and with it which of two
    // duplicate pictures counts as the first, the same on every run.
    std::sort(files.begin(), files.end());
    Palette palette;
    if (!palette.load(folder + "/palette.art", error)) return false;
    for (const std::string& f : files)
        if (!load_art_file(f, palette, sprites, error)) return false;
    return true;
}

}  // namespace rt
