#include "drive/Aim.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "common/Apart.h"
#include "drive/Failure.h"
#include "drive/Harness.h"
#include "drive/Screens.h"
#include "engine/Runtime.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextNode.h"
#include "engine/widgets/TouchGroup.h"

namespace sweetshop::drive {
namespace {

// A control's own pixels are those it draws at least half opaque; what is drawn above it hides it unless it lets
// most of it show through, as a soft shadow does.
constexpr float kOpaqueAbove = 0.5F;
constexpr float kSeenAbove = 0.3F;
// Pixels this far inside a control's own, so that a touch lands clear of its outline.
constexpr int kMargin = 2;
// A control's touch area is touched this far inside its edge, in points, where no other control is seen within
// this far of the touch.
constexpr float kInsideArea = 1.5F;
constexpr float kClearOfOthers = 1;
// Where two touch areas overlap, the one drawn nearer the touch must take it: aimed at where its own pixels lie this
// near, and the other's this much farther, so that the engine's probes around the finger cannot mistake them.
constexpr float kNearestDrawn = 8;
constexpr float kNearerBy = 3;
constexpr std::chrono::milliseconds kLongestCopy{120'000};
// How near its fullest a movement must come again, as a share of how far it moves.
constexpr float kNearFullest = 0.03F;
constexpr float kLeastMovement = 0.01F;

std::string nameOf(const Node* node) {
  if (!node) return "nothing";
  std::string name = classNameOf(*node);
  std::function<std::string(const Node&)> lookInside = [&](const Node& inside) -> std::string {
    if (!inside.isVisible()) return {};
    if (const auto* sprite = dynamic_cast<const Sprite*>(&inside); sprite && !sprite->pictureName().empty()) {
      return std::string(sprite->pictureName());
    }
    if (const auto* label = dynamic_cast<const TextNode*>(&inside); label && !label->text().empty()) {
      return '"' + std::string(label->text()) + '"';
    }
    for (const Node* child : inside.children()) {
      if (std::string found = lookInside(*child); !found.empty()) return found;
    }
    return {};
  };
  if (const std::string shown = lookInside(*node); !shown.empty()) name += " " + shown;
  return name;
}

std::string placeOf(const Node* node) {
  const Rect box = node->worldBox();
  return format("[%.1f %.1f %.1fx%.1f]", box.x, box.y, box.width, box.height);
}

// Those that would claim a touch at their own place. A menu's items stand for the menu, and a touch group's widgets
// for the group, however large it is; any other that covers the whole window is a pop-up's catcher or a hint's
// dismissal, which takes a tap anywhere, and is nothing to aim at.
std::vector<const Node*> controls() {
  std::vector<const Node*> found;
  const auto takesTouches = [](const Node& node) {
    if (!node.isRunning() || !node.isShown() || node.isInputBlocked()) return false;
    const auto* control = dynamic_cast<const Control*>(&node);
    return !control || control->isEnabled();
  };
  // A menu stands for its items.
  const auto addItemsOf = [&](const Menu& menu) {
    if (!menu.isEnabled()) return;
    for (const Node* child : menu.children()) {
      const auto* item = dynamic_cast<const MenuItem*>(child);
      if (item && item->isVisible() && item->isEnabled()) found.push_back(item);
    }
  };
  const std::function<void(const Node&)> addWidgetsIn = [&](const Node& holder) {
    for (const Node* child : holder.children()) {
      const auto* widget = dynamic_cast<const engine::Widget*>(child);
      if (widget && widget->acceptsTouches() && takesTouches(*child)) {
        if (const auto* menu = dynamic_cast<const Menu*>(child)) {
          addItemsOf(*menu);
        } else {
          found.push_back(child);
        }
      }
      addWidgetsIn(*child);
    }
  };
  for (Node* listener : touchDispatcher().listeners()) {
    // One that a finger holds takes no other finger until it is lifted.
    if (listener->touchMode() == TouchMode::kAllAtOnce || !takesTouches(*listener) ||
        touchDispatcher().holdsAFinger(listener)) {
      continue;
    }
    if (const auto* menu = dynamic_cast<const Menu*>(listener)) {
      addItemsOf(*menu);
    } else if (dynamic_cast<const TouchGroup*>(listener)) {
      addWidgetsIn(*listener);
    } else if (!listener->coversWindow()) {
      found.push_back(listener);
    }
  }
  return found;
}

// Which control each pixel shows, if any: the control that drew it, or holds what drew it. A control that draws
// nothing of its own, such as a clear button laid in a picture, shows where that picture draws inside its box.
class Picked {
 public:
  Picked(const Runtime::Picking& picking, const std::vector<const Node*>& controls, float pixelsPerPoint)
      : picking_(picking), controls_(controls.begin(), controls.end()), pixelsPerPoint_(pixelsPerPoint) {
    std::vector<bool> shown(picking_.drawers.size() + 1);
    for (int row = 0; row < height(); ++row) {
      for (int column = 0; column < width(); ++column) shown[drawerIndexAt(column, row)] = true;
    }
    // What draws a pixel of the frame, and all that holds it.
    std::set<const Node*> drawers;
    std::set<const Node*>& drawing = drawing_;
    for (size_t index = 1; index < shown.size(); ++index) {
      if (!shown[index]) continue;
      const auto* drawer = static_cast<const Node*>(picking_.drawers[index - 1]);
      drawers.insert(drawer);
      for (const Node* node = drawer; node && drawing.insert(node).second;) node = node->parent();
    }
    for (const Node* control : controls_) {
      if (drawing.contains(control)) continue;
      for (const Node* holder = control->parent(); holder; holder = holder->parent()) {
        if (!drawers.contains(holder)) continue;
        laidIn_[holder].push_back({control, control->worldBox()});
        break;
      }
    }
  }

  int width() const { return picking_.pixels.width(); }
  int height() const { return picking_.pixels.height(); }
  // The middle of a pixel, counted from the top row, in points of the window.
  Vec2 pointAt(int column, int row) const {
    return {(static_cast<float>(column) + 0.5F) / pixelsPerPoint_,
            (static_cast<float>(height() - row) - 0.5F) / pixelsPerPoint_};
  }

  // Its index among the drawers, from 1; 0 for none.
  size_t drawerIndexAt(int column, int row) const {
    const Rgba pixel = picking_.pixels.at(column, row);
    const size_t number = pixel.r | static_cast<size_t>(pixel.g) << 8U | static_cast<size_t>(pixel.b) << 16U;
    return number <= picking_.drawers.size() ? number : 0;
  }
  const Node* drawerAt(int column, int row) const {
    const size_t index = drawerIndexAt(column, row);
    return index == 0 ? nullptr : static_cast<const Node*>(picking_.drawers[index - 1]);
  }
  const Node* controlAt(int column, int row) const {
    const Node* drawer = drawerAt(column, row);
    if (!drawer) return nullptr;
    if (const auto laid = laidIn_.find(drawer); laid != laidIn_.end()) {
      const Vec2 point = pointAt(column, row);
      for (const auto& [control, box] : laid->second) {
        if (box.contains(point)) return control;
      }
    }
    const auto [known, isNew] = controlOf_.try_emplace(drawer, nullptr);
    if (isNew) {
      for (const Node* node = drawer; node; node = node->parent()) {
        if (controls_.contains(node)) {
          known->second = node;
          break;
        }
      }
    }
    return known->second;
  }
  const std::vector<const void*>& drawers() const { return picking_.drawers; }
  // Whether the node, or something in it, draws anywhere in the frame.
  bool draws(const Node* node) const { return drawing_.contains(node); }

 private:
  struct Laid {
    const Node* control;
    Rect box;
  };

  const Runtime::Picking& picking_;
  std::set<const Node*> controls_;
  float pixelsPerPoint_;
  std::set<const Node*> drawing_;
  // The controls that draw nothing, by the nearest of what holds them that draws.
  std::unordered_map<const Node*, std::vector<Laid>> laidIn_;
  mutable std::unordered_map<const Node*, const Node*> controlOf_;
};

struct Aim {
  Vec2 point;
  const Node* control;
  bool inArea = false;  // Touched in its touch area, wherever it is clear of other controls, not on what it draws.
};

// A few points of each control's own pixels, well inside them.
std::vector<Aim> aims(const Picked& opaque, const Picked& seen) {
  struct Pixels {
    std::vector<std::pair<int, int>> all;
  };
  std::map<const Node*, Pixels> owned;
  const auto shows = [&](int column, int row, const Node* control) {
    return column >= 0 && row >= 0 && column < opaque.width() && row < opaque.height() &&
           opaque.controlAt(column, row) == control && seen.controlAt(column, row) == control;
  };
  for (int row = 0; row < opaque.height(); ++row) {
    for (int column = 0; column < opaque.width(); ++column) {
      const Node* control = opaque.controlAt(column, row);
      if (!control || !shows(column, row, control) || !shows(column - kMargin, row, control) ||
          !shows(column + kMargin, row, control) || !shows(column, row - kMargin, control) ||
          !shows(column, row + kMargin, control)) {
        continue;
      }
      owned[control].all.emplace_back(column, row);
    }
  }

  std::vector<Aim> found;
  const auto toPoint = [&](const std::pair<int, int>& pixel) { return opaque.pointAt(pixel.first, pixel.second); };
  for (auto& [control, pixels] : owned) {
    // What hangs outside a control, a pointing hand or a glow, is no part of it.
    const Rect box = control->worldBox();
    std::erase_if(pixels.all, [&](const auto& pixel) { return !box.contains(toPoint(pixel)); });
    if (pixels.all.empty()) continue;
    // Nearest to these points of the box: its middle, where a finger goes first, and its corners, where
    // neighbours meet. Then the farthest in each direction.
    std::vector<std::pair<int, int>> chosen;
    for (const Vec2 target : {kCentre, kBottomLeft, kBottomRight, kTopLeft, kTopRight}) {
      const Vec2 point = box.at(target);
      chosen.push_back(*std::ranges::min_element(pixels.all, {},
                                                 [&](const auto& pixel) { return distance(toPoint(pixel), point); }));
    }
    chosen.push_back(*std::ranges::min_element(pixels.all, {}, &std::pair<int, int>::first));
    chosen.push_back(*std::ranges::max_element(pixels.all, {}, &std::pair<int, int>::first));
    chosen.push_back(*std::ranges::min_element(pixels.all, {}, &std::pair<int, int>::second));
    chosen.push_back(*std::ranges::max_element(pixels.all, {}, &std::pair<int, int>::second));
    std::ranges::sort(chosen);
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    for (const auto& pixel : chosen) found.push_back({toPoint(pixel), control});
  }
  return found;
}

// A few points of each control's touch area, a little inside its edge, at its corners and the middles of its sides,
// where no other control is seen: a touch there must reach the control, though it may not draw there.
// Whether a layer that takes touches all at once names what draws here as a thing of its own to touch, as the
// finished dish does its food, which a bite takes from wherever it is seen.
bool isNamedByACatcher(const Node* drawer) {
  for (const Node* holder = drawer; holder; holder = holder->parent()) {
    if (holder->touchMode() != TouchMode::kAllAtOnce || !holder->isTouchEnabled() || !holder->isRunning()) continue;
    const Node* named = holder->touchTargetShowing(*drawer);
    if (named && named != holder) return true;
  }
  return false;
}

std::vector<Aim> areaAims(const std::vector<const Node*>& all, const Picked& opaque, const Picked& seen,
                          float pixelsPerPoint) {
  const Rect window = Rect::of(windowSize());
  const int reach = static_cast<int>(std::ceil(kClearOfOthers * pixelsPerPoint));
  const auto clearOfOthers = [&](Vec2 point, const Node* control) {
    const int column = static_cast<int>(point.x * pixelsPerPoint);
    const int row = opaque.height() - 1 - static_cast<int>(point.y * pixelsPerPoint);
    for (int down = row - reach; down <= row + reach; ++down) {
      for (int across = column - reach; across <= column + reach; ++across) {
        if (across < 0 || down < 0 || across >= opaque.width() || down >= opaque.height()) continue;
        for (const Picked* frame : {&opaque, &seen}) {
          const Node* shown = frame->controlAt(across, down);
          if (shown && shown != control) return false;
        }
        if (const Node* drawer = opaque.drawerAt(across, down); drawer && isNamedByACatcher(drawer)) return false;
      }
    }
    return true;
  };
  // How far from the point the control's own pixels lie, up to that far: where both frames name it, so not under a
  // shade, which hides what is under it.
  const auto drawnWithin = [&](Vec2 point, const Node* control, float limit) -> std::optional<float> {
    const int far = static_cast<int>(std::ceil(limit * pixelsPerPoint));
    const int column = static_cast<int>(point.x * pixelsPerPoint);
    const int row = opaque.height() - 1 - static_cast<int>(point.y * pixelsPerPoint);
    std::optional<float> nearest;
    for (int down = std::max(row - far, 0); down <= std::min(row + far, opaque.height() - 1); ++down) {
      for (int across = std::max(column - far, 0); across <= std::min(column + far, opaque.width() - 1); ++across) {
        if (opaque.controlAt(across, down) != control || seen.controlAt(across, down) != control) continue;
        const float away = distance(opaque.pointAt(across, down), point);
        if (away <= limit && (!nearest || away < *nearest)) nearest = away;
      }
    }
    return nearest;
  };
  std::vector<Aim> found;
  for (const Node* control : all) {
    // A node that finds its touches its own way, a board, a tool or a food, has no touch area to know it by.
    if (!dynamic_cast<const Control*>(control) && !dynamic_cast<const MenuItem*>(control) &&
        !dynamic_cast<const Widget*>(control)) {
      continue;
    }
    const Size size = control->size();
    const Affine toWorld = control->worldTransform();
    const Vec2 origin = toWorld.apply({0, 0});
    const float across = distance(toWorld.apply({1, 0}), origin);
    const float up = distance(toWorld.apply({0, 1}), origin);
    if (across <= 0 || up <= 0) continue;
    const float insideX = kInsideArea / across;
    const float insideY = kInsideArea / up;
    if (size.width <= 2 * insideX || size.height <= 2 * insideY) continue;
    const std::array<float, 3> xs{insideX, size.width / 2, size.width - insideX};
    const std::array<float, 3> ys{insideY, size.height / 2, size.height - insideY};
    for (size_t i = 0; i < xs.size(); ++i) {
      for (size_t j = 0; j < ys.size(); ++j) {
        if (i == 1 && j == 1) continue;
        const Vec2 point = toWorld.apply({xs[i], ys[j]});
        if (point.x < kInsideArea || point.y < kInsideArea || point.x > window.width - kInsideArea ||
            point.y > window.height - kInsideArea) {
          continue;
        }
        if (!control->isReachableAt(point) || !clearOfOthers(point, control)) continue;
        // Where two touch areas overlap clear of both controls' pixels, the one drawn nearer takes the touch: aimed
        // at only where that is plain. What holds the control is no other.
        std::vector<const Node*> overlapping;
        for (const Node* other : all) {
          if (other != control && !control->isOrIsIn(*other) && other->covers(point)) overlapping.push_back(other);
        }
        if (!overlapping.empty()) {
          const std::optional<float> near = drawnWithin(point, control, kNearestDrawn);
          if (!near || std::ranges::any_of(overlapping, [&](const Node* other) {
                const std::optional<float> away = drawnWithin(point, other, *near + kNearerBy);
                return away && *away < *near + kNearerBy;
              })) {
            continue;
          }
        }
        found.push_back({point, control, true});
      }
    }
  }
  return found;
}

// Runs `work` in a copy of this process, which ends with it, and answers what it wrote. The copy may take no step
// and draw nothing: it shares the game's files, and has none of its threads.
std::vector<std::uint64_t> inCopy(const std::function<void(std::vector<std::uint64_t>&)>& work) {
  std::string received;
  try {
    received = common::inCopy(
        [&work] {
          std::vector<std::uint64_t> written;
          work(written);
          return std::string(reinterpret_cast<const char*>(written.data()), written.size() * sizeof(std::uint64_t));
        },
        kLongestCopy);
  } catch (const common::CopyFailure& failure) {
    throw Failure(std::string("a copy of the game that touched its controls failed: ") + failure.what());
  }
  std::vector<std::uint64_t> words(received.size() / sizeof(std::uint64_t));
  std::copy_n(received.data(), words.size() * sizeof(std::uint64_t), reinterpret_cast<char*>(words.data()));
  return words;
}

}  // namespace

std::size_t stateOfTouches() {
  std::size_t state = stage().isChanging();
  const auto mixIn = [&state](std::size_t value) { state = state * 1'000'003 ^ value; };
  for (const Node* node : visibleNodes(anything().evenOutOfSight())) {
    const Rect box = node->worldBox();
    mixIn(reinterpret_cast<std::uintptr_t>(node));
    for (const float value : {box.x, box.y, box.width, box.height}) mixIn(std::hash<float>()(value));
    mixIn(static_cast<std::size_t>(node->opacity()));
    mixIn(static_cast<std::size_t>(node->actionCount()));
    if (const auto* sprite = dynamic_cast<const Sprite*>(node))
      mixIn(std::hash<std::string_view>()(sprite->pictureName()));
    if (const auto* control = dynamic_cast<const Control*>(node)) mixIn(control->isEnabled());
  }
  for (const Node* listener : touchDispatcher().listeners()) mixIn(reinterpret_cast<std::uintptr_t>(listener));
  return state;
}

std::size_t stateOfControls() {
  std::size_t state = stage().isChanging();
  const auto mixIn = [&state](std::size_t value) { state = state * 1'000'003 ^ value; };
  for (const Node* control : controls()) {
    const Rect box = control->worldBox();
    mixIn(reinterpret_cast<std::uintptr_t>(control));
    if (control->actionCount() > 0) continue;
    for (const float value : {box.x, box.y, box.width, box.height}) mixIn(std::hash<float>()(value));
  }
  for (const Node* listener : touchDispatcher().listeners()) mixIn(reinterpret_cast<std::uintptr_t>(listener));
  return state;
}

namespace {

const Node* answerOf(Node* claimant, Vec2 point) {
  if (auto* menu = dynamic_cast<Menu*>(claimant)) {
    if (MenuItem* item = menu->itemAt(point)) return item;
  }
  return claimant;
}

// For each aim, who claimed its touch, in serving order. Each copy of the game touches until a touch changes what
// the next would meet; the next copy goes on from there.
std::vector<std::vector<const Node*>> touchAll(const std::vector<Aim>& all) {
  constexpr std::uint64_t kChanged = ~std::uint64_t{0};
  std::vector<std::vector<const Node*>> answers(all.size());
  for (size_t first = 0; first < all.size();) {
    const std::vector<std::uint64_t> words = inCopy([&](std::vector<std::uint64_t>& out) {
      const std::size_t before = stateOfTouches();
      for (size_t i = first; i < all.size(); ++i) {
        const std::vector<Ref<Node>> claimants =
            touchDispatcher().probe(all[i].point, [] { return !stage().isChanging(); });
        out.push_back(claimants.size());
        for (Node* claimant : claimants)
          out.push_back(reinterpret_cast<std::uintptr_t>(answerOf(claimant, all[i].point)));
        if (stateOfTouches() != before) {
          out.push_back(kChanged);
          return;
        }
      }
    });
    size_t at = 0;
    for (; first < all.size() && at < words.size() && words[at] != kChanged; ++first) {
      const auto count = static_cast<size_t>(words[at++]);
      for (size_t i = 0; i < count && at < words.size(); ++i) {
        answers[first].push_back(reinterpret_cast<const Node*>(static_cast<std::uintptr_t>(words[at++])));
      }
    }
    if (at < words.size() && words[at] == kChanged) {
      continue;
    }
    if (first < all.size()) throw Failure("a copy of the game answered too little");
  }
  return answers;
}

// Whether something of a claimant is seen: what it draws or holds, or, for one that draws nothing, a picture beside it
// in its layer that takes no touch and holds nothing that does, as a hint's dismissal belongs to the hint shown with
// it. What stands on the scene itself is the screen's.
bool isSeen(const Node* claimant, const std::vector<const Node*>& controls, const Picked& seen) {
  if (seen.draws(claimant)) return true;
  const Node* layer = claimant->parent();
  if (!layer || dynamic_cast<const Scene*>(layer)) return false;
  return std::ranges::any_of(layer->children(), [&](const Ref<Node>& beside) {
    return beside != claimant && beside->isVisible() && seen.draws(beside) &&
           std::ranges::none_of(controls, [&](const Node* control) { return control->isOrIsIn(*beside); });
  });
}

// Whether the control took the touch, and who kept it from the control: not one that shares what it claims, nor a
// bar or a list that takes the touches of what is in it. One that covers the whole window, as a pop-up's catcher or
// a hint's does, and takes a tap anywhere, is let pass while something of it is seen; unseen, it takes taps from
// what a child sees.
struct Verdict {
  bool reached = false;
  std::vector<const Node*> rivals;
};

Verdict judge(const std::vector<const Node*>& claimants, const Node* control, const std::vector<const Node*>& controls,
              const Picked& seen) {
  Verdict verdict;
  for (const Node* claimant : claimants) {
    if (claimant == control || control->isOrIsIn(*claimant)) return {.reached = true};
  }
  for (const Node* claimant : claimants) {
    if (claimant->touchMode() == TouchMode::kShare) continue;
    if (claimant->coversWindow() && isSeen(claimant, controls, seen)) {
      verdict.reached = true;
      continue;
    }
    verdict.rivals.push_back(claimant);
  }
  return verdict;
}

std::string windowName(Harness& harness) {
  return format("%dx%d", harness.options().size.width, harness.options().size.height);
}

// A translucent colour over the whole window, and the pop-up that it belongs to.
struct Shade {
  const Node* shade;
  const Node* popUp;
};

std::vector<Shade> shades() {
  std::vector<Shade> found;
  for (const Node* node : visibleNodes(anything().evenOutOfSight())) {
    if (!dynamic_cast<const ColorLayer*>(node) || node->opacity() <= 0 || node->opacity() >= kOpaque) continue;
    if (!node->coversWindow()) continue;
    // A bare shade belongs to the pop-up that holds it; one put on a scene is a pop-up of its own.
    const bool bare = node->children().empty() && !dynamic_cast<const Scene*>(node->parent());
    found.push_back({node, bare ? node->parent() : node});
  }
  return found;
}

// Whatever of the screen is drawn above a pop-up's shade. Another pop-up opened over it, with a shade of its own,
// stands above it as a whole: what is drawn from that shade up is checked against that shade. A shade that holds the
// first pop-up is the screen's own, drawn above the pop-up, and is checked like anything else.
void checkShades(const Picked& seen, std::vector<Stray>& strays, const Stray& base) {
  const std::vector<Shade> found = shades();
  const auto indexOf = [&](const Node* shade) -> std::optional<size_t> {
    const auto drawn = std::ranges::find(seen.drawers(), static_cast<const void*>(shade));
    if (drawn == seen.drawers().end()) return std::nullopt;
    return static_cast<size_t>(drawn - seen.drawers().begin()) + 1;
  };
  for (const auto& [shade, popUp] : found) {
    const std::optional<size_t> shadeIndex = indexOf(shade);
    if (!shadeIndex || !popUp) continue;
    size_t ceiling = std::numeric_limits<size_t>::max();
    for (const Shade& other : found) {
      const std::optional<size_t> otherIndex = indexOf(other.shade);
      if (!otherIndex || *otherIndex <= *shadeIndex || !other.popUp || popUp->isOrIsIn(*other.popUp)) continue;
      ceiling = std::min(ceiling, *otherIndex);
    }
    std::set<const Node*> reported;
    for (int row = 0; row < seen.height(); ++row) {
      for (int column = 0; column < seen.width(); ++column) {
        const size_t index = seen.drawerIndexAt(column, row);
        if (index <= *shadeIndex || index >= ceiling) continue;
        const Node* drawer = seen.drawerAt(column, row);
        if (drawer->isOrIsIn(*popUp) || !reported.insert(drawer).second) continue;
        Stray stray = base;
        stray.point = seen.pointAt(column, row);
        stray.aimed = "the shade of " + nameOf(popUp);
        stray.answered = nameOf(drawer);
        stray.places = placeOf(popUp) + " " + placeOf(drawer);
        strays.push_back(stray);
      }
    }
  }
}

}  // namespace

std::string Stray::describe() const {
  return format("%s at %s, %s: at (%.1f, %.1f), %s was answered by %s (boxes %s)", screen.c_str(), window.c_str(),
                moment.c_str(), point.x, point.y, aimed.c_str(), answered.c_str(), places.c_str());
}

namespace {

// The entry of that control, added with no points if it has none yet.
Aimed& entryOf(std::vector<Aimed>& aimed, const std::string& control, const Rect& box) {
  const auto known =
      std::ranges::find_if(aimed, [&](const Aimed& each) { return each.control == control && each.box == box; });
  return known != aimed.end() ? *known : aimed.emplace_back(Aimed{.control = control, .box = box});
}

}  // namespace

AimReport checkAim(Harness& harness, const std::string& moment) {
  harness.launch();
  const std::vector<const Node*> all = controls();
  const Runtime::Picking opaqueFrame = runtime().pick(kOpaqueAbove);
  const Runtime::Picking seenFrame = runtime().pick(kSeenAbove);
  const float pixelsPerPoint = static_cast<float>(opaqueFrame.pixels.width()) / windowSize().width;
  const Picked opaque(opaqueFrame, all, pixelsPerPoint);
  const Picked seen(seenFrame, all, pixelsPerPoint);

  const Stray base{.screen = runningScreen(), .window = windowName(harness), .moment = moment};
  AimReport report;
  std::vector<Stray>& strays = report.strays;
  std::vector<Aim> aimed = aims(opaque, seen);
  const std::vector<Aim> inAreas = areaAims(all, opaque, seen, pixelsPerPoint);
  aimed.insert(aimed.end(), inAreas.begin(), inAreas.end());
  for (const Aim& each : aimed) ++entryOf(report.aimed, nameOf(each.control), each.control->worldBox()).points;
  const std::vector<std::vector<const Node*>> answers = touchAll(aimed);
  // A control that holds others and takes none of its touches itself is a panel, a bar or a board: what is in it
  // may take the touches that its touch areas reach, on the panel too, and nothing need take the others.
  std::set<const Node*> takers;
  for (size_t i = 0; i < aimed.size(); ++i) {
    if (std::ranges::find(answers[i], aimed[i].control) != answers[i].end()) takers.insert(aimed[i].control);
  }
  const auto isPlain = [&](const Node* control) {
    if (takers.contains(control) && !dynamic_cast<const ScrollView*>(control)) return false;
    const bool ofItsOwnKind = !dynamic_cast<const Control*>(control) && !dynamic_cast<const MenuItem*>(control) &&
                              !dynamic_cast<const Widget*>(control);
    // A view that scrolls is a plain background to what stands over it, though it takes the drag.
    return ofItsOwnKind || dynamic_cast<const ScrollView*>(control) ||
           std::ranges::any_of(
               all, [control](const Node* inside) { return inside != control && inside->isOrIsIn(*control); });
  };
  for (size_t i = 0; i < aimed.size(); ++i) {
    // On what a control draws, only a touch that something else takes goes astray: one that nothing takes may land
    // on what hangs from a control, a pointing hand say, and does nothing. In its touch area, clear of other
    // controls, the control must take it.
    Verdict verdict = judge(answers[i], aimed[i].control, all, seen);
    // A control that holds others, or a node of its own kind that blocks only while it is disabled, and takes none
    // of its touches, is a panel, a bar or a board: its own picture is a plain background, where any control whose
    // touch area reaches takes a near miss, and nothing need take its touch area. On any control, a near miss of what
    // it holds is that one's.
    const bool plain = isPlain(aimed[i].control);
    if (plain) verdict.reached = true;
    std::erase_if(verdict.rivals, [&](const Node* rival) {
      return (plain || rival->isOrIsIn(*aimed[i].control)) && rival->covers(aimed[i].point);
    });
    if (verdict.rivals.empty() && (verdict.reached || !aimed[i].inArea)) continue;
    const std::vector<const Node*>& others = verdict.rivals;
    Stray stray = base;
    if (aimed[i].inArea) stray.moment += ", in its touch area";
    stray.point = aimed[i].point;
    stray.aimed = nameOf(aimed[i].control);
    stray.places = placeOf(aimed[i].control);
    for (const Node* answer : others) {
      stray.answered += (stray.answered.empty() ? "" : ", then ") + nameOf(answer);
      stray.places += " " + placeOf(answer);
    }
    if (others.empty()) stray.answered = nameOf(nullptr);
    strays.push_back(stray);
  }
  checkShades(seen, strays, base);
  return report;
}

AimReport checkAimThroughBeats(Harness& harness, float seconds) {
  AimReport report = checkAim(harness, "at rest");
  std::vector<Stray>& strays = report.strays;

  // What may change which control is seen where: the controls, and whatever stands over one.
  std::vector<Rect> places;
  for (const Node* control : controls()) places.push_back(control->worldBox());
  struct Movement {
    Rect rest;
    float least = 1;
    float most = 1;
    bool checked = false;
  };
  std::map<const Node*, Movement> movements;
  for (const Node* node : visibleNodes(anything().evenOutOfSight())) {
    const Rect box = node->worldBox();
    if (box.isEmpty()) continue;
    if (std::ranges::any_of(places, [&](const Rect& place) { return place.intersects(box); })) {
      movements[node].rest = box;
    }
  }
  const auto fullness = [](const Movement& movement, const Rect& box) {
    const Rect& rest = movement.rest;
    return box.width * box.height / (rest.width * rest.height) +
           distance(box.centre(), rest.centre()) / std::max(rest.width, rest.height);
  };
  const auto eachMoving = [&](const std::function<void(const Node*, Movement&, float)>& visit) {
    for (const Node* node : visibleNodes(anything().evenOutOfSight())) {
      const auto found = movements.find(node);
      if (found != movements.end()) visit(node, found->second, fullness(found->second, node->worldBox()));
    }
  };

  const int steps = static_cast<int>(seconds * kStepsPerSecond);
  for (int step = 0; step < steps; ++step) {
    harness.step();
    eachMoving([](const Node*, Movement& movement, float now) {
      movement.least = std::min(movement.least, now);
      movement.most = std::max(movement.most, now);
    });
  }
  for (int step = 0; step < steps; ++step) {
    harness.step();
    std::vector<const Node*> full;
    eachMoving([&](const Node* node, Movement& movement, float now) {
      const float range = movement.most - movement.least;
      if (movement.checked || range < kLeastMovement || now < movement.most - kNearFullest * range) return;
      movement.checked = true;
      full.push_back(node);
    });
    if (full.empty()) continue;
    AimReport found =
        checkAim(harness, "at the fullest of the movement of " + nameOf(full.front()) + " " + placeOf(full.front()));
    strays.insert(strays.end(), found.strays.begin(), found.strays.end());
    for (const Aimed& each : found.aimed) {
      Aimed& known = entryOf(report.aimed, each.control, each.box);
      known.points = std::max(known.points, each.points);
    }
  }
  return report;
}

}  // namespace sweetshop::drive
