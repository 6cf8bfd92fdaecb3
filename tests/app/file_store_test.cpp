/*
 * Runs FileStore against a real temporary directory, from a plain save through unreadable files
 * and things that are no regular file to missing permissions. A store is loaded first, then given
 * values with set, and flush puts them on disk, where readBack or a second store finds them. The
 * tests judge the outcome by the directory's entries, the bytes in them and the lines printed on
 * the error stream. The last test puts the store beneath a headless game and compares the log of a
 * second run.
 */
#include "app/file_store.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <random>
#include <sstream>

#include "app/headless/console.h"
#include "app/headless/headless_platform.h"
#include "app/save_format.h"
#include "game/game_content.h"
#include "shell/game_stage.h"

namespace fs = std::filesystem;

namespace {

class FileStoreTest : public ::testing::Test {
 protected:
  FileStoreTest() {
    // mkdtemp replaces the six X's in place, so the pattern has to be a writable string and not a
    // literal.
    std::string pattern = (fs::temp_directory_path() / "roomlock-store-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
  }
  ~FileStoreTest() override {
    // A test may have left the directory read-only, and nothing inside it could then be removed by
    // an ordinary user.
    fs::permissions(dir, fs::perms::owner_all);
    fs::remove_all(dir);
  }

  static std::string contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static void write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir))
      names.push_back(entry.path().filename().string());
    // directory_iterator gives no fixed order, so the names are sorted to compare with a literal
    // list, in which a leading dot comes before the letters.
    std::sort(names.begin(), names.end());
    return names;
  }

  // Root reads and writes whatever the permissions say, so the cases about permissions run as
  // an unprivileged user when the tests run as root. Returns what `body` printed on `errors`.
  std::string unprivileged(const std::function<void(std::ostream& errors)>& body) {
    // An ordinary user is already bound by the permissions, so the body runs right here in the
    // test's process.
    if (::geteuid() != 0) {
      std::ostringstream errors;
      body(errors);
      return errors.str();
    }
    constexpr uid_t kNobody = 65534;
    // The child must own the files for their owner permissions to apply to it. lchown changes a
    // symbolic link itself and not what it points to.
    for (const auto& entry : fs::recursive_directory_iterator(dir))
      EXPECT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0);
    // The recursive iterator visits what is inside the directory but not the directory itself.
    EXPECT_EQ(::chown(dir.c_str(), kNobody, kNobody), 0);
    int pipe[2];
    EXPECT_EQ(::pipe(pipe), 0);
    // Giving up root cannot be undone, so a child does it and the parent keeps the rights it needs
    // to clean up.
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipe[0]);
      // The child writes to its own copy of memory, so the text collected here has to travel back
      // through the pipe.
      std::ostringstream errors;
      // The group goes first, because after setuid the process would no longer have the right to
      // change it.
      if (::setgid(kNobody) == 0 && ::setuid(kNobody) == 0) body(errors);
      const std::string text = errors.str();
      const ssize_t wrote = ::write(pipe[1], text.data(), text.size());
      ::_exit(wrote == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[512];
    // read returns 0 once no write end is open. That is why the parent closes its own copy first;
    // otherwise this loop would never end.
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
      text.append(buffer, got);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A crash in the body, or text that did not fit whole into the pipe, shows up here as a failed
    // child.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return text;
  }

  fs::path dir;
};

TEST_F(FileStoreTest, MakesAMissingDirectoryAndKeepsWhatIsFlushed) {
  const fs::path nested = dir / "a" / "b";
  std::ostringstream errors;
  // Neither "a" nor "b" exists yet, and that counts as a first start with no message.
  FileStore store(nested, errors);
  EXPECT_TRUE(store.load().empty());
  store.set("level02", "true");
  store.set("isnd", "true");
  EXPECT_TRUE(store.readBack().empty());  // nothing until the flush
  store.flush();
  // A second store has nothing in memory, so what it loads can only have come from the disk.
  FileStore again(nested, errors);
  const std::map<std::string, std::string> saved{{"isnd", "true"}, {"level02", "true"}};
  EXPECT_EQ(again.load(), saved);
  EXPECT_EQ(store.readBack(), saved);
  EXPECT_EQ(errors.str(), "");
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(nested), fs::directory_iterator()), 1);
}

