/*
 * Calls the game's bridge functions and checks what comes out on the desktop side: files in a
 * temporary home folder, arguments logged by scripts in place of desktop programs, and notices and
 * dialogs on the harness's screen. The fixture sets the environment before it builds the host, so
 * the host meets the test's folders from the start. The programs run as processes of their own, so
 * tests wait for their logs and poll the host where an exit code or a due reminder has to be
 * noticed.
 */
#include "desktop/DesktopHost.h"

#include <filesystem>

#include "bridge/PXJni.h"
#include "bridge/PXSharers.h"
#include "bridge/PXSpread.h"
#include "engine/core/Device.h"
#include "engine/storage/Files.h"
#include "kit/KrLanguages.h"
#include "support/GameTest.h"
#include "support/MockReceiver.h"
#include "support/Process.h"

namespace sweetshop::desktop {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// The game runs in the harness, with the desktop's host in place of the recording one. The home folder is a new one,
// and the only programs are the test's stand-ins.
class DesktopHostTest : public GameTest {
 protected:
  DesktopHostTest() {
    layer = plainLayer();
    wait(1);
    setenv("HOME", home.path().c_str(), 1);
    setenv("PATH", (home / "bin").c_str(), 1);
    // With these unset, the folders fall back to .local/share and .config under HOME, where the
    // tests look; a value from the developer's session would lead elsewhere.
    unsetenv("XDG_DATA_HOME");
    unsetenv("XDG_CONFIG_HOME");
    host.emplace(HostSetup{.startCommand = {"/opt/sweet shop/run", "--data-dir", R"(/a/$b"100%\)"},
                           .portalAddress = "https://example.org/?a=1&b=2",
                           .leave = [this] { ++leavings; }});
  }

  // It writes down each of its arguments on a line.
  void standIn(const std::string& program, int exitCode = 0) {
    // The log lies beside the script and grows with each run, so a program started twice shows
    // both calls. PATH has no system folders, so the script relies on the shell's own printf.
    const std::string script = format("#!/bin/sh\nprintf '%%s\\n' \"$@\" >> \"$0.log\"\nexit %d\n", exitCode);
    fs::permissions(home.write("bin/" + program, script), fs::perms::owner_all);
  }

  std::string argumentsOf(const std::string& program) {
    eventually([&] { return !home.read("bin/" + program + ".log").empty(); });
    return home.read("bin/" + program + ".log");
  }

  bool tells(const std::string& key) { return sees(text(localized(key) + '*').evenOutOfSight()); }

  TempFolder home;
  Node* layer = nullptr;
  std::optional<DesktopHost> host;
  int leavings = 0;
};

TEST_F(DesktopHostTest, TheAlbumGetsANewFileEachTimeAndTheNoticeSaysWhere) {
  home.write(".config/user-dirs.dirs",
             "# Comment\nXDG_MUSIC_DIR=\"$HOME/Musik\"\nXDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n");
  for (const char* bytes : {"first", "second", "third"})
    PXSharers::saveToAlbumWithFile(dataFolder.write("screen.png", bytes));

  std::vector<std::string> kept;
  for (const auto& file : fs::directory_iterator(home / "Meine Bilder/Sweet Shop")) {
    EXPECT_EQ(file.path().extension(), ".png");
    kept.push_back(files().read(file.path().string()).value());
  }
  EXPECT_THAT(kept, UnorderedElementsAre("first", "second", "third"));
  wait(1);
  EXPECT_THAT(texts(), ElementsAre(HasSubstr("~/Meine Bilder/Sweet Shop")));
  wait(4);
  EXPECT_THAT(texts(), ElementsAre());
}

TEST_F(DesktopHostTest, ASaveThatFailsSaysSo) {
  PXSharers::saveToAlbumWithFile(dataFolder / "absent.png");
  EXPECT_TRUE(tells("desktop_not_saved"));
  // The first notice has to be gone, or it would satisfy the second check as well.
  wait(5);
  home.write("Pictures", "a file in the folder's place");
  PXSharers::saveToAlbumWithFile(dataFolder.write("screen.png", "bytes"));
  EXPECT_TRUE(tells("desktop_not_saved"));
}

TEST_F(DesktopHostTest, ProgramsGetTheirArgumentsUntouchedByAnyShell) {
  standIn("xdg-email");
  standIn("xdg-open");
  const std::string picture = dataFolder.write("a b; $(false) '*'.png", "bytes");
  PXSharers::shareByEmailWithFile(picture);
  EXPECT_EQ(argumentsOf("xdg-email"), "--subject\nSweet Shop\n--attach\n" + picture + '\n');
  PXSharers::shareImage(picture);
  EXPECT_EQ(argumentsOf("xdg-open"), picture + '\n');
  // argumentsOf returns as soon as the log holds anything, so the old log would be taken for the
  // new call's.
  fs::remove(home / "bin/xdg-open.log");
  PXSpread::open3058wUrl();
  EXPECT_EQ(argumentsOf("xdg-open"), "https://example.org/?a=1&b=2\n");
  EXPECT_FALSE(sees(text("*").evenOutOfSight()));
}

TEST_F(DesktopHostTest, AProgramThatIsAbsentOrFailsAndAnAddressThatIsNotSetGetANotice) {
  const std::string picture = dataFolder.write("screen.png", "bytes");
  PXSharers::shareByEmailWithFile(picture);
  EXPECT_TRUE(tells("desktop_no_mail"));
  standIn("xdg-open", 3);
  PXSharers::shareImage(picture);
  // The program does start, and only its exit code of 3 tells of the failure, so the host is
  // polled until it has seen the process end.
  EXPECT_TRUE(eventually([&] {
    host->poll();
    return tells("desktop_no_viewer");
  }));
  PXSpread::gotoRateApp();
  EXPECT_TRUE(tells("desktop_no_page"));
  PXSpread::sendRatingEmail();
  EXPECT_TRUE(tells("desktop_no_address"));
}

TEST_F(DesktopHostTest, TheShortcutIsADesktopEntryWithAQuotedCommandAndTheIcon) {
  EXPECT_FALSE(PXSpread::didAddToScreen());
  PXSpread::addToScreen();
  EXPECT_TRUE(PXSpread::didAddToScreen());
  const std::string entry = home.read(".local/share/applications/sweetshop.desktop");
  EXPECT_THAT(entry, testing::StartsWith("[Desktop Entry]\n"));
  EXPECT_THAT(entry, HasSubstr(R"(Exec="/opt/sweet shop/run" "--data-dir" "/a/\\$b\\"100%%\\\\")"
                               "\n"));
  EXPECT_THAT(entry, HasSubstr("Icon=" + files().find(kIcon).value() + '\n'));
}

