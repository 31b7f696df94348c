#pragma once

#include "kit/extras/FriendGameAdService.h"

namespace sweetshop::lq {

// The animated icon of a friend game. It takes turns with the host's own advertisement, the stickee.
class FriendGameAdLayer : public Layer {
 public:
  using GameType = FriendGameAdService::GameType;
  using ADPosition = FriendGameAdService::ADPosition;
  enum class AdType { kNone = -1, kIcon, kStickee };

  static FriendGameAdLayer* create() { return make<FriendGameAdLayer>(); }

  void showAD(bool show, GameType game, ADPosition position);

  bool getbShow() const { return shown_; }
  AdType getShowingAdType() const { return adType_; }
  GameType getShowingGameType() const { return game_; }
  ADPosition getShowingPos() const { return position_; }
  // Null until a game has been shown.
  Sprite* getAdIconSprite() const { return icon_; }
  // Where the icon stands, and where it leaves to.
  Vec2 getStartPos() const { return startPos_; }
  Vec2 getEndPos() const { return endPos_; }

 private:
  AdType chooseAdType() const;
  void addIcon();
  void choosePoints();
  void inSence();
  void playAnimate();
  void outSence();
  void adBtnCallBack();

  bool shown_ = false;
  AdType adType_ = AdType::kNone;
  GameType game_ = GameType::kNone;
  ADPosition position_ = ADPosition::kLowLeft;
  Sprite* icon_ = nullptr;
  Vec2 startPos_;
  Vec2 endPos_;
  std::vector<std::string> frames_;
};

}  // namespace sweetshop::lq