TEST_F(FileStoreTest, AnUnreadableFileGivesAFirstStartAndIsMovedAside) {
  // The fixed seed gives the same 300 bytes on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(300, '\0');
  for (char& c : noise)
    c = static_cast<char>(random());
  const std::string whole = writeSaveText({{"level02", "true"}, {"level03", "true"}});
  // Noise, a valid save cut in half and an empty file. The empty one comes last, which is why the
  // file kept at the end is expected to be empty.
  for (const std::string& bad : {noise, whole.substr(0, whole.size() / 2), std::string()}) {
    write(dir / "myStuff", bad);
    std::ostringstream errors;
    FileStore store(dir, errors);
    EXPECT_TRUE(store.load().empty());
    EXPECT_EQ(contents(dir / "myStuff.unreadable"), bad);
    const std::string said = errors.str();
    EXPECT_NE(said.find("moved to " + (dir / "myStuff.unreadable").string()), std::string::npos)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
    // The next save starts afresh beside it; the newest unreadable file is the one kept.
    store.set("isnd", "true");
    store.flush();
    EXPECT_EQ(store.readBack(), (std::map<std::string, std::string>{{"isnd", "true"}}));
    // Without this the last round's good save would still be there when the entries are counted
    // after the loop.
    fs::remove(dir / "myStuff");
  }
  EXPECT_EQ(entries(), std::vector<std::string>{"myStuff.unreadable"});
  EXPECT_EQ(contents(dir / "myStuff.unreadable"), "");
}

