// Tests of the display: frame scripts, timers, tweens, the pointer and clips that are gone.

#include "display/stage.h"
#include "fixture_drawing.h"

#include <gmock/gmock.h>

namespace kelvaro {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Every clip with a class notes each frame that it enters, as "name:frame", and then runs that frame's script.
class Display : public testing::Test {
protected:
    // Puts the fixture on the root as "level". emplace leaves a script that the test has already
    // set for level:1 in place; otherwise the level holds on its first frame and does not play on
    // while the test waits.
    Clip show(const std::string& content, const std::string& attributes = "") {
        scripts.emplace("level:1", &Clip::hold);
        return stage.root().addChild("level", fixtureDrawing(content, attributes), noting());
    }
    Action note(const std::string& event) {
        return [this, event] { events.push_back(event); };
    }
    // Empties the list as it returns it, so a test can drop the events of its set-up and then look
    // at the later ones alone.
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }
    void wait(Time span) { stage.advanceTo(stage.now() + span); }
    void tap(Point at) {
        stage.press(at);
        stage.release(at);
    }

    std::map<std::string, std::function<void(const Clip&)>> scripts;
    std::vector<std::string> events;
    Stage stage;

private:
    struct Noting : Behaviour {
        Noting(Display& fixture, Clip own) : test(fixture), clip(std::move(own)) {}
        // Whatever class name the drawing gives, the child gets another Noting, so data-class='c'
        // need not name a real class.
        BehaviourFactory findClass(std::string_view /*className*/) override { return test.noting(); }
        void enterFrame(int frame) override {
            const std::string event = clip.name() + ':' + std::to_string(frame);
            test.events.push_back(event);
            // Looked up first because operator[] would insert an empty function, and calling that
            // throws. The event is noted before its script runs, so events from a jump inside the
            // script come after it.
            if (test.scripts.contains(event)) {
                test.scripts[event](clip);
            }
        }
        Display& test;
        Clip clip;
    };

    BehaviourFactory noting() {
        return [this](const Clip& clip) { return std::make_unique<Noting>(*this, clip); };
    }
};

TEST_F(Display, NewChildrenRunTheirScriptsBeforeTheirParentAndOldOnesLiveOn) {
    const Clip level = show("<g data-name='stays' data-class='c'/>"
                            "<g data-name='comes' data-class='c' data-on='2'><g data-name='inner' data-class='c'/></g>",
                            "data-labels='one two'");
    EXPECT_THAT(takeEvents(), ElementsAre("stays:1", "level:1"));
    level.child("stays").hide();
    // The labels name the frames in order, so "two" is frame 2. "stays" is on both frames and
    // remains the same clip: it notes no second stays:1 and is still hidden afterwards.
    level.gotoFrame("two");
    EXPECT_THAT(takeEvents(), ElementsAre("inner:1", "comes:1", "level:2"));
    EXPECT_FALSE(level.child("stays").visible());

    level.child("comes").hide();
    level.gotoFrame(2);
    EXPECT_THAT(events, IsEmpty()) << "a jump to the frame already shown does nothing";
    EXPECT_FALSE(level.child("comes").visible());
    level.gotoFrame(1);
    level.gotoFrame(2);
    EXPECT_TRUE(level.child("comes").visible()) << "it is made afresh";
}

TEST_F(Display, AJumpInsideAScriptTakesEffectAtOnce) {
    scripts["level:2"] = [&](const Clip& level) {
        // Frame 3 is entered before this call returns, with the script of frame 2 still running,
        // so "level:3" is noted ahead of "moved".
        level.gotoFrame(3);
        events.emplace_back(level.child("late").exists() && !level.child("early").exists() ? "moved" : "not moved");
    };
    show(spot("early", 0, 0, "data-on='2'") + spot("late", 0, 0, "data-on='3'"), "data-frames='3'").gotoFrame(2);
    EXPECT_THAT(events, ElementsAre("level:1", "level:2", "level:3", "moved"));
}

