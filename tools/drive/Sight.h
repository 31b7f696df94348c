#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

// Looking at the window, without drawing it.
namespace sweetshop::drive {

using namespace engine;

// A visible node, as it was at the moment of looking. Places are in the window's points.
struct Seen {
  std::string className;
  std::string image;  // The file's or the frame's name.
  std::string text;
  Rect box;
  int opacity = 0;
  float rotation = 0;  // Its own, not counting its ancestors'.
  Size size;           // Before scaling.
  Affine toWindow;
  const void* identity = nullptr;  // The same for as long as the node lives; another may be given it later.
  const void* parent = nullptr;

  Vec2 centre() const { return box.centre(); }
  // The point at these fractions of the node, however it is turned or mirrored: a spout, a handle, a tip.
  Vec2 at(float x, float y) const { return toWindow.apply(size.at(x, y)); }
};

// Says which nodes are meant. In a name, `*` stands for any run of characters and `?` for one.
//
//   "ui/next.png"    picture("cup_*.png") | picture("mug.png")    text("OK").inside(ofClass("WarningLayer"))
//
// A picture or a text counts only while a player could see it: not when it is wholly transparent, outside the window
// or scrolled out of its view.
class Query {
 public:
  using Test = std::function<bool(const Node&)>;

  // A bare name means a picture.
  Query(const char* picture) : Query(std::string(picture)) {}
  Query(const std::string& picture);
  Query(std::string description, Test test) : description_(std::move(description)), test_(std::move(test)) {}

  // Those that have such an ancestor.
  Query inside(const Query& ancestor) const;
  Query where(std::function<bool(const Seen&)> condition) const;
  // Also those that are transparent, outside the window or scrolled away.
  Query evenOutOfSight() const;
  Query operator|(const Query& other) const;

  bool matches(const Node& node) const;
  const std::string& description() const { return description_; }

 private:
  std::string description_;
  Test test_;
  bool needsSight_ = true;
};

Query picture(const std::string& name);
Query text(const std::string& words);
Query ofClass(const std::string& name);
// The node that was seen, wherever it is now in the same parent. A node of another kind or place that was made where
// it once lived in memory is not taken for it.
Query same(const Seen& seen);
// Those that match and every node inside them, also out of sight: the whole of a pop-up.
Query withContents(const Query& query);
Query anything();

// Whether a shade is drawn over the last that matches, as a pop-up that stands above it casts one: it keeps the touches
// from it.
bool isShaded(const Query& query);
// The colours drawn over the middle of the last that matches, in drawing order, also those that are clear: a pop-up's
// shade is clear in the step that it comes.
std::vector<Seen> shadesOver(const Query& query);

// The visible nodes of the running scene and the overlay that match, in drawing order.
std::vector<Seen> look(const Query& query);
std::vector<Node*> visibleNodes(const Query& query);

// The node's type, without the namespaces `engine` and `sweetshop`.
const std::string& classNameOf(const Node& node);
bool matchesPattern(std::string_view pattern, std::string_view name);

}  // namespace sweetshop::drive
