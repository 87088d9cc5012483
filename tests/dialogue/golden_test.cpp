// A typed page in every font, rendered as the window and the headless
// screenshots render it, against the golden pictures in golden/. Run with
// QM_UPDATE_GOLDEN=1 to write them anew (then look at them).
#include <cstdlib>
#include <filesystem>

#include "core/room_table.h"
#include "runtime/render.h"
#include "tests/dialogue/fixture.h"

namespace dialogue_test {

namespace {

const std::string kGolden = QM_SOURCE_DIR "/tests/dialogue/golden/";

struct FontPage {
    int font;
    int room;
    double typer;  // a style of that font
    double x, y;   // where its texts stand
    const char* page;
};

const FontPage kPages[] = {
    {0, qm::room_mines2, 4, 60, 0, "* 字 体 0 。^1 &* Varero, by width."},
    {1, qm::ROOM_WENKHOUSE, 32, 0, 0, "* 字 体 1 。&* 你 好 ,我 是 Wenk 。"},
    {2, qm::room_mines2, 3, 60, 100, "字 体 2 &small"},
    {4, qm::room_battle, 1, 42, 245, "* 字 体 4 。&* 游 戏 结 束 !"},
    {5, qm::room_intro, 13, 40, 115, "很 久 以 前 ,&字 体 5 的 故 事 。"},
    {7, qm::room_mines2, 5, 0, 155, "* 字 体 7 。&* 你 想 买 点 什 么 吗 ?&* \\YYellow\\W and white."},
    {8, qm::ROOM_WENKHOUSE, 33, 0, 0, "* 字 体 8 。&* Dorrick."},
    {9, qm::room_battle, 6, 420, 120, "字 体 9 &bubble"},
};

// The white of a speech bubble behind the black bubble text.
struct obj_paper : rt::GameObject {
    RT_OBJECT(obj_paper, rt::GameObject)
    void onDraw() override {
        rt::draw_set_color(rt::c_white);
        rt::draw_roundrect_ext(x, y, x + 200, y + 60, 10, 10, false);
    }
};

bool same(const rt::Image& a, const rt::Image& b) { return a.w == b.w && a.h == b.h && a.pixels == b.pixels; }

}  // namespace

TEST_F(DialogueTest, EachFontTypesItsPageAsTheGoldenPicture) {
    rt::Renderer renderer(e.sprites, e.fonts);
    const bool update = std::getenv("QM_UPDATE_GOLDEN") != nullptr;
    for (const FontPage& p : kPages) {
        SCOPED_TRACE(p.font);
        enter(p.room);
        open({p.page}, p.typer, p.x, p.y);
        writer()->shake = 0;
        if (p.font == 9) rt::instance_create<obj_paper>(p.x - 10, p.y - 10)->depth = 0;  // the picture is of the glyphs, not of the jitter
        for (int i = 0; i < 200 && writer()->stringpos < writer()->pageLength(); ++i) step();
        step();
        ASSERT_EQ(drawn().front().font, p.font);
        rt::Image canvas;
        renderer.render(e.draw, canvas);
        const std::string file = kGolden + "font_" + std::to_string(p.font) + ".png";
        if (update) {
            std::filesystem::create_directories(kGolden);
            ASSERT_TRUE(rt::sdl::save_png(canvas, file));
            continue;
        }
        rt::Image golden;
        std::string error;
        ASSERT_TRUE(rt::sdl::load_png(file, golden, error)) << error;
        EXPECT_TRUE(same(canvas, golden)) << "differs from " << file;
    }
}

}  // namespace dialogue_test
