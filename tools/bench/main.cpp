// Replays walkthroughs through the game's own renderer and prints the figures of docs/benchmark.md.

#include "platform/paths/paths.h"
#include "playtest/interpreter.h"
#include "scene/scene.h"
#include "screen.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>

namespace kelvaro::bench {
namespace {

using namespace std::chrono_literals;
using playtest::Player;

// The pause before each tap, and inside each visit to a level. The workers can use it to draw
// ahead, so it decides how much is ready when a tap comes.
constexpr auto thinkingTime = 300ms;
constexpr auto refreshPeriod = 17ms;

// Nearest rank, rounded up: of 100 values the 99th smallest, at index 98; of 50 the largest, at
// index 49. Takes a copy, so the caller's order survives the sort. With no values the index wraps
// round and `at` throws, so callers check for empty first.
double percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at((values.size() * 99 + 99) / 100 - 1);
}

// `field` must carry its colon, as in "VmRSS:", for the file is compared word by word. The number
// after it is in kibibytes. A field that isn't found gives 0.
double mebibytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

// The pictures are those of the latest entry; the count weights them in the average that `measure`
// takes.
struct EnteredView {
    DrawList pictures;
    int entries = 0;
};

/// One run of the game, with its screen.
class Run {
public:
    explicit Run(bool verbose) : verbose_(verbose) { startAfresh(); }

    // Only the game and its screen begin anew. The timings and views go on gathering from one
    // walkthrough to the next.
    void replay(const std::string& file) {
        startAfresh();
        play(file);
        tap("tap nextbtnn");
    }

    /// A walkthrough's lines, and those of the openings that it plays, found beside it.
    void play(const std::filesystem::path& file) {
        std::ifstream script(file);
        for (std::string line; std::getline(script, line);) {
            std::string verb;
            int number = 0;
            std::istringstream(line) >> verb >> number;
            if (verb == "play") {
                // Everything after the first space is the name, so it may hold spaces itself:
                // "play a b.txt" opens "a b.txt" in this script's own directory.
                play(file.parent_path() / line.substr(line.find(' ') + 1));
            } else if (verb == "wait") {
                pass(std::chrono::milliseconds(number));
            } else if (verb == "tap" || verb == "select" || verb == "press") {
                tap(line);
            } else if (verb == "start") {
                // The wait for a sharp frame is not recorded: only taps that change the view count
                // as view changes.
                player_->start(number);
                screen_->awaitSharp(Clock::now());
            } else if (verb == "move" || verb == "release") {
                execute(line);
                screen_->draw();
            }
        }
    }

    /// Starts a level, looks at it and leaves it through the options panel.
    void visit(int level) {
        player_->start(level);
        screen_->awaitSharp(Clock::now());
        screen_->idleUntil(Clock::now() + thinkingTime);
        execute("tap options\nwait 500\ntap levelSelectBtn");
        screen_->awaitSharp(Clock::now());
        // What the workers hold while they draw ahead is given back when they finish, so it is not kept.
        screen_->settle();
    }

    int idleFrames() {
        player_->start(1);
        screen_->awaitSharp(Clock::now());
        // Counted once the frame is sharp, so that the drawing of the opening view is left out.
        const int before = screen_->framesPresented();
        pass(5s);
        const int frames = screen_->framesPresented() - before;
        execute("tap options\nwait 500\ntap levelSelectBtn");
        return frames;
    }

    // `tap` adds to these two together, one pair for each change of view, in milliseconds.
    std::vector<double> complete;
    std::vector<double> sharp;
    std::vector<double> frames;
    std::vector<double> zoomFrames; ///< While a camera glides.
    std::vector<double> zoomSharp;  ///< From a camera coming to rest to the sharp frame.
    std::map<std::string, EnteredView> views;

private:
    void startAfresh() {
        // The screen refers to the player's stage, so it must go before the player is replaced.
        screen_.reset();
        player_ = std::make_unique<Player>(Player::Setup{findAssets()});
        screen_ = std::make_unique<Screen>(player_->stage());
    }

    void execute(const std::string& commands) {
        std::istringstream script(commands);
        playtest::Interpreter(*player_, std::cout).run(script);
    }

    [[nodiscard]] std::string view() const { return player_->game().level().label(); }

    // False between scenes, and also where the scene's rules don't list the current view.
    [[nodiscard]] bool viewHasCamera() const {
        const Scene* scene = player_->scene();
        if (!scene) {
            return false;
        }
        const auto& views = scene->rules().views;
        const auto shown = std::ranges::find(views, scene->view(), &View::label);
        return shown != views.end() && shown->camera;
    }

    // The clock starts after the pause, so a latency holds the game's answer and the drawing, not
    // the idling. A sharp frame is awaited whether or not the view changes, but only a change to a
    // view with a label is recorded.
    void tap(const std::string& command) {
        screen_->idleUntil(Clock::now() + thinkingTime);
        const std::string before = view();
        const auto start = Clock::now();
        execute(command);
        const auto latency = screen_->awaitSharp(start);
        if (view() != before && !view().empty()) {
            complete.push_back(latency.complete.count());
            sharp.push_back(latency.sharp.count());
            // The level's number goes into the key, so views of the same name in two levels stay
            // apart.
            EnteredView& entered = views[std::to_string(player_->game().status().level) + view()];
            entered = {player_->stage().drawList(), entered.entries + 1};
            if (verbose_) {
                std::cerr << before << " to " << view() << ": " << complete.back() << ", " << sharp.back() << " ms\n";
            }
        }
    }

