// The snail race of the first tent: two snails crawl left to the finish;
// the player's runs faster the more Confirm is pressed, the rival keeps its
// pace. A first win pays 35 G while the guide waits.
#pragma once

#include "minigames/tent_game.h"

namespace qm {

class obj_snailrace_game : public TentGame {
    RT_OBJECT(obj_snailrace_game, TentGame)
public:
    double finish_frame = -1;  // the frame the race was won in
    void onCreate() override;
    void fields(rt::Fields& f) override {
        TentGame::fields(f);
        f("finish_frame", finish_frame);
    }
    // A snail touches the finish: whether it counts.
    bool finished();

protected:
    void runAct(int k) override;
    bool ready() const override;
    bool otherTried() const override;
    const char* flipType() const override { return "obj_snailrace_flip"; }
    void removeProps() override;

private:
    void start();
    void result();
};

class SnailBase : public rt::GameObject {
    RT_OBJECT(SnailBase, rt::GameObject)
public:
    double goback = 0, won = 0;
    void onCreate() override;
    void onStep() override;
    std::span<const rt::TypeInfo* const> collisionTypes() const override;
    void onCollision(rt::GameObject& other) override;
    void fields(rt::Fields& f) override { f("goback", goback)("won", won); }

protected:
    virtual const char* picture() const = 0;
    virtual void race() {}
    virtual void crawlHome() {}
    virtual void stop() { set_hspeed(0); }
};

class obj_minisnail : public SnailBase {
    RT_OBJECT(obj_minisnail, SnailBase)
public:
    double courage = 1, courage_int = 0;
    void fields(rt::Fields& f) override {
        SnailBase::fields(f);
        f("courage", courage)("courage_int", courage_int);
    }

protected:
    const char* picture() const override { return "spr_minisnail"; }
    void race() override;
    void crawlHome() override { courage_int = 0; }
    void stop() override;
};

class obj_minibadsnail : public SnailBase {
    RT_OBJECT(obj_minibadsnail, SnailBase)

protected:
    const char* picture() const override { return "spr_minibadsnail"; }
};

// The finish line the snails touch.
class obj_minisnailracefinish : public rt::GameObject {
    RT_OBJECT(obj_minisnailracefinish, rt::GameObject)
public:
    void onCreate() override;
};

}  // namespace qm
