// The monsters of the forest and the circus, the cloud pair among them,
// and the lake's boss.
#include <algorithm>

#include "battle/monster_slot.h"
#include "battle/named.h"
#include "battle/roster.h"
#include "core/globals.h"
#include "runtime/api.h"

namespace qm {

namespace {

// The cries of the cloud pair. Each is written into all plain lines of the survivor, either by the
// dying partner's onHurt or by the survivor's own onGreet.
constexpr const char* kDaughterCry = "什 -^1 爸 ,^1 不 !&你 在 哪 ?";
constexpr const char* kFatherCry = "你 夺 -^1&你 刚 刚&夺 走 了 我 的 女 儿 !^1&我 会 干 掉 你 !";

// The greetings of most forest monsters: finishable (red on the killing
// route), not yet spareable (one of two), spareable.
void forest_greeting(obj_monster& m, const char* finishable, const char* killing, const char* waiting1,
                     const char* waiting2, const char* spared) {
    // Being finishable is tested first, so a monster that could already be spared still shows the
    // finishing text while one perfect hit would end it.
    if (m.finishable()) set_greeting(on_killing_route() ? killing : finishable);
    else if (m.spared != 1) set_greeting(one_of({waiting1, waiting2}));
    else set_greeting(spared);
}

// Changes the first live picture of that type. Without one nothing happens, which covers a partner
// whose picture fell back on the plain type in setUp().
void show_sprite(const char* picture, const char* sprite) {
    if (rt::GameObject* p = first_named(picture)) p->sprite_index = spr(sprite);
}

MonsterRecord icecream() {
    return {.name = "冰淇淋",
            .bubble = {BubbleKind::Wide, 100, -10},
            .pictureSprite = "spr_icecream",
            .pictureSpeed = 0.15,
            .hurtSprite = "spr_icecream_hurt",
            .goldMin = 10,
            .goldMax = 14,
            .exp = 20,
            .acts = {{"查看", {"* 冰 淇 淋 - 攻 击 力 3 防 御 力 5 。^1#* 一 直 在 尖 叫 的 冰 淇 淋 ,&  怕 自 己 会 融 化 。"}},
                     {"夸奖", {"* 你 说 冰 淇 淋 看 起 来 很 美 味 。^1&* 它 开 心 地 尖 叫 起 来 。"}},
                     {"尝一口", {"* 你 舔 了 一 口 冰 淇 淋 。^1&* 它 伤 心 地 尖 叫 起 来 。"}}},
            .plain = {"啊 啊 &啊 啊 !", "呀 啊 啊 ! &我 好 看 吗 ?", "呜 啊 啊 ! &别 舔 我 !"},
            .attacks = {"atk_icecream", "atk_icecream", "atk_icecream"},
            .greeting = "* 冰 淇 淋 尖 叫 着 滑 了 过 来 !",
            .onAct =
                [](obj_monster& m, int option) {
                    // Praise makes it scream for joy, a taste for sorrow; the
                    // last one chosen is how it leaves.
                    if (option == 2 || option == 3) {
                        // tospare is a mark here, not a count: 2 after praise, 1 after a taste.
                        // onGreet reads it back to choose between the happy and the sad scream,
                        // and a newer choice overwrites the older.
                        m.tospare = option == 2 ? 2 : 1;
                        m.spared = 1;
                    }
                },
            .onGreet = [](obj_monster& m) {
                if (m.finishable())
                    set_greeting(on_killing_route() ? "\\R* 是 时 候 吃 点 冰 淇 淋 了 。"
                                                    : "* 冰 淇 淋 的 尖 叫 声 和 鼓 舞 人 心 的 声 音&  在 空 气 中 回 响 。");
                else if (m.spared != 1) set_greeting(one_of({"* 冰 淇 淋 正 在 尖 叫 着 。", "* 永 无 止 境 的 尖 叫 声 。"}));
                else if (m.tospare == 2) set_greeting("* 冰 淇 淋 现 在 正 在 以 一 种&  快 乐 的 方 式 尖 叫 。");
                else set_greeting("* 冰 淇 淋 现 在 以 一 种&  悲 伤 的 方 式 在 尖 叫 。");
            }};
}

MonsterRecord snowboy() {
    return {.name = "雪宝",
            .bubble = {BubbleKind::Wide, 110, -10},
            .pictureSprite = "spr_snowboy",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_snowboy_hurt",
            .goldMin = 10,
            .goldMax = 14,
            .exp = 22,
            .acts = {{"查看", {"* 雪 宝 - 攻 击 力 6 防 御 力 7 。^1#* 一 个 小 雪 人 ,&  梦 想 成 为 真 正 的 男 子 汉 。"}},
                     {"鼓励", {"* 你 告 诉 雪 宝 他 已 经 很 勇 敢 了 。"}},
                     {"堆雪", {"* 你 往 雪 宝 身 上 堆 了 一 些 雪 。^1&* 他 看 起 来 更 高 大 了 !"}}},
            .plain = {"我 ...&我 可 是 &男 子 汉 !", "真 的 吗 ? &我 勇 敢 吗 ?", "我 长 高 &了 !"},
            .attacks = {"atk_snowboy", "atk_snowboy", "atk_snowboy"},
            .greeting = "* 雪 宝 挺 起 胸 膛 挡 住 了 路 。",
            .setUp = [](obj_monster& m) { m.putsnow = 0; },
            .onAct =
                [](obj_monster& m, int option) {
                    // Words alone let him go; two heaps of snow make him a man.
                    if (option == 2) m.spared = 1;
                    if (option == 3) {
                        // The first heap brings putsnow to 1 and does not spare him; the second
                        // brings it to 2 and does. The count also runs after words have already
                        // spared him, so two heaps then still change his greeting to the one for
                        // putsnow 2.
                        m.putsnow += 1;
                        if (m.putsnow >= 2) m.spared = 1;
                    }
                },
            .onGreet = [](obj_monster& m) {
                if (m.finishable())
                    set_greeting(on_killing_route() ? "\\R* 你 失 去 了 一 个 成 为&  男 子 汉 的 机 会 。"
                                                    : "* 雪 宝 不 想 要 英 年 早 逝 。");
                else if (m.spared != 1)
                    set_greeting(one_of({"* 雪 宝 太 年 轻 了 ,&  还 不 足 以 成 为 一 个 男 人 。",
                                         "* 雪 宝 正 在 疑 惑 他 体 内 的&  男 人 究 竟 是 谁 。"}));
                else if (m.putsnow == 2) set_greeting("* 雪 宝 现 在 感 觉 自 己 像 个 男 人 。");
                else set_greeting("* 雪 宝 的 梦 想 已 然 变 成 谎 言 。");
            }};
}

// Father and daughter find each other by slot number, so he must stand in slot 1 and she in slot
// 2. For this pair tospare is a stage: 0 untouched, 1 won over, 2 released together.
MonsterRecord cloudfather() {
    return {.name = "云朵",
            .bubble = {BubbleKind::Wide, 150, -10},
            .picture = "obj_cloudfather",
            .pictureSprite = "spr_cloudfather",
            .hurtSprite = "spr_cloudfather_hurt",
            .goldMin = 14,
            .goldMax = 18,
            .exp = 30,
            .acts = {{"查看", {"* 云 朵 - 攻 击 力 4 防 御 力 5 。^1#* 一 位 慈 爱 的 父 亲 ,&  正 在 教 女 儿 怎 样 掌 握 风 。"}},
                     {"交谈", {"* 你 和 云 朵 聊 起 了 天 气 。^1&* 他 看 起 来 很 高 兴 。"}},
                     {"吹", {"* 你 对 着 云 朵 吹 了 口 气 。^1&* 他 被 吹 得 转 了 一 圈 。"}}},
            .plain = {"风 来 了 !", "今 天 &天 气 &真 不 错 !", "呼 - &别 吹 了 !"},
            .attacks = {"atk_clouds", "atk_clouds", "atk_clouds"},
            .greeting = "* 云 朵 和 小 云 朵 飘 了 过 来 。",
            .onAct =
                [](obj_monster& m, int option) {
                    // A talk wins the father over; with his daughter still
                    // here, she must come round too before either can go.
                    if (option != 2) return;
                    // max keeps a released father at stage 2 when he is talked to again; assigning
                    // 1 would set him back.
                    m.tospare = std::max(m.tospare, 1.0);
                    // Alone, he is spared by the talk itself. While slot 2 stands, the release of
                    // both is made in the daughter's onAct.
                    if (!monster_slot(2)) m.spared = 1;
                },
            .onGreet =
                [](obj_monster& m) {
                    if (monster_slot(2)) {
                        if (m.finishable())
                            set_greeting(on_killing_route() ? "\\R* 我 不 喜 欢 刮 风 。" : "* 云 朵 和 小 云 朵 掀 起 了&  一 阵 风 暴 。");
                        else if (m.spared != 1)
                            set_greeting(one_of({"* 云 朵 正 在 感 受 微 风 ^1。&* 小 云 朵 没 有 那 么 做 。",
                                                 "* 小 云 朵 的 头 被 云 雾 笼 罩 着 。"}));
                        else set_greeting("* 小 云 朵 现 在 是 掌 握 风&  的 一 位 大 师 。");
                    } else if (m.finishable() && on_killing_route()) {
                        set_greeting("\\R* 我 不 喜 欢 刮 风 。");
                    } else {
                        set_greeting("* 云 朵 掀 起 了 一 阵 风 暴 。");
                        // Replaces all six plain lines, so speak() answers with the cry whichever
                        // option is chosen. The killing-route branch above leaves the lines as
                        // they were.
                        set_plain(m, kFatherCry);
                    }
                },
            .onHurt = [](obj_monster& m, double damage) {
                obj_monster* daughter = monster_slot(2);
                // hurtPose() passes the coming damage, and this asks whether it takes all his hp:
                // 30 against hp 30 goes on, 29 returns. After a kill hitResult() makes the
                // remaining slots speak, so her lines have to be replaced before that for the cry
                // to be heard.
                if (!daughter || damage < m.hp) return;
                show_sprite("obj_clouddaughter", "spr_clouddaughter_shock");
                set_plain(*daughter, kDaughterCry);
            }};
}

// The two true values mean mirrored and absolute: her bubble stands at 180, 110 wherever her slot
// is. She has no first greeting, as setUp() opens one for slot 1 only.
MonsterRecord clouddaughter() {
    return {.name = "小云朵",
            .bubble = {BubbleKind::Wide, 180, 110, true, true},
            .picture = "obj_clouddaughter",
            .pictureSprite = "spr_clouddaughter",
            .hurtSprite = "spr_clouddaughter_hurt",
            .goldMin = 8,
            .goldMax = 12,
            .exp = 20,
            .acts = {{"查看", {"* 小 云 朵 - 攻 击 力 1 防 御 力 3 。^1#* 一 个 自 由 自 在 的 云 朵 , 试 图&  向 她 父 亲 学 习 。"}},
                     {"交谈", {"* 你 告 诉 小 云 朵 要 听 她 父 亲^1 的 话 ,&  但 她 根 本 没 在 听 &  你 说 的 话 。"}},
                     {"吹", {"* 你 向 小 云 朵 展 示 了 如 何 吹 风 ^1。&* 她 开 始 理 解 了 。"}}},
            .plain = {"...", "...", "..."},
            .attacks = {"atk_clouds", "atk_clouds", "atk_clouds"},
            .onAct =
                [](obj_monster& m, int option) {
                    obj_monster* father = monster_slot(1);
                    if (!father) return;
                    // The first lesson moves her from stage 0 to 1 and gives her a spoken line in
                    // place of "..."; repeated lessons skip this block.
                    if (option == 3 && m.tospare == 0) {
                        m.tospare = 1;
                        set_plain(m, "我 觉 得 我&开 始 理 解 了 , &爸 爸 !");
                    }
                    // Checked after each option, not just the lesson, so with her at stage 1
                    // another ACT on her can still complete the pair. If he is at 1 and she has
                    // just reached 1, both go to 2 and become spareable together.
                    if (father->tospare > 0 && m.tospare > 0) {
                        father->tospare = m.tospare = 2;
                        father->spared = m.spared = 1;
                    }
                },
            .onGreet =
                [](obj_monster& m) {
                    // The father is not looked for here: event 11 raised on her while he still
                    // stands would overwrite the shared greeting and her plain lines.
                    if (m.finishable() && on_killing_route()) {
                        set_greeting("\\R* 我 不 喜 欢 刮 风 。");
                        return;
                    }
                    set_greeting("* 有 一 场 风 暴 即 将 向&  小 云 朵 来 袭 。");
                    set_plain(m, kDaughterCry);
                },
            .onHurt = [](obj_monster& m, double damage) {
                obj_monster* father = monster_slot(1);
                // The counterpart of the father's hook: a fatal hit on her shows his shocked
                // sprite and loads his cry before hitResult() lets him speak.
                if (!father || damage < m.hp) return;
                show_sprite("obj_cloudfather", "spr_cloudfather_shock");
                set_plain(*father, kFatherCry);
            }};
}

MonsterRecord blindghost() {
    return {.name = "瞎子幽灵",
            .bubble = {BubbleKind::Wide, 120, 10},
            .picture = "obj_blindghost",
            .pictureSprite = "spr_blindghost",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_blindghost_hurt",
            .goldMin = 12,
            .goldMax = 16,
            .exp = 26,
            .acts = {{"查看", {"* 瞎 子 幽 灵 - 攻 击 力 3 防 御 力 6 。^1#* 他 看 不 见 路 ,&  总 是 撞 到 树 上 。"}},
                     {"引导", {"* 你 牵 着 瞎 子 幽 灵 绕 过 了 一 棵 树 。^1&* 他 第 一 次 没 有 撞 上 去 。"}},
                     {"吓唬", {"* 你 在 瞎 子 幽 灵 耳 边 大 叫 。^1&* 他 吓 得 飘 到 了 树 上 。"}}},
            .plain = {"谁 ...&谁 在 &那 里 ?", "谢 谢 你 , &陌 生 人 。", "哇 啊 ! &别 吓 我 !"},
            .attacks = {"atk_blindghost", "atk_blindghost", "atk_blindghost"},
            .greeting = "* 瞎 子 幽 灵 摸 索 着 飘 了 过 来 。",
            .onAct =
                [](obj_monster& m, int option) {
                    // Guiding him once is enough. Other options leave spared alone, so a scare
                    // neither helps nor undoes an earlier success.
                    if (option == 2) m.spared = 1;
                },
            .onGreet = [](obj_monster& m) {
                // The texts go in by position: finishable, killing route, two waiting lines,
                // spareable. All five are plain strings, so a swapped pair would still compile.
                forest_greeting(m, "* 幽 灵 被 恐 惧 蒙 蔽 了 双 眼 。",
                                "\\R* 当 我 要 了 结 你 的 生 命 时 ,&  请 看 着 我 的 眼 睛 !",
                                "* 事 情 开 始 出 乎 瞎 子 幽 灵 的 预 料 。",
                                "* 瞎 子 幽 灵 不 知 道 接 下 来&  会 发 生 些 什 么 。",
                                "* 瞎 子 幽 灵 现 在 以 不 同 的 方 式&  来 看 待 他 的 生 活 。");
            }};
}

MonsterRecord yeknom() {
    return {.name = "子猴",
            .bubble = {BubbleKind::Wide, 110, -10},
            .pictureSprite = "spr_yeknom",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_yeknom_hurt",
            .goldMin = 12,
            .goldMax = 16,
            .exp = 26,
            .acts = {{"查看", {"* 子 猴 - 攻 击 力 4 防 御 力 2 。^1#* 他 总 是 倒 吊 着 ,&  已 经 忘 了 怎 么 站 着 。"}},
                     {"倒立", {"* 你 也 倒 立 了 起 来 。^1&* 子 猴 觉 得 你 很 懂 他 。"}},
                     {"扶正", {"* 你 想 把 子 猴 扶 正 。^1&* 他 晕 头 转 向 地 又 倒 了 过 去 。"}}},
            .plain = {"世 界 &是 颠 倒 的 !", "你 也 &看 到 了 ?", "哎 哟 &头 好 晕 ..."},
            .attacks = {"atk_yeknom", "atk_yeknom", "atk_yeknom"},
            .greeting = "* 子 猴 倒 吊 着 荡 了 过 来 。",
            .setUp = [](obj_monster& m) { m.颠倒的 = 0; },
            .onAct =
                [](obj_monster& m, int option) {
                    // The number of handstands needed comes from the slot's times, which this
                    // record does not set. At the default of 1 the first one makes him spareable;
                    // at 3 it takes the third.
                    if (option == 2) count_toward_spare(m);
                },
            .onGreet = [](obj_monster& m) {
                forest_greeting(m, "* 子 猴 怔 住 了 。", "\\R* 你 眼 中 最 后 的 光 景 ,&  将 会 是 颠 倒 的 世 界 。",
                                "* 子 猴 正 倒 吊 着 。", "* 子 猴 真 的 很 想 下 来 。", "* 猴 子 终 于 用 他 的 脚&  站 了 起 来 。");
            }};
}

// There is no onAct here, so event 10 does nothing for him and no ACT makes him spareable through
// this record; spared has to be set from elsewhere.
MonsterRecord simon() {
    return {.name = "西蒙",
            .bubble = {BubbleKind::Wide, 130, 0},
            .pictureSprite = "spr_simon",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_simon_hurt",
            .goldMin = 16,
            .goldMax = 20,
            .exp = 34,
            .acts = {{"查看", {"* 西 蒙 - 攻 击 力 7 防 御 力 5 。^1#* 西 蒙 说 : 跟 着 我 做 。"}},
                     {"模仿", {"* 你 模 仿 了 西 蒙 的 动 作 。^1&* 西 蒙 说 : 还 不 够 好 。"}},
                     {"发令", {"* 你 想 给 西 蒙 下 命 令 。^1&* 西 蒙 说 : 只 有 西 蒙 能 说 。"}}},
            .plain = {"西 蒙 说 , &注 意 听 !", "西 蒙 说 , &再 来 &一 次 !", "西 蒙 说 , &不 行 !"},
            .attacks = {"atk_simon", "atk_simon", "atk_simon"},
            .greeting = "* 西 蒙 说 : 游 戏 开 始 了 。",
            // The memory game is shown and started by its attack.
            .setUp =
                [](obj_monster&) {
                    // create_named() returns null when the type is not registered, hence the test
                    // before hiding it; the set-up then carries on without the game. Raising event
                    // 0 twice would create a second one.
                    if (rt::GameObject* game = create_named("obj_simonsays_sequence", 0, 0)) game->visible = false;
                },
            .onGreet = [](obj_monster& m) {
                forest_greeting(m, "* 西 蒙 对 你 的 行 为 表 示 谴 责 。", "\\R* 柯 狄 说 ,&  是 时 候 开 始 屠 杀 了 。",
                                "* 西 蒙 说 ,&  是 时 候 开 始 玩 一 场 游 戏 了 。", "* 西 蒙 说 ,&  你 需 要 赢 三 次 。",
                                "* 西 蒙 说 ,&  你 已 经 赢 得 了 比 赛 。");
            }};
}

// The laptop asks its three questions through the two-answer cursor; the
// question and its reply follow the spare count.
void laptop_question(obj_monster& m) {
    static constexpr const char* kQuestions[] = {
        "* 笔 记 本 电 脑 问 你 :&  先 喝 牛 奶 还 是 先 吃 谷 物 ? \\C",
        "* 笔 记 本 电 脑 问 你 :&  比 萨 上 要 不 要 放 菠 萝 ? \\C",
        "* 笔 记 本 电 脑 问 你 :&  你 喜 欢 我 吗 ? \\C"};
    static constexpr const char* kReplies[] = {"有 意 思 。&记 录 &完 毕 。", "这 个 答 案 &我 会 &永 远 记 住 。",
                                               "测 试 &已 经 &完 成 。"};
    // Turns the spare count into an index that both three-entry arrays share: 0 and 1 give index
    // 0, 2 gives 1, and 3 or more gives 2. Without the clamp a count of 0 would index outside
    // them. The count is read here and not changed, and a fourth question would need the upper
    // bound raised as well.
    size_t n = size_t(std::clamp(m.tospare, 1.0, 3.0)) - 1;
    m.msg_act[2] = kQuestions[n];
    m.msg_plain[2] = kReplies[n];
}

// hitResult() repeats this name and the picture type as literals to give the picture its own hurt
// sprite, so a rename has to be made there too. The question under option 2 equals the first one
// in laptop_question(), which replaces the text once that option has been chosen.
MonsterRecord laptop() {
    return {.name = "笔记本电脑",
            .bubble = {BubbleKind::Wide, 130, -20},
            .picture = "obj_laptopboy",
            .pictureSprite = "spr_laptopboy",
            .hurtSprite = "spr_laptop_hurt",
            .goldMin = 16,
            .goldMax = 20,
            .exp = 34,
            .acts = {{"查看", {"* 笔 记 本 电 脑 - 攻 击 力 4 防 御 力 2 。^1#* 它 只 会 提 出 重 要 的 问 题 。"}},
                     {"回答", {"* 笔 记 本 电 脑 问 你 :&  先 喝 牛 奶 还 是 先 吃 谷 物 ? \\C"}},
                     {"重启", {"* 你 按 下 了 重 启 键 。^1&* 笔 记 本 电 脑 嗡 嗡 地 响 了 起 来 。"}}},
            .plain = {"正 在 &处 理 ...", "有 意 思 。&记 录 &完 毕 。", "系 统 &正 在 &重 启 ..."},
            .attacks = {"atk_laptop", "atk_laptop", "atk_laptop"},
            .greeting = "* 笔 记 本 电 脑 开 机 了 。",
            .choicer = 455,
            .onAct =
                [](obj_monster& m, int option) {
                    if (option == 2) laptop_question(m);
                },
            .onGreet = [](obj_monster& m) {
                forest_greeting(m, "* 笔 记 本 电 脑 开 始 出 现 故 障 。", "\\R* 死 亡 蓝 屏 时 间 到 了 。",
                                "* 这 台 笔 记 本 电 脑 可 以 发 射 激 光 。^1&* 这 项 技 能 真 能 令 人 印 象 深 刻 。",
                                "* 这 台 笔 记 本 电 脑 只 提 出&  有 助 于 社 会 演 变 的 问 题 。", "* 测 试 已 完 成 。");
            }};
}

// bossTracking() knows her by this name, so the two literals must match. She lists no attacks, and
// setUp() accepts empty attack names without a message. Equal bounds fix her gold at 50. Without
// an onGreet, event 11 leaves the greeting as it was.
MonsterRecord seally() {
    return {.name = "丝涟",
            .bubble = {BubbleKind::Wide, 130, 0},
            .pictureSprite = "spr_seally",
            .pictureSpeed = 0.1,
            .hurtSprite = "spr_seally_hurt",
            .goldMin = 50,
            .goldMax = 50,
            .exp = 120,
            .acts = {{"查看", {"* 丝 涟 - 攻 击 力 7 防 御 力 8 。^1#* 湖 边 的 杂 技 演 员 ,&  最 喜 欢 玩 球 。"}},
                     {"接球", {"* 你 接 住 了 丝 涟 扔 来 的 球 ,&  又 扔 了 回 去 。"}},
                     {"鼓掌", {"* 你 为 丝 涟 鼓 掌 。^1&* 她 骄 傲 地 顶 起 了 一 个 球 。"}}},
            .plain = {"接 住 &这 个 !", "好 球 ! &再 来 !", "谢 谢 &观 众 !"},
            .greeting = "* 丝 涟 从 湖 里 跳 了 出 来 !",
            .setUp =
                [](obj_monster& m) {
                    // Untouched she is in her calm mood, which a hurt ends.
                    m.hp_p = m.hp;
                    // bossTracking() needs this value to end her calm. It also compares hp with
                    // hp_p, so hp must be filled in before event 0: copied at 100, a hit down to
                    // 80 differs and ends the mood, while a miss stays equal and does not.
                    m.neutral = 1;
                },
            .onAct = [](obj_monster& m, int option) {
                if (option == 2) count_toward_spare(m);
            }};
}

}  // namespace

// monster_record() returns the first record with a matching name, so a name used twice anywhere in
// the roster would hide the later record.
void add_forest_monsters(std::vector<MonsterRecord>& out) {
    out.push_back(icecream());
    out.push_back(snowboy());
    out.push_back(cloudfather());
    out.push_back(clouddaughter());
    out.push_back(blindghost());
    out.push_back(yeknom());
    out.push_back(simon());
    out.push_back(laptop());
    out.push_back(seally());
}

}  // namespace qm
