/*
 * Runs one text command against the game and answers with a dictionary. The line is split into
 * words from the left, the first word picks an entry of the command table, and the entry's usage
 * text decides how many arguments may follow. The handler then takes its arguments from the same
 * words, in order, and adds its results to the answer. A Failure thrown on the way becomes an
 * answer with "ok" false and the error's text.
 */
#include "drive/Protocol.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "drive/Aim.h"
#include "drive/Failure.h"
#include "drive/Screens.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Files.h"
#include "engine/storage/Settings.h"

namespace sweetshop::drive {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
// Binds for the floating-point kinds; an int runs out of range sooner, which from_chars reports.
constexpr double kLargestNumber = 1e10;

using Answer = Value::Dictionary;

// Takes a command line apart, from the left.
class Words {
 public:
  // Blanks at the end go first, then those in front. In a blank line nothing is found, and npos +
  // 1 wraps to 0, which leaves an empty rest.
  explicit Words(std::string_view line) : rest_(line.substr(0, line.find_last_not_of(kBlanks) + 1)) { skip(0); }

  size_t count() const {
    size_t count = 0;
    // Counts on a copy, so the words are still there for the handler to take.
    for (Words copy = *this; !copy.isEmpty(); copy.word()) ++count;
    return count;
  }
  bool isEmpty() const { return rest_.empty(); }
  std::string rest() const { return std::string(rest_); }

  std::string word() {
    // For the last word no blank is found, and the whole rest is taken.
    std::string word(rest_.substr(0, rest_.find_first_of(kBlanks)));
    skip(word.size());
    return word;
  }

  template <class Number>
  Number number() {
    const std::string digits = word();
    Number number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole word must be used up: "12x" stops at the x and is refused. Reading *end is valid
    // at the end too, where the string has its terminating zero. The comparison is negated so that
    // NaN, which from_chars accepts, fails it as well.
    if (error != std::errc() || *end != '\0' || !(std::abs(static_cast<double>(number)) <= kLargestNumber)) {
      throw Failure('"' + digits + (std::is_integral_v<Number> ? "\" is not a whole number" : "\" is not a number"));
    }
    return number;
  }

  // Braces evaluate from left to right, so x is taken before y; as arguments of an ordinary call
  // the order would be open.
  Vec2 point() { return {number<float>(), number<float>()}; }
  int finger() { return isEmpty() ? 0 : number<int>(); }

 private:
  // Drops that many characters and the blanks after them: in "tap 10 20", skipping 3 leaves "10
  // 20". When only blanks follow, the search gives npos, which the size caps, so the rest becomes
  // empty.
  void skip(size_t count) { rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks, count), rest_.size())); }

  std::string_view rest_;
};

// A command under way.
struct Request {
  Harness& harness;
  Player& player;
  Words words;
  Answer answer;

  void tell(const char* key, Value value) { answer.push_back({key, std::move(value)}); }
};

// To two decimals, so 3.14159 becomes 3.14.
Value rounded(float number) { return std::round(double{number} * 100) / 100; }

Value listOf(const std::vector<std::string>& names) { return Value::Array(names.begin(), names.end()); }

void wait(Request& request) {
  const auto seconds = request.words.number<double>();
  if (seconds < 0) throw Failure("time does not run backwards");
  request.harness.wait(seconds);
}

// The operation is a template argument, so each instance is a plain function that fits the command
// table. Its type also picks the overload of up() that takes a spot.
template <void (Player::*operation)(const Spot&, int)>
void touch(Request& request) {
  // A bare point carries no query, so the player neither looks for a node there nor checks for
  // shades over it.
  const Vec2 point = request.words.point();
  (request.player.*operation)(point, request.words.finger());
}

void tilt(Request& request) {
  Words& words = request.words;
  // The braces keep the order x, y, z.
  request.harness.tilt({words.number<double>(), words.number<double>(), words.number<double>()});
}

void key(Request& request) {
  const std::string name = request.words.word();
  if (name != "back" && name != "menu") throw Failure("the keys are back and menu");
  request.player.press(name == "back" ? Key::kBack : Key::kMenu);
}

void video(Request& request) {
  const bool off = request.words.rest() == "off";
  request.harness.host().setVideo(off ? std::nullopt : std::optional(request.words.number<int>()));
}

void set(Request& request) {
  const std::string key = request.words.word();
  // The key has been taken by now, so the rest is the JSON with any blanks inside it.
  const std::optional<Value> value = parseJson(request.words.rest());
  // Text that does not parse and a value that the settings refuse get the same error.
  if (!value || !settings().set(key, *value)) throw Failure("the value must be a JSON number, string, boolean or null");
  settings().flush();
}

void screen(Request& request) {
  request.tell("screen", runningScreen());
  request.tell("transition", stage().isChanging());
}

