#pragma once

#include "cleaning/tools/ToolBarTool.h"

// The ten tools. Each is registered under its type, and made by Tool::genToolWithType.
namespace sweetshop {

class ScarSprite;

class ToolNipper : public ToolBarTool {
 public:
  explicit ToolNipper(int index);

  // The dirt whose nail it carries, or null.
  ScarSprite* getEditingScar() const { return editingScar_; }
  void setEditingScar(ScarSprite* scar) { editingScar_ = scar; }
  // The nail in its jaws, or null. The one before it is removed.
  Sprite* getNailSprite() const { return nailSprite_; }
  void setNailSprite(Sprite* nail);

  // The jaws close, and open again.
  void CatchScarSucceedAction();
  void FinishPushScarAction();

 private:
  ScarSprite* editingScar_ = nullptr;
  Ref<Sprite> nailSprite_;
};

class ToolNetbag : public ToolBarTool {
 public:
  explicit ToolNetbag(int index);

  // What the caught flies ride in.
  Sprite* getHightedSprite() const { return handImage(); }
};

class ToolTowel : public ToolBarTool {
 public:
  explicit ToolTowel(int index);
};

class ToolCleaner : public ToolBarTool {
 public:
  explicit ToolCleaner(int index);
};

class ToolInsecticide : public ToolBarTool {
 public:
  explicit ToolInsecticide(int index);
};

class ToolNeedlework : public ToolBarTool {
 public:
  explicit ToolNeedlework(int index);
};

class ToolHammer : public ToolBarTool {
 public:
  explicit ToolHammer(int index);
};

class ToolWrench : public ToolBarTool {
 public:
  explicit ToolWrench(int index);
};

class ToolExtinguisher : public ToolBarTool {
 public:
  explicit ToolExtinguisher(int index);
};

class ToolBroom : public ToolBarTool {
 public:
  explicit ToolBroom(int index);
};

}  // namespace sweetshop
