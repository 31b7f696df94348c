#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "engine/render/Blend.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a framebuffer, in pixels from its lower-left corner.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Draws quads with OpenGL ES 2. Consecutive quads of one texture and one blend go out in one call.
class Renderer {
 public:
  // Where drawing goes: the window, or a render texture.
  struct Target {
    unsigned framebuffer = 0;
    Viewport viewport;
    Size size;                            // In points.
    bool topRowFirst = false;             // As textures lie.
    std::function<void()> attachStencil;  // Called before a mask is drawn, for a target that may have none yet.
    // A picking frame: what is drawn writes, in place of its colours, the number that `setDrawer` gave whoever draws
    // it, wherever its alpha is above this. Numbers count from 1 in the red, green and blue bytes; 0 is nobody.
    std::optional<float> pickAbove;
    // A probe: nothing is drawn, and no GL is called, but each quad that would show at one of these points of the
    // target is noted, in drawing order, with the point, who drew it and whether it is at least half opaque there.
    std::vector<Vec2> probeAt;
    // The same, but only noting whether anything would show anywhere.
    bool seeksInk = false;
  };

  struct ProbeHit {
    const void* drawer;
    bool opaque;    // At least half opaque there.
    bool coloured;  // A plain colour, as a shade is, not a picture.
    size_t point;   // Which of the points probed.
  };

  // Builds what the renderer needs in the current GL context, and voids whatever lived in an earlier one.
  void contextCreated();
  // From here on nothing calls GL.
  void contextGone();

  // Targets nest: popping goes back to the one before, with its clipping.
  void pushTarget(Target target);
  void popTarget();
  // The open target's extent, in points.
  Rect viewRect() const { return targets_.empty() ? Rect{} : Rect::of(targets_.back().target.size); }
  void clear(Rgba color);
  // The open target's pixels, upright.
  Image readPixels();

  // Draws `source` (points from the texture's top-left corner) over `area`. The tint is premultiplied.
  void drawQuad(Texture& texture, const Affine& toWorld, Rect area, Rect source, Rgba tint, Blend blend = {});
  void fill(const Affine& toWorld, const Rect& area, Rgba color, Blend blend = {});

  // Confines drawing to a rectangle in the target's points, within those pushed before.
  void pushScissor(const Rect& rect);
  void popScissor();

  // Between beginMask and useMask, what is drawn shows nowhere but makes a mask of its pixels whose alpha is above
  // the threshold. From useMask to endMask, drawing is confined to it. Masks nest.
  void beginMask(float alphaThreshold);
  void useMask();
  void endMask();

  // Who draws what follows, for a picking frame or a probe. The drawers of the last picking frame, by number less
  // one.
  void setDrawer(const void* drawer);
  const std::vector<const void*>& drawers() const { return drawers_; }
  // What the last probe met, from the bottom up.
  const std::vector<ProbeHit>& probeHits() const { return probeHits_; }
  // Whether the last probe for ink found any.
  bool foundInk() const { return foundInk_; }

  void flush();
  // Since the process began.
  size_t drawCalls() const { return drawCalls_; }

 private:
  enum Shader { kPlain, kTinted, kMask, kPick, kShaderCount };

  struct Vertex {
    Vec2 position;  // In clip space.
    Vec2 texture;
    Rgba tint;
  };
  struct OpenTarget {
    Target target;
    size_t firstScissor = 0;
    int maskDepth = 0;
    std::optional<float> maskThreshold;  // While a mask is being drawn.
    // For a probe: whether the mask being drawn covers each point, and whether each mask in use does.
    std::vector<bool> maskCoversProbe;
    std::vector<std::vector<bool>> masksCoverProbe;
  };

  void buildShader(Shader shader);
  void applyTarget();
  void applyScissor();
  void applyMask();
  // Into a picking frame, and not into a mask.
  bool isPicking() const;
  bool isProbing() const {
    return !targets_.empty() && (!targets_.back().target.probeAt.empty() || targets_.back().target.seeksInk);
  }
  void probe(Texture& texture, const Affine& toWorld, const Rect& area, const Rect& source, Rgba tint, Blend blend,
             bool coloured);

  std::vector<OpenTarget> targets_;
  std::vector<Rect> scissors_;
  Affine toClip_;

  std::vector<Vertex> vertices_;
  Ref<Texture> batchTexture_;
  Blend batchBlend_;
  bool batchTinted_ = false;
  size_t drawCalls_ = 0;

  std::array<unsigned, kShaderCount> programs_{};
  std::array<int, kShaderCount> thresholdUniforms_{};
  std::vector<const void*> drawers_;
  Rgba drawer_;
  const void* probeDrawer_ = nullptr;
  std::vector<ProbeHit> probeHits_;
  bool foundInk_ = false;
  Ref<Texture> white_;
};

Renderer& renderer();

// The graphics capability report. No packaged picture is compressed, so both answers are yes wherever render textures
// work; they can be switched off to take the game's plainer ways.
struct GraphicsCapabilities {
  bool nonPowerOfTwoTextures = true;
  bool compressedTextures = true;
};

GraphicsCapabilities& graphicsCapabilities();

}  // namespace engine
