// The older single-object monster: its ten monsters' set-up, the hit that
// pays every time and spares at a quarter HP, its speech positions, and the
// older dust's cell maps.
#include "battle/bubbles.h"
#include "battle/legacy_monster.h"
#include "battle/legacy_vapor.h"
#include "battle/named.h"
#include "tests/battle/fixture.h"

namespace battle_test {

using qm::global;

namespace {

// The tests drive the older monster by its user events: 0 sets it up, 2 handles a hit, 4 makes it
// speak. This helper creates one and fills in name and HP before it fires event 0, because the
// set-up goes by the name. The hit test uses the battle's own monster in slot 1 instead, and the
// dust test needs no battle, as it only asks for the cell map of a sprite.
qm::obj_monster_main& older_monster(const std::string& name, double x = 200, double y = 100) {
    auto* m = rt::instance_create<qm::obj_monster_main>(x, y);
    m->name = name;
    m->hp = m->hpm = 40;
    rt::event_user(*m, 0);
    return *m;
}

}  // namespace

TEST_F(BattleTest, EachOlderMonsterSetsUpItsPictureBubbleAndActs) {
    begin("Hat");
    // The options are the monster's ACT list of the older message table.
    struct Case { const char* name; const char* bubble; double dx; bool greets; size_t options; const char* last; };
    // Options count from 1, so the count is also the index of the last one. Tickle Bug has 4:
    // act_option[4] is "Ignore" and act_option[5] must be empty.
    for (const Case c : {Case{"Mothwen", "obj_blconsm", 7, true, 3, "Flutter"},
                         Case{"Bramkin", "obj_blconsm", 7, true, 2, "Talk"},
                         Case{"Bramkin nice", "obj_bramkin_blconbg", 7, false, 3, "Hug"},
                         Case{"Mad Hatter", "obj_blconsm", 7, true, 3, "Compliment"},
                         Case{"Yeast Worm", "obj_blconsm", 7, true, 3, "Feed"},
                         Case{"Sour Lemon", "obj_blconsm", 7, true, 3, "Sweeten"},
                         Case{"Gakinu", "obj_blconsm", 7, true, 3, "Play"},
                         Case{"Tickle Bug", "obj_blconsm", 7, true, 4, "Ignore"},
                         Case{"Tortule", "obj_blconsm", 7, false, 3, "Wait"},
                         Case{"Artentide", "obj_blconwdshrt", 20, true, 6, "Clap"}}) {
        SCOPED_TRACE(c.name);
        // Set-up writes the greeting only for some monsters; cleared here, a filled one must come
        // from this monster.
        ctl().msg_greet.clear();
        qm::obj_monster_main& m = older_monster(c.name);
        ASSERT_NE(m.record(), nullptr);
        EXPECT_EQ(m.act_option[1], "Check");
        EXPECT_EQ(m.act_option[c.options], c.last);
        // A list of six has no following slot to check.
        if (c.options < 6) {
            EXPECT_EQ(m.act_option[c.options + 1], "");
        }
        EXPECT_FALSE(m.msg_act[c.options].empty());
        EXPECT_NE(m.msg_act[1], "MULTI");
        ASSERT_TRUE(m.picture());
        EXPECT_GE(m.picture()->sprite_index, 0);
        ASSERT_TRUE(m.bubble());
        EXPECT_EQ(std::string(m.bubble()->type().name), c.bubble);
        EXPECT_EQ(!ctl().msg_greet.empty(), c.greets);
        rt::event_user(m, 4);  // it speaks at its bubble's writing place
        ASSERT_FALSE(writers().empty());
        // The newest writer is the monster's speech. It stands 7 pixels right of the bubble's x,
        // or 20 for the wide one, and 5 below its y.
        const qm::OBJ_WRITER* said = writers().back();
        EXPECT_EQ(said->x, m.bubble()->x + c.dx);
        EXPECT_EQ(said->y, m.bubble()->y + 5);
        // A writer left over would satisfy the next monster's check that it spoke.
        rt::instance_destroy_all<qm::OBJ_WRITER>();
        m.picture()->destroy();
        m.destroy();
        step();
    }
}

TEST_F(BattleTest, AnOlderHitPaysEveryTimeCountsNoKillAndSparesAtAQuarter) {
    begin("Hat");
    qm::obj_monster& m = *slot(1);
    m.hp = m.hpm = 40;
    // A quarter of 40 is 10, so 11 is the last HP that does not spare and 10 the first that does.
    for (double hp : {30.0, 11.0, 10.0}) {
        SCOPED_TRACE(hp);
        const double xp = global.xp, gold = global.gold;
        m.hp = hp;
        rt::event_user(m, 2);
        EXPECT_GE(global.xp, xp);
        // The pay may be anything from 0 to 20, so only its bounds are checked.
        EXPECT_LE(global.xp, xp + 20);
        EXPECT_GE(global.gold, gold);
        EXPECT_LE(global.gold, gold + 20);
        EXPECT_EQ(m.spared, hp <= 10 ? 1 : 0);
    }
    // At 0 HP the battle goes to stage 9, still without a kill counted.
    m.hp = 0;
    rt::event_user(m, 2);
    EXPECT_EQ(global.kills, 0);
    EXPECT_EQ(ctl().stage, 9);
}

TEST_F(BattleTest, TheOlderDustMapsEightPicturesCellByCell) {
    for (const char* name : {"spr_bramkin_kneel", "spr_dummy_old", "spr_madhatter_hurt", "spr_yeastworm_hurt",
                             "spr_sourlemon_hurt", "spr_gakinu_hurt", "spr_ticklebug_hurt", "spr_tortule_hurt"}) {
        SCOPED_TRACE(name);
        const int s = qm::spr(name);
        const rt::Sprite& sprite = e.sprites.get(s);
        const std::string map = qm::scr_getvapordata(s);
        // One cell stands for two by two pixels, plus a closing '2'. A picture of 40 by 50 would
        // give 20 * 25 + 1 = 501 characters.
        ASSERT_EQ(map.size(), size_t(sprite.w / 2 * (sprite.h / 2) + 1));
        EXPECT_EQ(map.back(), '2');
        // The first character other than 0 or 1 is the last one, so the end mark appears once.
        EXPECT_EQ(map.find_first_not_of("01"), map.size() - 1);
        EXPECT_NE(map.find('1'), std::string::npos);
    }
    // The dummy's head: four cells in the middle of its top row.
    EXPECT_EQ(qm::scr_getvapordata(qm::spr("spr_dummy_old")).substr(0, 20), "00000000111100000000");
    // A picture without a map gives an empty string, and so does the index -1.
    for (const char* other : {"spr_madhatter", "spr_fluffy_hurt", "spr_mothwen"})
        EXPECT_EQ(qm::scr_getvapordata(qm::spr(other)), "") << other;
    EXPECT_EQ(qm::scr_getvapordata(-1), "");
}

}  // namespace battle_test
