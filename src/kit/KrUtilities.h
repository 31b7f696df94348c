#pragma once

#include <span>

#include "kit/Layout.h"

namespace sweetshop {

namespace KrUtilities {

// The least scale at which that size covers the window, and the greatest at which it fits in.
float calculateFillScaleTimes(Size size = kSizeDevice);
float calculateFitScaleTimes(Size size = kSizeDevice);

// Scales a layer that is laid out for `size` to fit the window, and pins it to a place there: kBottomCentre,
// kTopLeft and so on. The layer's own size stays as it is.
void scaleLayerTo(Vec2 pin, Node* layer, Size size = kSizeDevice);

inline void scaleLayerToMiddleBottom(Node* layer, Size size = kSizeDevice) { scaleLayerTo(kBottomCentre, layer, size); }
inline void scaleLayerToMiddleMiddle(Node* layer, Size size = kSizeDevice) { scaleLayerTo(kCentre, layer, size); }
inline void scaleLayerToMiddleTop(Node* layer, Size size = kSizeDevice) { scaleLayerTo(kTopCentre, layer, size); }
inline void scaleLayerToLeftTop(Node* layer, Size size = kSizeDevice) { scaleLayerTo(kTopLeft, layer, size); }
inline void scaleLayerToRightTop(Node* layer, Size size = kSizeDevice) { scaleLayerTo(kTopRight, layer, size); }
inline void scaleLayerToLeftbottom(Node* layer, Size size = kSizeDevice) { scaleLayerTo(kBottomLeft, layer, size); }
inline void scaleLayerToRightbottom(Node* layer, Size size = kSizeDevice) { scaleLayerTo(kBottomRight, layer, size); }

// Where the first of the touches is, in the node's space.
Vec2 getLocationByTouchesInNode(Touches touches, const Node* node);

Sprite* addLockOnNode(Node* node, int tag);
// The first picture, with each further one centred on it.
Sprite* mergeSprites(std::initializer_list<std::string_view> pictures);
// The node's actions and timers stop.
void changZOrderForNode(Node* node, int z);

// Whether the screens may take their render-texture ways.
bool isGlVersionCorrect();

inline std::string convertIntToString(int number) { return std::to_string(number); }
// The game shows no advertising.
inline void addAdvert(Node* /*node*/) {}
inline std::string getBonusPath(std::string_view path) { return std::string(path); }

// The file of the writable folder that save and mail hand on.
inline constexpr auto kScreenshotFile = "screen.png";

// Draws the nodes, each with its own transform, into a window-sized picture in the writable folder. False when it could
// not be written: hand nothing on then.
[[nodiscard]] bool saveScreenToFile(std::string_view name, const std::vector<Node*>& nodes);
void save();
void mail();
void saveFileToAlbum(const std::string& path);

// How many of the day's bonuses have been picked up.
inline constexpr auto kBonusCountKey = "SANDBOX_CURRENT_BONUS_TIMES";

// Announces the next bonus in that many seconds, or cancels all announcements when the day's bonuses are used up.
void sendLifeFullNotification(int seconds);

// The game has one layout, that of a phone.
constexpr bool shouldShowHighRetinaImages() { return false; }
constexpr bool isIpadShow() { return false; }
constexpr bool isShowHighRetinaImages() { return false; }
constexpr bool isPhoneRetina() { return false; }

}  // namespace KrUtilities

// The same helpers, as the widgets and the colouring book call them.
namespace lq::Utilities {

using namespace KrUtilities;

inline void scaleLayerToLeftBottom(Node* layer, Size size = kSizeDevice) { scaleLayerToLeftbottom(layer, size); }
inline void scaleLayerToRightBottom(Node* layer, Size size = kSizeDevice) { scaleLayerToRightbottom(layer, size); }

// Launch calls it before anything else; the settings need no more than that.
void createStorage();

}  // namespace lq::Utilities

// Conversions between nodes, in which a null node stands for the window.
Vec2 PointNodetoNode(Vec2 point, const Node* from, const Node* to, bool asFraction);
Vec2 PointNodetoNodePercentage(Vec2 fractions, const Node* from, const Node* to, bool asFraction);
// A side of length 0 gives the fraction 0.
Vec2 PointToPercentage(Vec2 point, const Node* node);
Vec2 PercentageToPoint(Vec2 fractions, const Node* node);

// Each gives null when the picture is missing.
Sprite* CreateSprite(std::string_view picture, Vec2 fractions, Node* parent);
// The parent may be null.
Button* CreateButton(std::string_view picture, Vec2 fractions, Node* parent);

}  // namespace sweetshop
