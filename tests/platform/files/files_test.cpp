// Tests of the store's file and the settings: bad values, kills mid-save, games saving at once, links.

#include "platform/files/file_store.h"
#include "platform/files/settings_file.h"
#include "scratch_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <csignal>
#include <regex>
#include <thread>

namespace kelvaro {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Files : testing::Test {
    // Each call makes a new store that reads the file again, so a check through `open()` sees what
    // is on disk and not what an earlier store remembers.
    FileStore open() { return {folder.path, log}; }

    ScratchFolder folder;
    std::vector<std::string> lines;
    Log log = [this](const std::string& line) { lines.push_back(line); };
};

TEST_F(Files, AValueOfTheWrongTypeIsAbsentAndTheRestIsRead) {
    folder.write("Kelvaro.toml", "a = 'text'\nb = true\nc = 1.5\nd = 7\n");
    const FileStore store = open();
    EXPECT_FALSE(store.get("a") || store.get("b") || store.get("c"));
    EXPECT_EQ(store.get("d"), 7);
    EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(Files, OddKeysDoNotSpoilTheNextSave) {
    std::string deep = "a";
    // This grows to 16,001 parts joined by dots, which TOML reads as tables nested that deep. The
    // other key is a single quote mark, which is only valid inside double quotes.
    while (deep.size() < 32'000) {
        deep += ".a";
    }
    for (const std::string& key : {std::string(R"("'")"), deep}) {
        folder.write("Kelvaro.toml", key + " = 2\nkept = 1");
        // The save changes nothing, so a loss of "kept" can only come from reading the odd key or
        // writing it back.
        open().save([] {});
        EXPECT_EQ(open().get("kept"), 1);
    }
}

TEST_F(Files, EveryUnreadableStoreIsSetAside) {
    // The first text breaks TOML's syntax and the second isn't valid UTF-8. Two bad files in turn
    // show that the second gets a new number and doesn't replace the first.
    for (const std::string rubbish : {"first = = 1", "second \xff"}) {
        folder.write("Kelvaro.toml", rubbish);
        FileStore store = open();
        store.save([&] { store.set("a", 1); });
    }
    EXPECT_EQ(textOf(folder.path / "Kelvaro.toml.unreadable-1"), "first = = 1");
    EXPECT_EQ(textOf(folder.path / "Kelvaro.toml.unreadable-2"), "second \xff");
    EXPECT_EQ(open().get("a"), 1);
}

TEST_F(Files, AFailedSaveWritesOneLineAndKeepsTheOldProgress) {
    folder.write("Kelvaro.toml", "a = 1\n");
    // A directory with the name of the save's temporary file makes the save fail before the old
    // file is touched.
    create_directory(folder.path / "Kelvaro.toml.new");
    FileStore store = open();
    store.save([&] { store.set("a", 2); });
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("could not be saved")));
    EXPECT_EQ(open().get("a"), 1);
}

// Each save gives all 40 keys the same next number, so a file written only in part would show as
// keys that differ.
TEST_F(Files, AWriterKilledInMidSaveLosesNothing) {
    constexpr int keys = 40;
    const auto saveNext = [](FileStore& store) {
        store.save([&] {
            const std::int64_t next = store.get("key0").value_or(0) + 1;
            for (int key = 0; key < keys; ++key) {
                store.set("key" + std::to_string(key), next);
            }
        });
    };
    // This first save puts 1 in every key before any writer is forked, so `reached` can start at
    // 1.
    FileStore first = open();
    saveNext(first);
    std::int64_t reached = 1;
    // At least 100 rounds run. On a slow machine, where writers are often killed before they
    // finish a save, up to 2000 run until 20 saves have been reached.
    for (int round = 0; round < 100 || (reached < 20 && round < 2000); ++round) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            // The child never leaves this loop, so it can't go on to run the rest of the test;
            // only the kill ends it.
            for (FileStore store = open();;) {
                saveNext(store);
            }
        }
        // The wait grows from 500 to 14,063 microseconds over 100 rounds, so that the kills land
        // at different moments of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 137 * (round % 100)));
        ::kill(writer, SIGKILL);
        ::waitpid(writer, nullptr, 0);

        const FileStore store = open();
        // A writer may finish several saves before it dies, so the number may jump ahead, but it
        // must never fall back.
        ASSERT_GE(store.get("key0"), reached);
        reached = *store.get("key0");
        for (int key = 1; key < keys; ++key) {
            ASSERT_EQ(store.get("key" + std::to_string(key)), reached);
        }
    }
    EXPECT_GE(reached, 20) << "the writers were killed before they saved";
    EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(Files, GamesSavingAtOnceKeepEachOthersValues) {
    constexpr int games = 6;
    constexpr int saves = 10;
    // The pipe is a starting gate: each child blocks on reading one byte until all have been
    // forked, so that their saves really overlap.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> writers;
    for (int game = 0; game < games; ++game) {
        writers.push_back(::fork());
        ASSERT_GE(writers.back(), 0);
        if (writers.back() == 0) {
            FileStore store = open();
            char go = 0;
            (void)!::read(start[0], &go, 1);
            for (int save = 1; save <= saves; ++save) {
                // Each game sets only its own key. A store that wrote back just what it had read
                // at its start would wipe the others' newer values.
                store.save([&] { store.set("game" + std::to_string(game), save); });
            }
            // `_Exit` skips the destructors and exit handlers that the child inherited, so only
            // the parent reports on the test.
            std::_Exit(0);
        }
    }
    const std::string go(games, 'g');
    // One byte for each writer; with fewer, a child would wait for ever and so would `waitpid`.
    ASSERT_EQ(::write(start[1], go.data(), go.size()), games);
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_EQ(status, 0);
    }
    const FileStore store = open();
    for (int game = 0; game < games; ++game) {
        EXPECT_EQ(store.get("game" + std::to_string(game)), saves) << game;
    }
    ::close(start[0]);
    ::close(start[1]);
}

