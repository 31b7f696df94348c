#pragma once

#include "engine/Engine.h"

namespace sweetshop {

// Of the customer with that number. The lips are closed in frame 1 and open in frame 2.
std::string customerBodyPicture(int customer);
std::string customerLipsPicture(int customer, int frame);

// A customer of the hall, who stands by their feet. While ordering they talk, and a bubble shows what they want.
class PeoplePortSprite : public Sprite {
 public:
  enum class Status { kIdle, kOrdering };

  static PeoplePortSprite* create(int customer) { return make<PeoplePortSprite>(customer); }

  explicit PeoplePortSprite(int customer);

  // These take effect with the next status. A customer with no first lips has no mouth, and needs both to talk.
  void setLipFileNames(std::string closed, std::string open);
  void setOrderFileName(std::string_view picture) { order_->setTexture(picture); }

  Status getStatus() const { return status_; }
  void setStatus(Status status);
  void setStatusAnimated(Status status);

  // The bubble's breathing, a sway, and the lips' talking, which is null for a customer who cannot talk.
  static ActionPtr charactorAction1();
  static ActionPtr charactorAction2();
  ActionPtr charactorAction3() const;

 private:
  void talkAfter(float seconds);

  std::string closedLips_;
  std::string openLips_;
  Status status_ = Status::kIdle;
  Ref<Sprite> body_;
  Ref<Sprite> lips_;
  Ref<Sprite> bubble_;
  Ref<Sprite> order_;
};

}  // namespace sweetshop
