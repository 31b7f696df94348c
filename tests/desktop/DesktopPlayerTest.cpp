/*
 * Starts the built program as a child process and judges it from outside, by its exit code, its
 * output, its error stream and the files it leaves. Each start gets a prepared environment, to
 * which a test adds its own changes. A game meant to play is waited for through its log and then
 * ended by a signal or a click; one meant to be refused has to leave a single line of error. The
 * last test also needs Xvfb and xdotool.
 */
#include <algorithm>
#include <csignal>
#include <filesystem>

#include "desktop/DesktopHost.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace sweetshop::desktop {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using Texts = std::vector<std::string>;

// Runs the real program, in a new home folder on a machine with no display and no sound card.
class DesktopPlayerTest : public GameTest {
 protected:
  std::unique_ptr<Process> start(Texts options, const Texts& changes = {}) {
    Texts environment{"HOME=" + home.path(),
                      "XDG_DATA_HOME",
                      "DISPLAY",
                      "WAYLAND_DISPLAY",
                      "SDL_VIDEODRIVER",
                      "SDL_AUDIODRIVER=none",
                      "LC_ALL",
                      "LC_MESSAGES",
                      "LANG",
                      "LP_NUM_THREADS=0"};
    // Changes come last so that they win over the entries above. A bare name, such as "DISPLAY",
    // takes a variable away.
    environment.insert(environment.end(), changes.begin(), changes.end());
    options.insert(options.begin(), program);
    return std::make_unique<Process>(options, "", environment);
  }

  // Answers once the game is playing.
  std::unique_ptr<Process> startPlaying(Texts options, Texts changes = {}) {
    options.emplace_back("--verbose");
    // Put first, so that a caller's own SDL_VIDEODRIVER entry, which follows, overrules it; the
    // test with a real window depends on that.
    changes.insert(changes.begin(), "SDL_VIDEODRIVER=offscreen");
    auto game = start(options, changes);
    EXPECT_TRUE(logs(*game, "playing at")) << game->errors();
    return game;
  }

  static bool logs(const Process& game, const std::string& words) {
    const auto logged = [&] { return game.errors().find(words) != std::string::npos; };
    // The wait also stops when the game ends, so a crash need not use up the whole time. The words
    // are then looked for again, since an ended game may not have logged them.
    return eventually([&] { return game.hasEnded() || logged(); }) && logged();
  }

  static void expectRefusal(const Process::Result& result, const std::string& words) {
    EXPECT_GT(result.exitCode, 0) << words;
    EXPECT_THAT(result.errors, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(result.errors, '\n'), 1) << result.errors;
  }

  static void expectCleanEnd(Process& game) {
    game.signal(SIGTERM);
    const Process::Result result = game.finish();
    EXPECT_EQ(result.exitCode, 0) << result.errors;
  }

  TempFolder home;
  std::string program = Process::built("sweetshop");
};

TEST_F(DesktopPlayerTest, HelpAndVersionNeedNoDisplay) {
  const Process::Result help = start({"--help"})->finish();
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.output, AllOf(HasSubstr("--data-dir"), HasSubstr("F11"), HasSubstr("shake")));
  EXPECT_THAT(start({"--version"})->finish().output, testing::MatchesRegex("Sweet Shop [0-9.]+\n"));
}

TEST_F(DesktopPlayerTest, WhatKeepsTheGameFromStartingGetsOneLine) {
  // Width to height has to lie from 0.5625 to 0.75: 960x640 gives 1.5 and 640x1200 gives 0.533,
  // while 640x960x2 has a good ratio but a part too many. The limits themselves, 360x640 and
  // 300x400, are played in the next test.
  const std::pair<Texts, std::string> cases[] = {
      {{"--dance"}, "--dance"},
      {{"--size"}, "--size"},
      {{"--size", "960x640"}, "3:4 to 9:16"},
      {{"--size", "640x1200"}, "3:4 to 9:16"},
      {{"--size", "640x960x2"}, "3:4 to 9:16"},
      {{"--size", "0x0"}, "3:4 to 9:16"},
      {{"--lang", "fr"}, "--lang"},
      {{"--data-dir", home.write("file", "") + "/below"}, "file/below"},
      {{}, "no display"},
  };
  for (const auto& [options, words] : cases) expectRefusal(start(options)->finish(), words);
  expectRefusal(start({}, {"DISPLAY=unix:9999"})->finish(), "no display");
}

