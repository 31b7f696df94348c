/*
 * Turns a seeded random generator into touches, keys, tilts and other device events, and checks
 * the game's rules as it steps. The gestures are built from touch, which counts events, and pause,
 * which lets the game run on. The constructor hangs watchStep into the harness, so the
 * autoplayer's steps are watched as well as the random ones, and watchStep ends the autoplayer's
 * turn by throwing. Each pick uses up a random number, so adding, removing or reordering one
 * changes what every seed plays.
 */
#include "whole/Monkey.h"

#include <gtest/gtest.h>

#include "drive/Failure.h"
#include "drive/Screens.h"
#include "engine/Engine.h"
#include "engine/storage/Settings.h"
#include "game/state/GameService.h"

namespace sweetshop {

Monkey::Monkey(drive::Harness& harness, std::uint64_t seed) : harness_(harness), random_(seed) {
  harness_.setStepWatcher([this] { watchStep(); });
}

// The watcher holds this object's address, so it must go when the object does.
Monkey::~Monkey() { harness_.setStepWatcher({}); }

void Monkey::run(int events) {
  // The count runs on across calls: at 130 events, a call for 100 stops at 230 or a little later,
  // as a gesture is not cut short.
  const int last = events_ + events;
  while (events_ < last && !testing::Test::HasFailure()) {
    const int choice = pick(100);
    if (choice < 45) {
      tap(somethingToTouch());
    } else if (choice < 60) {
      doubleTap();
    } else if (choice < 72) {
      twoFingers();
    } else if (choice < 86) {
      drag();
    } else {
      deviceEvent();
    }
    pause(pick(8) == 0 ? 150 : 20);
  }
  // Replaces the last random tilt, which would otherwise stay on after the run.
  harness_.tilt({0, 0, -1});
}

void Monkey::letAutoplayerBegin() {
  // At least 1, because 0 means that no countdown is running.
  autoplaySteps_ = 1 + pick(pick(2) == 0 ? 300 : 2000);
  try {
    drive::Player(harness_).play();
  } catch (const drive::Failure&) {
    // Stopped by watchStep, or the screen has no way forward.
  }
  // The autoplayer may finish before its steps are used up. A countdown left over would then throw
  // in the middle of run, which catches nothing.
  autoplaySteps_ = 0;
}

Vec2 Monkey::anywhere() {
  const auto share = [this] { return static_cast<float>(pick(1001)) / 1000; };
  return windowSize().at({share(), share()});
}

Vec2 Monkey::somethingToTouch() {
  const drive::Query controls("a control", [](const Node& node) {
    // Leaves out touchable nodes as large as the window, whose centre says nothing about what
    // there is to press.
    return (node.isTouchEnabled() && node.size() != windowSize()) || dynamic_cast<const MenuItem*>(&node);
  });
  // 0 to 6 aims at a control, 7 and 8 at a picture, and 9 anywhere.
  const int choice = pick(10);
  const auto seen = drive::look(choice < 7 ? controls : drive::picture("*"));
  if (choice == 9 || seen.empty()) return anywhere();
  // What is drawn last is most likely a dialog, which is all that can be pressed then.
  const int count = static_cast<int>(seen.size());
  // Counts back from the end: of ten nodes, half of the picks take one of the last four and the
  // rest any of the ten.
  const Vec2 centre = seen[count - 1 - pick(pick(2) == 0 ? std::min(count, 4) : count)].centre();
  return Rect::of(windowSize()).contains(centre) ? centre : anywhere();
}

void Monkey::touch(TouchPhase phase, Vec2 where, int finger) {
  ++events_;
  harness_.touch(phase, where, finger);
}

void Monkey::pause(int mostSteps) {
  for (int left = pick(mostSteps + 1); left > 0; --left) harness_.step();
}

void Monkey::tap(Vec2 where) {
  touch(TouchPhase::kBegan, where);
  pause(3);
  touch(pick(12) == 0 ? TouchPhase::kCancelled : TouchPhase::kEnded, where);
  harness_.step();
}

void Monkey::doubleTap() {
  const Vec2 where = somethingToTouch();
  tap(where);
  pause(10);
  tap(where);
}

void Monkey::twoFingers() {
  std::array<Vec2, 2> places{somethingToTouch(), somethingToTouch()};
  // Now and then both fingers press the very same spot.
  if (pick(3) == 0) places[1] = places[0];
  for (const int finger : {0, 1}) {
    touch(TouchPhase::kBegan, places[finger], finger);
    pause(2);
  }
  if (pick(2) == 0) {
    for (int moves = pick(8); moves > 0; --moves) {
      const int finger = pick(2);
      // Goes half of the way to the new target, so x moves from 100 to 150 when the target is at
      // 200.
      places[finger] = mix(places[finger], somethingToTouch(), 0.5F);
      touch(TouchPhase::kMoved, places[finger], finger);
      harness_.step();
    }
  }
  // Either finger may be lifted first, but both are lifted.
  const int first = pick(2);
  for (const int finger : {first, 1 - first}) {
    touch(TouchPhase::kEnded, places[finger], finger);
    pause(pick(4) == 0 ? 40 : 1);
  }
}

void Monkey::drag() {
  const Vec2 from = somethingToTouch();
  const Vec2 to = pick(2) == 0 ? somethingToTouch() : anywhere();
  const int moves = 1 + pick(12);
  touch(TouchPhase::kBegan, from);
  for (int move = 1; move <= moves; ++move) {
    harness_.step();
    // With four moves the finger stops at a quarter, a half, three quarters and then exactly at
    // the end.
    touch(TouchPhase::kMoved, mix(from, to, static_cast<float>(move) / static_cast<float>(moves)));
  }
  pause(pick(4) == 0 ? 90 : 1);
  // The finger is still down here, so a key or a trip to the background can interrupt the drag.
  if (pick(6) == 0) deviceEvent();
  touch(pick(5) == 0 ? TouchPhase::kCancelled : TouchPhase::kEnded, to);
}

void Monkey::deviceEvent() {
  ++events_;
  // From -2.0 to 2.0 in steps of 0.1.
  const auto force = [this] { return (pick(41) - 20) / 10.0; };
  // Out of 40: 0 is the menu key, 1 to 9 back, 10 to 23 a tilt, 24 to 31 a video setting, 32 to 36
  // a trip to the background, and the rest a screenshot.
  const int choice = pick(40);
  if (choice < 10) {
    harness_.key(choice == 0 ? Key::kMenu : Key::kBack);
  } else if (choice < 24) {
    harness_.tilt({force(), force(), force()});
  } else if (choice < 32) {
    harness_.host().setVideo(choice == 24 ? std::nullopt : std::optional(pick(4) - 1));
  } else if (choice < 37) {
    harness_.enterBackground();
    harness_.moveClock(pick(2) == 0 ? 5 : 4000);
    // The context is lost while the game is in the background, before it returns.
    if (choice == 36) harness_.loseContext();
    harness_.enterForeground();
  } else {
    harness_.shot();
  }
}

void Monkey::watchStep() {
  if (testing::Test::HasFailure()) return;
  for (const auto* key : {"RemainCoins", "RemainDiamonds"}) {
    EXPECT_GE(settings().getInt(key), 0) << key << " on " << drive::runningScreen();
  }

  if (std::exchange(scene_, stage().runningScene()) != scene_) {
    // Takes the count from the end of the previous step, so a sound begun in the step that changed
    // the scene counts as the new scene's.
    soundsBeforeScene_ = soundsBeforeStep_;
    for (const FoodInfo& food : gameService().getAllFoodsInfo()) {
      EXPECT_GE(gameService().getFoodStores(food.id), 0)
          << "ingredient " << food.id << " on " << drive::runningScreen();
    }
  }
  if (!stage().isChanging() && soundsBeforeScene_ == harness_.sounds().size()) {
    // A screen that has started no sound can own no loop.
    EXPECT_EQ(audio().loopingEffectCount(), 0) << "a sound loops on into " << drive::runningScreen();
  }
  soundsBeforeStep_ = harness_.sounds().size();

  // Thrown from within a step, this unwinds through the autoplayer to letAutoplayerBegin.
  if (autoplaySteps_ > 0 && --autoplaySteps_ == 0) throw drive::Failure("that is far enough");
}

}  // namespace sweetshop
