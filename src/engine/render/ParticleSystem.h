#pragma once

#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

// A fountain of small pictures, described by a property list. Particles stay where they were born when the system
// moves, and follow its scale and its parent.
//
// The keys, in points, seconds and degrees. Those marked * also take a "...Variance", which varies each particle by up
// to that much either way.
//
//   texture                     the picture
//   count                       the most particles alive at once (20)
//   duration                    how long it emits: 0 is one burst, below 0 is for ever (the default)
//   rate                        particles a second (count / life)
//   life*                       (1)
//   spreadX, spreadY            how far from the system's position one may be born
//   angle*, speed*              of its start, anticlockwise from the right (90, 0)
//   gravityX, gravityY, drag    points a second squared; the share of speed lost a second
//   startSize*, endSize*        its width (the picture's; the start size)
//   rotation*, spin*            at birth, and a second
//   colors                      "#rrggbb #rrggbb ...": each particle is tinted with one of them (white)
//   startOpacity, endOpacity    0 to 1 (1, 0); it fades mostly late in life
//   additive                    1 to add light
class ParticleSystem : public Node {
 public:
  // Null when the file or its picture is missing or malformed.
  static ParticleSystem* create(std::string_view file) { return make<ParticleSystem>(file); }

  explicit ParticleSystem(std::string_view file) : file_(file) {}
  bool init() override;

  const std::string& file() const { return file_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  // Those in the air live on.
  void stop() { emitting_ = false; }
  // From the beginning, with none in the air.
  void restart();
  bool isEmitting() const { return emitting_; }
  void setDuration(float seconds) { recipe_.duration = seconds; }
  // It leaves its parent once it has stopped and the last particle has died.
  void setRemoveWhenDone(bool remove) { removeWhenDone_ = remove; }

  void update(float seconds) override;

 protected:
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  struct Range {
    float middle = 0;
    float variance = 0;

    float pick() const;
  };
  struct Recipe {
    size_t count = 0;
    float duration = 0;
    float rate = 0;
    Range life, spreadX, spreadY, angle, speed, startSize, rotation, spin;
    std::optional<Range> endSize;
    Vec2 gravity;
    float drag = 0;
    std::vector<Color> colors;
    float startOpacity = 0;
    float endOpacity = 0;
    bool additive = false;
  };
  struct Particle {
    Vec2 birthplace;  // The system's position then.
    Vec2 offset;
    Vec2 velocity;
    float life;
    float startSize;
    float endSize;
    float rotation;
    float spin;
    Color color;
    float age = 0;
  };

  void emit(float seconds);
  void addParticle();

  std::string file_;
  Recipe recipe_;
  SpriteFrame picture_;
  std::vector<Particle> particles_;
  float elapsed_ = 0;
  float owed_ = 0;
  bool emitting_ = true;
  bool removeWhenDone_ = false;
};

}  // namespace engine
