#include <algorithm>

#include "cleaning/dirt/Effects.h"
#include "cleaning/dirt/ScarSprite.h"
#include "cleaning/tools/CleaningTools.h"
#include "kit/popups/CPPopLayer.h"

namespace sweetshop {
namespace {

constexpr int kFlyCount = 5;
// The two wing beats of the even flies and of the odd ones.
constexpr const char* kFlyFrames[2][2] = {{"new/tool/ql_tool_fwcy_3.png", "new/tool/ql_tool_fwcy_4.png"},
                                          {"new/tool/ql_tool_fwcy_1.png", "new/tool/ql_tool_fwcy_2.png"}};
// In fractions of the table. It ends where the flies start.
constexpr Vec2 kCircuit[] = {{0.65F, 0.92F}, {0.7F, 1}, {0.65F, 1.08F}, {0.5F, 1.1F},
                             {0.35F, 1.08F}, {0.3F, 1}, {0.35F, 0.92F}, {0.5F, 0.9F}};
constexpr float kSecondsPerLeg = 0.35F;
constexpr float kSecondsBetweenFlies = 0.6F;

}  // namespace

// Five flies that circle over the table until the net has caught them all.
class NetbagScarSprite : public ScarSprite {
 public:
  NetbagScarSprite(const ScarInfo& info, Size table) : ScarSprite(info, table) {
    for (int i = 0; i < kFlyCount; ++i) {
      const auto& [wingsUp, wingsDown] = kFlyFrames[i % 2];
      Sprite* fly = place(this, wingsUp, {.at = std::end(kCircuit)[-1]});
      fly->run(forever(animate({wingsUp, wingsDown}, 0.1F)));
      fly->run(after(kSecondsBetweenFlies * static_cast<float>(i), [this, fly] { fly->run(circling()); }));
      freeFlies_.push_back(fly);
    }
  }

  // Every frame while the net is held, so that a fly can fly into a net that is held still; but not under a pop-up.
  void update(float /*seconds*/) override {
    if (PomeliDraw::CPPopLayer::isAnyShowing()) return;
    const auto fly = std::ranges::find_if(freeFlies_, [this](const Sprite* each) {
      return Rect::around(each->position(), each->size() * 2).contains(netPoint_);
    });
    if (fly == freeFlies_.end()) return;
    putInNet(*fly);
    freeFlies_.erase(fly);
    if (!freeFlies_.empty()) return;
    setFixed(true);
    complete();
  }

 private:
  void onToolDown(Vec2 point, ToolBarTool* tool) override {
    netTool_ = static_cast<ToolNetbag*>(tool);
    netPoint_ = point;
    showHint();
    scheduleUpdate();
  }

  void onToolMoved(Vec2 point, ToolBarTool* /*tool*/) override { netPoint_ = point; }
  void onToolUp(ToolBarTool* /*tool*/) override { unscheduleUpdate(); }

  ActionPtr circling() const {
    std::vector<ActionPtr> legs;
    for (const Vec2 corner : kCircuit) legs.push_back(moveTo(kSecondsPerLeg, size().at(corner)));
    return forever(sequence(std::move(legs)));
  }

  void putInNet(Sprite* fly) {
    Sprite* net = netTool_->getHightedSprite();
    fly->stopAllActions();
    reparentInPlace(fly, net, -1);
    fly->run(spawn(moveTo(0.2F, net->size().at(takeRandomSlot(netSlots_))), rotateTo(0.2F, randomAngle())));
  }

  std::vector<Sprite*> freeFlies_;
  // One for each fly, in fractions of the net.
  std::vector<Vec2> netSlots_{{0.5F, 0.9F}, {0.4F, 0.8F}, {0.5F, 0.75F}, {0.7F, 0.88F}, {0.9F, 0.78F}};
  Vec2 netPoint_;
  ToolNetbag* netTool_ = nullptr;
};

namespace {

const ScarRegister registration{createScar<NetbagScarSprite>, kScarTypeNetbag, kToolTypeNetbag};

}  // namespace
}  // namespace sweetshop