void nodes(Request& request) {
  Value::Array nodes;
  // Nodes out of sight are listed too, unlike in what the player looks at.
  for (const Seen& seen : look(anything().evenOutOfSight())) {
    const Rect& box = seen.box;
    Answer node{{"class", seen.className},
                {"box", Value::Array{rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
                {"opacity", seen.opacity},
                {"rotation", rounded(seen.rotation)}};
    if (!seen.image.empty()) node.push_back({"image", seen.image});
    if (!seen.text.empty()) node.push_back({"text", seen.text});
    nodes.emplace_back(std::move(node));
  }
  request.tell("nodes", std::move(nodes));
}

void shot(Request& request) { request.harness.saveShot(request.words.rest()); }

void events(Request& request) {
  Value::Array calls;
  for (const Call& call : request.harness.host().calls()) {
    Value::Array parts = call.arguments;
    // The method goes in front of its arguments: a call of "a" with 1 and 2 is told as ["a", 1,
    // 2].
    parts.emplace(parts.begin(), call.method);
    calls.emplace_back(std::move(parts));
  }
  request.tell("calls", std::move(calls));
  request.tell("sounds", listOf(request.harness.sounds()));
  request.tell("missing", listOf(files().takeMissing()));
  // Comes last, after the calls and sounds have been copied into the answer, so that the next
  // request tells only newer ones.
  request.harness.forgetEvents();
}

void stats(Request& request) {
  request.tell("nodes", Node::liveCount());
  request.tell("texture_bytes", static_cast<int64_t>(Texture::liveBytes()));
  request.tell("looping", audio().loopingEffectCount());
  request.tell("seconds", gameClock());
}

void aim(Request& request) {
  // Without an argument the aim is checked once, as things stand; with one, through the beats of
  // that many seconds.
  const AimReport report = request.words.isEmpty()
                               ? checkAim(request.harness, "now")
                               : checkAimThroughBeats(request.harness, request.words.number<float>());
  Value::Array found;
  for (const Stray& stray : report.strays) found.emplace_back(stray.describe());
  request.tell("strays", std::move(found));
  Value::Array aimed;
  for (const Aimed& each : report.aimed) {
    const Rect& box = each.box;
    aimed.emplace_back(
        Answer{{"control", each.control},
               {"box", Value::Array{rounded(box.x), rounded(box.y), rounded(box.width), rounded(box.height)}},
               {"points", each.points}});
  }
  request.tell("aimed", std::move(aimed));
}

void open(Request& request) {
  const std::string name = request.words.word();
  openScreen(request.harness, name,
             request.words.isEmpty() ? std::nullopt : std::optional(request.words.number<int>()));
}

// In a usage, an argument in brackets may be left out, and one that ends in dots is the rest of the line.
struct Command {
  // Also read by the code: one space stands before each argument and nowhere else, and one opening
  // bracket marks each that may be left out.
  std::string_view usage;
  void (*run)(Request&);
  // When false, the game is not launched before the command runs.
  bool launches = true;

  std::string_view name() const { return usage.substr(0, usage.find(' ')); }
  // "down X Y [FINGER]" has three spaces and one bracket, so it takes two or three arguments. "set
  // KEY JSON..." needs two and, for its dots, has no upper limit.
  bool takes(size_t arguments) const {
    const auto most = static_cast<size_t>(std::ranges::count(usage, ' '));
    return arguments >= most - std::ranges::count(usage, '[') && (arguments <= most || usage.ends_with("..."));
  }
};

constexpr Command kCommands[] = {
    {"wait SECONDS", wait},
    {"down X Y [FINGER]", touch<&Player::down>},
    {"move X Y [FINGER]", touch<&Player::move>},
    {"up X Y [FINGER]", touch<&Player::up>},
    {"cancel [FINGER]", [](Request& request) { request.player.cancel(request.words.finger()); }},
    {"tap X Y", [](Request& request) { request.player.tap(request.words.point()); }},
    {"tilt X Y Z", tilt},
    {"key back|menu", key},
    {"background", [](Request& request) { request.harness.enterBackground(); }},
    {"foreground", [](Request& request) { request.harness.enterForeground(); }},
    {"lose-context", [](Request& request) { request.harness.loseContext(); }},
    {"clock SECONDS", [](Request& request) { request.harness.moveClock(request.words.number<double>()); }},
    {"video off|TYPE", video, false},
    {"get KEY", [](Request& request) { request.tell("value", settings().get(request.words.word())); }},
    {"set KEY JSON...", set, false},
    {"screen", screen},
    {"nodes", nodes},
    {"shot FILE...", shot},
    {"events", events},
    {"stats", stats},
    {"screens", [](Request& request) { request.tell("screens", listOf(screenNames())); }},
    {"open NAME [GOODS]", open},
    {"play", [](Request& request) { request.tell("screen", request.player.play()); }},
    {"aim [SECONDS]", aim},
};

}  // namespace

Value runCommand(Harness& harness, Player& player, std::string_view line) {
  try {
    Request request{harness, player, Words(line), {{"ok", true}}};
    const std::string name = request.words.word();
    // Names must match exactly. An empty line gives an empty name, which ends in the error below.
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw Failure("there is no command \"" + name + '"');
    // The name has been taken off, so only arguments are counted. This comes before the launch, so
    // a wrong usage does not start the game.
    if (!command->takes(request.words.count())) throw Failure("usage: " + std::string(command->usage));
    if (command->launches) harness.launch();
    command->run(request);
    // A member of a local is not moved by itself on return, hence the explicit move.
    return std::move(request.answer);
  } catch (const Failure& failure) {
    // A fresh answer: what the handler had told before it failed is dropped. Other exceptions pass
    // through to the caller.
    return Answer{{"ok", false}, {"error", failure.what()}};
  }
}

}  // namespace sweetshop::drive
