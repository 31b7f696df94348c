/*
 * Creates and deletes GL objects, stamping each with the number of the context it was made in.
 * forgetAll() moves that number on, after which older names no longer exist and their destructors
 * leave GL alone.
 */
#include "engine/render/GlName.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

// Starts above the 0 of a fresh GlName, which therefore does not exist before generate().
unsigned currentContext = 1;

}  // namespace

GlName::~GlName() {
  if (!exists()) return;
  switch (kind_) {
    case Kind::kTexture:
      glDeleteTextures(1, &name_);
      break;
    case Kind::kFramebuffer:
      glDeleteFramebuffers(1, &name_);
      break;
    case Kind::kRenderbuffer:
      glDeleteRenderbuffers(1, &name_);
      break;
  }
}

void GlName::forgetAll() { ++currentContext; }

bool GlName::exists() const { return context_ == currentContext; }

void GlName::generate() {
  switch (kind_) {
    case Kind::kTexture:
      glGenTextures(1, &name_);
      break;
    case Kind::kFramebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::kRenderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
  }
  context_ = currentContext;
}

}  // namespace engine
