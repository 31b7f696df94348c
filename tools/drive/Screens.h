#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "drive/Orders.h"
#include "drive/Player.h"

// What the harness knows of the game's screens. Each file in screens/ adds its own entries, by defining tables.
namespace sweetshop::drive {

using Routine = std::function<void(Player& player)>;

struct Screen {
  std::string name;  // Of its class.
  // Prepares whatever a one-customer order of those goods would have by then, and makes the scene.
  std::function<Scene*(int goods)> open;
  // Takes the road forward. None for a screen that has no way out.
  Routine play;
  // For a screen that is pushed: the one to open under it.
  std::string over;
  // The goods when `open` is given none.
  int goods = 0;
  // A cooking chain's screen, which makes only goods of the same kind as those.
  bool sameKindOnly = false;
};

// Something that is no screen of its own. It is shown on a plain, window-sized layer.
struct Widget {
  std::string name;
  std::function<void(Node* layer)> addTo;
};

// Something that may come up over any screen, and how the autoplayer gets rid of it.
struct Interruption {
  Query sign;
  Routine dismiss;
};

struct ScreenTable {
  ScreenTable(std::initializer_list<Screen> entries);
};

struct WidgetTable {
  WidgetTable(std::initializer_list<Widget> entries);
};

struct InterruptionTable {
  InterruptionTable(std::initializer_list<Interruption> entries);
};

// Every name that `openScreen` takes, sorted.
std::vector<std::string> screenNames();
const Screen* findScreen(const std::string& name);
const std::vector<Interruption>& interruptions();

// Makes the screen or widget the one on show.
void openScreen(Harness& harness, const std::string& name, std::optional<int> goods = {});
// Shows a plain layer alone, which `runningScreen` then calls by this name.
Node* openPlainLayer(Harness& harness, const std::string& name);

// The class name of the running scene's main layer.
std::string runningScreen();

}  // namespace sweetshop::drive
