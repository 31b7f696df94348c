#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "kit/KrSingleton.h"

namespace sweetshop::PomeliDraw {

using engine::Color;

struct DoubleColor {
  Color outside;
  Color inside;
};

struct NormalPenFile {
  Color color;
};

struct LightPenFile {
  Color color;
};

struct DoubleColorPenFile {
  DoubleColor colors;
};

struct ChalkPenFile {
  Color color;
};

struct StampFile {
  std::string fileName;  // A frame of the stamp sheet.
};

struct BackgroundFile {
  std::string image;
  std::string thumbnail;
};

enum class CardType { kMask = 0, kRegionImage = 1 };

struct Card {
  int bookId = 0;
  int index = 0;
  CardType type = CardType::kRegionImage;
  std::string thumbnail;
  std::string framesFile;
  std::string secondFile;  // The mask list, or the outline.
  std::string thirdFile;   // The image that tells the regions apart.
};

struct Book {
  int id = 0;
  std::string name;
  std::string cover;
  std::vector<Card> cards;
};

// The catalogue of everything there is to draw with and on.
class ResourcesLoader {
 public:
  ResourcesLoader();

  const std::vector<Color>& getUsedColors() const { return usedColors_; }
  const std::vector<DoubleColor>& getDoubleColors() const { return doubleColors_; }
  // An index beyond either end gives the colour at that end.
  Color getUsedColorAtIndex(int index) const;
  // A hue of the rainbow, never the same twice in a row.
  Color randomColor() const;

  const std::vector<NormalPenFile>& getNormalPenFiles() const { return normalPens_; }
  const std::vector<LightPenFile>& getLightPenFiles() const { return lightPens_; }
  const std::vector<DoubleColorPenFile>& getDoubleColorPenFiles() const { return doubleColorPens_; }
  const std::vector<ChalkPenFile>& getChalkPenFiles() const { return chalkPens_; }
  const std::vector<StampFile>& getStampFiles() const { return stamps_; }

  const BackgroundFile& getPureColorBackgroundFile() const { return pureColorBackground_; }
  const std::vector<Color>& getPureColorBackgroundColors() const { return usedColors_; }
  const std::vector<BackgroundFile>& getImageBackgroundFiles() const { return imageBackgrounds_; }

  // In the order of the shelf.
  const std::vector<Book>& getBooks() const { return books_; }

 private:
  std::vector<Color> usedColors_;
  std::vector<DoubleColor> doubleColors_;
  std::vector<NormalPenFile> normalPens_;
  std::vector<LightPenFile> lightPens_;
  std::vector<DoubleColorPenFile> doubleColorPens_;
  std::vector<ChalkPenFile> chalkPens_;
  std::vector<StampFile> stamps_;
  BackgroundFile pureColorBackground_;
  std::vector<BackgroundFile> imageBackgrounds_;
  std::vector<Book> books_;
  mutable size_t lastHue_ = 0;
};

}  // namespace sweetshop::PomeliDraw

namespace sweetshop {

inline const PomeliDraw::ResourcesLoader& catalogue() {
  return *lq::Singleton<PomeliDraw::ResourcesLoader>::getInstance();
}

inline const std::string& stampPicture(int index) { return catalogue().getStampFiles()[index].fileName; }

}  // namespace sweetshop
