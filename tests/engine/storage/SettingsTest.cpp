/*
 * Checks that settings survive restarts, kills, damage, full disks and a second running copy.
 * Values live in memory and reach the file through commitAll(), commitFlushed() or close(). Tests
 * about sudden death run the writer in a forked process that leaves without closing, and then open
 * the same folder in the parent to see what was really stored. The store takes a folder for itself
 * while open, so each side must let go of it before the other opens it.
 */
#include "engine/storage/Settings.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <random>

#include "support/FullDisk.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using Status = Settings::Status;
using testing::HasSubstr;

class SettingsTest : public testing::Test {
 protected:
  // Runs the work in another process that has the folder open, and that dies without closing it.
  pid_t startPlayer(const std::function<void(Settings&)>& work) {
    // The child never returns from here. _exit() skips destructors, so its store is not closed and
    // only what was already committed can be found later. Failed expectations inside the child are
    // invisible to the parent, so they travel in the exit code.
    const pid_t player = fork();
    if (player != 0) return player;
    Settings own;
    if (own.open(folder.path()).status != Status::kOk) _exit(1);
    work(own);
    _exit(HasFailure() ? 1 : 0);
  }

  // Returns the raw wait status: 0 means a normal exit with code 0, and a killed process gives a
  // value that needs the W macros. It also reaps the child.
  static int statusOf(pid_t player) {
    int status = -1;
    waitpid(player, &status, 0);
    return status;
  }

  TempFolder folder;
  Settings store;
};

TEST_F(SettingsTest, EveryTypeSurvivesARestartAndReadsOnlyAsItself) {
  // The length counts 27 characters, the zero byte and three bytes of UTF-8, 31 in all. Used as
  // key and value, it shows that neither quotes nor a zero byte can break a stored entry.
  const std::string awkward("'); DROP TABLE settings; --\0糖", 31);
  ASSERT_EQ(store.open(folder / "new/folder").status, Status::kOk);
  store.setInt("coins", -7);
  store.setBool("medal", true);
  store.setFloat("rate", 0.1F);
  store.setDouble("time", 1798290000.25);
  store.setString(awkward, awkward);
  store.setString("digits", "12");
  store.setInt("removed", 1);
  store.commitAll();
  // The entry is already in the file, so close() has to carry out a removal and not merely skip a
  // write.
  store.set("removed", {});
  EXPECT_FALSE(store.set("list", Value::Array{1}));
  store.close();
  EXPECT_TRUE(store.get("coins").isNull());

  ASSERT_EQ(store.open(folder / "new/folder").status, Status::kOk);
  EXPECT_EQ(store.getInt("coins"), -7);
  EXPECT_EQ(store.get("medal"), Value(true));
  EXPECT_EQ(store.getFloat("rate"), 0.1F);
  EXPECT_EQ(store.getDouble("time"), 1798290000.25);
  EXPECT_EQ(store.getString(awkward), awkward);
  EXPECT_TRUE(store.get("removed").isNull());

  // Reading as another type gives the default and converts nothing: the string "12" is not parsed
  // and the medal does not count as 1.
  EXPECT_EQ(store.getInt("digits", 3), 3);
  EXPECT_EQ(store.getInt("rate", 3), 3);
  EXPECT_EQ(store.getInt("medal", 3), 3);
  EXPECT_FALSE(store.getBool("coins"));
  EXPECT_EQ(store.getString("coins", "none"), "none");
}

TEST_F(SettingsTest, ValuesWrittenBeforeOpeningWinAndAreKept) {
  store.open(folder.path());
  store.setInt("coins", 1);
  store.setInt("stage", 2);
  store.close();
  // Written while closed, so it waits in memory. Opening lets it beat the stored 1 and takes
  // "stage" from the file, and the second reopening proves that the 9 was saved.
  store.setInt("coins", 9);
  store.open(folder.path());
  store.close();
  store.open(folder.path());
  EXPECT_EQ(store.getInt("coins"), 9);
  EXPECT_EQ(store.getInt("stage"), 2);
}

TEST_F(SettingsTest, AFrameIsStoredWholeIfItFlushedAndEnded) {
  const pid_t player = startPlayer([](Settings& own) {
    own.setInt("coins", 50);
    own.flush();
    // Set after the flush but in the same frame, so it is stored along with the coins. The badge's
    // frame has no flush and the last frame is never ended, so neither is stored.
    own.setBool("medal", true);
    own.commitFlushed();

    own.setBool("badge", true);
    own.commitFlushed();

    own.setInt("coins", 0);
    own.flush();
  });
  ASSERT_EQ(statusOf(player), 0);
  store.open(folder.path());
  EXPECT_EQ(store.getInt("coins"), 50);
  EXPECT_TRUE(store.getBool("medal"));
  EXPECT_FALSE(store.getBool("badge"));
}

