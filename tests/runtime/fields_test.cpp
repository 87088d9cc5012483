// Declared fields: the one list of a type serves creation fields and the dump.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "runtime/api.h"

using namespace rt;

namespace {

// Checks that one declared list of fields serves both setting a field from text and dumping the
// object as JSON. fields() names the members to a Fields visitor, some with a check on new values;
// setField() must take or refuse a key and value by that list, and fieldsJson() must report the
// same names. The child type adds to its parent's list, and the tests use the child so that
// inherited and own fields are both covered. An Engine is set before each test and unset after it.
struct obj_fielded : GameObject {
    RT_OBJECT(obj_fielded, GameObject)
    double stage = 0;
    int target = noone;
    bool armed = false;
    std::string key = "A";
    Color tint = c_white;
    std::array<double, 3> box{};
    std::array<std::array<std::string, 2>, 2> lines;
    std::vector<std::string> pages{"one", "two"};
    PageTable staged;
    void fields(Fields& f) override {
        // The last argument checks a new value before it is stored: "B" has size 1 and is taken,
        // "BB" is refused.
        f("stage", stage)("target", target)("armed", armed)("key", key, [](std::string_view s) { return s.size() == 1; });
        // The 4 bounds the first index of staged: staged[3][1] is taken, staged[4][0] is not.
        f("tint", tint)("box", box)("lines", lines)("pages", pages).pages("staged", staged, 4);
        // A listed name may differ from the member: width writes image_xscale, where 0 fails the
        // check. direction is read through a function, so it needs a setter to be written back.
        f("width", image_xscale, positive).property("direction", direction(), [this](double d) { set_direction(d); });
    }
};

struct obj_fielded_child : obj_fielded {
    RT_OBJECT(obj_fielded_child, obj_fielded)
    double extra = 0;
    void fields(Fields& f) override {
        // Without this call the child would list extra alone and the inherited names would be
        // missing.
        obj_fielded::fields(f);
        f("extra", extra);
    }
};

class FieldsTest : public ::testing::Test {
protected:
    Engine e;
    void SetUp() override { set_engine(&e); }
    void TearDown() override { set_engine(nullptr); }
};

TEST_F(FieldsTest, CreationFieldsTakeWhatFitsAndRefuseTheRest) {
    struct Case {
        const char* key;
        const char* value;
        bool taken;
    };
    const Case cases[] = {
        {"stage", "2.5", true},        {"stage", "two", false},    {"stage", "", false},
        {"stage", "inf", false},       {"target", "7", true},      {"target", "7.5", false},
        {"armed", "1", true},          {"armed", "yes", false},    {"key", "B", true},
        {"key", "BB", false},          {"tint", "255", true},      {"tint", "-1", false},
        {"box[2]", "9", true},         {"box[3]", "9", false},     {"box[-1]", "9", false},
        {"box", "9", false},           {"box[1][0]", "9", false},  {"lines[1][0]", "x", true},
        {"lines[1]", "x", false},      {"pages[1]", "zwei", true}, {"pages[2]", "drei", false},
        {"staged[3][1]", "p", true},   {"staged[4][0]", "p", false}, {"staged[1]", "p", false},
        {"width", "3", true},          {"width", "0", false},      {"direction", "180", true},
        {"stag", "1", false},          {"stage[0]", "1", false},   {"box[x]", "1", false},
        {"extra", "1", true},
    };
    for (const Case& c : cases) {
        // A new object for each case keeps a taken value from affecting a later one.
        obj_fielded_child o;
        EXPECT_EQ(o.setField(c.key, c.value), c.taken) << c.key << "=" << c.value;
    }
}

TEST_F(FieldsTest, ATakenFieldLandsWhereItBelongs) {
    obj_fielded_child o;
    for (auto [k, v] : {std::pair{"box[2]", "9"}, {"lines[1][0]", "x"}, {"pages[1]", "zwei"}, {"staged[3][1]", "p"},
                        {"direction", "180"}, {"width", "3"}, {"key", "B"}})
        ASSERT_TRUE(o.setField(k, v)) << k;
    EXPECT_EQ(o.box[2], 9);
    EXPECT_EQ(o.lines[1][0], "x");
    EXPECT_EQ(o.pages[1], "zwei");
    EXPECT_EQ(o.staged.at({3, 1}), "p");
    EXPECT_EQ(o.direction(), 180);
    EXPECT_EQ(o.image_xscale, 3);
    EXPECT_EQ(o.key, "B");
    // A refused value leaves the field as it was.
    EXPECT_FALSE(o.setField("key", "CC"));
    EXPECT_FALSE(o.setField("stage", "x"));
    EXPECT_EQ(o.key, "B");
    EXPECT_EQ(o.stage, 0);
}

TEST_F(FieldsTest, TheDumpListsEveryDeclaredFieldAndTheSetAlarms) {
    obj_fielded_child o;
    o.stage = 8;
    o.lines[0][1] = "y";
    o.staged[{1, 2}] = "p";
    // An alarm at 0 is left out of the dump, while the one at 12 appears under its index.
    o.alarm[0] = 0;
    o.alarm[3] = 12;
    nlohmann::json j = o.fieldsJson();
    EXPECT_EQ(j["stage"], 8);
    EXPECT_EQ(j["target"], noone);
    EXPECT_EQ(j["armed"], false);
    EXPECT_EQ(j["key"], "A");
    EXPECT_EQ(j["box"], nlohmann::json::array({0, 0, 0}));
    EXPECT_EQ(j["lines"][0][1], "y");
    EXPECT_EQ(j["pages"].size(), 2u);
    EXPECT_EQ(j["staged"]["1,2"], "p");
    EXPECT_EQ(j["extra"], 0);
    EXPECT_EQ(j["alarm"], nlohmann::json({{"3", 12}}));
    EXPECT_FALSE(obj_fielded_child().fieldsJson().contains("alarm"));
}

}  // namespace
