#pragma once

#include <string>
#include <vector>

namespace sweetshop {

// The names of a category's pictures: a pattern with numbers, and perhaps a word that tells two variants apart.
class KrItems {
 public:
  KrItems(int first, int count, std::string pattern, std::string firstVariant = {}, std::string secondVariant = {},
          int middleFirst = -1, int middleLast = -1);

  int getCount() const { return count_; }
  int getIndexFirst() const { return first_; }
  int getIndexLast() const { return first_ + count_ - 1; }
  int getMiddleIndexFirst() const { return middleFirst_; }
  int getMiddleIndexLast() const { return middleLast_; }
  bool isMiddleIndexable() const { return middleFirst_ >= 0 && middleFirst_ < middleLast_; }

  // Empty when the pattern asks for more than it is given.
  std::string getFileName(int index, bool useFirstVariant) const { return print({index}, useFirstVariant); }
  std::string getFileName(int index, int index2, bool useFirstVariant) const {
    return print({index, index2}, useFirstVariant);
  }

 private:
  std::string print(std::initializer_list<int> numbers, bool useFirstVariant) const;

  int first_;
  int count_;
  std::string pattern_;
  std::string firstVariant_;
  std::string secondVariant_;
  int middleFirst_;
  int middleLast_;
};

// The name patterns of the topping categories.
class KrResources {
 public:
  // Made at first use, and again after clearResources.
  static KrResources* shareResouces();
  static void clearResources();

  const std::vector<KrItems>& thumbnails() const { return thumbnails_; }
  const std::vector<KrItems>& fullImages() const { return fullImages_; }

 private:
  void init();

  std::vector<KrItems> thumbnails_;
  std::vector<KrItems> fullImages_;
};

}  // namespace sweetshop
