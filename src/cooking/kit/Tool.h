#pragma once

#include <string>

#include "kit/widgets/MovableButton.h"

namespace sweetshop {

enum ToolType {
  kToolTypeNormal,  // A cooking item; never registered.
  kToolTypeNipper,
  kToolTypeTowel,
  kToolTypeCleaner,
  kToolTypeInsecticide,
  kToolTypeNeedlework,
  kToolTypeNetbag,
  kToolTypeHammer,
  kToolTypeWrench,
  kToolTypeExtinguisher,
  kToolTypeBroom,
};

// An item of a list that the player picks up. It follows the finger and does not zoom.
class Tool : public Pomeli::MovableButton {
 public:
  using CreateFunction = Tool* (*)(int index);

  // Null for a type that nobody registered.
  static Tool* genToolWithType(ToolType type, int index);
  // The first registration of a type stays.
  static void registToolCreateFuncToType(CreateFunction create, ToolType type);

  using MovableButton::MovableButton;
  bool init() override;

  // The point that acts, in the tool's own space.
  virtual Vec2 getEffectPoint() const = 0;
  // Where a finger can take hold of it, in fractions of its size.
  virtual Rect getRespondRectPercent() const = 0;
  virtual ToolType getType() const = 0;
  virtual std::string getIconName() const { return {}; }

  // Its place in its list.
  int getIndex() const { return index_; }
  void setIndex(int index) { index_ = index; }

  // A locked tool shows a padlock and stays where it is.
  bool getLocked() const { return locked_; }
  virtual void setLocked(bool locked);

  bool onTouchBegan(const Touch& touch) override;

 private:
  int index_ = 0;
  bool locked_ = false;
};

// As a static object, registers a kind of tool before the game starts.
struct ToolRegister {
  ToolRegister(Tool::CreateFunction create, ToolType type) { Tool::registToolCreateFuncToType(create, type); }
};

// A cooking item: a tool that is only tapped, anywhere on its picture, and stays where its list put it.
class NormalTool : public Tool {
 public:
  static NormalTool* create(int index, ButtonSpec spec = {}) { return make<NormalTool>(index, std::move(spec)); }

  NormalTool(int index, ButtonSpec spec) : Tool(std::move(spec)) { setIndex(index); }
  bool init() override;

  Vec2 getEffectPoint() const override { return {}; }
  Rect getRespondRectPercent() const override { return {}; }
  ToolType getType() const override { return kToolTypeNormal; }

  // NOLINTNEXTLINE(bugprone-parent-virtual-call): it has neither a tool's handle nor its sound.
  bool onTouchBegan(const Touch& touch) override { return MovableButton::onTouchBegan(touch); }
};

}  // namespace sweetshop
