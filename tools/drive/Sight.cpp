/*
 * Finds nodes by walking the scene tree, and copies what it finds into Seen records. A Query pairs
 * a test with a flag for whether the node must also be in sight; its combining methods leave the
 * original alone and return a changed copy that wraps the old test. The walk lists nodes in
 * drawing order, and shadesOver depends on that to tell what lies above a node.
 */
#include "drive/Sight.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/ClassName.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/TextNode.h"

namespace sweetshop::drive {
namespace {

std::string_view imageOf(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return sprite->pictureName();
  return {};
}

std::string_view textOf(const Node& node) {
  if (const auto* label = dynamic_cast<const TextNode*>(&node)) return label->text();
  return {};
}

// The strings are copied, so the record may outlive the node. The identity and the parent are bare
// addresses, fit for comparing but not for following.
Seen describe(const Node& node) {
  return {.className = classNameOf(node),
          .image = std::string(imageOf(node)),
          .text = std::string(textOf(node)),
          .box = node.worldBox(),
          .opacity = node.opacity(),
          .rotation = node.rotation(),
          .size = node.size(),
          .toWindow = node.worldTransform(),
          .identity = &node,
          .parent = node.parent()};
}

// Nodes with neither picture nor text, such as plain containers, always pass. For the others the
// middle of the part inside the window counts: in a window 640 wide, a box from 600 to 700 is
// tested at 620, not at its own centre of 650, which lies outside.
bool isInSight(const Node& node) {
  if (imageOf(node).empty() && textOf(node).empty()) return true;
  const Rect inWindow = node.worldBox().intersection(Rect::of(windowSize()));
  return node.opacity() > 0 && !inWindow.isEmpty() && node.isReachableAt(inWindow.centre());
}

// An invisible node hides its whole subtree. Children below z 0 come before the node and the rest
// after it, so children at -1, 0 and 2 give -1, the node, 0, 2. This relies on the children being
// sorted by z, as the first loop stops at the first that is not negative.
void collect(Node* node, const Query& query, std::vector<Node*>& found) {
  if (!node || !node->isVisible()) return;
  auto child = node->children().begin();
  const auto end = node->children().end();
  for (; child != end && (*child)->z() < 0; ++child) collect(*child, query, found);
  if (query.matches(*node)) found.push_back(node);
  for (; child != end; ++child) collect(*child, query, found);
}

// Prefixes are removed wherever they stand, also within template arguments. Other namespaces stay:
// "sweetshop::jump::JumpGameLayer" becomes "jump::JumpGameLayer".
std::string plainName(const std::type_info& type) {
  std::string name = qualifiedName(type);
  for (const std::string_view prefix : {"engine::", "sweetshop::", "drive::", "(anonymous namespace)::"}) {
    for (size_t at = name.find(prefix); at != std::string::npos; at = name.find(prefix)) name.erase(at, prefix.size());
  }
  return name;
}

// An empty name never matches, so the pattern "*" picks only nodes that do have a picture or a
// text.
Query named(const char* kind, const std::string& pattern, std::string_view (*nameOf)(const Node&)) {
  return {std::string(kind) + " \"" + pattern + '"', [pattern, nameOf](const Node& node) {
            const std::string_view name = nameOf(node);
            return !name.empty() && matchesPattern(pattern, name);
          }};
}

}  // namespace

Query::Query(const std::string& picture) : Query(named("picture", picture, imageOf)) {}

Query Query::inside(const Query& ancestor) const {
  Query narrowed = *this;
  narrowed.description_ += " inside " + ancestor.description_;
  // Only the ancestor's test is taken over, not its need to be in sight. The search starts at the
  // parent, so a node is not inside itself.
  narrowed.test_ = [own = test_, outer = ancestor.test_](const Node& node) {
    if (!own(node)) return false;
    for (const Node* above = node.parent(); above; above = above->parent()) {
      if (outer(*above)) return true;
    }
    return false;
  };
  return narrowed;
}

Query Query::where(std::function<bool(const Seen&)> condition) const {
  Query narrowed = *this;
  narrowed.description_ += " (with a condition)";
  narrowed.test_ = [own = test_, condition = std::move(condition)](const Node& node) {
    // The condition may be given nodes that are out of sight, since matches checks sight last.
    return own(node) && condition(describe(node));
  };
  return narrowed;
}

Query Query::evenOutOfSight() const {
  Query widened = *this;
  widened.needsSight_ = false;
  return widened;
}

// Each side applies its own rule of sight through matches. The union itself asks for none, or it
// would turn away hidden nodes that one side accepts.
Query Query::operator|(const Query& other) const {
  return Query(description_ + " or " + other.description_,
               [first = *this, other](const Node& node) { return first.matches(node) || other.matches(node); })
      .evenOutOfSight();
}

bool Query::matches(const Node& node) const { return test_(node) && (!needsSight_ || isInSight(node)); }

Query picture(const std::string& name) { return name; }

Query text(const std::string& words) { return named("text", words, textOf); }

Query ofClass(const std::string& name) {
  return named("class", name, [](const Node& node) -> std::string_view { return classNameOf(node); });
}

Query same(const Seen& seen) {
  return {"that " + (seen.image.empty() ? seen.className : seen.image),
          [identity = seen.identity, parent = seen.parent, className = seen.className](const Node& node) {
            // The old addresses are compared and never followed, so the seen node may be long
            // gone.
            return &node == identity && node.parent() == parent && classNameOf(node) == className;
          }};
}

Query withContents(const Query& query) {
  const Query outer = query.evenOutOfSight();
  // `inside` leaves out the outer node itself, so it is added back here.
  return outer | anything().inside(outer).evenOutOfSight();
}

Query anything() {
  return {"anything", [](const Node&) { return true; }};
}

std::vector<Node*> visibleNodes(const Query& query) {
  std::vector<Node*> found;
  collect(stage().runningScene(), query, found);
  collect(stage().overlay(), query, found);
  return found;
}

std::vector<Seen> shadesOver(const Query& query) {
  const std::vector<Node*> all = visibleNodes(anything());
  // Searching backwards finds the last match, and last.base() then points just past it: if b
  // matches in a, b, c, d, the loop below starts at c.
  const auto last = std::find_if(all.rbegin(), all.rend(), [&](const Node* node) { return query.matches(*node); });
  if (last == all.rend()) return {};
  const Node* shaded = *last;
  const Vec2 middle = shaded->worldBox().centre();
  std::vector<Seen> shades;
  // Drawn after it, and no part of it.
  std::for_each(last.base(), all.end(), [&](const Node* node) {
    for (const Node* above = node->parent(); above; above = above->parent()) {
      if (above == shaded) return;
    }
    if (dynamic_cast<const ColorLayer*>(node) && node->worldBox().contains(middle)) shades.push_back(describe(*node));
  });
  return shades;
}

bool isShaded(const Query& query) {
  return std::ranges::any_of(shadesOver(query), [](const Seen& shade) { return shade.opacity > 0; });
}

std::vector<Seen> look(const Query& query) {
  std::vector<Seen> found;
  for (const Node* node : visibleNodes(query)) found.push_back(describe(*node));
  return found;
}

// The type's name is worked out once and kept. The returned reference stays good as the table
// grows, because an unordered_map does not move its elements.
const std::string& classNameOf(const Node& node) {
  static std::unordered_map<const std::type_info*, std::string> names;
  const std::type_info& type = typeid(node);
  const auto [entry, isNew] = names.try_emplace(&type);
  if (isNew) entry->second = plainName(type);
  return entry->second;
}

// The whole name has to match. A star tries every length from none upwards: for "cup_*.png" and
// "cup_3.png", skipping nothing leaves "3.png" against ".png" and fails, and skipping one
// character succeeds.
bool matchesPattern(std::string_view pattern, std::string_view name) {
  for (; !pattern.empty(); pattern.remove_prefix(1), name.remove_prefix(1)) {
    if (pattern.front() == '*') {
      for (size_t skipped = 0; skipped <= name.size(); ++skipped) {
        if (matchesPattern(pattern.substr(1), name.substr(skipped))) return true;
      }
      return false;
    }
    // The test for an empty name comes first, as front and remove_prefix need at least one
    // character.
    if (name.empty() || (pattern.front() != '?' && pattern.front() != name.front())) return false;
  }
  return name.empty();
}

}  // namespace sweetshop::drive