TEST_F(Files, AStoreThatCannotBeReadIsNeitherSetAsideNorOverwritten) {
    // It can't be read at the start, and then it can: as if too many files had been open for a moment.
    const auto file = folder.path / "Kelvaro.toml";
    const auto good = folder.write("good", "earlier = 1\n");
    // A named pipe stands in for the unreadable file: it exists, but it isn't a regular file.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    FileStore store = open();
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("cannot be read")));
    // The rename replaces the pipe in one step. For "earlier" to survive the save below, the store
    // must read the file again when saving and not trust its failed first reading.
    rename(good, file);
    store.save([&] { store.set("later", 2); });
    EXPECT_EQ(open().get("earlier"), 1);
    EXPECT_EQ(open().get("later"), 2);

    // And one that can't be read when saving is left as it is.
    remove(file);
    create_directory(file);
    lines.clear();
    store.save([&] { store.set("later", 3); });
    EXPECT_THAT(lines, testing::ElementsAre(HasSubstr("could not be saved")));
    EXPECT_TRUE(is_directory(file));
    EXPECT_FALSE(exists(folder.path / "Kelvaro.toml.unreadable-1"));
}

TEST_F(Files, NothingIsWrittenThroughALinkInTheFolder) {
    const ScratchFolder elsewhere;
    const auto outside = elsewhere.write("outside", "mine\n");
    // Following the first link would overwrite a file, and following the second would create one.
    // The link sits at the temporary name that a save writes to.
    for (const auto& target : {outside, elsewhere.path / "dangling"}) {
        remove(folder.path / "Kelvaro.toml.new");
        create_symlink(target, folder.path / "Kelvaro.toml.new");
        FileStore store = open();
        store.save([&] { store.set("a", 1); });
        EXPECT_EQ(textOf(outside), "mine\n");
        EXPECT_FALSE(exists(elsewhere.path / "dangling"));
        // `symlink_status` doesn't follow links, so this also fails if the link itself was moved
        // into place as the store.
        EXPECT_TRUE(is_regular_file(symlink_status(folder.path / "Kelvaro.toml")));
        EXPECT_EQ(open().get("a"), 1);
    }
    EXPECT_THAT(lines, testing::IsEmpty());
}

TEST_F(Files, TheShippedSettingsAreEmptyAndTheirExamplesAreValid) {
    const auto shipped = std::filesystem::path(KELVARO_SOURCE_DIR) / "docs/settings.toml";
    EXPECT_TRUE(readSettings(shipped).URLArray.empty());
    // Takes the "# " off each commented-out setting or table heading, so "# name = " becomes "name
    // = ", and leaves the prose comments alone. The values expected below come from
    // docs/settings.toml and have to change with it.
    const std::string filledIn = std::regex_replace(textOf(shipped), std::regex(R"(# (\w+ = |\[))"), "$1");
    const Settings settings = readSettings(folder.write("settings.toml", filledIn));
    EXPECT_EQ(settings.videoID, "video-unit");
    EXPECT_THAT(settings.URLArray.at(11).address, testing::EndsWith("level11.svg"));
    // The path is relative in the file, and it is resolved against the folder that holds the
    // settings.
    EXPECT_EQ(settings.extraCaFile, folder.path / "my-ca.pem");
}

TEST_F(Files, MalformedSettingsAreReportedWithFileAndLine) {
    for (const std::string mistake :
         {"store = ", "store = 7", "stor = 'x'", "[walkthroughs.1]", "[levels.10]", "[levels.011]", "[[adverts]]"}) {
        const auto file = folder.write("settings.toml", "[links]\n" + mistake + '\n');
        EXPECT_THAT([&] { return readSettings(file); },
                    ThrowsMessage<std::runtime_error>(HasSubstr("settings.toml:2:")))
            << mistake;
    }
}

} // namespace
} // namespace kelvaro