TEST_F(Display, AClipPlaysThirtyFramesASecondUntilItHoldsOrEnds) {
    scripts["scripted:40"] = &Clip::hold;
    const Clip level = show("<g data-name='scripted' data-class='c' data-frames='50'/>"
                            "<g data-name='plain' data-frames='5'/><g data-name='loop' data-loop='' data-frames='4'/>");
    // One second is thirty steps. "scripted" goes from 1 to 31; "loop" makes seven rounds of four
    // frames and two steps more, which puts it on 3. "plain", with neither class nor loop, stays
    // on 1 until playFrom is called.
    wait(1s);
    EXPECT_EQ(level.child("scripted").frame(), 31);
    EXPECT_EQ(level.child("plain").frame(), 1);
    EXPECT_EQ(level.child("loop").frame(), 3);
    level.child("loop").remove();
    level.child("plain").playFrom(2);
    wait(1s);
    EXPECT_EQ(level.child("scripted").frame(), 40);
    EXPECT_EQ(level.child("plain").frame(), 5);
    // Holding on 40, ending on 5 and being removed must each give up the clip's timer.
    EXPECT_EQ(stage.timerCount(), 0);
}

TEST_F(Display, WhatADiscardedClipHadPendingNeverHappens) {
    const Clip level = show(spot("prop", 0, 0, "data-on='1'"), "data-frames='2'");
    const Clip prop = level.child("prop");
    prop.after(200ms, note("step"));
    prop.every(100ms, note("tick"));
    prop.tween({.duration = 100ms, .x = 5, .onComplete = note("arrived")});
    prop.startDrag();
    prop.followPointer(note("move"), note("release"));
    level.gotoFrame(2);
    level.gotoFrame(1);
    takeEvents();
    // prop still stands for the discarded clip, although frame 1 has a new one of the same name. A
    // call made on it this late must do nothing either.
    prop.after(0ms, note("late step"));
    stage.move({50, 50});
    tap({50, 50});
    wait(1s);
    EXPECT_THAT(events, IsEmpty());
    // The new clip has to stay at its origin: neither the old tween to x = 5 nor the old drag may
    // carry over to it.
    EXPECT_EQ(level.child("prop").position(), Point());
}

TEST_F(Display, RewiringLeavesOneHandlerWhichMayRemoveItselfOrItsLevel) {
    const Clip level = show(spot("button", 0));
    const Clip button = level.child("button");
    takeEvents();
    button.onPress(note("first"));
    // The text is read after the handler has unwired itself, so the stage has to keep the running
    // function and its captures alive until it returns. The second tap then finds no handler.
    button.onPress([&, text = std::string("second, and too long to be kept inline")] {
        button.unwire();
        events.push_back(text.substr(0, 6));
    });
    tap({50, 50});
    tap({50, 50});
    button.onClick(note("click"));
    // The press removes the level, so the release of the same tap has no clip left to click, and
    // "click" is not noted. The jump on the removed level must pass without effect.
    button.onPress([&] {
        level.remove();
        level.gotoFrame(1);
        events.emplace_back(button.exists() ? "still there" : "gone");
    });
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("second", "gone"));
}

TEST_F(Display, ThePointerGoesToTheTopmostClipThatTakesIt) {
    const Clip level = show(spot("floor", 0) + spot("scenery", 0, 0, "data-live='none'") + spot("unwired", 0) +
                            spot("lid", 0) + spot("blocker", 0, 0, "data-blocks=''"));
    for (const char* name : {"floor", "scenery", "lid"}) {
        level.child(name).onPress(note(name));
    }
    takeEvents();
    // "blocker" lies on top and takes this tap without a handler, so nothing is noted and no hand
    // is shown. Once it is hidden the tap reaches "lid". With "lid" passing through, "unwired" and
    // "scenery" are skipped as well, and "floor" gets it.
    tap({50, 50});
    EXPECT_FALSE(stage.handCursor());
    level.child("blocker").hide();
    tap({50, 50});
    EXPECT_TRUE(stage.handCursor());
    level.child("lid").setPassThrough(true);
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("lid", "floor"));
}

