/*
 * Puts the kit's dialogs, pop-up hosts and badges on a layer, and tells the player how to dismiss
 * two prompts that can interrupt play. The widget functions build what they show; the interruption
 * table finds a prompt by picture or by class and taps inside it.
 */
#include "drive/Screens.h"
#include "engine/core/Notifications.h"
#include "kit/Events.h"
#include "kit/KrIAPScene.h"
#include "kit/popups/LQWarningPopLayer.h"
#include "kit/widgets/Kr3058wSprite.h"

namespace sweetshop::drive {
namespace {

constexpr auto kShortcutPrompt = "ui/ui_tkt.png";

void addShortcutPrompt(Node* layer) {
  place(layer, make<KrIAPScene>());
  // Posted after the scene is placed, so the scene is already on the layer when the event goes
  // out.
  notifications().post(events::kOfferShortcut);
}

void addRewardDialog(Node* layer) { place(layer, make<KrIAPScene>())->videoDismiss(1); }

template <class Host>
void addPopUpHost(Node* layer) {
  auto* panel = lq::LQWarningPopLayer::create();
  panel->setContentNode(KrIAPScene::creatPicNum(123));
  Host* host = place(layer, Host::create(layer->width(), layer->height()));
  // Both buttons get the same handler, so the host hides whichever is tapped.
  for (Button* button : {panel->getOKButton(), panel->getCancleButton()})
    button->onTap([host] { host->hide(true, true); });
  // The panel goes in before show, so the host has its content when it appears.
  host->setSubNode(panel);
  host->show(true);
}

void addPortalBadges(Node* layer) {
  place(layer, Kr3058wSprite::create(0, 60, 0.2F), {.at = kCentre});
  place(layer, Kr3058wSprite::create(0, 0, 0.2F), {.at = {0.5F, 0.3F}});
}

const WidgetTable widgets{
    {"ShortcutPrompt", addShortcutPrompt},
    {"lq::LQWarningPopLayer", addRewardDialog},
    {"PomeliDraw::CPPopUpPopLayer", addPopUpHost<PomeliDraw::CPPopUpPopLayer>},
    {"PomeliDraw::CPDropDownPopLayer", addPopUpHost<PomeliDraw::CPDropDownPopLayer>},
    {"PomeliDraw::CPFadePopLayer", addPopUpHost<PomeliDraw::CPFadePopLayer>},
    {"Kr3058wSprite", addPortalBadges},
};

// Stands above prompts because objects in one file are initialised from top to bottom, and prompts
// uses it while being built.
const Query kKitDialog = ofClass("lq::LQWarningPopLayer");

const InterruptionTable prompts{
    {kShortcutPrompt, [](Player& player) { player.tap(picture("ui/ui_gb.png").inside(kShortcutPrompt)); }},
    // A video's reward, or the offer of one, which the autoplayer declines.
    {kKitDialog,
     [](Player& player) {
       const Query cross = picture("extensions/commonui/ui_gb_3.png").inside(kKitDialog);
       player.tap(player.sees(cross) ? cross : picture("extensions/commonui/ui_ok_1.png").inside(kKitDialog));
     }},
};

}  // namespace
}  // namespace sweetshop::drive