// What stands in the file's place and is no regular file is refused at once, never read.
TEST_F(FileStoreTest, WhatIsNoRegularFileIsMovedAsideAtOnce) {
  const struct {
    const char* name;
    std::function<void(const fs::path&)> make;
  } cases[] = {
      {"named pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
      {"directory", [](const fs::path& at) { fs::create_directory(at); }},
      {"device", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left its pipe or directory under this name, and each case should start
    // with the place free.
    fs::remove_all(dir / "myStuff.unreadable");
    c.make(dir / "myStuff");
    std::ostringstream errors;
    FileStore store(dir, errors);
    // Opening a pipe for reading can block until a writer comes. On a thread of its own, such a
    // wait becomes a failure after five seconds and not a hung test.
    auto loading = std::async(std::launch::async, [&] { return store.load(); });
    if (loading.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "loading waits on what is in the file's place";
      ::close(::open((dir / "myStuff").c_str(), O_RDWR));  // lets a reader of the pipe go
    }
    // get waits for the loading to finish, so the error stream is read only after the other thread
    // is done with it.
    EXPECT_TRUE(loading.get().empty());
    const std::string said = errors.str();
    EXPECT_NE(said.find("(not a regular file); it was moved to"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    store.set("isnd", "true");
    store.flush();
    EXPECT_EQ(store.readBack(), (std::map<std::string, std::string>{{"isnd", "true"}}));
    // The new save is a fresh regular file, and the odd entry stands beside it under the other
    // name.
    EXPECT_EQ(entries(), (std::vector<std::string>{"myStuff", "myStuff.unreadable"}));
    fs::remove(dir / "myStuff");
  }
}

// Only the game's own temporary files, left by a write cut short, are cleared away.
TEST_F(FileStoreTest, ClearsAwayOnlyItsOwnTemporaryFiles) {
  // Of these five only .myStuff.tmp-abc123 is to go: the prefix with its leading dot, then exactly
  // six characters. The name ending in abcdefg has seven and stays.
  for (const char* file : {"myStuff.backup", "myStuff.abc123", ".myStuff.tmp-abc123",
                           ".myStuff.tmp-abcdefg", "notes.txt"})
    write(dir / file, "kept unless the game's");
  fs::create_directory(dir / "myStuff.zzz999");
  // This name and the link's below fit the pattern, but neither is a regular file, so both must
  // stay.
  fs::create_directory(dir / ".myStuff.tmp-zzz999");
  fs::create_symlink(dir / "notes.txt", dir / ".myStuff.tmp-link00");
  std::ostringstream errors;
  FileStore store(dir, errors);
  store.load();
  store.set("isnd", "true");
  store.flush();
  EXPECT_EQ(entries(), (std::vector<std::string>{".myStuff.tmp-abcdefg", ".myStuff.tmp-link00",
                                                 ".myStuff.tmp-zzz999", "myStuff", "myStuff.abc123",
                                                 "myStuff.backup", "myStuff.zzz999", "notes.txt"}));
  EXPECT_EQ(errors.str(), "");
}

TEST_F(FileStoreTest, AFileThatMayNotBeReadIsMovedAside) {
  write(dir / "myStuff", writeSaveText({{"level05", "true"}}));
  // The file's own permissions stop it from being read but not from being renamed, which needs
  // write permission on the directory.
  fs::permissions(dir / "myStuff", fs::perms::none);
  const std::string errors = unprivileged([&](std::ostream& errors) {
    FileStore store(dir, errors);
    if (!store.load().empty()) errors << "loaded something\n";
  });
  EXPECT_NE(errors.find("Permission denied"), std::string::npos) << errors;
  EXPECT_NE(errors.find("moved to"), std::string::npos) << errors;
  EXPECT_EQ(entries(), std::vector<std::string>{"myStuff.unreadable"});
}

TEST_F(FileStoreTest, AReadOnlyDirectoryKeepsTheOldFileAndSaysSoOnce) {
  const std::string old = writeSaveText({{"level05", "true"}});
  write(dir / "myStuff", old);
  // Read and execute let the save be found and opened, but no entry can be created, renamed or
  // removed.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string errors = unprivileged([&](std::ostream& errors) {
    FileStore store(dir, errors);
    // A lost value would print a line of its own, and the count of one line below would then fail.
    if (store.load().size() != 1) errors << "lost level05\n";
    store.set("level06", "true");
    store.flush();
    // This second flush cannot succeed either, yet it must add no second message.
    store.set("level07", "true");
    store.flush();
  });
  EXPECT_NE(errors.find("could not save progress"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_EQ(contents(dir / "myStuff"), old);
  EXPECT_EQ(entries(), std::vector<std::string>{"myStuff"});
}

TEST_F(FileStoreTest, AnUnreadableFileThatCannotBeMovedIsNeverWrittenOver) {
  write(dir / "myStuff", "not a save");
  // The bad file can be read and refused here, but not moved aside, because a rename changes the
  // directory.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string errors = unprivileged([&](std::ostream& errors) {
    FileStore store(dir, errors);
    store.load();
    // Setting a value gives the flush something to write, so the old bytes survive only if the
    // store holds back.
    store.set("level02", "true");
    store.flush();
  });
  EXPECT_NE(errors.find("left as it is"), std::string::npos) << errors;
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_EQ(contents(dir / "myStuff"), "not a save");
}

// A player's sound switch, turned off, holds from the very first sound of the next run.
TEST_F(FileStoreTest, TheSoundSwitchSurvivesARestart) {
  // Each call builds a whole new game over the same directory, so only the saved file links one
  // run with the next.
  auto play = [&](const std::string& script) {
    std::ostringstream out, errors;
    FileStore saved(dir, errors);
    LoggedStore store(out, saved);
    HeadlessPlatform platform(out, store, 1);
    GameStage stage(gameContent(), platform.platform());
    Console console(stage, out);
    stage.start();
    std::istringstream in(script);
    console.runAll(in);
    return out.str();
  };
  play("wait 3000\ntap options_btn\ntap soundfxoff_btn");
  // The volume line has to come before the first sound line; the other way round, the music would
  // start aloud.
  EXPECT_EQ(play("wait 3000"), "scene 1\nvolume 0\nsound sndMusic\nscene 5\n");
}

}  // namespace
