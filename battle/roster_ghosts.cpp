// The ghost brothers: 比利 and 特雷弗 in the circus battle of the normal
// route, and with 斯密祈 in the battle of the killing route. Their DF of
// 999 makes every hit a miss and none of them can be spared; the battles
// end through their progress keepers. Their speeches are scripted by `act`:
// 特雷弗 counts his own on the normal route, the keeper counts them on the
// killing route. A page marked "[O]" waits until the speaker before it has
// been confirmed at a page end, so every speaker that is waited for ends
// that page with "/".
#include <algorithm>
#include <string>
#include <vector>

#include "battle/bubbles.h"
#include "battle/controller.h"
#include "battle/monster_slot.h"
#include "battle/roster.h"
#include "core/globals.h"

namespace qm {

namespace {

using Pages = std::vector<std::string>;

// Pages travel through the shared global.msg, so filling it and m.say() stay together here: the
// next ghost's call writes over the same entries from 0. The "%%%" marker goes right behind the
// last page: two pages fill 0 and 1 and the marker lands on 2, with leftovers of a longer earlier
// speech behind it. An empty list puts the marker at 0.
void say_pages(obj_monster& m, const Pages& pages) {
    for (size_t i = 0; i < pages.size() && i + 1 < size_t(obj_monster::kPages); ++i) global.msg[long(i)] = pages[i];
    global.msg[long(pages.size())] = "%%%";
    m.say();
}

// ---- 比利

// 比利 speaks first; a speaker resting on its last page holds the others,
// so he keeps pace with his brother's pages.
Pages billy_normal(double brotherAct) {
    // Nine pages to match the nine that trevor_normal(0) returns, so that the quarrel alternates
    // page by page. Adding or dropping a page on one side shifts every later answer against its
    // question.
    if (brotherAct == 0)
        return {"特 雷 弗 ! &上 !/",   "不 是 ! &是 ' 上 ' !/", "...对 。/",
                "那 还 &愣 着 &干 嘛 ?/", "没 人 &受 伤 ! &上 !/", "你 到 底 &有 没 有 &在 听 ?/",
                "特 雷 弗 !/",         "...真 的 ?/",         "...唉 。"};
    static const char* kLines[] = {"听 着 , &我 们 要 &吓 唬 他 。", "是 ' 吓 唬 ' ! &吓 - 唬 !",
                                   "为 什 么 &幽 灵 不 会 &撒 谎 ?",   "别 笑 了 , &专 心 战 斗 !",
                                   "斯 密 祈 &那 小 子 &真 没 用 。", "我 们 &是 兄 弟 , &对 吧 ?",
                                   "你 又 想 &讲 笑 话 了 ?",         "不 许 讲 !"};
    // The table is indexed from 0 while these counts start at 1, hence the minus one: 3 picks
    // kLines[2], the question about ghosts and lies. The range check keeps the index within 0 to 7
    // and must grow with the table.
    if (brotherAct >= 1 && brotherAct <= 8) return {kLines[int(brotherAct) - 1]};
    if (brotherAct == 9) return {"你 的 笑 话 &都 讲 完 了 ?/", "...好 吧 。"};
    return {"..."};
}

// Takes 比利's own act, not his brother's as billy_normal() does. Only 0, 7 and 15 have written
// lines, the same counts at which trevor_killing() has any, so change the two together.
Pages billy_killing(double act) {
    if (act == 0)
        return {"斯 密 祈 ...&你 终 于 &回 来 了 。/", "好 几 个 月 了 。/", "别 夸 张 。/",
                "...好 吧 , &也 许 &有 一 点 。/",     "总 之 ...&他 回 来 了 。/", "对 吧 , &特 雷 弗 ?/",
                "那 就 &别 再 浪 费 &时 间 了 。/",     "谢 什 么 。/",           "...走 吧 。/"};
    if (act == 7) return {"别 磨 蹭 了 。/", "..."};
    if (act == 15) return {"...好 吧 。/", "..."};
    return {"..."};
}

MonsterRecord billy() {
    return {.name = "比利",
            .bubble = {BubbleKind::Wide, -5, -10, true},
            .picture = "obj_battleruraze",
            .pictureSprite = "spr_ruraze",
            .hurtSprite = "spr_ruraze_hurt",
            .acts = {{"查看", {"* 比 利 - 攻 击 力 _ 防 御 力 999,^1 &  他 总 是 拿 弟 弟 斯 密 祈&  寻 开 心 。"}},
                     {"劝说", {"   "}}},
            .plain = {" "},
            .setUp =
                [](obj_monster& m) {
                    // Both ghost battles greet like any other.
                    if (obj_battlecontroller* c = the_controller()) {
                        // The greeting for the whole battle is set here, as the other two ghosts'
                        // records do not touch it. The text goes into msg_greet before
                        // openGreeting() is called, and without a controller both steps are
                        // skipped.
                        c->msg_greet = global.battlename == "比利特雷弗" ? "* 比 利 和 特 雷 弗 挡 住 了 &  你 的 去 路 。"
                                                                         : "* 三 个 幽 灵 围 住 了 你 。";
                        c->openGreeting();
                    }
                    // The record's wide bubble and both acts stay unless this is the battle with
                    // 斯密祈 and the killing route as well; the rest runs only when both hold.
                    if (global.battlename == "比利特雷弗" || !on_killing_route()) return;
                    // On the killing route the brothers talk over each other
                    // in the bubbles above them, and only look.
                    if (rt::GameObject* b = m.bubble()) b->destroy();
                    obj_bubble* above = create_bubble(BubbleKind::Above, 10, 10, false);
                    above->index = 1;
                    m.textbox = above->id;
                    m.act_option[1] = "查看";
                    m.msg_act[1] = "* 比 利 - 攻 击 力 _ 防 御 力 999,^1 &  三 兄 弟 终 于&  又 在 一 起 了 。";
                    // Blanking option 2 takes 劝说 away and leaves 查看 as the one act; options count
                    // from 1, so this is the second entry of the record's list.
                    m.act_option[2] = m.msg_act[2] = "";
                },
            .onGreet =
                [](obj_monster&) {
                    if (on_killing_route())
                        set_greeting(one_of({"* 三 兄 弟 终 于 团 聚 了 。", "* 幽 灵 三 兄 弟 要 踢 你 的 屁 股 。"}));
                    else
                        set_greeting(one_of({"* 比 利 和 特 雷 弗 要 &  把 你 揍 一 顿 。", "* 比 利 想 出 了 新 方 法 &  来 霸 凌 斯 密 祈 。",
                                             "* 特 雷 弗 还 在 因 为 那 个 笑 话 &  而 大 笑 。", "* 斯 密 祈 仍 然 害 怕 &  大 胆 发 声 。",
                                             "* 特 雷 弗 正 在 思 考 &  他 的 兄 弟 对 他 来 讲 &  有 多 大 意 义 。"}));
                },
            .onSpeak = [](obj_monster& m) {
                if (on_killing_route()) {
                    say_pages(m, billy_killing(m.act));
                } else {
                    // He follows the count kept by the monster in slot 2, which 特雷弗 raises after
                    // his own speech, so 比利 has to speak first. With the count at 3 both use their
                    // third line; in the reverse order he would read 4 and run one line ahead. An
                    // empty slot gives 99 and so "...".
                    obj_monster* brother = monster_slot(2);
                    say_pages(m, billy_normal(brother ? brother->act : 99));
                }
            }};
}

// ---- 特雷弗

Pages trevor_normal(double act) {
    if (act == 0)
        return {"什 么 ? &你 说 &' 吃 饭 ' ?/", "哦 , &是 ' 上 ' 啊 。/", ".../",
                "你 说 ' 伤 ' ? &谁 受 伤 了 ?/", "哦 ...&' 上 ' 。/",       "' 商 店 ' ? &现 在 去 ?/",
                "好 吧 好 吧 , &我 在 听 。/",     "我 真 的 &在 听 !/",      "我 一 直 &都 在 听 。"};
    static const char* kReplies[] = {"下 虎 ? &哪 里 &有 老 虎 ?",         "哦 ! &吓 唬 ! &明 白 了 。",
                                     "因 为 一 眼 &就 被 &看 穿 了 ! &哈 哈 !", "可 是 &这 个 &真 的 很 好 笑 。",
                                     "他 只 是 &有 点 &胆 小 嘛 。",         "当 然 ! &永 远 &都 是 。",
                                     "就 一 个 ! &最 后 &一 个 !",           "好 吧 ...&下 次 &再 讲 。"};
    if (act >= 1 && act <= 8) return {kReplies[int(act) - 1]};
    if (act == 9) return {"要 不 &我 们 用 &讲 过 的 &那 些 ?/", "  "};
    return {"..."};
}

Pages trevor_killing(double act) {
    // Each page opens with "[O]" to follow 比利's page and ends with "/", which the last one needs
    // because 斯密祈's ninth page waits for it in turn.
    if (act == 0)
        return {"[O]我 们 找 了 &你 好 久 。/", "[O]也 许 &好 几 个 &世 纪 。/", "[O]我 可 &没 夸 张 !/",
                "[O]我 就 &说 嘛 。/",           "[O].../",                     "[O]对 ! &三 兄 弟 &又 团 聚 了 !/",
                "[O]谢 谢 你 , &哥 哥 。/",      "[O]谢 谢 你 &没 有 &放 弃 他 。/", "[O].../"};
    // Three pages, though 比利 has two, because 斯密祈 speaks three here. The second of those is marked
    // "[O]", so the "..." beside it must end with "/".
    if (act == 7) return {"[O]我 们 &已 经 没 有 &别 的 了 。/", ".../", ".../"};
    if (act == 15) return {"[O]没 关 系 , &我 们 &走 吧 。/", ".../"};
    return {"..."};
}

MonsterRecord trevor() {
    return {.name = "特雷弗",
            .bubble = {BubbleKind::Wide, 430, 70, false, true},
            .picture = "obj_battlevudude",
            .pictureSprite = "spr_vudude",
            .hurtSprite = "spr_vudude_hurt",
            .exp = 89,
            .acts = {{"查看", {"* 特 雷 弗 - 攻 击 力 _ 防 御 力 999,^1 有 &  一 长 串 笑 话 , 但 他 的#  兄 弟 从 不 让 他 讲 。"}},
                     {"交谈", {"   "}}},
            .plain = {" ", " "},
            .depth = 2,
            .setUp =
                [](obj_monster& m) {
                    if (!on_killing_route()) return;
                    if (rt::GameObject* b = m.bubble()) b->destroy();
                    obj_bubble* above = create_bubble(BubbleKind::Above, 420, 10, false);
                    above->index = 2;
                    m.textbox = above->id;
                    m.msg_act[1] =
                        "* 特 雷 弗 - 攻 击 力 _ 防 御 力 999,^1 &  他 兄 弟 的 回 归 让 这 个 &  幽 灵 比 以 往 任 何 时 候 都 更 高 兴 。";
                    m.act_option[2] = m.msg_act[2] = "";
                },
            .onSpeak = [](obj_monster& m) {
                if (on_killing_route()) {
                    say_pages(m, trevor_killing(m.act));
                } else {
                    say_pages(m, trevor_normal(m.act));
                    // The count goes up after the pages are chosen, so the first speech uses 0 and
                    // the next 1. It stops at 13; from 10 on the line is "..." anyway. The killing
                    // route branch must not count, since the keeper does it there.
                    m.act = std::min(m.act + 1, 13.0);
                }
            }};
}

// ---- 斯密祈

Pages snotch(double act) {
    switch (int(act)) {
        case 0:
            // Eight quiet pages keep him level with the brothers' first eight. The ninth is marked
            // and waits for 特雷弗's ninth, so his line closes the reunion.
            return {".../", ".../", ".../", ".../", ".../", ".../", ".../", ".../",
                    "[O]我 回 来 了 , &这 才 是 &最 重 要 的 。"};
        // From 1 to 6, and again from 8 to 14, he has the stage alone, as both brothers answer
        // these counts with "...".
        case 1: return {"我 曾 经 &是 个 &小 幽 灵 ,/", "谁 也 &吓 不 到 。"};
        case 2: return {"有 人 骗 我 说 , &变 个 样 子 &就 能 变 强 。/", "我 就 &相 信 了 。"};
        case 3: return {"变 了 之 后 , &我 什 么 都 &不 记 得 了 。/", "连 哥 哥 们 &也 忘 了 。"};
        case 4: return {"我 好 &害 怕 。/", "一 个 人 &在 黑 暗 里 。"};
        case 5: return {"可 是 ...&我 慢 慢 &想 起 来 了 。/", "想 起 了 &家 。"};
        case 6: return {"是 哥 哥 们 &把 我 &带 回 来 的 。"};
        case 7: return {"[O]我 的 特 殊 攻 击 &还 需 要 &充 能 。/", "[O]你 们 &继 续 &攻 击 !/", "我 马 上 &就 好 !"};
        case 8: return {"谢 谢 你 们 , &哥 哥 。"};
        case 9: return {"你 们 的 怒 火 ...&给 了 我 &力 量 。/", "让 我 &变 回 了 &原 来 的 样 子 。"};
        case 10: return {"对 不 起 , &人 类 。"};
        case 11: return {"你 为 什 么 &一 句 话 &也 不 说 ?/", "你 就 &这 么 安 静 吗 ?"};
        case 12: return {"再 来 &一 次 &攻 击 !/", "这 次 &一 定 行 !"};
        case 13: return {"这 是 我 &最 后 的 &特 殊 攻 击 !"};
        case 14: return {"准 备 好 &了 吗 ?/", "我 最 后 的 &特 殊 攻 击 &来 了 !"};
        case 15: return {"[O]人 类 &躲 开 了 &我 的 特 殊 攻 击 .../", "[O]真 让 人 &生 气 !"};
        default: return {"..."};
    }
}

MonsterRecord snotch_record() {
    return {.name = "斯密祈",
            .bubble = {BubbleKind::Short, 320, 130, false, true},
            .picture = "obj_battlesnotch",
            .pictureSprite = "spr_snotch",
            .hurtSprite = "spr_snotch_hurt",
            .exp = 89,
            .acts = {{"查看", {"* 斯 诺 奇 - 攻 击 力 _ 防 御 力 999^1#* 一 个 终 于 回 到 了 他 原 来 形 态&  的 幽 灵 。"}}},
            .plain = {" "},
            .depth = 2,
            .onSpeak = [](obj_monster& m) { say_pages(m, snotch(m.act)); }};
}

}  // namespace

// Appends and never clears, so a second call on the same list would add the three again.
void add_ghost_monsters(std::vector<MonsterRecord>& out) {
    out.push_back(billy());
    out.push_back(trevor());
    out.push_back(snotch_record());
}

}  // namespace qm
