/*
 * Works out a card's packaged names from the path of its source. The folder selects a row of the
 * book table, and the digit before the first dash selects the card in that book. Whether the row
 * has codes decides the format, and with it the pattern of the names.
 */
#include "bake/cards/CardSlot.h"

#include <algorithm>

#include "bake/core/Error.h"
#include "bake/core/Strings.h"

namespace bake {
namespace {

constexpr int kCardsInBook = 8;

struct Book {
  std::string sourceFolder;
  int id;
  std::string packagedFolder;
  std::string colour;
  /// Only books in the mask format have these: what their three files start with, and a code for each card.
  std::string framesPrefix;
  std::string maskPrefix;
  std::string greyPrefix;
  std::string codes;
};

// The codes go by position, one for each of the eight cards: card 3 of "cars" has "3-4". A row
// that ends after the colour leaves them empty, which selects the region image format.
const Book kBooks[] = {
    {"dinosaurs", 8, "dinosaur", "leaf"},
    {"cars", 1, "cars", "sky", "car", "car", "c", "1-1 3-1 3-4 4-2 5-1 5-2 5-5 6-3"},
    {"girls", 2, "girls", "pink", "girl", "girl", "gz", "2-4 2-3 2-2 2-1 1-5 1-4 1-3 1-2"},
    {"dogs", 3, "dogs", "biscuit", "g", "dog", "g", "1-2 1-4 2-5 3-3 3-5 4-3 5-2 6-1"},
    {"cats", 4, "cat", "lilac"},
    {"kids", 5, "kids", "honey"},
    {"animals", 6, "animals", "mint"},
    {"fruits", 7, "fruits", "berry"},
};

}  // namespace

// For "art/cards/dogs/3-subject.svg" the code is "2-5", which gives
// "ColoringRes/dogs/frames/g2-5.plist", "mask/dog_2_5.plist" and "gray/g2-5-bottom.png" in the
// same book folder, and "coloring/card/3/3.png".
CardSlot CardSlot::of(const Path& source) {
  const std::string bookName = source.parent_path().filename();
  const Book* book = std::ranges::find(kBooks, bookName, &Book::sourceFolder);
  if (book == std::end(kBooks)) throw Error("there is no book \"" + bookName + "\"");
  const std::string number = split(source.stem().string(), "-").at(0);
  // Only a single character can pass. "12" becomes -1 at once, "0" also gives -1, and "9" gives 8,
  // which is past the last card.
  const int position = number.size() == 1 ? number.front() - '1' : -1;
  if (position < 0 || position >= kCardsInBook) throw Error("a card's file is named like 3-subject.svg, from 1 to 8");

  const std::string folder = "ColoringRes/" + book->packagedFolder + "/";
  const std::string thumbnail = "coloring/card/" + std::to_string(book->id) + "/" + number + ".png";
  if (book->codes.empty()) {
    const std::string own = folder + number + "/";
    return {Format::kRegionImage, own + "frames.plist", own + "x.png", own + "g.png", thumbnail, book->colour};
  }
  const std::string code = words(book->codes).at(position);
  return {Format::kMask,
          folder + "frames/" + book->framesPrefix + code + ".plist",
          folder + "mask/" + book->maskPrefix + "_" + join(split(code, "-"), "_") + ".plist",
          folder + "gray/" + book->greyPrefix + code + "-bottom.png",
          thumbnail,
          book->colour};
}

}  // namespace bake
