// Tests of reading drawings: pictures cut from shapes, props by view, keys, and mistakes with file and id.

#include "display/drawings.h"
#include "display/stage.h"
#include "fixture_drawing.h"

#include <gmock/gmock.h>

namespace kelvaro {
namespace {

using testing::HasSubstr;

// The tap area lies between the first path and the stud, yet it neither draws anything nor splits
// the run.
TEST(Drawing, ARunOfPlainShapesIsOnePictureWithOnlyWhatItNeeds) {
    Stage stage;
    stage.root().addChild("", fixtureDrawing("<defs><path id='unused' d='M1 2'/></defs><path/>" + spot("area", 0) +
                                             "<use href='kit/controls.svg#stud'/><path data-name='prop'/><path/>"));
    const DrawList items = stage.drawList();
    // The three are the path with the stud, then the named prop, then the last path. A named clip
    // can move by itself, so it ends the run before it.
    ASSERT_EQ(items.size(), 3);
    // The definition "unused" isn't among the two, and the last path refers to nothing, so its
    // picture carries none.
    EXPECT_EQ(items[0].picture->definitions.size(), 2) << "the stud and its brass";
    EXPECT_TRUE(items[2].picture->definitions.empty());
}

// "#room" is used twice, once for "wide" and "far" and once, three times as large, for "near".
// Each use makes its own "prop", so a handle from one view stops existing in the other, while the
// backdrop keeps one picture id at both sizes.
TEST(Drawing, EachViewHasItsOwnPropsButTheSamePicturesOfTheRoom) {
    Stage stage;
    const Clip level =
        stage.root().addChild("", fixtureDrawing("<defs><g id='room'><path/>" + spot("prop", 10, 0, "data-on='!far'") +
                                                     "</g></defs><use href='#room' data-on='wide far'/>"
                                                     "<use href='#room' data-on='near' transform='scale(3)'/>",
                                                 "data-labels='wide - near far'"));
    const Clip wide = level.child("prop");
    const std::size_t backdrop = stage.drawList().at(0).picture->id;
    level.gotoFrame("near");
    EXPECT_FALSE(wide.exists());
    // The prop spans 10 to 110 across and 0 to 100 down; scaled by 3, that is 30 to 330 and 0 to
    // 300.
    EXPECT_EQ(level.child("prop").bounds(), (Rect{30, 0, 330, 300}));
    EXPECT_EQ(stage.drawList().at(0).picture->id, backdrop);
    level.gotoFrame("far");
    // The first use is shown again here, but its prop is marked '!far'.
    EXPECT_FALSE(level.child("prop").exists());
}

TEST(Drawing, KeysAreInterpolatedHeldAndCycled) {
    Stage stage;
    const Clip clip = stage.root().addChild(
        "", fixtureDrawing(spot("a", 100, 0, "data-keys='2: 0 0; 6: 40 0 0 3,1' data-pivot='50 0' data-cycle='10-'"),
                           "data-frames='12'"));
    // Frame 1 is before the first key, so the clip is at rest. Frame 4 is halfway between keys 2
    // and 6: moved by 20 and twice as wide about the pivot at x = 150, so 170 - 100 to 170 + 100.
    // Frame 9 holds key 6: moved by 40 and three times as wide, 190 - 150 to 190 + 150. The cycle
    // starts again at frame 10, so frame 12 has the pose of frame 4.
    const std::pair<int, Rect> poses[]{
        {1, {100, 0, 200, 100}}, {4, {70, 0, 270, 100}}, {9, {40, 0, 340, 100}}, {12, {70, 0, 270, 100}}};
    for (const auto& [frame, bounds] : poses) {
        clip.gotoFrame(frame);
        EXPECT_EQ(clip.child("a").bounds(), bounds) << frame;
    }
}

// Each mistake sits in a group with the id "prop", and the error must name that id. The group is
// also what lets `<use href='#prop'/>` refer to itself.
TEST(Drawing, AMistakeIsReportedWithFileAndId) {
    // Each group uses the one before it twice, so "n39" stands for 2^39 shapes in a few lines of
    // text. It has to be refused by counting, because expanding it would never finish.
    std::string doubling = "<path id='n0'/>";
    for (int i = 1; i < 40; ++i) {
        const std::string use = "<use href='#n" + std::to_string(i - 1) + "'/>";
        doubling += "<g id='n" + std::to_string(i) + "'>" + use + use + "</g>";
    }
    // Each pair is the content and a part of the expected message. The size cases reach the limit
    // by different routes: a scale of 1000 inside another of 1000 makes a million, 5000% of a font
    // size of 100 is 5000 units, and a viewBox of 1e-6 in a pattern of width 1 enlarges a million
    // times. So checking each number by itself isn't enough.
    const std::pair<std::string, std::string> cases[]{
        {"<use href='#nothing'/>", "unknown reference"},
        {"<path fill='url(kit/yard.svg#nothing)'/>", "unknown reference"},
        {"<use href='/etc/passwd#x'/>", "unknown reference"},
        {"<path data-on='2'/>", "bad frame"},
        {"<path data-on='zoom1'/>", "bad frame"},
        {"<path data-keys='1: 5'/>", "bad pose"},
        {"<g data-name='a' transform='spin(3)'/>", "bad transform"},
        {"<path data-hit=''/>", "a tap area"},
        {"<g data-name='a' data-class='nothing'/>", "unknown class"},
        {"<g data-name='a'/><g data-name='a'/>", "two children"},
        {"<use href='#prop'/>", "refers to itself"},
        {"<filter/>", "no place"},
        {"<defs>" + doubling + "</defs><use href='#n39'/>", "too many shapes"},
        // Beyond what any view can show, the drawing library gives up or takes seconds for a picture.
        {"<text font-size='2.1e6'>x</text>", "has text 2.1e+06 units"},
        {"<text font-size='1e8%'>x</text>", "has text"},
        {"<g font-size='1e5em'><text>x</text></g>", "has text"},
        {"<text font-size='100'><tspan font-size='5000%'>x</tspan></text>", "has text"},
        {"<text font-size='+3e6'>x</text>", "bad font size"},
        {"<use href='kit/yard.svg#pine' transform='matrix(1e38 0 0 1e38 0 0)'/>", "bad number"},
        {"<use href='kit/yard.svg#pine' transform='scale(1e5)'/>", "reaches"},
        {"<g transform='scale(1000)'><use href='kit/yard.svg#pine' transform='scale(1000)'/></g>", "reaches"},
        {"<path d='M0 0h1e30'/>", "reaches 1e+30 units"},
        {"<circle r='9' stroke-width='1e7'/>", "reaches"},
        {"<rect width='6000in' height='9'/>", "reaches"},
        {"<g data-keys='2: 0 0 0 1e6'><use href='kit/yard.svg#pine'/></g>", "reaches"},
        {"<defs><pattern id='p' width='1' height='1' patternUnits='userSpaceOnUse' viewBox='0 0 1e-6 1e-6'>"
         "<use href='kit/yard.svg#pine'/></pattern></defs><rect width='99' height='99' fill='url(#p)'/>",
         "reaches"},
        {"<defs><marker id='m'><use href='kit/yard.svg#pine'/></marker></defs>"
         "<path d='M0 0h9' stroke='red' stroke-width='1e4' marker-end='url(#m)'/>",
         "userSpaceOnUse"},
    };
    for (const auto& [mistake, report] : cases) {
        // Parsing and showing both happen inside the lambda, so an error from either step is
        // caught by the matcher.
        const auto show = [content = "<g id='prop' data-name='p'>" + mistake + "</g>"] {
            Stage().root().addChild("", fixtureDrawing(content));
        };
        EXPECT_THAT(show,
                    testing::ThrowsMessage<DrawingError>(AllOf(HasSubstr("fixture.svg#prop"), HasSubstr(report))));
    }
}

} // namespace
} // namespace kelvaro
