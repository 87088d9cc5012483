// The killing route's three gags: the player kicks the legs stuck in the
// snow (room_forest1), punches the snow stand's owner and takes his water
// (room_forest2), punches the popcorn seller and takes his sweets
// (room_circustent2). Each stands where the room's ordinary talk object
// stood, starts on a talk, plays the player's hit and remembers in an
// areapop entry that it happened, so later visits show the aftermath.
#pragma once

#include "scenes/scene_sequencer.h"

namespace qm {

class KillingGag : public SceneSequencer {
    RT_OBJECT(KillingGag, SceneSequencer)
public:
    void onCreate() override;
    void onStep() override;

protected:
    static constexpr double Ahead = 0, FirstBox = 1, Hitting = 2, Done = 3;

    void onVisitStart() override;
    void runAct(int k) override;
    void say() override;
    bool waitsForFadein(int) const override { return false; }

    // ---- what a gag gives
    virtual const char* firstPages() const = 0;
    virtual const char* hitSprite() const { return "spr_player_punch"; }
    virtual double hitSpeed() const { return 0.3; }
    virtual int hitFrames() const { return 45; }
    // Its areapop entry; nonzero once done.
    virtual double& remembered() const = 0;
    // The look of a done gag on a later visit.
    virtual void restoreAftermath() = 0;
    // Act 0 after the box opens (the loot); act 2 (the reply).
    virtual void loot() {}
    virtual void afterHit() = 0;
    // Act 3: a later talk. Returns whether it said anything.
    virtual bool aftermath() = 0;
    // Whether a say at act 3 still re-arms the sequence.
    virtual bool talksOnWhenDone() const { return false; }
    // The side the player talks from: above facing down (the kick, which is
    // remembered by its pose), or below facing up (the punches, remembered
    // as they start).
    virtual bool talkedFromAbove() const { return false; }

    // Puts pages into msg from entry 0 on, leaving the entries behind them.
    void overwritePages(const char* text);

private:
    void hit();
};

class obj_snowlegs_interaction : public KillingGag {
    RT_OBJECT(obj_snowlegs_interaction, KillingGag)
public:
    void onCreate() override;

protected:
    const char* firstPages() const override { return "legs.first"; }
    const char* hitSprite() const override { return "spr_player_legpunch"; }
    double hitSpeed() const override { return 0.2; }
    int hitFrames() const override { return 35; }
    double& remembered() const override;
    void restoreAftermath() override;
    void afterHit() override;
    bool aftermath() override;
    bool talkedFromAbove() const override { return true; }
};

class obj_snowyellowguy_interaction : public KillingGag {
    RT_OBJECT(obj_snowyellowguy_interaction, KillingGag)
protected:
    const char* firstPages() const override { return "stand.first"; }
    double& remembered() const override;
    void restoreAftermath() override;
    void loot() override;
    void afterHit() override;
    bool aftermath() override;
};

class obj_popcpenguin_interaction : public KillingGag {
    RT_OBJECT(obj_popcpenguin_interaction, KillingGag)
protected:
    const char* firstPages() const override { return "popcorn.first"; }
    double& remembered() const override;
    void restoreAftermath() override;
    void loot() override;
    void afterHit() override;
    bool aftermath() override { return false; }
    bool talksOnWhenDone() const override { return true; }
};

}  // namespace qm
