// The seven kinds of dirt that are removed on the spot. They are made through the registry alone.

#include "cleaning/dirt/Effects.h"
#include "cleaning/dirt/SpotScarSprite.h"
#include "kit/Motions.h"

namespace sweetshop {
namespace {

// A variant, taken from info.variant, picks the look that an item keeps, while a frame is one step
// of an animation or of the work. stainPicture(2), for example, gives new/tool/ql_tool_yz_2.png.
std::string stainPicture(int variant) { return format("new/tool/ql_tool_yz_%d.png", variant); }
std::string firePicture(int frame) { return format("new/tool/ql_tool_hm_%d.png", frame); }
std::string dustPicture(int variant) { return format("new/tool/ql_tool_zj_%d.png", variant); }
std::string tearPicture(int variant) { return format("new/tool/ql_tool_skkz_%d.png", variant); }
// Gets the same variant as tearPicture, so a tear and its patch need pictures of the same number.
std::string patchPicture(int variant) { return format("new/tool/ql_tool_skfx_%d.png", variant); }
std::string looseNailPicture(int variant) { return format("new/tool/ql_tool_bxqbm_%d.png", variant); }
std::string boltPicture(int frame) { return format("new/tool/ql_tool_tllm_%d.png", frame); }
std::string litterPicture(int frame) { return format("new/tool/ql_tool_dspz_%d.png", frame); }
std::string brushPicture(int frame) { return format("new/tool/ql_tool_gj_sz_%d.png", frame); }

constexpr auto kHammerSparks = "particles/hammerpic.plist";

}  // namespace

// Fades away while the tool stays in the player's hand.
class FadingScarSprite : public SpotScarSprite {
 public:
  using SpotScarSprite::SpotScarSprite;

 private:
  // The tool was not taken over, so complete() is called without sending it home. The base class
  // has marked the dirt fixed before this runs, so further moves do not start a second fade.
  void startWork(ToolBarTool* /*tool*/) override {
    itemImage_->run(sequence(fadeTo(1, 0), call([this] { complete(); })));
  }
};

class TowelScarSprite : public FadingScarSprite {
 public:
  TowelScarSprite(const ScarInfo& info, Size table) : FadingScarSprite(info, table, stainPicture(info.variant)) {}
};

class ExtinguisherScarSprite : public FadingScarSprite {
 public:
  ExtinguisherScarSprite(const ScarInfo& info, Size table) : FadingScarSprite(info, table, firePicture(1)) {
    itemImage_->setScale(info.scale);
    // Loops in 0.3 seconds as an action separate from the fade, so the fire still flickers while
    // it goes out.
    itemImage_->run(forever(animate({firePicture(1), firePicture(2), firePicture(3)}, 0.1F)));
  }
};

class CleanerScarSprite : public SpotScarSprite {
 public:
  CleanerScarSprite(const ScarInfo& info, Size table) : SpotScarSprite(info, table, dustPicture(info.variant)) {}

 private:
  // Reaches half a size further than the picture on the sides away from the origin: a picture of
  // 100 by 80 reacts within 150 by 120.
  Rect triggerArea() const override { return Rect::of(itemImage_->boundingBox().origin(), itemImage_->size() * 1.5F); }

  void startWork(ToolBarTool* tool) override {
    const Vec2 above{0.7F * itemImage_->width(), 1.2F * tool->height()};
    tool->run(takeOver(tool, toWorld(itemImage_->position() + above)));
    // Waits half a second, then flies off and shrinks for another half, so finishWith runs one
    // second after the work began.
    itemImage_->run(
        sequence(delay(0.5F), spawn(moveBy(0.5F, itemImage_->at(1, 1.5F)), scaleTo(0.5F, 0)), finishWith(tool)));
  }
};

class NeedleworkScarSprite : public SpotScarSprite {
 public:
  NeedleworkScarSprite(const ScarInfo& info, Size table)
      : SpotScarSprite(info, table, tearPicture(info.variant)),
        patchImage_(place(this, patchPicture(info.variant), {.at = info.position, .scale = info.scale, .opacity = 0})) {
    itemImage_->setScale(info.scale);
  }

 private:
  // Tear and patch cross-fade from 0.8 to 1.3 seconds. The needle's wiggles and straightening take
  // 6 x 0.2 + 0.1 = 1.3 seconds after its move, so the patch is whole by the time finishWith
  // reports the dirt.
  void startWork(ToolBarTool* tool) override {
    itemImage_->run(sequence(delay(0.8F), fadeTo(0.5F, 0)));
    patchImage_->run(sequence(delay(0.8F), fadeTo(0.5F, kOpaque)));
    tool->run(sequence(takeOver(tool, itemPoint(0.7F, 0.1F)),
                       repeat(6, sequence(rotateTo(0.1F, 10), rotateTo(0.1F, -10))), rotateTo(0.1F, 0),
                       finishWith(tool)));
  }

  Sprite* patchImage_;
};

class HammerScarSprite : public SpotScarSprite {
 public:
  HammerScarSprite(const ScarInfo& info, Size table) : SpotScarSprite(info, table, looseNailPicture(info.variant)) {}

