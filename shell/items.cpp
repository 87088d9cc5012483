/*
 * Keeps the inventory and the storage box as gapless lists of item ids and derives the displayed
 * names from them. Adding and removing go through two shared templates, and the public wrappers
 * then rebuild the name lists that belong to the changed list. Code that writes global.item or
 * global.ch_item directly must call the matching name functions itself. Descriptions are copied
 * into global.msg, and describing one item also changes the gold and the inventory.
 */
#include "shell/items.h"

#include <vector>

#include "core/globals.h"

namespace qm {

namespace {

// The four tables share their index but not their wording: id 7 is "银币" here and "蜘蛛甜甜圈" in the
// box, so the table must match the list being named.
constexpr const char* kInventory[kItemIds] = {" ",    "橙汁",     "异域黄油", "烧焦的平底锅", "脏脏的围裙",
                                              "意大利面", "【水】",   "银币",     "金币",         "一个没用的",
                                              "球",   "爆米花",   "棉花糖",   "玩具刀"};
constexpr const char* kBox[kItemIds] = {" ",    "橙汁",       "异域黄油", "烧焦的平底锅", "脏脏的围裙",
                                        "意大利面", "水",         "蜘蛛甜甜圈", "忍者洋葱",     "幽灵果",
                                        "蜘蛛酒", "奶油糖果派", "褪色缎带", "玩具刀"};
constexpr const char* kShop[kItemIds] = {"空",       "怪物糖果", "槌球面包", "Stick",  "Bandage",
                                         "石头糖",   "南瓜戒指", "蜘蛛甜甜圈", "忍者洋葱", "幽灵果",
                                         "蜘蛛酒",   "奶油糖果派", "褪色缎带", "玩具刀"};
constexpr const char* kBattle[kItemIds] = {"",         "YellSapph", "GrandJuic", "树枝",   "绷带",
                                           "石头糖",   "南瓜戒指",  "蜘蛛甜甜圈", "忍者洋葱", "幽灵果",
                                           "蜘蛛酒",   "奶油糖果派", "缎带",      "玩具刀"};

// Indexed by item id, with one inner list of pages per id; a new id needs an entry here as well as
// in the four name tables.
const std::vector<std::vector<const char*>> kDescriptions = {
    {"* 如 果 你 正 在 看 这 个 ,&  那 就 说 明 我 已 经 搞 砸 了 。/*"},
    {"* 不 错 的 橙 汁 。/*"},
    {"* 流 行 的 异 域 风 情 黄 油 。^1&* 这 一 定 是 被 丢 弃 的 .../*"},
    {"* \",树 枝\", - 武 器  AT 0&* 小 树 叉 吐 不 出 橡 芽 。/*"},
    {"* \",绷 带\", - 治 愈  10 HP&* 看 起 来 已 经 被 用 过 很 多 次 了 。/*"},
    {"* 清 凉 的 意 大 利 面 ,^1 它 是 用&  爱 与 关 怀 烹 调 出 来 的 。/*"},
    {"* 一 杯 凉 水 。/*"},
    {"* 一 枚 银 币 。/", "* 不 知 何 故 , 它 不 愿 被 计 入&  你 的 gold 当 中 .../",
     "* 啊 , 是 的 。^1&* 那 是 银 子 。/*"},
    {"* 一 枚 金 币 。^1&* 不 知 何 故 ,^1 它 拒 绝 被 .../",
     "* 啊 ,^1 不 是 的 。&* 它 只 是 忘 了 它&  应 该 属 于 哪 里 。/",
     "\\Y* 你 得 到 了 30 GOLD。^1&* 你 【 失 去 】 了 一 枚 金 币 。/*"},
    {"* \",你 获 得 了 一 个 完 全 没 用 的 --/*"},
    {"* -- 球 。\",/*"},
    {"* 美 味 的 爆 米 花 ,^1 适 合 在 看&  夜 间 电 影 的 时 候 吃 。/",
     "* 它 是 无 麸 质 的 。^1&* 为 什 么 这 么 说 ?^1&* 因 为 这 听 起 来 很 聪 明 。/*"},
    {"* 甜 蜜 的 粉 色 棉 花 糖 ,^1&  这 肯 定 不 是 粉 色 羊 毛 做 的 。/", "* 相 信 我 ,^1 肯 定 不 是 。/*"},
    {"* \",玩 具 刀\", - 武 器 AT 3&* 塑 料 制 成 的 。&* 现 在 很 少 见 。/*"},
};

constexpr double kGoldCoin = 8;

// Ids are doubles, so a fraction such as 3.5 gives -1, as does anything outside 0 to 13. The range
// is tested before the conversion to int.
int idIndex(double id) { return id >= 0 && id < kItemIds && id == double(int(id)) ? int(id) : -1; }

template <class List>
double itemget(List& list, double id) {
    // Entry 8 is overwritten on each call, even when a free slot exists, so it can hold nothing
    // lasting.
    list[8] = 999;  // the search stops here at the latest: a full list
    int slot = 0;
    while (slot < kSlots && list[slot] != 0) ++slot;
    if (slot >= kSlots) return 1;
    list[slot] = id;
    return 0;
}

template <class List>
void itemshift(List& list, int slot, double filler) {
    if (slot < 0 || slot >= kSlots) return;
    // Removing slot 0 from 5, 2, 7, 0... with filler 0 leaves 2, 7, 0, 0... A filler other than 0
    // makes slot 7 count as taken.
    for (int i = slot; i < kSlots - 1; ++i) list[i] = list[i + 1];
    list[kSlots - 1] = filler;
}

}  // namespace

const char* inventory_item_name(double id) { return idIndex(id) < 0 ? nullptr : kInventory[idIndex(id)]; }
const char* box_item_name(double id) { return idIndex(id) < 0 ? nullptr : kBox[idIndex(id)]; }
const char* shop_item_name(double id) { return idIndex(id) < 0 ? nullptr : kShop[idIndex(id)]; }
// Returns "" where the other three return null, because a std::string cannot be built from a null
// pointer.
std::string battle_item_name(double id) { return idIndex(id) < 0 ? "" : kBattle[idIndex(id)]; }

double scr_itemget(double id) {
    double noroom = itemget(global.item, id);
    scr_itemnameb();
    scr_itemname();
    return noroom;
}

double scr_ch_itemget(double id) {
    double noroom = itemget(global.ch_item, id);
    scr_ch_itemname();
    return noroom;
}

void scr_itemshift(int slot, double filler) {
    itemshift(global.item, slot, filler);
    scr_itemnameb();
    scr_itemname();
}

void scr_ch_itemshift(int slot, double filler) {
    itemshift(global.ch_item, slot, filler);
    scr_ch_itemname();
}

// A slot with an unknown id keeps its previous name, while scr_itemnameb() blanks it. An empty
// slot gets the name of id 0, a single space.
void scr_itemname() {
    for (int i = 0; i < kSlots; ++i)
        if (const char* n = inventory_item_name(global.item[i])) global.itemname[i] = n;
}

void scr_ch_itemname() {
    for (int i = 0; i < kSlots; ++i)
        if (const char* n = box_item_name(global.ch_item[i])) global.ch_itemname[i] = n;
}

void scr_itemnameb() {
    for (int i = 0; i < kSlots; ++i) global.itemnameb[i] = battle_item_name(global.item[i]);
}

void scr_itemdesc(double id) {
    int i = idIndex(id);
    if (i < 0) return;
    const auto& pages = kDescriptions[size_t(i)];
    // Entries of global.msg after the last page keep their old text.
    for (size_t p = 0; p < pages.size(); ++p) global.msg[long(p)] = pages[p];
    if (id != kGoldCoin) return;
    global.gold += 30;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (global.item[slot] == kGoldCoin) {
            scr_itemshift(slot, 0);
            // One coin is used per description. With coins in slots 2 and 3, the shift moves the
            // second into slot 2, and stopping here keeps it.
            break;
        }
    }
}

}  // namespace qm
