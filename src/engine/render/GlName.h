#pragma once

namespace engine {

// Owns one GL object, and knows when the context that it belonged to is gone.
class GlName {
 public:
  enum class Kind { kTexture, kFramebuffer, kRenderbuffer };

  explicit GlName(Kind kind) : kind_(kind) {}
  GlName(const GlName&) = delete;
  GlName& operator=(const GlName&) = delete;
  ~GlName();

  // Voids every name at once, without a call to GL.
  static void forgetAll();

  bool exists() const;
  void generate();
  unsigned get() const { return name_; }

 private:
  Kind kind_;
  unsigned name_ = 0;
  unsigned context_ = 0;
};

}  // namespace engine