    /// In real time, a refresh at a time, timing each frame in which something is in motion.
    void pass(std::chrono::milliseconds span) {
        // Kept from one refresh to the next, so that a glide gives a single time to sharpness,
        // when it ends. A glide still under way when the span runs out gives none.
        bool gliding = false;
        for (; span > 0ms; span -= refreshPeriod) {
            const auto start = Clock::now();
            // The last step is cut to what remains: 40 ms pass as 17, 17 and 6.
            player_->wait(std::min(span, refreshPeriod));
            const bool presented = !screen_->draw().changed.empty();
            // Covers the game's own step as well as the drawing.
            const Milliseconds cost = Clock::now() - start;
            const bool moving = std::ranges::any_of(player_->stage().drawList(), &DrawItem::moving);
            if (presented && moving) {
                frames.push_back(cost.count());
                if (verbose_ && cost > 2500us) {
                    std::cerr << "a frame of " << view() << ": " << cost.count() << " ms\n";
                }
            }
            if (viewHasCamera() && presented && moving) {
                zoomFrames.push_back(cost.count());
                gliding = true;
            } else if (gliding && !moving) {
                gliding = false;
                const auto rest = screen_->awaitSharp(start);
                zoomSharp.push_back(rest.sharp.count());
                if (verbose_) {
                    std::cerr << "the camera of " << view() << " at rest, sharp in " << zoomSharp.back() << " ms\n";
                }
            }
            // Returns at once if the work took longer than a refresh; the lost time is not made
            // up.
            screen_->idleUntil(start + refreshPeriod);
        }
    }

    bool verbose_;
    // Each walkthrough has a game of its own, so that it deals with the seed that it was written for.
    std::unique_ptr<Player> player_;
    // Declared after the player, and so destroyed before it, since it refers to the player's
    // stage.
    std::unique_ptr<Screen> screen_;
};

// Three significant digits, so 0.01234 prints as 0.0123 and 1234 as 1.23e+03.
void print(const char* name, double value) {
    std::cout << name << ": " << std::setprecision(3) << value << std::endl;
}

void measure(const std::vector<std::string>& walkthroughs, bool verbose) {
    Run run(verbose);
    for (const std::string& walkthrough : walkthroughs) {
        run.replay(walkthrough);
    }
    // Read before the idle test and the visits, which could raise the high-water mark: this is the
    // peak of the walkthroughs alone.
    const double peak = mebibytes("VmHWM:");
    const int idleFrames = run.idleFrames();

    // How full the cache happens to be swings by a whole backdrop, so each end is the most over nine starts.
    constexpr int window = 9;
    // Nine starts go three times round these three levels, so both windows hold the same mix.
    constexpr std::array levels{1, 4, 5};
    std::vector<double> resident;
    // 59 visits: the first window is visits 0 to 8 and the last 50 to 58, so they don't overlap.
    for (int start = 0; start < window + 50; ++start) {
        run.visit(levels.at(start % levels.size()));
        resident.push_back(mebibytes("VmRSS:"));
    }
    const double growth =
        std::ranges::max(std::span(resident).last(window)) - std::ranges::max(std::span(resident).first(window));

    // The mean over all entries, since the entries of all views add up to the size of `complete`.
    // A view entered three times at 40 ms and another once at 80 give 30 + 20 = 50 ms.
    double fromNothing = 0;
    for (const auto& [name, view] : run.views) {
        fromNothing += Screen::timeFromNothing(view.pictures).count() * view.entries / std::ssize(run.complete);
    }
    const double blend = Screen::timeOfFullBlend().count();

    // A walkthrough may bring no change of view, motion or glide; a figure without samples is left
    // out.
    if (!run.complete.empty()) {
        print("view_change_ratio", percentile99(run.complete) / fromNothing);
        print("sharp_ratio", percentile99(run.sharp) / fromNothing);
    }
    if (!run.frames.empty()) {
        print("frame_ratio", percentile99(run.frames) / blend);
    }
    if (!run.zoomFrames.empty()) {
        print("zoom_frame_ratio", percentile99(run.zoomFrames) / blend);
    }
    if (!run.zoomSharp.empty()) {
        print("zoom_sharp_ratio", percentile99(run.zoomSharp) / fromNothing);
    }
    print("idle_frames", idleFrames);
    print("peak_mib", peak);
    print("growth_mib", growth);
    print("view_from_nothing_ms", fromNothing);
    print("full_blend_ms", blend);
}

} // namespace
} // namespace kelvaro::bench

int main(int argc, char** argv) try {
    std::vector<std::string> walkthroughs;
    bool verbose = false;
    CLI::App app("Measures how quickly and in how much memory Kelvaro draws.");
    app.add_option("walkthroughs", walkthroughs)->required()->check(CLI::ExistingFile);
    app.add_flag("--verbose", verbose, "List each change of view and each slow frame on standard error");
    // Returns from `main` by itself on bad arguments or a request for help, so nothing is measured
    // then.
    CLI11_PARSE(app, argc, argv);
    kelvaro::bench::measure(walkthroughs, verbose);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return 1;
}
