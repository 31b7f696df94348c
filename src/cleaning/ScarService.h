#pragma once

#include "cleaning/ScarInfo.h"
#include "kit/KrSingleton.h"

namespace engine {
class Sprite;
}

namespace sweetshop {

// Knows which dirt lies where on each table. Whatever it does not know comes back empty.
class ScarService {
 public:
  static SceneInfo genSceneInfoOfSceneType(SceneInfo::SceneType sceneType);
  static std::vector<ScarInfo> genScarsOfScarType(ScarType type, SceneInfo::SceneType sceneType);
  static LevelInfo getNewLevelInfoOfSceneType(SceneInfo::SceneType sceneType);

  // The serving table that was built last. It is not held: only the dirt on it may ask.
  engine::Sprite* getTableSprite() const { return tableSprite_; }
  void setTableSprite(engine::Sprite* table) { tableSprite_ = table; }

 private:
  engine::Sprite* tableSprite_ = nullptr;
};

inline ScarService& scarService() { return *KrSingleton<ScarService>::instance(); }

}  // namespace sweetshop