TEST_F(SettingsTest, AKilledProcessNeverLeavesHalfAPair) {
  constexpr int kKills = 40;
  std::mt19937 random(1);
  int bought = 0;
  // The earliest kills land while the file is still being created.
  for (int kills = 0; kills < kKills || bought == 0; ++kills) {
    const pid_t player = startPlayer([](Settings& own) {
      while (true) {
        // Each round takes one coin and adds one cake, so the coins always equal minus the cakes
        // in a complete frame. The flush between the two must not let the first be stored alone.
        own.setInt("coins", own.getInt("coins") - 1);
        own.flush();
        own.setInt("cakes", own.getInt("cakes") + 1);
        own.flush();
        own.commitFlushed();
      }
    });
    // The longest delay grows by a millisecond per round, from under 1 to under 40 at the
    // fortieth, so kills hit both the creation of the file and steady writing. Rounds go on until
    // a purchase was stored, or the test would prove nothing.
    usleep(random() % (1000 * (kills + 1)));
    kill(player, SIGKILL);
    ASSERT_TRUE(WIFSIGNALED(statusOf(player)));

    const auto opened = store.open(folder.path());
    ASSERT_EQ(opened.status, Status::kOk) << opened.message;
    ASSERT_EQ(store.getInt("coins"), -store.getInt("cakes"));
    // What one round found stored must still be there after the next kill.
    ASSERT_GE(store.getInt("cakes"), bought);
    bought = store.getInt("cakes");
    // Without this, the next player would find the folder in use and exit by itself instead of
    // being killed.
    store.close();
  }
}

TEST_F(SettingsTest, ADamagedFileIsKeptAsideAndPlayGoesOn) {
  store.open(folder.path());
  // Enough entries to fill several pages, so that the cuts and the overwritten fourth page below
  // hit real content.
  for (int index = 0; index < 1000; ++index) store.setInt("key" + std::to_string(index), index);
  store.close();
  const std::string whole = folder.read("settings.db");
  constexpr size_t kPage = 4096;
  const std::vector<std::string> damaged = {
      std::string(2 * kPage, 'x'),
      "x",
      whole.substr(0, 2 * kPage),
      whole.substr(0, whole.size() - 1),
      std::string(whole).replace(3 * kPage, kPage, kPage, '\xff'),
      std::string(whole).replace(whole.find("value)"), 5, "other"),
  };

  std::vector<std::string> keptNames;
  for (const std::string& bytes : damaged) {
    SCOPED_TRACE(keptNames.size());
    folder.write("settings.db", bytes);
    const auto opened = store.open(folder.path());
    ASSERT_EQ(opened.status, Status::kDamaged) << opened.message;
    // The message ends with the path of the copy set aside, and the part after the last slash is
    // its name.
    keptNames.push_back(opened.message.substr(opened.message.rfind('/') + 1));
    EXPECT_TRUE(store.get("key1").isNull());
    store.setInt("coins", 5);
    store.close();
    EXPECT_EQ(store.open(folder.path()).status, Status::kOk);
    EXPECT_EQ(store.getInt("coins"), 5);
    store.close();
  }
  // Compared only after the last round, so a later copy that overwrote an earlier one would show
  // up here.
  for (size_t index = 0; index < damaged.size(); ++index) EXPECT_TRUE(folder.read(keptNames[index]) == damaged[index]);
}

TEST_F(SettingsTest, ASecondCopyIsRefusedUntilTheFirstCloses) {
  store.open(folder.path());
  Settings second;
  const auto refused = second.open(folder.path());
  EXPECT_EQ(refused.status, Status::kInUse);
  EXPECT_THAT(refused.message, HasSubstr(folder.path()));
  store.close();
  EXPECT_EQ(second.open(folder.path()).status, Status::kOk);
}

TEST_F(SettingsTest, AFolderThatCannotBeWrittenIsNamedAndMemoryStillWorks) {
  const auto expectRefused = [this](const std::string& path) {
    const auto opened = store.open(path);
    EXPECT_EQ(opened.status, Status::kUnwritable) << path;
    EXPECT_THAT(opened.message, HasSubstr("cannot save progress in " + path));
    store.setInt("coins", 3);
    store.commitAll();
    EXPECT_EQ(store.getInt("coins"), 3);
  };
  // A folder cannot be made beneath a plain file, and the next path accepts no new files. The disk
  // is full only for the last call, because that guard is declared just before it.
  expectRefused(folder.write("file", "") + "/inside");
  expectRefused("/proc/self");
  const FullDisk full;
  expectRefused(folder.path());
}

TEST_F(SettingsTest, AReadOnlyFileIsRefusedAndNotTakenForDamaged) {
  store.open(folder.path());
  store.close();
  // The folder stays writable for everyone, so the read-only file alone must cause the refusal.
  chmod(folder.path().c_str(), 0777);
  chmod((folder / "settings.db").c_str(), 0444);
  const auto openAsOrdinaryUser = [this] {
    constexpr uid_t kNobody = 65534;
    // Permission bits do not stop root, so the child first becomes an ordinary user. It cannot
    // change back, hence the separate process. A failed switch exits with 255.
    if (geteuid() == 0 && setuid(kNobody) != 0) _exit(-1);
    _exit(static_cast<int>(store.open(folder.path()).status));
  };
  const pid_t player = fork();
  if (player == 0) openAsOrdinaryUser();
  const int status = statusOf(player);
  EXPECT_EQ(WEXITSTATUS(status), static_cast<int>(Status::kUnwritable));
}

TEST_F(SettingsTest, AFailedWriteIsTriedAgain) {
  const pid_t player = startPlayer([](Settings& own) {
    own.setInt("coins", 50);
    own.flush();
    {
      const FullDisk full;
      EXPECT_FALSE(own.commitFlushed());
    }
    // No new flush comes between the two attempts, so the failed frame must have stayed pending.
    // The player dies without closing, which leaves this call as the only way for the 50 to be
    // stored.
    EXPECT_TRUE(own.commitFlushed());
  });
  ASSERT_EQ(statusOf(player), 0);
  store.open(folder.path());
  EXPECT_EQ(store.getInt("coins"), 50);
}

}  // namespace
}  // namespace engine
