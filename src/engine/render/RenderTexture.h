#pragma once

#include <memory>

#include "engine/render/GlName.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A picture that the game draws into. It starts transparent and shows centred on its position. Inside it the origin
// is the lower-left corner, in points.
//
//   plate->begin();
//   bite->paint();
//   plate->end();
class RenderTexture : public Node {
 public:
  static RenderTexture* create(Size size) { return make<RenderTexture>(size); }

  explicit RenderTexture(Size size);
  ~RenderTexture() override;

  // Copies every render texture's pixels to memory, from where a new GL context gets them back.
  static void keepAll();

  // The child that shows the picture; it has the size, the opacity and the blend.
  Sprite* sprite() const { return sprite_; }

  // Keeps what is there.
  void begin();
  void beginWithClear(Rgba color = {});
  void end();
  void clear(Rgba color = {});
  // begin, node->paint, end.
  void stamp(Node* node);

  // Upright and premultiplied.
  Image image();
  // As RGB. False when the file could not be written.
  bool save(const std::string& path) { return image().save(path); }

 private:
  void open();
  void attachStencil();

  // Shared with the texture, which may outlive this node.
  std::shared_ptr<std::optional<Image>> kept_;
  Ref<Texture> texture_;
  Ref<Sprite> sprite_;
  GlName framebuffer_{GlName::Kind::kFramebuffer};
  GlName stencil_{GlName::Kind::kRenderbuffer};
};

}  // namespace engine
