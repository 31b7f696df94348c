#pragma once

#include "engine/Engine.h"
#include "kit/widgets/Sticker.h"

// The pieces that the colouring book and the drawing scene put their buttons and titles together from.
namespace sweetshop {

inline constexpr auto kCommonSheet = "coloring/ui/common.plist";
inline constexpr auto kStampSheet = "coloring/stamp/stamp.plist";

inline constexpr auto kBackPicture = "draw_fh.png";
inline constexpr auto kClosePicture = "draw_gbbtn.png";

struct Tinted {
  std::string_view picture;
  Color color = kWhite;
};

// Pictures that lie on one another, from the bottom up.
using Layers = std::vector<Tinted>;

// Centres the layers on `parent`, and returns that.
Node* addLayers(Node* parent, const Layers& layers, float scale = 1, Vec2 shift = {});
// A node as large as the first layer.
Node* stackOf(const Layers& layers);
// Centres `content`, scaled, in a new node that is `room` times its size.
Node* inHolder(Node* content, float scale, float room = 1);

// Replaces whatever lies on the button's background for that state.
void setIcon(Button& button, ControlState state, const Layers& icon, float scale = 1, Vec2 shift = {});

// A menu item that swells under the finger. `look` is called once for each of its two states.
MenuItem* swellingItem(const std::function<Node*()>& look, Callback onTap);
MenuItem* swellingItem(std::string_view picture, Callback onTap);

// The localised text in white, with an outline and a shadow.
lq::Sticker* stickerTitle(std::string_view key, float size, Color outline, float shadow);

// The endless throb of a save button.
ActionPtr heartbeat();

}  // namespace sweetshop