TEST_F(DesktopHostTest, AReminderIsSentOnceWhenDueUnlessReplacedOrCancelled) {
  standIn("notify-send");
  const auto pass = [&](double seconds) {
    harness.moveClock(seconds);
    host->poll();
  };
  PXSpread::setNotification("cancelled", 10, "bonus", 1);
  PXSpread::cancalNotification("bonus");
  PXSpread::setNotification("replaced", 10, "bonus", 2);
  PXSpread::setNotification("early", 60, "bonus", 2);
  pass(59);
  // At 59 seconds nothing may have gone out: "replaced" would have been due at 10, and "early" is
  // due at 60. This one takes the place of "early", due at 59 + 1 = 60. Its leading dash would
  // read as an option but for the "--" expected before the title.
  PXSpread::setNotification("-due", 1, "bonus", 2);
  harness.enterBackground();
  pass(1);
  pass(100);
  EXPECT_EQ(argumentsOf("notify-send"),
            "--app-name\nSweet Shop\n--icon\n" + files().find(kIcon).value() + "\n--\nSweet Shop\n-due\n");
}

TEST_F(DesktopHostTest, TheVideoReportsOneAtItsEndAndZeroWhenClosedEarly) {
  std::vector<int> types;
  testing::NiceMock<MockReceiver> receiver;
  ON_CALL(receiver, videoDismiss).WillByDefault([&](int type) { types.push_back(type); });
  gCurIAP = &receiver;

  ASSERT_TRUE(PXSpread::isCBVideoReady());
  PXSpread::showCBVideo();
  PXSpread::showCBVideo();
  wait(9.9F);
  EXPECT_THAT(types, ElementsAre());
  // 9.9 + 0.2 passes the video's ten seconds. The single 1 also shows that the second call, made
  // while the video ran, led to no report of its own.
  wait(0.2F);
  EXPECT_THAT(types, ElementsAre(1));

  PXSpread::showVideoOnly();
  tap("desktop/close.png");
  PXSpread::showCBVideo();
  EXPECT_TRUE(host->closeTopDialog());
  wait(11);
  EXPECT_THAT(types, ElementsAre(1, 0, 0));
  EXPECT_FALSE(sees("desktop/*"));
}

TEST_F(DesktopHostTest, OnlyTheTopDialogTakesTouches) {
  int gameTaps = 0;
  place(layer, Button::create({.size = windowSize(), .priority = -100000, .onTap = [&] { ++gameTaps; }}),
        {.at = kCentre});
  PXJni::showExitConfirmDlg();
  wait(1);
  const Vec2 leave = waitFor("desktop/leave.png").at(0.1F, 0.5F);
  showMessageBox("Text", "Title");
  tap(leave);
  tap("desktop/ok.png");
  tap("desktop/stay.png");
  EXPECT_EQ(leavings + gameTaps, 0);
  EXPECT_FALSE(host->closeTopDialog());
  // With both dialogs closed, the same point reaches the game's button, which shows that the
  // earlier tap was held back by a dialog and did not just miss.
  tap(leave);
  EXPECT_EQ(gameTaps, 1);

  PXJni::showExitConfirmDlg();
  tap("desktop/leave.png");
  EXPECT_EQ(leavings, 1);
}

}  // namespace
}  // namespace sweetshop::desktop
