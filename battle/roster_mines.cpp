// The monsters of the mines: the tutorial's enemy, the seven ordinary
// monsters and the two bosses.
#include <algorithm>

#include "battle/monster_slot.h"
#include "battle/roster.h"
#include "core/globals.h"

namespace qm {

namespace {

// The bosses' hurt tracking compares each hit with the HP before it, which
// is the full HP at the start.
void boss_start(obj_monster& m) { m.hp_p = m.hp; }

MonsterRecord tutorial() {
    // No acts, gold, exp, greeting or callbacks are given, so those keep MonsterRecord's defaults.
    // Designated initializers must follow the order in which the struct declares its fields;
    // putting onAct before setUp, for one, would break the build.
    return {.name = "Kestrin tutorial",
            .bubble = {BubbleKind::Wide, 408, 120, false, true},
            .pictureSprite = "spr_kestrinbattle",
            .hurtSprite = "spr_kestrinbattle_hurt",
            .plain = {"嘿 !"},
            .attacks = {"atk_kestrin_wait", "atk_kestrin_wait", "atk_kestrin_wait"}};
}

// Acts and plain lines run in the same order here: the second line fits the petting and the third
// the blowing. Keep both lists in step when adding an act.
MonsterRecord fluffy() {
    return {.name = "小毛茸",
            .bubble = {BubbleKind::Wide, 110, -10},
            .pictureSprite = "spr_fluffy",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_fluffy_hurt",
            .goldMin = 2,
            .goldMax = 4,
            .exp = 4,
            .acts = {{"查看", {"* 小 毛 茸 - 攻 击 力 4 防 御 力 3 。^1#* 一 团 毛 茸 茸 的 小 东 西 ,&  只 想 被 人 摸 一 摸 。"}},
                     {"抚摸", {"* 你 轻 轻 地 抚 摸 了 小 毛 茸 。^1&* 它 发 出 了 满 足 的 咕 噜 声 。"}},
                     {"吹气", {"* 你 对 着 小 毛 茸 吹 了 一 口 气 。^1&* 它 的 毛 全 都 竖 了 起 来 !"}}},
            .plain = {"呼 噜 噜 ...", "好 舒 服 &~", "别 吹 &我 的 毛 !"},
            .attacks = {"atk_fluffy", "atk_fluffy", "atk_fluffy"},
            .greeting = "* 小 毛 茸 蹦 蹦 跳 跳 地 挡 住 了 去 路 。",
            .onAct = [](obj_monster& m, int option) {
                // Options count from 1 in the order of acts, so 2 is 抚摸. One petting is enough,
                // with no count kept; 吹气 changes nothing here.
                if (option == 2) m.spared = 1;
            }};
}

// The lambdas capture nothing and keep their state in the monster passed to them, so two mushrooms
// in one battle have separate tears and counts. tears starts at 1 and these acts hold it between 0
// and 3.
MonsterRecord sadshroom() {
    return {.name = "悲伤蘑菇",
            .bubble = {BubbleKind::Wide, 125, -10},
            .picture = "obj_sadmushroom",
            .pictureSprite = "spr_sadmushroom",
            .pictureSpeed = 0.2,
            .hurtSprite = "spr_sadmushroom_hurt",
            .goldMin = 4,
            .goldMax = 6,
            .exp = 8,
            .acts = {{"查看", {"* 悲 伤 蘑 菇 - 攻 击 力 3 防 御 力 5 。^1#* 它 总 是 为 一 些 小 事 哭 泣 。"}},
                     {"安慰", {"* 你 告 诉 悲 伤 蘑 菇 ,&  一 切 都 会 好 起 来 的 。"}},
                     {"嘲笑", {"* 你 嘲 笑 了 悲 伤 蘑 菇 的 帽 子 。^1&* 它 哭 得 更 厉 害 了 。"}}},
            .plain = {"呜 呜 ...&没 有 人 &喜 欢 蘑 菇 ...", "真 ... &真 的 吗 ?", "呜 哇 啊 啊 !"},
            .attacks = {"atk_sadshroom", "atk_sadshroom", "atk_sadshroom"},
            .greeting = "* 悲 伤 蘑 菇 抽 泣 着 走 了 过 来 。",
            .setUp = [](obj_monster& m) { m.tears = 1; },
            .onAct =
                [](obj_monster& m, int option) {
                    // Comfort dries its tears and wins it over in two; mockery undoes both.
                    if (option == 2) {
                        // From the starting 1 the first comfort reaches 0, and a second leaves it
                        // there while still counting toward the spare.
                        m.tears = std::max(0.0, m.tears - 1);
                        count_toward_spare(m);
                    } else if (option == 3) {
                        // From 1, two insults reach the top of 3 and a third adds nothing.
                        m.tears = std::min(3.0, m.tears + 1);
                        // Earlier comfort is wiped out, so the two that win it over have to come
                        // without an insult between them.
                        m.tospare = 0;
                    }
                },
            .onGreet =
                [](obj_monster& m) {
                    // Until it is won over, set_greeting() is not called from here and the
                    // greeting stays as it was.
                    if (m.spared == 1) set_greeting("* 忧 伤 蘑 菇 不 再 哭 泣 了 。");
                }};
}

MonsterRecord gary() {
    return {.name = "小刺头",
            .bubble = {BubbleKind::Wide, 110, -10},
            .picture = "obj_gary",
            .pictureSprite = "spr_gary",
            .hurtSprite = "spr_gary_hurt",
            .goldMin = 5,
            .goldMax = 7,
            .exp = 10,
            .acts = {{"查看", {"* 小 刺 头 - 攻 击 力 3 防 御 力 5 。^1#* 浑 身 是 刺 , 其 实 很 怕 寂 寞 。"}},
                     {"夸奖", {"* 你 夸 小 刺 头 的 刺 很 帅 气 。^1&* 它 把 刺 收 起 来 了 一 点 。"}},
                     {"拥抱", {"* 你 想 拥 抱 小 刺 头 。^1&* 好 痛 !"}}},
            .plain = {"别 靠 近 &我 !", "哼 ...&你 说 得 &也 没 错 。", "扎 到 你 &了 吧 !"},
            .attacks = {"atk_gary", "atk_gary", "atk_gary"},
            .greeting = "* 小 刺 头 竖 起 了 全 身 的 刺 。",
            .onAct =
                [](obj_monster& m, int option) {
                    // Only 夸奖 moves it toward a spare; 拥抱 has no effect in this callback.
                    if (option == 2) count_toward_spare(m);
                },
            .onGreet =
                [](obj_monster& m) {
                    // The line for a won-over monster is held back once finishable() is true, and
                    // the greeting is then left alone.
                    if (m.spared == 1 && !m.finishable()) set_greeting("* 小 刺 头 讨 厌 待 在 这 里 。");
                }};
}

// attack_speed starts at 1 and is the only thing its acts change here; 翻页 and 写字 leave it as it
// is.
MonsterRecord notepad() {
    return {.name = "笔记本",
            .bubble = {BubbleKind::Wide, 100, -10},
            .picture = "obj_notepad",
            .pictureSprite = "spr_notepad",
            .pictureSpeed = 0.2,
            .hurtSprite = "spr_notepad_hurt",
            .goldMin = 5,
            .goldMax = 8,
            .exp = 10,
            .acts = {{"查看", {"* 笔 记 本 - 攻 击 力 4 防 御 力 5 。^1#* 它 的 每 一 页 都 写 满 了 秘 密 。"}},
                     {"翻页", {"* 你 翻 开 了 笔 记 本 的 一 页 。^1&* 上 面 画 着 一 只 小 猫 。"}},
                     {"涂鸦", {"* 你 在 笔 记 本 上 乱 涂 乱 画 。^1&* 它 的 颜 料 飞 得 更 快 了 !"}},
                     {"撕纸", {"* 你 想 撕 下 一 页 纸 。^1&* 笔 记 本 吓 得 缩 了 起 来 ,&  颜 料 也 飞 得 慢 了 。"}},
                     {"写字", {"* 你 在 笔 记 本 上 写 下 了&  一 句 温 暖 的 话 。^1&* 笔 记 本 感 动 地 沙 沙 作 响 。"}}},
            .plain = {"沙 沙 ...", "别 偷 看 !", "我 的 &页 面 !", "呜 ...&好 痛 ...", "谢 谢 你 ...&我 会 好 好 &保 存 它 。"},
            .attacks = {"atk_notepad", "atk_notepad", "atk_notepad"},
            .greeting = "* 笔 记 本 哗 啦 啦 地 翻 着 书 页 。",
            .setUp = [](obj_monster& m) { m.attack_speed = 1; },
            .onAct = [](obj_monster& m, int option) {
                // Doodling climbs in quarters from 1 to 2, so four doodles reach the cap and a
                // fifth changes nothing.
                if (option == 3) m.attack_speed = std::min(2.0, m.attack_speed + 0.25);
                // Tearing goes the other way and stops at 0.5, two tears below the start, which
                // keeps the speed above zero. Three doodles and then one tear give 1.75, then 1.5.
                if (option == 4) m.attack_speed = std::max(0.5, m.attack_speed - 0.25);
            }};
}

MonsterRecord arcade() {
    return {.name = "街机怪",
            .bubble = {BubbleKind::Wide, 110, -10},
            .pictureSprite = "spr_arcade",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_arcade_hurt",
            .goldMin = 6,
            .goldMax = 9,
            .exp = 12,
            .acts = {{"查看", {"* 街 机 怪 - 攻 击 力 4 防 御 力 5 。^1#* 一 台 古 老 的 游 戏 机 ,&  一 直 在 等 待 新 的 玩 家 。"}},
                     {"投币", {"* 你 往 街 机 怪 里 投 了 一 枚 硬 币 。^1&* 屏 幕 上 亮 起 了 : 玩 家 一 !"}},
                     {"拍打", {"* 你 拍 了 拍 街 机 怪 的 侧 面 。^1&* 画 面 闪 了 一 下 。"}}},
            .plain = {"插 入 &硬 币 ...", "准 备 &开 始 !", "哔 - &错 误 !"},
            .attacks = {"atk_arc_ade", "atk_arc_ade", "atk_arc_ade"},
            .greeting = "* 街 机 怪 的 屏 幕 闪 烁 着 。",
            .onAct =
                [](obj_monster& m, int option) {
                    // A coin counts toward the spare. 拍打 does not, but it takes nothing back
                    // either, unlike the mockery of 悲伤蘑菇.
                    if (option == 2) count_toward_spare(m);
                },
            .onGreet =
                [](obj_monster& m) {
                    if (m.spared == 1 && !m.finishable())
                        set_greeting("* 街 机 怪 已 经 停 止 运 作 。^1&* 毕 竟 电 池 可 是 很 贵 的 。");
                }};
}

// A record of data alone, without callbacks. The four plain lines follow the order of the four
// acts, so the last one answers 上发条.
MonsterRecord windup_soldier() {
    return {.name = "吹风兵",
            .bubble = {BubbleKind::Wide, 80, -14},
            .pictureSprite = "spr_windupsoldier",
            .pictureSpeed = 0.15,
            .hurtSprite = "spr_windupsoldier_hurt",
            .goldMin = 6,
            .goldMax = 9,
            .exp = 12,
            .acts = {{"查看", {"* 吹 风 兵 - 攻 击 力 4 防 御 力 5 。^1#* 一 个 发 条 小 兵 ,&  发 条 快 要 松 了 。"}},
                     {"敬礼", {"* 你 向 吹 风 兵 敬 了 个 礼 。^1&* 它 也 僵 硬 地 回 了 一 个 礼 。"}},
                     {"推倒", {"* 你 轻 轻 推 了 吹 风 兵 一 下 。^1&* 它 晃 了 晃 , 又 站 稳 了 。"}},
                     {"上发条", {"* 你 帮 吹 风 兵 拧 紧 了 发 条 。^1&* 它 精 神 抖 擞 地 转 了 个 圈 。"}}},
            .plain = {"咔 哒 &咔 哒 ...", "长 官 &好 !", "站 岗 &中 !", "我 又 能 &前 进 了 !"},
            .attacks = {"atk_windup_soldier", "atk_windup_soldier", "atk_windup_soldier"},
            .greeting = "* 吹 风 兵 咔 哒 咔 哒 地 走 了 过 来 。"};
}

MonsterRecord bbomb() {
    return {.name = "爆弹王",
            .bubble = {BubbleKind::Wide, 120, -16},
            .pictureSprite = "spr_bbomb",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_bbomb_hurt",
            .goldMin = 5,
            .goldMax = 8,
            .exp = 12,
            .acts = {{"查看", {"* 爆 弹 王 - 攻 击 力 4 防 御 力 5 。^1#* 自 称 是 炸 弹 之 王 ,&  脾 气 一 点 就 着 。"}},
                     {"拆引信", {"* 你 小 心 地 拆 下 了 爆 弹 王 的 引 信 。^1&* 它 终 于 冷 静 下 来 了 。"}},
                     {"恭维", {"* 你 称 赞 爆 弹 王 的 王 冠 。^1&* 它 得 意 得 快 要 爆 炸 了 。"}}},
            .plain = {"我 要 &把 这 里 &炸 飞 !", "哎 ? &我 的 &引 信 ...", "哼 哼 , &那 当 然 !"},
            .attacks = {"atk_bbomb", "atk_bbomb", "atk_bbomb"},
            .greeting = "* 爆 弹 王 的 引 信 嘶 嘶 作 响 。",
            .onAct = [](obj_monster& m, int option) {
                // Pulling the fuse settles it at once, as petting does for 小毛茸, by setting spared
                // directly instead of going through count_toward_spare().
                if (option == 2) m.spared = 1;
            }};
}

// Equal goldMin and goldMax narrow the range to a single value, 25, where the ordinary monsters
// have a spread. boss_start is given to setUp by name, as its signature already fits and this boss
// needs no other preparation.
MonsterRecord zivad() {
    return {.name = "丝枷特",
            .bubble = {BubbleKind::Wide, 130, 10},
            .pictureSprite = "spr_zivad",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_zivad_hurt",
            .goldMin = 25,
            .goldMax = 25,
            .exp = 60,
            .acts = {{"查看", {"* 丝 枷 特 - 攻 击 力 3 防 御 力 9 。^1#* 矿 车 上 的 乘 客 ,&  热 爱 速 度 和 掌 声 。"}},
                     {"鼓掌", {"* 你 为 丝 枷 特 的 驾 驶 技 术 鼓 掌 。"}},
                     {"挑衅", {"* 你 说 这 辆 矿 车 太 慢 了 。^1&* 丝 枷 特 气 得 直 跺 脚 。"}}},
            .plain = {"让 开 ! &矿 车 &停 不 下 来 !", "哈 哈 ! &再 来 点 &掌 声 !", "慢 ? ! &你 说 &谁 慢 ? !"},
            .greeting = "* 丝 枷 特 驾 着 矿 车 冲 了 过 来 !",
            .setUp = boss_start,
            .onAct =
                [](obj_monster& m, int option) {
                    if (option == 2) count_toward_spare(m);
                },
            .onGreet =
                [](obj_monster& m) {
                    // Order decides here: when he is both finishable and spared, he gets the jump
                    // from the cart, not the applause. With neither, and genocide other than 1,
                    // the greeting is left alone.
                    if (m.finishable() || m.genocide == 1) set_greeting("* 丝 枷 特 试 图 跳 出 矿 车 。");
                    else if (m.spared == 1) set_greeting("* 丝 枷 特 热 烈 地 鼓 掌 。");
                }};
}

MonsterRecord varero() {
    return {.name = "库铂",
            .bubble = {BubbleKind::Wide, 140, 0},
            .pictureSprite = "spr_varero",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_varero_hurt",
            .goldMin = 60,
            .goldMax = 60,
            .exp = 150,
            .acts = {{"查看", {"* 库 铂 - 攻 击 力 4 防 御 力 20 。^1#* 矿 井 办 公 室 的 主 人 ,&  外 壳 里 藏 着 一 个 秘 密 。"}},
                     {"倾听", {"* 你 静 静 地 听 库 铂 说 话 。^1&* 他 的 语 气 缓 和 了 一 些 。"}},
                     {"解谜", {"* 你 想 给 库 铂 出 一 道 谜 题 。^1&* 他 看 起 来 更 不 耐 烦 了 。"}}},
            .plain = {"你 不 该 &来 这 里 。", "...&也 许 &你 是 对 的 。", "现 在 &不 是 &解 谜 的 &时 候 !"},
            .greeting = "* 库 铂 挡 在 了 你 的 面 前 。",
            .setUp =
                [](obj_monster& m) {
                    // This setUp does more than one thing, so it calls boss_start() itself;
                    // without the call the hurt tracking would lack the full HP to compare the
                    // first hit with.
                    boss_start(m);
                    m.purple = 0;
                },
            .onAct =
                [](obj_monster& m, int option) {
                    if (option == 2) count_toward_spare(m);
                },
            .onGreet = [](obj_monster& m) {
                // Each of the three branches sets a greeting, so unlike 丝枷特 he never keeps the
                // previous one. finishable() comes first and wins over spared; the list of four is
                // for a fight still open, and the last line for a spared 库铂 who is not finishable.
                if (m.finishable()) set_greeting("* 库 铂 感 觉 不 太 好 。");
                else if (m.spared != 1)
                    set_greeting(one_of({"* 库 铂 展 现 出 你 以 前 从 未&  见 识 过 的 一 面 ,&  并 挡 住 了 你 的 去 路 。",
                                         "* 库 铂 很 高 兴 这 是 在 战 斗 ,&  而 不 是 解 谜 题 。",
                                         "* 你 想 知 道 ...^1&* 那 外 壳 究 竟 是 怎 么 了 ?",
                                         "* 库 铂 的 外 壳 闪 烁 着 紫 色 的 光 芒 。"}));
                else set_greeting("* 库 铂 现 在 明 白 了 一 切 。");
            }};
}

}  // namespace

// The builders above sit in an unnamed namespace, so other files reach these records through this
// function, and a new monster needs its own push_back here. The list is appended to, not cleared,
// so a second call would add all ten again.
void add_mines_monsters(std::vector<MonsterRecord>& out) {
    out.push_back(tutorial());
    out.push_back(fluffy());
    out.push_back(sadshroom());
    out.push_back(gary());
    out.push_back(notepad());
    out.push_back(arcade());
    out.push_back(windup_soldier());
    out.push_back(bbomb());
    out.push_back(zivad());
    out.push_back(varero());
}

}  // namespace qm
