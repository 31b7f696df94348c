/*
 * Collects textured quads into batches and draws them into the target on top of a stack.
 * drawQuad() transforms the corners itself and appends them while texture and blend stay the same;
 * whatever changes GL state calls flush() first, so that collected quads are drawn under the old
 * state. Scissors and masks nest within the target they were begun in. A picking target paints
 * drawer numbers instead of colours, and a probing one records what lies at given points, or
 * whether there is ink at all, instead of drawing.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Log.h"

namespace engine {
namespace {

// At four corners each that is 16384 vertices, which 16-bit indices can address.
constexpr size_t kQuadsPerBatch = 4096;
constexpr Rgba kNoTint{255, 255, 255, 255};

// The values are the attribute locations, which buildProgram() ties to the names in the shader.
enum Attribute : GLuint { kPosition, kTexture, kTint };

constexpr auto kVertexShader = R"(
  attribute vec2 position;
  attribute vec2 texture;
  attribute vec4 tint;
  varying vec2 where;
  varying vec4 color;
  void main() {
    gl_Position = vec4(position, 0.0, 1.0);
    where = texture;
    color = tint;
  })";

// Medium precision cannot address every pixel of a sheet.
constexpr auto kFragmentPrelude = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  uniform float threshold;
  varying vec2 where;
  varying vec4 color;
)";

// Indexed by Shader. The first spares untinted batches the multiplication. The last two discard
// pixels at or below the threshold, which leaves the stencil there unchanged as well; the very
// last writes full alpha, whatever the tint's.
constexpr std::array kFragmentShaders{
    "void main() { gl_FragColor = texture2D(picture, where); }",
    "void main() { gl_FragColor = texture2D(picture, where) * color; }",
    "void main() { if (texture2D(picture, where).a * color.a <= threshold) discard; gl_FragColor = color; }",
    "void main() { if (texture2D(picture, where).a * color.a <= threshold) discard; gl_FragColor = vec4(color.rgb, 1); "
    "}",
};

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks it for deletion: GL keeps the shader as long as the program has it attached.
  glDeleteShader(shader);
}

GLuint buildProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
  attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrelude, fragmentShader});
  // Locations take effect when the program is linked, so they are bound before that.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kTexture, "texture");
  glBindAttribLocation(program, kTint, "tint");
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    logError("cannot build a shader: %s", reason.data());
  }
  return program;
}

void bindQuadIndices() {
  std::vector<GLushort> indices;
  indices.reserve(kQuadsPerBatch * 6);
  for (size_t quad = 0; quad < kQuadsPerBatch; ++quad) {
    // The corners are lower left, lower right, upper left and upper right, in the order drawQuad()
    // pushes them. The second quad gets 4, 5, 6 and 6, 5, 7.
    for (const size_t corner : {0, 1, 2, 2, 1, 3}) indices.push_back(static_cast<GLushort>(quad * 4 + corner));
  }
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  // flush() counts on this staying bound: the null that it passes to glDrawElements is an offset
  // into this buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);
}

GLenum glFactor(BlendFactor factor) {
  // In the order of BlendFactor, whose value is the index.
  constexpr std::array<GLenum, 5> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_DST_ALPHA};
  return kFactors[static_cast<size_t>(factor)];
}

// Cuts `source` down to `wanted`, and `area` in step. False when nothing is left.
bool narrow(Rect& area, Rect& source, const Rect& wanted) {
  const Rect kept = source.intersection(wanted);
  if (kept.isEmpty()) return false;
  // Nothing to cut, so the area keeps its exact values.
  if (wanted.contains(source.origin()) && wanted.contains(source.at(kTopRight))) return true;
  const float across = area.width / source.width;
  const float up = area.height / source.height;
  // The source counts y downward and the area upward, so what is cut at the source's larger y
  // raises the area. Narrowing a source from 0..10 to 2..6 for an area 20 high gives up = 2, a
  // rise of (10 - 6) * 2 = 8 and a height of 4 * 2 = 8.
  area = {area.x + (kept.x - source.x) * across, area.y + (source.top() - kept.top()) * up, kept.width * across,
          kept.height * up};
  source = kept;
  return true;
}

void setEnabled(GLenum capability, bool enabled) {
  if (enabled) {
    glEnable(capability);
  } else {
    glDisable(capability);
  }
}

}  // namespace

void Renderer::contextCreated() {
  // Names from an earlier context must be void before new ones are made, or deleting them could
  // hit new objects with the same numbers.
  contextGone();
  // Only tools draw picking frames: that shader is built when first asked for.
  programs_.fill(0);
  for (const Shader shader : {kPlain, kTinted, kMask}) buildShader(shader);
  white_ = Texture::create(Image(1, 1, kNoTint));

  // The vertices are drawn from where they lie, so the vector must never move.
  vertices_.reserve(kQuadsPerBatch * 4);
  // With no array buffer bound, GL takes these as plain addresses and reads them at each draw.
  // flush() empties the vector but keeps its storage, so they hold.
  const auto* first = reinterpret_cast<const std::byte*>(vertices_.data());
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), first + offsetof(Vertex, position));
  glVertexAttribPointer(kTexture, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), first + offsetof(Vertex, texture));
  // GL_TRUE maps the bytes 0 to 255 to 0 to 1.
  glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), first + offsetof(Vertex, tint));
  for (const GLuint attribute : {kPosition, kTexture, kTint}) glEnableVertexAttribArray(attribute);
  bindQuadIndices();
  // Dithering may alter the colours written, while a picking frame's must stay exact to be read as
  // numbers.
  glDisable(GL_DITHER);
}

void Renderer::buildShader(Shader shader) {
  programs_[shader] = buildProgram(kFragmentShaders[shader]);
  thresholdUniforms_[shader] = glGetUniformLocation(programs_[shader], "threshold");
}

void Renderer::contextGone() {
  // Comes first, so that a GlName destroyed from here on makes no call to the lost context.
  GlName::forgetAll();
  targets_.clear();
  scissors_.clear();
  vertices_.clear();
  batchTexture_ = nullptr;
  white_ = nullptr;
}

void Renderer::pushTarget(Target target) {
  flush();
  // Results are cleared at the start of the next run of their kind, so they can still be read
  // after popTarget().
  if (target.pickAbove) drawers_.clear();
  if (!target.probeAt.empty()) probeHits_.clear();
  if (target.seeksInk) foundInk_ = false;
  // Only scissors pushed beyond this count clip the new target; those of outer targets do not.
  targets_.push_back({std::move(target), scissors_.size()});
  applyTarget();
}

void Renderer::popTarget() {
  flush();
  const bool probed = isProbing();
  targets_.pop_back();
  if (targets_.empty()) {
    // A probing target bound no framebuffer, so there is none to give back.
    if (!probed) glBindFramebuffer(GL_FRAMEBUFFER, 0);
  } else {
    applyTarget();
  }
}

void Renderer::applyTarget() {
  if (isProbing()) return;
  const Target& target = targets_.back().target;
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(target.viewport.x, target.viewport.y, target.viewport.width, target.viewport.height);
  const float up = target.topRowFirst ? -1 : 1;
  // Maps points to clip space: at a width of 200, x = 50 becomes 50 * 2 / 200 - 1 = -0.5. With
  // topRowFirst y is turned over, so that the first row in memory is the top one.
  toClip_ = {.a = 2 / target.size.width, .d = up * 2 / target.size.height, .tx = -1, .ty = -up};
  // Goes through toClip_, which must be set by now.
  applyScissor();
  applyMask();
}

void Renderer::clear(Rgba color) {
  if (isProbing()) return;
  flush();
  const auto unit = [](int byte) { return static_cast<float>(byte) / 255; };
  glClearColor(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
  // GL keeps a clear within the active scissor.
  glClear(GL_COLOR_BUFFER_BIT);
}

Image Renderer::readPixels() {
  flush();
  const Target& target = targets_.back().target;
  Image image(target.viewport.width, target.viewport.height);
  glReadPixels(target.viewport.x, target.viewport.y, image.width(), image.height(), GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels().data());
  // GL returns the lowest row first, which is already the picture's top one where the target was
  // drawn upside down.
  if (!target.topRowFirst) image.flipVertically();
  return image;
}

void Renderer::drawQuad(Texture& texture, const Affine& toWorld, Rect area, Rect source, Rgba tint, Blend blend) {
  // A transparent tint draws nothing with the default blend, but others, such as kBlendReplace,
  // still change what is there.
  if (targets_.empty() || area.isEmpty() || (tint.a == 0 && blend == Blend{})) return;
  if (isProbing()) return probe(texture, toWorld, area, source, tint, blend, false);
  const Affine toClip = toClip_ * toWorld;
  // The rectangle is all of clip space, from -1 to 1. prepare() comes last, so that a texture is
  // made ready only when the quad may show.
  if (toClip.determinant() == 0 || !toClip.bounds(area).intersects({-1, -1, 2, 2}) || !texture.prepare()) return;

  if (isPicking()) {
    // What only takes colour away from what is there shows nothing of its own.
    if (blend.source == BlendFactor::kZero) return;
    // The number takes the place of the colour; the alpha stays for the threshold test.
    tint = {drawer_.r, drawer_.g, drawer_.b, tint.a};
  }
  // With these blends a transparent pixel changes nothing, so a picture's empty margins need not be filled.
  if (blend.destination == BlendFactor::kOneMinusSourceAlpha && !narrow(area, source, texture.inkedRect())) return;
  // With full alpha the destination's factor is 0, so the result is the same and flush() can leave
  // blending off.
  if (blend == Blend{} && texture.isOpaque() && tint.a == kOpaque) blend = kBlendReplace;
  // A full batch goes out before the push, since growing would move the vector away from the
  // addresses GL holds.
  if (batchTexture_ != &texture || batchBlend_ != blend || vertices_.size() == kQuadsPerBatch * 4) {
    flush();
    batchTexture_ = &texture;
    batchBlend_ = blend;
  }
  // One tinted quad puts the whole batch on the tinted shader, where white leaves the others
  // unchanged.
  batchTinted_ |= tint != kNoTint;

  const Size whole = texture.size();
  // Texture coordinates run from 0 to 1 with the top row at 0, so source.y is the upper edge and
  // source.top(), the larger y, the lower one.
  const float left = source.x / whole.width;
  const float right = source.right() / whole.width;
  const float upper = source.y / whole.height;
  const float lower = source.top() / whole.height;
  vertices_.push_back({toClip.apply({area.x, area.y}), {left, lower}, tint});
  vertices_.push_back({toClip.apply({area.right(), area.y}), {right, lower}, tint});
  vertices_.push_back({toClip.apply({area.x, area.top()}), {left, upper}, tint});
  vertices_.push_back({toClip.apply({area.right(), area.top()}), {right, upper}, tint});
}

void Renderer::fill(const Affine& toWorld, const Rect& area, Rgba color, Blend blend) {
  if (isProbing()) {
    // white_ is null without a context, and probing has to work then too.
    static const Ref<Texture> white = Texture::create(Image(1, 1, kNoTint));
    if (!area.isEmpty() && (color.a != 0 || blend != Blend{})) {
      probe(*white, toWorld, area, Rect::of(white->size()), color, blend, true);
    }
    return;
  }
  if (white_) drawQuad(*white_, toWorld, area, Rect::of(white_->size()), color, blend);
}

void Renderer::probe(Texture& texture, const Affine& toWorld, const Rect& area, const Rect& source, Rgba tint,
                     Blend blend, bool coloured) {
  // What only takes colour away from what is there shows nothing of its own.
  if (blend.source == BlendFactor::kZero) return;
  if (targets_.back().target.probeAt.empty()) {
    // Where it lies does not matter here, only whether it shows: a fill by its alpha, from half
    // opaque up, and a picture by its ink.
    const bool ink = coloured ? 2 * tint.a >= kOpaque : texture.hasInkIn(source);
    foundInk_ = foundInk_ || ink;
    return;
  }
  // What is squashed flat covers no point, and its transform has no inverse.
  if (toWorld.determinant() == 0) return;
  const Affine toLocal = toWorld.inverse();
  const size_t points = targets_.back().target.probeAt.size();
  for (size_t index = 0; index < points; ++index) {
    // A texture that is drawn into may read its pixels back, through a target of its own: `targets_` may have moved
    // since the last point.
    OpenTarget& open = targets_.back();
    const Vec2 point = open.target.probeAt[index];
    if (scissors_.size() > open.firstScissor && !scissors_.back().contains(point)) continue;
    const Vec2 local = toLocal.apply(point);
    if (!area.contains(local)) continue;
    // The shares of the way across and down: a point a quarter of the way up the area has 0.75 for
    // y, as the source counts downward.
    const Vec2 across{(local.x - area.x) / area.width, (area.top() - local.y) / area.height};
    const bool inked = texture.isOpaqueAt({source.x + across.x * source.width, source.y + across.y * source.height});
    const bool opaque = inked && 2 * tint.a >= kOpaque;
    // Fetched again, because isOpaqueAt() may have pushed a target and moved the vector under
    // `open`.
    OpenTarget& probing = targets_.back();
    if (probing.maskThreshold) {
      // The counterpart of the mask shader: while a mask's shape is drawn, its quads mark the
      // points they cover and record no hit.
      if (inked && static_cast<float>(tint.a) / kOpaque > *probing.maskThreshold) probing.maskCoversProbe[index] = true;
      continue;
    }
    // A point counts only where every mask in use covers it.
    const bool masked =
        std::ranges::any_of(probing.masksCoverProbe, [index](const std::vector<bool>& mask) { return !mask[index]; });
    if (!masked && (inked || coloured)) probeHits_.push_back({probeDrawer_, opaque, coloured, index});
  }
}

void Renderer::setDrawer(const void* drawer) {
  probeDrawer_ = drawer;
  if (!isPicking()) return;
  drawers_.push_back(drawer);
  // The first drawer gets 1, which leaves 0 for none. The number is spread over the colour bytes,
  // lowest first: 300 becomes 44, 1, 0. It travels in the vertices, so different drawers can share
  // a batch.
  const size_t number = drawers_.size();
  drawer_ = {static_cast<std::uint8_t>(number), static_cast<std::uint8_t>(number >> 8U),
             static_cast<std::uint8_t>(number >> 16U), kOpaque};
}

bool Renderer::isPicking() const {
  return !targets_.empty() && targets_.back().target.pickAbove && !targets_.back().maskThreshold;
}

void Renderer::flush() {
  if (vertices_.empty() || isProbing()) return;
  const OpenTarget& open = targets_.back();
  const std::optional<float> threshold = open.maskThreshold ? open.maskThreshold : open.target.pickAbove;
  // A mask's shape comes first, so that it goes into the stencil in a picking frame as well, by
  // its own threshold.
  const Shader shader = open.maskThreshold ? kMask : open.target.pickAbove ? kPick : batchTinted_ ? kTinted : kPlain;
  if (programs_[shader] == 0) buildShader(shader);
  glUseProgram(programs_[shader]);
  if (threshold) glUniform1f(thresholdUniforms_[shader], *threshold);
  // Blending would mix the drawer numbers into meaningless ones.
  setEnabled(GL_BLEND, batchBlend_ != kBlendReplace && shader != kPick);
  glBlendFunc(glFactor(batchBlend_.source), glFactor(batchBlend_.destination));
  glBindTexture(GL_TEXTURE_2D, batchTexture_->glName());
  // Four vertices make six indices: two quads have 8, and 8 / 4 * 6 = 12.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);

  ++drawCalls_;
  vertices_.clear();
  // Matches no texture, so the next quad sets texture and blend anew.
  batchTexture_ = nullptr;
  batchTinted_ = false;
}

void Renderer::pushScissor(const Rect& rect) {
  flush();
  const bool nested = scissors_.size() > targets_.back().firstScissor;
  // An inner scissor can only shrink the outer one; the first in a target is cut to its view.
  scissors_.push_back(rect.intersection(nested ? scissors_.back() : viewRect()));
  applyScissor();
}

void Renderer::popScissor() {
  flush();
  scissors_.pop_back();
  applyScissor();
}

void Renderer::applyScissor() {
  if (isProbing()) return;
  const bool active = scissors_.size() > targets_.back().firstScissor;
  setEnabled(GL_SCISSOR_TEST, active);
  if (!active) return;

  const Viewport& viewport = targets_.back().target.viewport;
  const Rect clip = toClip_.bounds(scissors_.back());
  const auto pixel = [](float coordinate, int extent) {
    return static_cast<int>(std::lround((coordinate + 1) / 2 * static_cast<float>(extent)));
  };
  const int left = pixel(clip.x, viewport.width);
  const int bottom = pixel(clip.y, viewport.height);
  // The size is the difference of rounded edges, so rectangles that share an edge leave no gap. At
  // an extent of 100, a coordinate of -0.5 gives pixel 25.
  glScissor(viewport.x + left, viewport.y + bottom, pixel(clip.right(), viewport.width) - left,
            pixel(clip.top(), viewport.height) - bottom);
}

// The stencil buffer counts how many nested masks cover each pixel.
void Renderer::beginMask(float alphaThreshold) {
  // A mask goes in order: beginMask(), the draws that form its shape, useMask(), the draws that it
  // cuts, endMask().
  flush();
  OpenTarget& open = targets_.back();
  if (isProbing()) {
    open.maskThreshold = alphaThreshold;
    open.maskCoversProbe.assign(open.target.probeAt.size(), false);
    return;
  }
  if (open.target.attachStencil) open.target.attachStencil();
  // Only the outermost mask clears; an inner one needs the counts of those around it.
  if (open.maskDepth == 0) glClear(GL_STENCIL_BUFFER_BIT);
  open.maskThreshold = alphaThreshold;
  applyMask();
}

void Renderer::useMask() {
  flush();
  if (isProbing()) {
    OpenTarget& open = targets_.back();
    open.maskThreshold.reset();
    open.masksCoverProbe.push_back(open.maskCoversProbe);
    ++open.maskDepth;
    return;
  }
  targets_.back().maskThreshold.reset();
  // The shape raised its pixels from the old depth by one, so the test for the new depth passes
  // just there.
  ++targets_.back().maskDepth;
  applyMask();
}

void Renderer::endMask() {
  flush();
  if (isProbing()) {
    OpenTarget& open = targets_.back();
    open.masksCoverProbe.pop_back();
    --open.maskDepth;
    return;
  }
  // The outermost mask needs no such step, as the next one clears the buffer.
  if (targets_.back().maskDepth > 1) {
    // Takes this mask's count back, for the next one within the outer mask.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // The test still asks for this mask's depth, so exactly its pixels go back, say from 2 to 1.
    glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
    fill({}, viewRect(), kNoTint);
    // Must be drawn before applyMask() sets another stencil operation.
    flush();
  }
  --targets_.back().maskDepth;
  applyMask();
}

void Renderer::applyMask() {
  const OpenTarget& open = targets_.back();
  const bool masking = open.maskThreshold.has_value();
  setEnabled(GL_STENCIL_TEST, masking || open.maskDepth > 0);
  // Passes only where the count equals the depth: at 2, inside both masks. While a shape is drawn,
  // a pixel that was raised fails the test from then on, so overlapping quads count once.
  glStencilFunc(GL_EQUAL, open.maskDepth, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, masking ? GL_INCR : GL_KEEP);
  // The shape goes into the stencil alone and is not seen itself.
  glColorMask(!masking, !masking, !masking, !masking);
}

Renderer& renderer() { return immortal<Renderer>(); }

GraphicsCapabilities& graphicsCapabilities() { return immortal<GraphicsCapabilities>(); }

}  // namespace engine
