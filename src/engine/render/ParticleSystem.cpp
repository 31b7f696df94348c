/*
 * Reads a property list into a recipe, then creates, moves and draws particles from it. Each
 * update() moves the living and removes the dead before emit() fills the room they leave, which
 * keeps their number within the recipe's count. draw() changes no particle: it works out size,
 * turn and opacity from the age.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Value.h"

namespace engine {
namespace {

constexpr int kMostParticles = 2000;

// Reads the hexadecimal digits after each '#': "#FF8000" gives 255, 128 and 0. Text without a '#'
// gives white, so the list is never empty, which addParticle() needs to pick from it.
std::vector<Color> parseColors(const std::string& text) {
  std::vector<Color> colors;
  for (size_t at = text.find('#'); at != std::string::npos; at = text.find('#', at + 1)) {
    const unsigned long rgb = std::strtoul(text.c_str() + at + 1, nullptr, 16);
    const auto byte = [rgb](int shift) { return static_cast<std::uint8_t>(rgb >> shift); };
    colors.push_back({byte(16), byte(8), byte(0)});
  }
  if (colors.empty()) colors.push_back(kWhite);
  return colors;
}

}  // namespace

// Can fall below 0 when the variance exceeds the middle, so life and size get a lower bound where
// they are used.
float ParticleSystem::Range::pick() const { return middle + randomFloat(-variance, variance); }

bool ParticleSystem::init() {
  const auto list = readPropertyList(file_);
  if (!list) return false;
  const Value& keys = *list;
  const auto picture = keys["texture"].isString() ? findPicture(keys["texture"].asString()) : std::nullopt;
  // draw() divides by the picture's width, so an empty picture is refused here.
  if (!picture || !picture->texture || Rect::of(picture->size).isEmpty()) {
    logError("%s names no picture", file_.c_str());
    return false;
  }
  picture_ = *picture;

  const auto range = [&keys](const std::string& key, float fallback) {
    return Range{keys[key].asFloat(fallback), keys[key + "Variance"].asFloat()};
  };
  recipe_ = {.count = static_cast<size_t>(std::clamp(keys["count"].asInt(20), 0, kMostParticles)),
             .duration = keys["duration"].asFloat(-1),
             .life = range("life", 1),
             .spreadX = {0, keys["spreadX"].asFloat()},
             .spreadY = {0, keys["spreadY"].asFloat()},
             .angle = range("angle", 90),
             .speed = range("speed", 0),
             .startSize = range("startSize", picture_.size.width),
             .rotation = range("rotation", 0),
             .spin = range("spin", 0),
             .gravity = {keys["gravityX"].asFloat(), keys["gravityY"].asFloat()},
             .drag = keys["drag"].asFloat(),
             .colors = parseColors(keys["colors"].asString()),
             .startOpacity = std::clamp(keys["startOpacity"].asFloat(1), 0.0F, 1.0F),
             .endOpacity = std::clamp(keys["endOpacity"].asFloat(0), 0.0F, 1.0F),
             .additive = keys["additive"].asInt() != 0};
  // The default keeps about the full count in the air: 20 particles that live 2 seconds need 10 a
  // second.
  recipe_.rate = keys["rate"].asFloat(static_cast<float>(recipe_.count) / std::max(recipe_.life.middle, kStepSeconds));
  // Without the key it stays empty, and each particle keeps the start size picked for it.
  if (keys.contains("endSize")) recipe_.endSize = range("endSize", 0);

  particles_.reserve(recipe_.count);
  scheduleUpdate();
  return true;
}

void ParticleSystem::restart() {
  particles_.clear();
  elapsed_ = 0;
  owed_ = 0;
  emitting_ = true;
  scheduleUpdate();
}

void ParticleSystem::update(float seconds) {
  for (Particle& particle : particles_) {
    // The new velocity moves the particle in the same step. At 100 points a second, with a drag of
    // 0.5 and no gravity, a step of 0.1 seconds leaves 95 and moves it by 9.5.
    particle.velocity += (recipe_.gravity - particle.velocity * recipe_.drag) * seconds;
    particle.offset += particle.velocity * seconds;
    particle.age += seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

  // Comes after the movement, so new particles are drawn once where they were born.
  if (emitting_) {
    emit(seconds);
  } else if (removeWhenDone_ && particles_.empty()) {
    removeFromParent();
  }
}

void ParticleSystem::emit(float seconds) {
  const auto room = static_cast<float>(recipe_.count - particles_.size());
  // Carries fractions over: at 2 a second, steps of 0.25 seconds owe 0.5 each, so every second
  // step adds one. The cap by the room keeps a full system from building up a backlog. A duration
  // of 0 owes all the room at once, and the check below then stops it in the same step.
  owed_ = recipe_.duration == 0 ? room : std::min(owed_ + recipe_.rate * seconds, room);
  for (; owed_ >= 1; --owed_) addParticle();
  elapsed_ += seconds;
  if (recipe_.duration >= 0 && elapsed_ >= recipe_.duration) stop();
}

void ParticleSystem::addParticle() {
  const float heading = toRadians(recipe_.angle.pick());
  const float size = recipe_.startSize.pick();
  // The birthplace is in the parent's coordinates and the offset in the system's own. The life has
  // a lower bound because draw() divides by it.
  particles_.push_back({.birthplace = position(),
                        .offset = {recipe_.spreadX.pick(), recipe_.spreadY.pick()},
                        .velocity = Vec2{std::cos(heading), std::sin(heading)} * recipe_.speed.pick(),
                        .life = std::max(recipe_.life.pick(), kStepSeconds),
                        .startSize = size,
                        .endSize = recipe_.endSize ? recipe_.endSize->pick() : size,
                        .rotation = recipe_.rotation.pick(),
                        .spin = recipe_.spin.pick(),
                        .color = recipe_.colors[randomInt(0, static_cast<int>(recipe_.colors.size()) - 1)]});
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
  // toWorld holds the system's present position, which would drag living particles along. The
  // inverse cancels that: for a system moved from 10 to 30, a birthplace of 10 becomes -20 and is
  // drawn at 30 - 20 = 10 again.
  const Affine fromParent = transform().inverse();
  // Puts the picture's centre on the origin, so that it turns and grows about its middle.
  const Affine centred = Affine::translation(-picture_.size.centre());
  for (const Particle& particle : particles_) {
    const float share = particle.age / particle.life;
    // A size of 16 for a picture 64 wide gives a scale of 0.25, for the height as well.
    const float scale = std::max(mix(particle.startSize, particle.endSize, share), 0.0F) / picture_.size.width;
    const float turn = toRadians(particle.rotation + particle.spin * particle.age);
    const Vec2 centre = fromParent.apply(particle.birthplace) + particle.offset;
    const Affine pose{std::cos(turn) * scale,
                      -std::sin(turn) * scale,
                      std::sin(turn) * scale,
                      std::cos(turn) * scale,
                      centre.x,
                      centre.y};
    // The cube holds the fade back: going from 1 to 0, the opacity halfway through life is still 1
    // - 0.125 = 0.875.
    const float alpha = mix(recipe_.startOpacity, recipe_.endOpacity, share * share * share);
    renderer.drawQuad(*picture_.texture, toWorld * pose * centred, picture_.area, picture_.source,
                      premultiplied(particle.color, static_cast<int>(alpha * static_cast<float>(opacity()))),
                      recipe_.additive ? kBlendAdd : Blend{});
  }
}

}  // namespace engine
