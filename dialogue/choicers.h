// The choice cursors that a "\C" mark creates, by the writer's `choicer`:
//   450 obj_choicer              two options side by side (Left/Right arrows)
//   451 obj_choicer_vertical1    two rows (Up/Down arrows)
//   452 obj_choicer_vertical2    three rows, cycling; ends the text box
//   453 obj_choicer_vertical3    one row per "#" of the page; shows only
//   454 obj_choicer_horizontal1  two labels it draws itself (Left/Right)
//   455 obj_choicer_horizontal2  the laptop battle's two labels
// Each takes one Confirm and leaves its answer in global.choice (0 the
// first option); the reloading ones load the answer's pages into their
// writer two frames later: message global.msc + 1, or with global.msc 0 the
// branch global.msg_choice[answer].
#pragma once

#include <string>

#include "runtime/object.h"

namespace qm {

class OBJ_WRITER;

class par_choicer : public rt::GameObject {
    RT_OBJECT(par_choicer, rt::GameObject)
public:
    void onCreate() override;
    void onStep() override;
    void onAlarm(int n) override;
    void onUserEvent(int n) override;

    // Takes its place from the writer's creation point.
    virtual void place(const OBJ_WRITER& /*w*/) {}
    // False while Confirm would pick an option that has no branch to load:
    // the press is then left alone, by the cursor and by its writer.
    bool acceptsConfirm() const;
    OBJ_WRITER* writer() const;

    int creator = rt::noone;  // the writer, by id
    double canchoose = 1, mychoice = 0, add = 0;
    void fields(rt::Fields& f) override {
        f("creator", creator)("canchoose", canchoose)("mychoice", mychoice)("add", add);
    }

protected:
    virtual void move() {}
    // Confirm: by default stores the answer and reloads two frames later.
    virtual void confirm();
    // Two frames after the answer: by default the writer's reload.
    virtual void afterAnswer();
    // The answer the cursor stores (454 and 455 read their side).
    virtual int answerOf() const { return int(mychoice); }
    // Whether the answer reloads the writer (with a branch when global.msc is 0).
    virtual bool loadsBranch() const { return true; }
    void reloadWriter();

    int answer_ = -1;
    double startx_ = 0, starty_ = 0;
};

class obj_choicer : public par_choicer {
    RT_OBJECT(obj_choicer, par_choicer)
public:
    void place(const OBJ_WRITER& w) override;

protected:
    void move() override;
};

class obj_choicer_vertical1 : public par_choicer {
    RT_OBJECT(obj_choicer_vertical1, par_choicer)
public:
    void place(const OBJ_WRITER& w) override;

protected:
    void move() override;
    double rowstep_ = 18;
};

class obj_choicer_vertical2 : public par_choicer {
    RT_OBJECT(obj_choicer_vertical2, par_choicer)
public:
    void place(const OBJ_WRITER& w) override;

protected:
    void move() override;
    void afterAnswer() override;
    bool loadsBranch() const override { return false; }
    double rowstep_ = 18;
};

class obj_choicer_vertical3 : public par_choicer {
    RT_OBJECT(obj_choicer_vertical3, par_choicer)
public:
    void place(const OBJ_WRITER& w) override;
    double choices = 1;
    void fields(rt::Fields& f) override {
        par_choicer::fields(f);
        f("choices", choices);
    }

protected:
    void move() override;
    void confirm() override;
    bool loadsBranch() const override { return false; }
    double rowstep_ = 18;
};

class obj_choicer_horizontal1 : public par_choicer {
    RT_OBJECT(obj_choicer_horizontal1, par_choicer)
public:
    void place(const OBJ_WRITER& w) override;
    void onDraw() override;
    std::string choice[2];
    void fields(rt::Fields& f) override {
        par_choicer::fields(f);
        f("choice", choice);
    }

protected:
    void move() override;
    void confirm() override;
    int answerOf() const override { return mychoice < 0 ? 0 : 1; }
    bool loadsBranch() const override;
};

class obj_choicer_horizontal2 : public par_choicer {
    RT_OBJECT(obj_choicer_horizontal2, par_choicer)
public:
    void onCreate() override;
    void place(const OBJ_WRITER& w) override;
    void onDraw() override;
    std::string choice[2];
    void fields(rt::Fields& f) override {
        par_choicer::fields(f);
        f("choice", choice);
    }

protected:
    void move() override;
    void confirm() override;
    int answerOf() const override { return mychoice < 0 ? 0 : 1; }
    bool loadsBranch() const override;
};

// Creates the writer's cursor unless one of its type exists (a `choicer`
// that names no cursor asks with 450), and makes the writer its creator.
void ensure_choicer(OBJ_WRITER& w);

}  // namespace qm