 private:
  // A strike lasts 0.6 seconds, so three end 1.8 seconds after the hammer arrives. finishWith
  // hangs on the nail's sequence instead, 2 + 0.5 = 2.5 seconds from the start. Longer or
  // additional strikes need a longer delay there, or the hammer is sent home in mid-blow.
  void startWork(ToolBarTool* tool) override {
    const auto sparks = [this] {
      placeParticles(this, kHammerSparks, {.points = getHintPositon(), .z = kParticleDepth});
    };
    ActionPtr strike = sequence(easeBackIn(rotateTo(0.3F, -30)), call(sparks), easeOut(0.3F, rotateTo(0.3F, 0)));
    tool->run(sequence(takeOver(tool, itemPoint(2, 0.3F)), repeat(3, std::move(strike))));
    itemImage_->run(sequence(delay(2), fadeOut(0.5F), finishWith(tool)));
  }
};

class WrenchScarSprite : public SpotScarSprite {
 public:
  WrenchScarSprite(const ScarInfo& info, Size table) : SpotScarSprite(info, table, boltPicture(1)) {
    // Rotation turns about the anchor, so in startWork the bolt rocks around a point at 0.8 of its
    // height.
    itemImage_->setAnchor({0.5F, 0.8F});
  }

 private:
  void startWork(ToolBarTool* tool) override {
    // The three calls show pictures 2, 3 and 4, after picture 1 from the constructor.
    const auto tighten = [this] { itemImage_->setPicture(boltPicture(nextImageNumber_++)); };
    // Undoes the working pose before finishWith, so that the wrench goes back upright and held by
    // its centre.
    const auto standUp = [tool] {
      tool->setRotation(0);
      tool->setAnchor(kCentre);
    };
    tool->setAnchor(kTopCentre);
    tool->setRotation(90);
    tool->run(sequence(takeOver(tool, itemPoint(-0.3F, 0.75F)),
                       repeat(3, sequence(rotateTo(0.1F, 70), rotateTo(0.1F, 90), after(0.2F, tighten))), call(standUp),
                       finishWith(tool)));
    itemImage_->run(sequence(delay(0.3F), rotateTo(0.05F, 1),
                             repeat(4, sequence(rotateTo(0.1F, -1), rotateTo(0.1F, 1))), rotateTo(0.1F, -1),
                             rotateTo(0.05F, 0)));
  }

  int nextImageNumber_ = 2;
};

// The tool in hand is the dustpan; the brush comes when it is in place.
class BroomScarSprite : public SpotScarSprite {
 public:
  BroomScarSprite(const ScarInfo& info, Size table) : SpotScarSprite(info, table, litterPicture(1)) {
    itemImage_->setScale(info.scale);
  }

 private:
  void startWork(ToolBarTool* tool) override {
    // Must be worked out before reparentInPlace: afterwards the item's position is in the space of
    // the tool's parent, and this sprite's toWorld would misread it.
    const Vec2 beside = toWorld(itemImage_->position() + itemImage_->at(0.7F, 0));
    reparentInPlace(itemImage_, tool->parent(), tool->z() + 1);
    tool->run(sequence(takeOver(tool, beside), call([this, tool] { startSweeping(tool); })));

    // Two pushes of 0.2 + 0.1 seconds last as long as the two pictures of 0.3 seconds, and move
    // the litter by 0.6 of its width in total.
    ActionPtr sweptIn = spawn(repeat(2, sequence(moveBy(0.2F, itemImage_->at(0.3F, 0)), delay(0.1F))),
                              animate({litterPicture(2), litterPicture(3)}, 0.3F));
    // The brush is a child of the dustpan and would ride home with it, so it is discarded before
    // finishWith.
    itemImage_->run(sequence(delay(0.5F), std::move(sweptIn), hideSelf(), call([this] { discard(sweepImage_); }),
                             finishWith(tool)));
  }

  void startSweeping(Node* tool) {
    sweepImage_ = place(tool, brushPicture(1), {.at = {0, 0.6F}, .anchor = kBottomCentre, .z = 1});
    sweepImage_->run(repeat(2, animate({brushPicture(1), brushPicture(2)}, 0.15F)));
  }

  Ref<Sprite> sweepImage_;
};

namespace {

// Constructing these objects does the registering. ScarSprite::isOwnTool accepts just the tool
// whose type number is the kind's plus 1, so the two types in a row must keep that distance.
const ScarRegister registrations[] = {
    {createScar<TowelScarSprite>, kScarTypeTowel, kToolTypeTowel},
    {createScar<ExtinguisherScarSprite>, kScarTypeExtinguisher, kToolTypeExtinguisher},
    {createScar<CleanerScarSprite>, kScarTypeCleaner, kToolTypeCleaner},
    {createScar<NeedleworkScarSprite>, kScarTypeNeedlework, kToolTypeNeedlework},
    {createScar<HammerScarSprite>, kScarTypeHammer, kToolTypeHammer},
    {createScar<WrenchScarSprite>, kScarTypeWrench, kToolTypeWrench},
    {createScar<BroomScarSprite>, kScarTypeBroom, kToolTypeBroom},
};

}  // namespace
}  // namespace sweetshop
