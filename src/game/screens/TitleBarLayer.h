#pragma once

#include "game/screens/CoinCounter.h"
#include "game/screens/dialogs/BuyCoinLayer.h"
#include "kit/engagement/DailyTaskButton.h"
#include "kit/engagement/MoreGamesButton.h"
#include "kit/popups/PopUpSlot.h"

namespace sweetshop {

// The controls along the top of a play screen. The screen picks which show and binds back and forward; the counters,
// their dialogs, the mini-games button and the question before a skip look after themselves.
class TitleBarLayer : public Layer {
 public:
  static TitleBarLayer* create() { return make<TitleBarLayer>(); }
  bool init() override;

  // Hidden at first.
  Sprite* getTitleBgSprite() const { return titleStrip_; }
  Button* getLeftButton() const { return leftButton_; }    // Back.
  Button* getRightButton() const { return rightButton_; }  // Forward.
  Button* getNextButton() const { return nextButton_; }    // The skip that costs coins.
  Button* getSkipCleanButton() const { return skipCleanButton_; }

  // Showing at first.
  Button* getSkipButton() const { return skipButton_; }
  Button* getCoinButton() const { return coinButton_; }
  Button* getDiamondButton() const { return diamondButton_; }
  Sprite* getCoinBg() const { return coinBg_; }
  Sprite* getDiamondBg() const { return diamondBg_; }
  CoinCounter* getCoinsValueLabel() const { return coinsLabel_; }
  Amount* getDiamondsValueLabel() const { return diamondsLabel_; }
  DailyTaskButton* getDailyTaskButton() const { return miniGamesButton_; }
  MoreGamesButton* getMoreGamsButton() const { return moreGamesButton_; }

  // Animated, only the coins count to their balance.
  void reloadCoins(bool animated);

  // Whether the next video to finish is the coin bag's. A screen clears it before it plays a video of its own.
  bool getIsGetCoin() const { return isGetCoin_; }
  void setIsGetCoin(bool isGetCoin) { isGetCoin_ = isGetCoin; }

  // What OK does once the player has confirmed a skip. The question stays open; getOKButtonCallback disarms it.
  void setValueChangedSelector(Callback onSkip) { onSkip_ = std::move(onSkip); }
  void getOKButtonCallback();

  // The bar's dialogs. None opens while another is open. They open on the screen rather than in the bar, so that they
  // stand above the whole of it, whatever its depth.
  void skipCallback();
  void buyCoinCallback();
  void buyDiamondCallback();
  void showWarning(bool diamonds);
  void buyPopLayerClose();

  // Pushes the coin screen.
  void buyCoinsCallback();

  void nextButtonAnimation();
  // The left button is the only one that leads back, so showing the other just makes room for it.
  void showBackButton() { leftButton_->setVisible(false); }
  void hideBackButton() { leftButton_->setVisible(true); }
  float getBottomLinePosition() const { return rightButton_->y() - rightButton_->height() / 2; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void addCornerButtons();
  Button* addSkipButton();
  Sprite* addCounter(float across, std::string_view icon, Amount* value, Button* plus);
  Button* plusButton(Callback onTap);
  void addGameButtons();

  void buyCoinSucced(BuyCoinLayer::Offer offer);
  void showCoinWarningCallback();
  void showWarningCallback();
  void minigamesCallback();

  Sprite* titleStrip_ = nullptr;
  Button* leftButton_ = nullptr;
  Button* rightButton_ = nullptr;
  Button* nextButton_ = nullptr;
  Button* skipButton_ = nullptr;
  Button* skipCleanButton_ = nullptr;
  Sprite* coinBg_ = nullptr;
  Sprite* diamondBg_ = nullptr;
  Button* coinButton_ = nullptr;
  Button* diamondButton_ = nullptr;
  CoinCounter* coinsLabel_ = nullptr;
  Amount* diamondsLabel_ = nullptr;
  DailyTaskButton* miniGamesButton_ = nullptr;
  MoreGamesButton* moreGamesButton_ = nullptr;

  PopUpSlot dialog_;
  Callback onSkip_;
  bool isGetCoin_ = true;
};

}  // namespace sweetshop
