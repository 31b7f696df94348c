#pragma once

#include "cooking/kit/LQRotateSprite.h"

namespace sweetshop {

struct MicroWaveSwitchSptriteDelegate {
  Callback didStartRunning;
  Callback didStopRunnin;
};

// The dial of an appliance. Turned clockwise past its maximum and let go, it runs, once.
class MicroWaveSwitchSptrite : public Sprite {
 public:
  enum class Type {
    kTimer = 1,   // Winds back to 0.
    kSwitch = 2,  // Holds for three seconds.
  };

  static MicroWaveSwitchSptrite* spriteWithBomttomImageAndSwitchImage(std::string_view base, std::string_view knob,
                                                                      std::string_view hint, float maximum, Type type);
  static MicroWaveSwitchSptrite* ovenTimer();
  static MicroWaveSwitchSptrite* stoveSwitch(float maximum);

  MicroWaveSwitchSptrite(std::string_view base, float maximum, Type type)
      : Sprite(base), maximum_(maximum), type_(type) {}

  void setDelegate(MicroWaveSwitchSptriteDelegate delegate) { delegate_ = std::move(delegate); }

 private:
  void initSprite(std::string_view knob, std::string_view hint);
  void didRotateSprite();
  void didEndRotateSprite();
  void startMicroWave();
  void stopMicroWave();

  MicroWaveSwitchSptriteDelegate delegate_;
  LQRotateSprite* knob_ = nullptr;
  Sprite* hint_ = nullptr;
  float maximum_;
  Type type_;
  bool armed_ = false;
};

}  // namespace sweetshop
