// Tests of downloaded levels over https: the example played and saved, and every way one can fail.

#include "downloads/tls_server.h"
#include "platform/net/curl_downloads.h"
#include "playtest/walkthroughs.h"
#include "scratch_folder.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <future>

namespace kelvaro::playtest {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Plays whole games against an https server on this machine and judges them by what shows: the
// page, the counts of adverts and links, the saved file and standard error. An Offer says what the
// server and the settings hold for level 11; Download makes a scratch folder, a server and a
// player from it, and its play feeds the player commands. Most offers wrap a Lua script in a small
// drawing. A script often asks for a video advert, so the count of videos tells whether it ran.
// Two tests leave the game out and drive CurlDownloads directly.
std::string level(const std::string& script, const std::string& shapes = "") {
    return R"(<svg><g data-name="thing" data-frames="2"><rect data-hit="" x="200" y="200" width="99" height="99"/></g>)" +
           shapes + "<script><![CDATA[" + script + "]]></script></svg>";
}

/// What the server has for level 11, and what the settings say of it.
struct Offer {
    std::string content;
    // The defaults here and below are worked out from content, which therefore has to stay the
    // first member. An initializer that changes only the answer keeps the digest of the content,
    // and the other way round.
    std::string answer = httpAnswer(content);
    std::string origin = "https://localhost";
    std::string digest = sha256(content);
    bool trusted = true;
};

/// A game whose level 11 comes from a server of its own.
struct Download {
    // /moved has the content itself, for an offer whose first answer is a redirect to it.
    explicit Download(const Offer& offer)
        : server({{"/level", offer.answer}, {"/moved", httpAnswer(offer.content)}}, folder.path / "ca.pem"),
          player({gameAssets, folder.path, folder.write("settings.toml", settingsFor(offer))}) {}

    [[nodiscard]] std::string settingsFor(const Offer& offer) const {
        const bool hasPort = std::ranges::count(offer.origin, ':') > 1;
        return std::string(offer.trusted ? "downloads.ca_file = 'ca.pem'\n" : "") +
               "links.store = 'https://example.org/store'\nmore_games = {9 = 'https://example.org/9', 10 = "
               "'https://example.org/10'}\n" +
               "[levels.11]\nsha256 = '" + offer.digest + "'\naddress = '" + offer.origin +
               (hasPort ? "" : ':' + std::to_string(server.port())) + "/level'\n";
    }

    // Each call makes a new interpreter on the same player, so the game goes on from where the
    // call before left it.
    void play(const std::string& script) {
        std::istringstream commands(script);
        Interpreter(player, std::cout).run(commands);
    }