TEST_F(Display, AClickNeedsItsPressAndReleaseOnOneClipAndTheFocus) {
    const Clip level = show("<g data-name='icon'>" + spot("a", 0) + "</g>" + spot("b", 100));
    level.child("icon").onPress(note("icon"));
    level.child("icon.a").onClick(note("a"));
    level.child("b").onClick(note("b"));
    takeEvents();
    // Neither of the first two gestures is a click: one is pressed on b and released on a, the
    // other loses the pointer between its press and release. In the last tap "icon" hears the
    // press on its child before "a" hears the click.
    stage.press({150, 50});
    stage.release({50, 50});
    stage.press({150, 50});
    stage.losePointer();
    stage.release({150, 50});
    tap({50, 50});
    EXPECT_THAT(events, ElementsAre("icon", "a"));
}

TEST_F(Display, ADraggedClipFollowsThePointerInItsOwnSpaceUntilTheFocusIsLost) {
    const Clip level = show("<g transform='translate(100 0)scale(2)'>" + spot("tool", 0) + "</g>" + spot("goal", 600));
    const Clip tool = level.child("tool");
    tool.startDrag();
    tool.followPointer({}, note("release"));
    takeEvents();
    // The pointer is turned into the space of the tool's parent: (500 - 100) / 2 = 200 and 40 / 2
    // = 20.
    stage.move({500, 40});
    EXPECT_EQ(tool.position(), (Point{200, 20}));
    EXPECT_TRUE(tool.overlaps(level.child("goal")));
    // 450 degrees are brought down to 90. The quarter turn swings the tool to the left of x = 500
    // on the stage, away from the goal at 600.
    tool.setRotation(450);
    EXPECT_EQ(tool.rotation(), 90);
    EXPECT_FALSE(tool.overlaps(level.child("goal")));
    stage.losePointer();
    stage.move({0, 0});
    EXPECT_EQ(tool.position(), (Point{200, 20}));
    EXPECT_THAT(events, ElementsAre("release"));
}

TEST_F(Display, ARepeatingTimerKeepsItsBeatHoweverTheClockArrives) {
    std::vector<Time> beats;
    const TimerId timer = stage.root().every(1s, [&] { beats.push_back(stage.now()); });
    // The clock arrives at 1017, 2007 and 4507 ms. The last step passes two beats and must run
    // both, and within each callback now() gives the time of the beat, not that of the arrival.
    for (const Time step : {1017ms, 990ms, 2500ms}) {
        wait(step);
    }
    stage.root().cancel(timer);
    wait(5s);
    EXPECT_THAT(beats, ElementsAre(1s, 2s, 3s, 4s));
}

TEST_F(Display, ATweenRepeatsThereAndBackAndGivesWayToANewerOne) {
    const Clip clip = show(spot("a", 0)).child("a");
    takeEvents();
    clip.tween({.duration = 1s, .alpha = 0, .onComplete = note("replaced")});
    clip.tween({.duration = 400ms,
                .x = 100,
                .ease = Ease::Linear,
                .repeat = 1,
                .repeatDelay = 200ms,
                .yoyo = true,
                .onComplete = note("back")});
    // This takes alpha over from the first tween, whose completion is never noted, but leaves the
    // second one to go on moving x.
    clip.tween({.duration = 100ms, .alpha = 0.5});
    std::vector<double> places;
    for (int step = 0; step < 5; ++step) {
        wait(200ms);
        places.push_back(clip.position().x);
    }
    // Read every 200 ms: halfway there, there, still there at the end of the 200 ms delay, halfway
    // back, and back at 1000 ms.
    EXPECT_THAT(places, ElementsAre(50, 100, 100, 50, 0));
    EXPECT_EQ(clip.alpha(), 0.5);
    EXPECT_THAT(events, ElementsAre("back"));
    EXPECT_FALSE(stage.tweening());
}

TEST_F(Display, OnlyANameThatNoFrameHasIsAMistake) {
    const Clip level = show(spot("later", 0, 0, "data-on='2'"), "data-frames='2'");
    takeEvents();
    stage.onMistake([&](const std::string& mistake) { events.push_back(mistake); });
    // "later" is off the stage on frame 1 but known from frame 2, so the call is passed over
    // without a report, even with a frame number such as 9.
    level.child("later").gotoFrame(9);
    level.child("latr").hide();
    level.gotoFrame(3);
    EXPECT_THAT(events, ElementsAre("fixture.svg: no frame has a child \"latr\"", "fixture.svg: no frame 3"));
}

} // namespace
} // namespace kelvaro