TEST_F(DesktopPlayerTest, ItFollowsTheLocaleSavesUnderTheHomeFolderAndRunsOnlyOnce) {
  const auto game = startPlaying({"--size", "360x640"}, {"LANG=ja_JP.UTF-8"});
  EXPECT_THAT(game->errors(), HasSubstr("360x640 in \"ja\""));
  // The first game still runs on this data folder, so a second one is refused and names it. The
  // next start succeeds beside it because XDG_DATA_HOME gives it a folder of its own.
  expectRefusal(start({}, {"SDL_VIDEODRIVER=offscreen"})->finish(), home / ".local/share/sweetshop");

  const auto other =
      startPlaying({"--lang", "zh", "--size", "300x400"}, {"LANG=ja_JP", "XDG_DATA_HOME=" + home / "data"});
  EXPECT_THAT(other->errors(), HasSubstr("300x400 in \"zh\""));
  expectCleanEnd(*game);
  expectCleanEnd(*other);
  EXPECT_NE(home.read("data/sweetshop/settings.db"), "");
}

TEST_F(DesktopPlayerTest, AnInstalledGameRunsFromItsPrefixUnlessAnAssetIsMissing) {
  const std::string prefix = home / "a prefix";
  const Process::Result installed = Process({"cmake", "--install", Process::built(""), "--prefix", prefix}).finish();
  ASSERT_EQ(installed.exitCode, 0) << installed.errors;
  const std::string icon = prefix + "/share/icons/hicolor/512x512/apps/sweetshop.png";
  program = prefix + "/bin/sweetshop";
  EXPECT_THAT(home.read("a prefix/share/applications/sweetshop.desktop"),
              HasSubstr("Exec=\"" + program + "\"\nIcon=" + icon + '\n'));
  EXPECT_EQ(Image::load(icon).value().size(), (PixelSize{512, 512}));
  expectCleanEnd(*startPlaying({}));

  std::filesystem::remove(prefix + "/share/sweetshop/assets/jp.txt");
  expectRefusal(start({}, {"SDL_VIDEODRIVER=offscreen"})->finish(), "jp.txt");
}

TEST_F(DesktopPlayerTest, ARealWindowTakesAKeyAndAMouseClickAlsoBetweenBars) {
  // The harness tells where the dialog has its button.
  launch();
  DesktopHost host({});
  press(Key::kBack);
  wait(1);
  const Vec2 leave = waitFor("desktop/leave.png").centre();

  Process server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
  // Xvfb picks a free display and writes its number to descriptor 1. Without the wait for the
  // line's end, a 12 could be read as 1.
  ASSERT_TRUE(eventually([&] { return server.output().ends_with('\n'); })) << server.errors();
  const std::string display = "DISPLAY=:" + std::to_string(std::stoi(server.output()));
  const auto game = startPlaying({"--size", "320x480"}, {"SDL_VIDEODRIVER", display});
  const auto onWindow = [&](Texts words) {
    words.insert(words.begin(), {"xdotool", "search", "--name", "^Sweet Shop$"});
    const Process::Result result = Process(words, "", {display}).finish();
    EXPECT_EQ(result.exitCode, 0) << result.errors;
  };

  // The picture grows by a half, and starts 310 pixels from the left.
  onWindow({"windowmove", "0", "0", "windowsize", "--sync", "1100", "720", "windowfocus", "--sync"});
  EXPECT_EQ(Process({"xdotool", "key", "Escape"}, "", {display}).finish().exitCode, 0);
  ASSERT_TRUE(logs(*game, "showExitConfirmDlg")) << game->errors();
  // The height sets the scale, 720 / 480 = 1.5, so the picture is 320 * 1.5 = 480 wide and leaves
  // (1100 - 480) / 2 = 310 on each side. The game counts y from the bottom and the display from
  // the top, so a y of 200 is clicked at 720 - 300 = 420.
  const Texts click{"xdotool", "mousemove", format("%.0f", 310 + 1.5 * leave.x), format("%.0f", 720 - 1.5 * leave.y),
                    "click",   "1"};
  // The log line tells that the dialog was asked for, not that its button takes clicks yet, so the
  // click is repeated until the game has ended.
  ASSERT_TRUE(eventually([&] {
    Process(click, "", {display}).finish();
    return game->hasEnded();
  }));
  const Process::Result result = game->finish();
  EXPECT_EQ(result.exitCode, 0) << result.errors;
  server.signal(SIGTERM);
  server.finish();
}

}  // namespace
}  // namespace sweetshop::desktop
