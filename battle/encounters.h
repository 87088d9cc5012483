// The fixed encounter zones. Each zone type starts its one battle: when the
// player walks into it while he may move and its flag is 0, it runs the
// warning form of the entry with its key and sets its flag; on any touch it
// removes itself. Rooms size a zone with image_xscale and image_yscale.
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class enc_zone : public rt::GameObject {
    RT_OBJECT(enc_zone, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    void fields(rt::Fields& f) override;
    virtual std::string key() const = 0;
    virtual int flagId() const = 0;
};

#define QM_ENCOUNTER(Name, Key, Flag)                                  \
    class Name : public enc_zone {                                     \
        RT_OBJECT(Name, enc_zone)                                      \
    public:                                                            \
        std::string key() const override { return Key; }               \
        int flagId() const override { return Flag; }                   \
    };

QM_ENCOUNTER(enc_fluffy, "小毛茸", 450)
QM_ENCOUNTER(enc_sadshroom, "Sadshroom", 451)
QM_ENCOUNTER(enc_gary, "小刺头", 452)
QM_ENCOUNTER(enc_notepad, "笔记本", 453)
QM_ENCOUNTER(enc_arc_ade, "街机怪", 454)
QM_ENCOUNTER(enc_windup_soldier, "吹风兵", 455)
QM_ENCOUNTER(enc_bbomb, "爆弹王", 456)
QM_ENCOUNTER(enc_icecream, "冰淇淋", 457)
QM_ENCOUNTER(enc_snowboy, "雪宝", 458)
QM_ENCOUNTER(enc_clouds, "Cloud Family", 459)
QM_ENCOUNTER(enc_blindghost, "瞎子幽灵", 460)
QM_ENCOUNTER(enc_laptop, "笔记本电脑", 461)
QM_ENCOUNTER(enc_yeknom, "子猴", 462)
QM_ENCOUNTER(enc_simon, "西蒙", 463)

#undef QM_ENCOUNTER

// The lake's zone: its key and flag are fields, "丝涟" and 15 unless the
// room's placement gives others.
class enc_someone : public enc_zone {
    RT_OBJECT(enc_someone, enc_zone)
public:
    double flag_id = 15;
    std::string monster = "丝涟";
    void fields(rt::Fields& f) override;
    std::string key() const override { return monster; }
    int flagId() const override { return int(flag_id); }
};

}  // namespace qm
