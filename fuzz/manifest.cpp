// The sprite and sound manifests: the same text read as each.
#include "fuzz/support/fuzz_support.h"
#include "runtime/assets.h"

// Writes the input once and loads that file as a sprite manifest, then as a sound manifest, so
// nearly every input is bound to be refused by one of them. What loads must have usable sizes and
// lengths; what is refused must give an error that begins with the path.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::put("fuzz.manifest", data, size);
    std::string error;
    rt::SpriteStore sprites;
    if (sprites.loadManifest(path, error)) {
        for (int i = 0; i < sprites.count(); ++i) {
            const rt::Sprite& s = sprites.get(i);
            fuzz::check(s.frames >= 1 && s.w >= 1 && s.h >= 1, "a sprite has frames and a size");
            // The comparison is strict, so a box whose left equals its right counts as empty.
            fuzz::check(s.bbox_left < s.bbox_right && s.bbox_top < s.bbox_bottom, "a sprite's box is not empty");
        }
    } else {
        fuzz::check(error.rfind(path, 0) == 0, "an error names the file");
    }
    rt::SoundStore sounds;
    if (sounds.loadManifest(path, error)) {
        for (int i = 0; i < sounds.count(); ++i) fuzz::check(sounds.get(i).length > 0, "a sound lasts");
    } else {
        fuzz::check(error.rfind(path, 0) == 0, "an error names the file");
    }
    return 0;
}
