/*
 * Keeps the tables of screens, widgets and interruptions, and puts one of them on the stage by
 * name. The table constructors fill one shared set of tables, which openScreen then searches,
 * screens before widgets. Changes of scene are settled before and after, so that a new one never
 * starts on top of a half-finished one. In the other direction, runningScreen works out a name
 * from the scene that is on.
 */
#include "drive/Screens.h"

#include <algorithm>
#include <map>

#include "drive/Failure.h"
#include "drive/Harness.h"
#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "game/state/GameService.h"
#include "game/state/GoodsInfo.h"

namespace sweetshop::drive {
namespace {

constexpr Color kBackdrop{255, 228, 222};

struct Tables {
  std::multimap<std::string, Screen> screens;
  std::multimap<std::string, Widget> widgets;
  std::vector<Interruption> interruptions;
};

// Reached through a function because the tables in screens/ are filled during static
// initialisation, and C++ leaves the order of that open between files.
Tables& tables() { return immortal<Tables>(); }

// The scene that a widget is shown in.
class Showcase : public Scene {
 public:
  explicit Showcase(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

void finishChange(Harness& harness) { Player(harness).settle(); }

GoodsInfo::GoodsType kindOf(int goods) { return gameService().getGoodsInfoById(goods).type; }

void show(Harness& harness, const Screen& screen, int goods) {
  if (screen.over.empty()) {
    stage().reset(screen.open(goods));
  } else {
    // The screen below gets the same goods and may have an `over` of its own, so a stack is built
    // from the bottom up, each level settled before the next is made.
    openScreen(harness, screen.over, goods);
    stage().push(screen.open(goods));
  }
  // Has to be asked before finishChange, which ends the very change that is looked for here.
  if (!stage().isChanging()) throw Failure(screen.name + " could not be made");
  finishChange(harness);
}

}  // namespace

ScreenTable::ScreenTable(std::initializer_list<Screen> entries) {
  // A multimap keeps a name that is entered twice: screenNames then lists it twice, while
  // findScreen gives one of the two.
  for (const Screen& screen : entries) tables().screens.emplace(screen.name, screen);
}

WidgetTable::WidgetTable(std::initializer_list<Widget> entries) {
  for (const Widget& widget : entries) tables().widgets.emplace(widget.name, widget);
}

InterruptionTable::InterruptionTable(std::initializer_list<Interruption> entries) {
  tables().interruptions.insert(tables().interruptions.end(), entries);
}

std::vector<std::string> screenNames() {
  std::vector<std::string> names;
  for (const auto& [name, screen] : tables().screens) names.push_back(name);
  for (const auto& [name, widget] : tables().widgets) names.push_back(name);
  std::ranges::sort(names);
  return names;
}

// The pointer stays good when more entries are added, since the nodes of a multimap do not move.
const Screen* findScreen(const std::string& name) {
  const auto found = tables().screens.find(name);
  return found != tables().screens.end() ? &found->second : nullptr;
}

const std::vector<Interruption>& interruptions() { return tables().interruptions; }

void openScreen(Harness& harness, const std::string& name, std::optional<int> goods) {
  if (goods && (*goods < 0 || *goods >= kGoodsCount)) throw Failure("the goods must be from 0 to 14");
  finishChange(harness);
  // What an earlier widget left above every scene would cover this one.
  if (Node* overlay = stage().overlay()) overlay->removeAllChildren();
  if (const Screen* screen = findScreen(name)) {
    // Goods left out need no check, as the entry's own are used. With an entry for goods 5, a
    // given 7 passes only if both have the same type.
    if (goods && screen->sameKindOnly && kindOf(*goods) != kindOf(screen->goods)) {
      throw Failure(format("%s makes no goods %d", name.c_str(), *goods));
    }
    show(harness, *screen, goods.value_or(screen->goods));
  } else if (const auto widget = tables().widgets.find(name); widget != tables().widgets.end()) {
    // For a widget the goods are checked for range and then ignored.
    widget->second.addTo(openPlainLayer(harness, name));
  } else {
    throw Failure("there is no screen named " + name);
  }
}

Node* openPlainLayer(Harness& harness, const std::string& name) {
  finishChange(harness);
  Scene* scene = make<Showcase>(name);
  // This reference ends on return, so the caller's pointer lasts only as long as the scene keeps
  // the layer.
  const Ref<Layer> layer = Layer::create();
  scene->addChild(ColorLayer::create(kBackdrop));
  scene->addChild(layer);
  stage().reset(scene);
  finishChange(harness);
  return layer;
}

std::string runningScreen() {
  const Scene* scene = stage().runningScene();
  if (!scene) return {};
  // Comes first because widgets share the class Showcase, so only the stored name tells them
  // apart.
  if (const auto* showcase = dynamic_cast<const Showcase*>(scene)) return showcase->name();
  if (findScreen(classNameOf(*scene))) return classNameOf(*scene);
  for (const Node* child : scene->children()) {
    if (findScreen(classNameOf(*child))) return classNameOf(*child);
  }
  // Of a screen that has no entry: the layer that takes the device's keys, or else the top one.
  for (const Node* child : scene->children()) {
    const auto* layer = dynamic_cast<const Layer*>(child);
    if (layer && layer->areKeysEnabled()) return classNameOf(*layer);
  }
  return scene->children().empty() ? classNameOf(*scene) : classNameOf(*scene->children().back());
}

}  // namespace sweetshop::drive