    // The order of these members matters: the server writes its certificate into the folder, and
    // the player's settings need the server's port. They are destroyed in reverse, so the folder
    // outlasts both.
    ScratchFolder folder;
    TlsServer server;
    Player player;
};

TEST(Downloads, TheExampleIsFetchedPlayedAndSaved) {
    const std::string example = textOf(sourceFolder / "examples/level11.svg");
    // The first answer is only a redirect. The digest in the settings is still that of the
    // example, so it has to be checked against what /moved delivers.
    Download game({example, httpAnswer("", "302 Found\r\nLocation: /moved")});
    game.play(R"(start 11
                 tap door
                 wait 3000
                 expect page "addlevel"
                 tap present
                 wait 1000
                 tap key
                 tap door
                 wait 2000
                 expect page "escapepage"
                 expect seconds 4
                 expect interstitials 1)");
    const std::string saved = textOf(game.folder.path / "Kelvaro.toml");
    EXPECT_THAT(saved, HasSubstr("gameScore11 = 1250000"));
    // The space after the key keeps the search from matching timeCount11, which belongs to the
    // level just played.
    EXPECT_THAT(saved, testing::Not(HasSubstr("timeCount1 ")));
}

struct Failing {
    std::string name;
    std::string reason;
    Offer offer;
    bool saves = false; ///< Its script runs, and saves before it fails.
};

// GoogleTest finds this function by its name and argument type, and then prints the case's name in
// its messages instead of the object's bytes.
void PrintTo(const Failing& failing, std::ostream* out) {
    *out << failing.name;
}

// Each entry has a test name, a piece of the message expected on standard error, and an offer.
// Offers written with member names change just those members; the others set content first and
// then, if given, the answer.
std::vector<Failing> failures() {
    // Were any of it run, this would show in the advert requests.
    const std::string good = level("shell.videoAdFun()");
    // CutOff sends this without its last nine bytes. The Content-Length still announces the whole
    // body, so the client sees the connection end too early.
    const std::string whole = httpAnswer(good);
    const auto script = [](const std::string& text) {
        // The options are hidden and an advert is asked for 1500 ms later, so a failure before
        // then has to bring the options back and drop the pending call. The text begins on the
        // script's second line, hence the "script:2" expected of Syntax.
        return Offer{level("shell.options(false) shell.ophide(true) level:after(1500, shell.videoAdFun)\n" + text)};
    };
    const auto drawing = [](const std::string& shapes) { return Offer{level("shell.videoAdFun()", shapes)}; };
    // SlowInstructions doubles one letter twenty times, to 1048576 bytes, so that each a:upper()
    // spends its time inside a single call. A limit that merely counted instructions would hardly
    // notice it.
    return {
        {"NoDigest", "no address and digest", {.content = good, .digest = ""}},
        {"NoConnection", "connect", {.content = good, .origin = "https://localhost:1"}},
        {"PlainHttp", "protocol", {.content = good, .origin = "http://localhost"}},
        {"RedirectToHttp", "protocol", {good, httpAnswer("", "302 Found\r\nLocation: http://localhost:1/")}},
        {"ErrorAnswer", "HTTP response", {good, httpAnswer(good, "500 Broken")}},
        {"UntrustedCertificate", "certificate", {.content = good, .trusted = false}},
        {"WrongHostName", "certificate", {.content = good, .origin = "https://127.0.0.1"}},
        {"WrongDigest", "digest", {.content = good, .digest = sha256("other")}},
        {"CutOff", "partial", {good, whole.substr(0, whole.size() - 9)}},
        {"Oversized", "too large", {good + std::string(4 << 20, ' ')}},
        {"NotXml", "download:1", {"<svg><g></svg>"}},
        {"NoScript", "no script", {"<svg/>"}},
        {"OtherFile", "unknown reference", drawing(R"(<use href="kit/../shell/title.svg#x"/>)")},
        {"Image", "<image>", drawing(R"(<image href="file:///etc/passwd"/>)")},
        {"HugeText", "has text", drawing(R"(<g font-size="3e6"><text>x</text></g>)")},
        {"HugeTransform", "bad number", drawing(R"svg(<use href="kit/yard.svg#pine" transform="scale(2e6)"/>)svg")},
        {"FarReaching", "reaches", drawing(R"svg(<use href="kit/yard.svg#pine" transform="scale(9e5)"/>)svg")},
        {"UnknownClass", "unknown class", {level("x = 1", R"(<g data-name="a" data-class="missing"/>)")}},
        {"UnknownClassBeforeTheScript",
         "unknown class",
         {level("shell.videoAdFun() shell.incFunc()", R"(<g data-name="a" data-class="missing"/>)")}},
        {"ClassNotAtTheTopLevel",
         "unknown class",
         {level("if shell then function door(c, f) end end shell.videoAdFun()",
                R"(<g data-name="a" data-class="door"/>)")}},
        {"Syntax", "script:2", script("if")},
        {"BinaryChunk", "binary chunk", {level("\x1bLua")}},
        {"Throws", "first line second", script(R"(error("first line\nsecond"))")},
        {"ThrowsLater", "later", script("level:after(500, function() error('later') end)")},
        {"NeverReturns", "too long", script("while true do end")},
        {"SlowInstructions", "too long",
         script("a = 'x' for i = 1, 20 do a = a .. a end while true do b = a:upper() end")},
        {"EatsMemory", "memory", script("a = 'x' while true do a = a .. a end")},
        {"FloodsTimers", "too many", script("function f() level:after(0, f) level:after(0, f) end f()")},
        {"FloodsSaves", "too long", {level("shell.stopTimer() while true do shell.scoreFunc() end")}, true},
        {"RecursesThroughFrames",
         "overflow",
         {level("function flip(c, f) c:gotoFrame(3 - f) end",
                R"(<g data-name="a" data-class="flip" data-frames="2"/>)")}},
        {"CancelsTheShellsTimer", "timer expected", script("level:cancel(1)")},
        {"MagnifiesTooMuch", "magnifies too much", script("level:child('thing'):tween(100, {scale = 1e6})")},
        {"MagnifiesTooMuchInAll", "magnifies too much", script("level:child('thing'):setScale(6) level:setScale(6)")},
        {"NoSuchPage", "no such page", script("shell.gotoPage('splash')")},
    };
}

class FailedDownload : public testing::TestWithParam<Failing> {};

TEST_P(FailedDownload, LeavesTheIndicatorUpAndTheOptionsWorking) {
    Download game(GetParam().offer);
    testing::internal::CaptureStderr();
    // The 3000 ms go well past the 1500 ms after which the common set-up line would ask for its
    // advert.
    EXPECT_NO_THROW(game.play("start 11\nwait 3000"));
    const std::string errors = testing::internal::GetCapturedStderr();

    EXPECT_THAT(errors, HasSubstr(GetParam().reason));
    // A single line break means that the failure was logged once and on one line. The case Throws
    // has a line break in its own message, which must not come through.
    EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    EXPECT_FALSE(game.player.game().level().exists());
    EXPECT_EQ(exists(game.folder.path / "Kelvaro.toml"), GetParam().saves);
    // After the failure the options button must still lead back to the level page, as it does from
    // a level that works.
    game.play(R"(move loader_mc
                 expect videos 0
                 expect seconds 0
                 tap options
                 wait 500
                 tap levelSelectBtn
                 expect page "levelpage")");
}

INSTANTIATE_TEST_SUITE_P(Downloads, FailedDownload, testing::ValuesIn(failures()));

TEST(Downloads, AScriptHasNoWayOut) {
    // The last line is reached only if all the asserts hold, so one video means that none of these
    // names is there. A name that is still there fails the script and becomes its message.
    Download game({level(R"(
        for _, name in ipairs { "io", "os", "package", "require", "debug", "coroutine", "load", "loadfile", "dofile", "_G",
                                "pcall", "xpcall", "setmetatable", "getmetatable", "collectgarbage", "print" } do
            assert(_ENV[name] == nil, name)
        end
        assert(not (("").rep or ("").find or ("").gsub or ("").dump or table.move or level.parent))
        shell.videoAdFun())")});
    game.play("start 11\nexpect videos 1");
}

TEST(Downloads, AClassIsFoundPastCommentsAndStrings) {
    // The comment and the strings hold the words end, do, if and function, which would upset a
    // search for top-level functions that took them for code. The clip "x" has the class "a", so
    // the video shows that the function was found.
    Download game({level(R"(--[[ end ]] local s = [==[ do ]==] .. "end" .. 'if' -- function b(
                            function a(clip, frame) shell.videoAdFun() end)",
                         R"(<g data-name="x" data-class="a"/>)")});
    game.play("start 11\nexpect videos 1");
}

TEST(Downloads, OneThatEndsAfterItsVisitIsDropped) {
    Download game({level("shell.videoAdFun()")});
    game.play("wait 5000\ntap play_btn\ntap nextlevel\nwait 1000\ntap nextlevel\nwait 1000\ntap nextlevel\nwait 1000\n"
              "tap levl11\nwait 10");
    ASSERT_TRUE(game.player.game().downloading());
    // Moving the clock directly leaves the finished download uncollected.
    game.play("tap options");
    const_cast<Stage&>(game.player.stage()).advanceTo(game.player.stage().now() + 500ms);
    // The transfer runs in real time, not on the stage's clock, so it takes a real pause to let it
    // end.
    std::this_thread::sleep_for(300ms);
    // The settings have nothing for level 12, so its own visit fails and shows the indicator. Were
    // the result of level 11 handed to this visit, its script would run and count a video.
    game.play("tap levelSelectBtn\ntap levl12\nwait 1000\nwait 1000\nmove loader_mc\nexpect videos 0");
}

TEST(Downloads, ASilentServerTimesOutWithoutHoldingAnyoneUp) {
    const ScratchFolder folder;
    // An empty answer makes the server accept the request and then stay silent until the client
    // hangs up.
    const TlsServer server({{"/level", ""}}, folder.path / "ca.pem");
    CurlDownloads downloads({folder.path / "ca.pem", 500ms}, {});
    downloads.fetch("https://localhost:" + std::to_string(server.port()) + "/level", sha256(""));
    std::optional<Downloads::Result> result = downloads.takeResult();
    // The first look comes right after the fetch and has to return empty-handed instead of
    // waiting.
    EXPECT_FALSE(result);
    // The loop has no limit of its own; it ends because the 500 ms given to CurlDownloads run out.
    while (!result) {
        std::this_thread::sleep_for(10ms);
        result = downloads.takeResult();
    }
    EXPECT_THAT(result->failure, HasSubstr("Timeout"));
}

TEST(Downloads, ACaFileMustBeARegularFileOfSomeKilobytes) {
    const ScratchFolder folder;
    const TlsServer server({{"/level", httpAnswer("x")}}, folder.path / "ca.pem");
    const std::string address = "https://localhost:" + std::to_string(server.port()) + "/level";
    const auto fifo = folder.path / "fifo";
    // A plain open of a FIFO for reading blocks until somebody opens it for writing, which nobody
    // does here before the loop at the end.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The file begins with the good certificate and is filled up with 2097152 line breaks, so its
    // size is the one thing to object to.
    const auto large = folder.write("large.pem", textOf(folder.path / "ca.pem") + std::string(2 << 20, '\n'));
    for (const auto& [file, reason] : {std::pair{fifo, "not a regular file"}, {large, "too large"}}) {
        auto downloads = std::make_unique<CurlDownloads>(CurlDownloads::Policy{file}, nullptr);
        downloads->fetch(address, sha256("x"));
        std::optional<Downloads::Result> result;
        // At most 300 looks 10 ms apart, about three seconds, so a download that hangs gives "no
        // result" and not an endless test.
        for (int wait = 0; wait < 300 && !result; ++wait) {
            std::this_thread::sleep_for(10ms);
            result = downloads->takeResult();
        }
        EXPECT_THAT(result ? result->failure : "no result", HasSubstr(reason)) << file;

        // Nor does quitting wait for a download under way.
        downloads->fetch(address, sha256("x"));
        // Destroyed on another thread so that the wait can be timed. The future's own destructor
        // waits for that thread, so the loop below has to get it to finish even when the
        // expectation has failed.
        auto quitting = std::async(std::launch::async, [&] { downloads.reset(); });
        EXPECT_EQ(quitting.wait_for(3s), std::future_status::ready) << file;
        // Whatever waits for the FIFO is let go.
        while (quitting.wait_for(50ms) != std::future_status::ready) {
            // Opening the writing end releases a reader blocked in its own open. With O_NONBLOCK
            // the call fails at once if there is no reader, so the loop can simply try again.
            const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            ::close(writer);
        }
    }
}

TEST(FinalResults, AreReachedFromADownloadedLevel) {
    // The page is changed before interAdFun is called. By then the visit is over and the request
    // is dropped, which is why no interstitial is expected below.
    Download game({level(R"(level:child("thing"):onPress(function()
                                shell.scoreFunc() shell.incFunc() shell.gotoPage("results") shell.interAdFun()
                            end))")});
    game.play(R"(start 11
                 wait 75000
                 tap thing
                 expect page "results"
                 expect videos 1
                 expect interstitials 0
                 expect links ["https://example.org/store"]
                 focus off
                 expect music 1)");
    const Clip shell = game.player.stage().root().children().front().children().front();
    // The 75000 ms waited before the tap are 75 counted seconds, or 01:15.
    EXPECT_EQ(shell.child("totaltime_mc").text(), "01:15");
    EXPECT_EQ(shell.child("totalscore_mc").text(), "66666");

    EXPECT_FALSE(game.player.canTap("down_mc"));
    // Eleven steps with two taps and two steps with one make 24 taps. After seven steps links 9
    // and 10 can be tapped, and after the last step the list is at its end, so up_mc takes no more
    // taps.
    for (int step = 1; step <= 13; ++step) {
        game.play(step < 12 ? "tap up_mc\ntap up_mc\nwait 500" : "tap up_mc\nwait 500");
        if (step == 7) {
            game.play("tap link9\ntap link10");
        }
    }
    EXPECT_FALSE(game.player.canTap("up_mc"));
    EXPECT_TRUE(game.player.canTap("link17"));
    game.play(R"(expect links ["https://example.org/store","https://example.org/9","https://example.org/10"]
                 tap close_mc
                 wait 700)");
    EXPECT_FALSE(game.player.stage().tweening());
    // Losing the focus left the music on at the results page; after the return to "playPage" it
    // has to silence it.
    game.play("tap Again_btn\nexpect page \"playPage\"\nexpect music 1\nfocus off\nexpect music 0");
}

} // namespace
} // namespace kelvaro::playtest
