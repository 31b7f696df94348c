/*
 * Draws into a texture through a framebuffer made on first use. begin() pushes a renderer target
 * and end() pops it, so they must come in pairs. kept_ holds a copy of the pixels for a new GL
 * context: keepAll() fills it, and begin() drops it because drawing outdates it. The constructor
 * and the destructor keep the list that keepAll() goes through.
 */
#include "engine/render/RenderTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

struct LiveRenderTextures {
  std::vector<RenderTexture*> all;
};

// At 2 pixels a point, 10.3 points become 21 pixels. The lower bound leaves an empty size
// something to draw into.
int toPixels(float points) { return std::max(static_cast<int>(std::lround(points * kPixelsPerPoint)), 1); }

}  // namespace

RenderTexture::RenderTexture(Size size) : kept_(std::make_shared<std::optional<Image>>()) {
  const PixelSize pixels{toPixels(size.width), toPixels(size.height)};
  texture_ =
      Texture::create(pixels, [pixels, kept = kept_] { return *kept ? **kept : Image(pixels.width, pixels.height); });
  // What shows is read back only when a touch asks where it is opaque, and once after each change.
  texture_->setReader([this]() -> std::optional<Image> {
    // Without a framebuffer the copy is the only source; image() would create one just to read it.
    if (!framebuffer_.exists()) return *kept_ ? std::optional(**kept_) : std::nullopt;
    return image();
  });
  sprite_ = Sprite::create(texture_.get());
  Node::addChild(sprite_, 0, kNoTag);
  immortal<LiveRenderTextures>().all.push_back(this);
}

RenderTexture::~RenderTexture() {
  // The reader points to this node, so it must go before the node does.
  texture_->setReader(nullptr);
  std::erase(immortal<LiveRenderTextures>().all, this);
}

void RenderTexture::keepAll() {
  for (RenderTexture* each : immortal<LiveRenderTextures>().all) {
    // begin() drops the copy, so one that is still there is up to date.
    if (each->framebuffer_.exists() && !*each->kept_) *each->kept_ = each->image();
  }
}

void RenderTexture::begin() {
  // open() looks at kept_ to tell a blank texture from one to restore, so the copy can be dropped
  // only afterwards.
  open();
  kept_->reset();
  texture_->markChanged();
}

void RenderTexture::beginWithClear(Rgba color) {
  begin();
  renderer().clear(color);
}

void RenderTexture::end() { renderer().popTarget(); }

void RenderTexture::clear(Rgba color) {
  beginWithClear(color);
  end();
}

void RenderTexture::stamp(Node* node) {
  begin();
  node->paint();
  end();
}

Image RenderTexture::image() {
  open();
  Image image = renderer().readPixels();
  end();
  return image;
}

void RenderTexture::open() {
  const bool fresh = !framebuffer_.exists();
  if (fresh) framebuffer_.generate();
  // Neither GL nor memory holds pixels yet. allocate() gives storage with no defined content,
  // hence the clear below.
  const bool blank = fresh && !*kept_;
  if (blank) {
    texture_->allocate();
  } else {
    texture_->prepare();
  }
  const PixelSize pixels = texture_->pixelSize();
  renderer().pushTarget({.framebuffer = framebuffer_.get(),
                         .viewport = {0, 0, pixels.width, pixels.height},
                         .size = texture_->size(),
                         .topRowFirst = true,
                         .attachStencil = [this] { attachStencil(); }});
  // Acts on the bound framebuffer, so it follows pushTarget(); the clear in turn needs the
  // attachment.
  if (fresh) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
  if (blank) renderer().clear({});
}

void RenderTexture::attachStencil() {
  // One buffer serves all later masks, until a new context voids its name.
  if (stencil_.exists()) return;
  stencil_.generate();
  glBindRenderbuffer(GL_RENDERBUFFER, stencil_.get());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->pixelSize().width, texture_->pixelSize().height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_.get());
}

}  // namespace engine
