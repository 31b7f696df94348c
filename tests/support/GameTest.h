#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "drive/Harness.h"
#include "drive/Player.h"
#include "engine/Engine.h"
#include "engine/storage/Settings.h"
#include "support/TempFolder.h"

namespace engine {

void PrintTo(const Value& value, std::ostream* out);
void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Rect& rect, std::ostream* out);
void PrintTo(const PixelSize& size, std::ostream* out);
void PrintTo(const Rgba& pixel, std::ostream* out);

}  // namespace engine

namespace sweetshop {

using drive::anything;
using drive::ofClass;
using drive::picture;
using drive::Query;
using drive::same;
using drive::Seen;
using drive::text;

// Comes first among GameTest's bases, so that the harness is there for the player.
struct GameTestParts {
  TempFolder dataFolder;
  drive::Harness harness{dataFolder.path()};
};

// A test of the running game, in a data folder of its own. The test is the player: see drive/Player.h for looking,
// waiting and gestures. The game launches at the first of those, so settings() can be filled before. Asking for an
// asset that is not packaged fails the test.
class GameTest : public testing::Test, protected GameTestParts, protected drive::Player {
 protected:
  GameTest();
  ~GameTest() override;

  // Needed only for other options, or before the test makes nodes of its own.
  void launch(const drive::Options& options = {});

  void open(const std::string& name, std::optional<int> goods = {});
  // Launches, and shows nothing but an empty window-sized layer for the test to fill.
  Node* plainLayer();
  // Makes a scene of the test's own the only one.
  void show(Scene* scene);
  // Plays on until that screen is running, and answers those that were played.
  std::vector<std::string> playUntil(const std::string& name, int mostScreens = 60);

  // The visible node of that type that is drawn last, for what cannot be told by looking; null when there is none.
  template <class T>
  T* node(const Query& query = anything()) {
    harness.launch();
    T* found = nullptr;
    for (Node* each : drive::visibleNodes(query)) {
      if (T* typed = dynamic_cast<T*>(each)) found = typed;
    }
    return found;
  }
  int count(const Query& query) { return static_cast<int>(findAll(query).size()); }
  // Every text in sight, in drawing order.
  std::vector<std::string> texts();

  // Since the launch, or since forgetEvents: the arguments of each call of a host's method, and how often a sound whose
  // name matches was started.
  std::vector<Value::Array> calls(const std::string& method);
  int heard(const std::string& sound);
  void forgetEvents() { harness.forgetEvents(); }
  // A video is ready, and ends a second after it is shown, with that type.
  void video(std::optional<int> type) { harness.host().setVideo(type); }

  // Steps until that node is drawn at least `scale` times its own size, as at the top of a beat, and answers how it is
  // seen then.
  Seen waitUntilGrown(const Query& query, float scale);
  // In the window, the box of what that picture draws: of its pixels that are not wholly clear. Not for a frame of a
  // sheet.
  static Rect inkedBox(const Seen& seen);
  // The box of the image's pixels that pass, in pixels from its lower-left corner; empty when none does.
  static Rect boxOfPixels(const Image& image, const std::function<bool(Rgba)>& passes);

  Image shot() { return harness.shot(); }
  // At a point of the window. The first draws it anew.
  Rgba pixel(Vec2 point) { return pixel(shot(), point); }
  static Rgba pixel(const Image& shot, Vec2 point);

  // Ends this process's game and runs sweetshop-drive on the same data folder, to give its answer to each command.
  std::vector<Value> restart(const std::vector<std::string>& commands);
  Value storedAfterRestart(const std::string& key) { return restart({"get " + key}).at(0)["value"]; }
};

// Windows of a phone of 2:3, a tablet of 3:4 and a phone of 9:16, for a layout that must suit them all.
inline const std::vector<PixelSize> kWindowShapes{{640, 960}, {768, 1024}, {640, 1136}};

// Matches a pixel whose red, green and blue are each within the tolerance.
testing::Matcher<Rgba> isColor(Color color, int tolerance = 3);

}  // namespace sweetshop
