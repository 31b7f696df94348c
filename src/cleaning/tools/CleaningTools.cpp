/*
 * Describes the look of a tool in one constant and builds the tool from it. The registrations pair
 * a type with a create function, and the constructor that this function calls hands the look to
 * ToolBarTool, which places the pictures. Most tools add nothing to that. Three start a tremble or
 * a spray when they are made, and the nipper changes its picture and carries a nail when told to.
 */
#include "cleaning/tools/CleaningTools.h"

namespace sweetshop {
namespace {

constexpr auto kOpenNipper = "new/tool/ql_tool_gj_nz_1.png";
constexpr auto kClosedNipper = "new/tool/ql_tool_gj_nz_2.png";

constexpr ToolLook kNipper{kToolTypeNipper, "new/xzl/ql_xzl_nz.png", kOpenNipper, {0.1F, 0.1F}, {0.5F, 0.2F}};
constexpr ToolLook kTowel{kToolTypeTowel, "new/xzl/ql_xzl_mb.png", "new/tool/ql_tool_gj_mb.png", kCentre};
constexpr ToolLook kCleaner{kToolTypeCleaner, "new/xzl/ql_xzl_xcq.png", "new/tool/ql_tool_gj_xcq.png", {0.2F, 0.2F}};
// An effect point may lie outside the picture: -0.1 is a tenth of the width beyond its left edge,
// the side on which the spray is drawn.
constexpr ToolLook kInsecticide{
    kToolTypeInsecticide, "new/xzl/ql_xzl_bdscj.png", "new/tool/ql_tool_gj_bdscj_1.png", {-0.1F, 0.9F}};
constexpr ToolLook kNeedle{kToolTypeNeedlework, "new/xzl/ql_xzl_zx.png", "new/tool/ql_tool_gj_zx.png", {0.1F, 0.9F}};
constexpr ToolLook kNet{kToolTypeNetbag, "new/xzl/ql_xzl_zcwd.png", "new/tool/ql_tool_gj_zcwd.png", {0.1F, 0.8F}};
constexpr ToolLook kHammer{kToolTypeHammer, "new/xzl/ql_xzl_lt.png", "new/tool/ql_tool_gj_lt.png", {0.1F, 0.85F}};
constexpr ToolLook kWrench{kToolTypeWrench, "new/xzl/ql_xzl_bs.png", "new/tool/ql_tool_gj_bs.png", {0.575F, 0.852F}};
constexpr ToolLook kExtinguisher{
    kToolTypeExtinguisher, "new/xzl/ql_xzl_mhq.png", "new/tool/ql_tool_gj_mhq_1.png", {-0.3F, 0.6F}};
// Picture 3 of the series is the dustpan in hand; BroomScarSprite adds the brush from pictures 1
// and 2.
constexpr ToolLook kBroom{kToolTypeBroom, "new/xzl/ql_xzl_sz.png", "new/tool/ql_tool_gj_sz_3.png", {0.2F, 0.5F}};

template <class Kind>
Tool* create(int index) {
  return make<Kind>(index);
}

// The type is read from the look, so the registered type and the one that getType returns cannot
// differ.
const ToolRegister registrations[] = {
    {create<ToolNipper>, kNipper.type},
    {create<ToolTowel>, kTowel.type},
    {create<ToolCleaner>, kCleaner.type},
    {create<ToolInsecticide>, kInsecticide.type},
    {create<ToolNeedlework>, kNeedle.type},
    {create<ToolNetbag>, kNet.type},
    {create<ToolHammer>, kHammer.type},
    {create<ToolWrench>, kWrench.type},
    {create<ToolExtinguisher>, kExtinguisher.type},
    {create<ToolBroom>, kBroom.type},
};

}  // namespace

ToolNipper::ToolNipper(int index) : ToolBarTool(index, kNipper) {}
ToolTowel::ToolTowel(int index) : ToolBarTool(index, kTowel) {}
ToolNeedlework::ToolNeedlework(int index) : ToolBarTool(index, kNeedle) {}
ToolNetbag::ToolNetbag(int index) : ToolBarTool(index, kNet) {}
ToolHammer::ToolHammer(int index) : ToolBarTool(index, kHammer) {}
ToolWrench::ToolWrench(int index) : ToolBarTool(index, kWrench) {}
ToolBroom::ToolBroom(int index) : ToolBarTool(index, kBroom) {}

ToolCleaner::ToolCleaner(int index) : ToolBarTool(index, kCleaner) {
  // Runs on the picture in hand and not on the tool, so the tremble does not disturb a move or
  // turn of the tool itself.
  handImage()->run(forever(sequence(rotateTo(0.05F, 2), rotateTo(0.05F, -2))));
}

ToolInsecticide::ToolInsecticide(int index) : ToolBarTool(index, kInsecticide) {
  addSpray({"new/tool/ql_tool_gj_bdscj_2.png", "new/tool/ql_tool_gj_bdscj_3.png"}, {-0.7F, 1});
}

ToolExtinguisher::ToolExtinguisher(int index) : ToolBarTool(index, kExtinguisher) {
  addSpray({"new/tool/ql_tool_gj_mhq_2.png", "new/tool/ql_tool_gj_mhq_3.png"}, {-0.42F, 0.5F});
}

void ToolNipper::setNailSprite(Sprite* nail) {
  // Done for null as well, which is how the jaws are emptied. A new nail lies behind the picture
  // in hand and, as its child, is hidden along with it.
  discard(nailSprite_);
  if (nail) nailSprite_ = place(handImage(), nail, {.at = {0.12F, 0.05F}, .z = -1, .rotation = 180});
}

void ToolNipper::CatchScarSucceedAction() {
  // A jaw movement still under way is stopped first, or it could put its own picture back. At
  // 0.001 seconds a frame the jaws shut practically at once, while FinishPushScarAction takes 0.05
  // a frame.
  handImage()->stopAllActions();
  handImage()->run(animate({kOpenNipper, kClosedNipper}, 0.001F));
}

void ToolNipper::FinishPushScarAction() {
  handImage()->stopAllActions();
  handImage()->run(animate({kClosedNipper, kOpenNipper}, 0.05F));
}

}  // namespace sweetshop
