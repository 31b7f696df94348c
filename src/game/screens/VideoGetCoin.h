#pragma once

#include "game/screens/TitleBarLayer.h"
#include "game/screens/dialogs/WarningPopLayer.h"

namespace sweetshop {

// A bag that drops in from above and offers a video for coins. Once the video is watched it flies into the title
// bar's counter, pays, and comes back a little later. It takes touches before anything of the screen under it.
class VideoGetCoin : public Layer {
 public:
  // How high the bag comes to rest.
  enum class Place { kLow = 1, kLowest = 2, kHigh = 3 };
  // A polling bag waits until a video is ready.
  enum class Arrival { kAlways, kPolling };

  static VideoGetCoin* create(Place place, TitleBarLayer* bar, Arrival arrival = Arrival::kAlways) {
    return make<VideoGetCoin>(place, bar, arrival);
  }
  VideoGetCoin(Place place, TitleBarLayer* bar, Arrival arrival);

  // Ignores a video that the bag did not start.
  void videoDismiss(int result);
  // Puts the bag away for a while, unpaid.
  void videoDismissCallbackNocoins();
  // The offer wall closed, and the screen has been paid for it.
  void didBee7Close(int result);

  bool GetIsWatch() const { return isWatch_; }

  // A control under the bag's resting place. The bag settles just clear of its top instead, neither covering it nor
  // hidden behind it, so that a tap on either reaches the one that it lands on. One that is hidden when the bag drops
  // in is not in the way.
  void restAbove(Node* control) { controlsBelow_.emplace_back(control); }

 private:
  void comeBack(float pollSeconds);
  void loadCBCoin();
  void loadCBCoinNewModule();
  void loadCBCoinCallback();

  WarningPopLayer* openDialog();
  void addCoinBtnCallback();
  void watchVideo();
  void BuyPopLayerClose();
  void flyToCounter(int coins);

  Place place_;
  Arrival arrival_;
  Ref<TitleBarLayer> bar_;
  Ref<Button> bag_;
  Ref<Sprite> bagPicture_;
  Ref<Sprite> sign_;
  std::vector<Ref<Node>> controlsBelow_;
  PopUpSlot dialog_;
  bool isWatch_ = false;
};

}  // namespace sweetshop
