// The office finale in room_theoffice, over three or more visits of the
// room. First visit: Kestrin sends the player to search the office while
// she keeps watch; the papers on the desk make her see Varero coming, she
// holds the door and the room fades out. Second visit: Varero stands in his
// office, furious, and the battle begins. Every later visit: the aftermath,
// Varero spared and thankful, or killed, with Kestrin sad or horrified.
//
// Two scenes run it: obj_kestrinoffice (her part and the aftermaths) and
// obj_officepapers (the papers, Varero's arrival and the battle).
#pragma once

#include "runtime/object.h"
#include "scenes/scene_sequencer.h"

namespace qm {

class obj_kestrinoffice : public SceneSequencer {
    RT_OBJECT(obj_kestrinoffice, SceneSequencer)
public:
    void onCreate() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void stage(int k, int page) override;

private:
    void spared();
    void killed();
};

class obj_officepapers : public SceneSequencer {
    RT_OBJECT(obj_officepapers, SceneSequencer)
public:
    void onCreate() override;
    void onStep() override;

protected:
    void onVisitStart() override;
    void runAct(int k) override;
    void say() override;
};

// Varero in his office, made by the scenes where the arrival marker stands.
class obj_varero_2 : public rt::GameObject {
    RT_OBJECT(obj_varero_2, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
};

// His silhouette passing the window as he comes.
class obj_varero_officesilhouette : public rt::GameObject {
    RT_OBJECT(obj_varero_officesilhouette, rt::GameObject)
public:
    void onCreate() override;
};

// His body where he fell, placed by the room; gone unless he was killed.
class obj_varero_fallen : public rt::GameObject {
    RT_OBJECT(obj_varero_fallen, rt::GameObject)
public:
    void onCreate() override;
};

}  // namespace qm
