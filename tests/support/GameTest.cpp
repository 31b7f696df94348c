/*
 * Implements the fixture on which the game tests are built, together with the printers and
 * matchers that make their failures readable. The fixture launches the game through a harness,
 * opens screens in it and reads back what was shown, heard or stored. Points and boxes are
 * measured from the bottom left, image rows from the top, so the pixel helpers convert between
 * them. restart() ends the running game and continues in another process on the same data.
 */
#include "support/GameTest.h"

#include <algorithm>
#include <sstream>

#include "drive/Json.h"
#include "drive/Screens.h"
#include "engine/storage/Files.h"
#include "support/Process.h"

namespace engine {

// GoogleTest finds a PrintTo only in the namespace of the printed type, so these have to be in
// engine.
void PrintTo(const Value& value, std::ostream* out) { *out << sweetshop::drive::toJson(value); }
void PrintTo(const Vec2& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << rect.width << " x " << rect.height << " at " << testing::PrintToString(rect.origin());
}

void PrintTo(const PixelSize& size, std::ostream* out) { *out << size.width << 'x' << size.height; }

void PrintTo(const Rgba& pixel, std::ostream* out) {
  *out << format("rgba(%d, %d, %d, %d)", pixel.r, pixel.g, pixel.b, pixel.a);
}

}  // namespace engine

namespace sweetshop {

GameTest::GameTest() : Player(harness) {}

// Checked after each test, so a missing asset fails even a test that never looks at it. It has to
// be an EXPECT, as an ASSERT cannot return from a destructor.
GameTest::~GameTest() { EXPECT_THAT(files().takeMissing(), testing::IsEmpty()) << "These assets are not packaged."; }

void GameTest::launch(const drive::Options& options) {
  // The options must be in place before the launch that reads them.
  harness.options() = options;
  harness.launch();
}

void GameTest::open(const std::string& name, std::optional<int> goods) { drive::openScreen(harness, name, goods); }

Node* GameTest::plainLayer() { return drive::openPlainLayer(harness, "PlainLayer"); }

void GameTest::show(Scene* scene) {
  stage().reset(scene);
  settle();
}

std::vector<std::string> GameTest::playUntil(const std::string& name, int mostScreens) {
  std::vector<std::string> played;
  for (settle(); screen() != name; play()) {
    // Checked before the next screen is recorded, so at most mostScreens are played. If the wanted
    // screen is already there, the result is empty.
    if (std::ssize(played) == mostScreens) fail("never reached " + name + ", after " + testing::PrintToString(played));
    played.push_back(screen());
  }
  return played;
}

std::vector<std::string> GameTest::texts() {
  std::vector<std::string> found;
  for (const Seen& seen : findAll(text("*"))) found.push_back(seen.text);
  return found;
}

std::vector<Value::Array> GameTest::calls(const std::string& method) {
  std::vector<Value::Array> found;
  for (const drive::Call& call : harness.host().calls()) {
    if (call.method == method) found.push_back(call.arguments);
  }
  return found;
}

int GameTest::heard(const std::string& sound) {
  return static_cast<int>(std::ranges::count_if(
      harness.sounds(), [&](const std::string& name) { return drive::matchesPattern(sound, name); }));
}

Seen GameTest::waitUntilGrown(const Query& query, float scale) {
  const auto grown = [&] {
    const Seen seen = waitFor(query.evenOutOfSight());
    // Compares the width in the window with the node's own unscaled width. At a scale of 0.9, a
    // node 100 wide passes from 90.
    return seen.box.width >= scale * seen.size.width;
  };
  waitUntil(grown, query.description() + " to grow");
  // Looked up again, since the box found inside the condition is not kept.
  return waitFor(query.evenOutOfSight());
}

Rect GameTest::boxOfPixels(const Image& image, const std::function<bool(Rgba)>& passes) {
  int left = image.width();
  int right = 0;
  int low = image.height();
  int high = 0;
  for (int row = 0; row < image.height(); ++row) {
    for (int column = 0; column < image.width(); ++column) {
      if (!passes(image.at(column, row))) continue;
      left = std::min(left, column);
      right = std::max(right, column + 1);
      // Turns a row from the top into a height from the bottom. In an image 10 high, a single
      // pixel at column 3, row 2 gives the box 3, 7 with a size of 1 x 1.
      low = std::min(low, image.height() - row - 1);
      high = std::max(high, image.height() - row);
    }
  }
  // Any pixel that passes makes right at least 1, so 0 means that none did.
  if (right == 0) return {};
  return {static_cast<float>(left), static_cast<float>(low), static_cast<float>(right - left),
          static_cast<float>(high - low)};
}

Rect GameTest::inkedBox(const Seen& seen) {
  const Image picture = Image::load(seen.image).value();
  // Scales the picture's pixels to the node's points: 100 pixels across a node 50 wide give 0.5.
  // The same factor serves for the height, so the picture must not be stretched.
  const float pointsPerPixel = seen.size.width / static_cast<float>(picture.width());
  const Rect inked = boxOfPixels(picture, [](Rgba pixel) { return pixel.a != 0; });
  return seen.toWindow.bounds(Affine{.a = pointsPerPixel, .d = pointsPerPixel}.bounds(inked));
}

Rgba GameTest::pixel(const Image& shot, Vec2 point) {
  const float pixelsPerPoint = static_cast<float>(shot.width()) / windowSize().width;
  // The clamp lets a point exactly on the right or top edge read the last pixel instead of one
  // outside the image.
  return shot.at(std::clamp(static_cast<int>(point.x * pixelsPerPoint), 0, shot.width() - 1),
                 std::clamp(shot.height() - 1 - static_cast<int>(point.y * pixelsPerPoint), 0, shot.height() - 1));
}

std::vector<Value> GameTest::restart(const std::vector<std::string>& commands) {
  // The game must be shut down first, because the new process opens the same data folder.
  harness.shutDown();
  std::string script;
  for (const std::string& command : commands) script += command + '\n';
  const Process::Result result =
      Process({Process::built("sweetshop-drive"), "--data-dir", dataFolder.path()}, script).finish();
  EXPECT_EQ(result.exitCode, 0) << result.output << result.errors;

  std::vector<Value> answers;
  std::istringstream lines(result.output);
  // A line that is not JSON becomes an empty Value rather than being skipped, so that answers keep
  // their positions.
  for (std::string line; std::getline(lines, line);) answers.push_back(parseJson(line).value_or(Value()));
  return answers;
}

// Alpha is not compared. The limits are computed as int, so 250 with a tolerance of 10 allows up
// to 260 and does not wrap round at 255.
testing::Matcher<Rgba> isColor(Color color, int tolerance) {
  const auto near = [tolerance](const char* name, std::uint8_t Rgba::*channel, int wanted) {
    return testing::Field(name, channel,
                          testing::AllOf(testing::Ge(wanted - tolerance), testing::Le(wanted + tolerance)));
  };
  return testing::AllOf(near("r", &Rgba::r, color.r), near("g", &Rgba::g, color.g), near("b", &Rgba::b, color.b));
}

}  // namespace sweetshop
