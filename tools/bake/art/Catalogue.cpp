/*
 * Loads the SVG sources in parallel, settles which files can see each other's names, and then
 * walks each tree for elements that carry data-name. The walk hands attributes and table rows down
 * from outer elements, so one element can yield many pictures that differ in row, name, look and
 * sheet. Pictures are stored in one list, with an index from names to positions. They point into
 * the loaded files, which the catalogue owns.
 */
#include "bake/art/Catalogue.h"

#include <algorithm>

#include "bake/core/Error.h"
#include "bake/core/Parallel.h"
#include "bake/core/Strings.h"

namespace bake {
namespace {

constexpr double kLargestSide = 2048;

constexpr std::pair<const char*, Picture::Look> kNamingAttributes[] = {{"data-name", Picture::Look::kPlain},
                                                                       {"data-pressed", Picture::Look::kPressed},
                                                                       {"data-disabled", Picture::Look::kDisabled}};

bool isLibrary(const ArtFile& file) { return file.name().starts_with("art/library/"); }

/// Whether `shared` is an "_underscored" file in the folder of `file`, or in one above it.
bool isSharedWith(const ArtFile& shared, const ArtFile& file) {
  const Path path = shared.name();
  // The added slash keeps art/ui/_parts.svg from being shared with art/uikit/a.svg, while
  // art/ui/shop/a.svg gets it.
  return path.filename().string().starts_with('_') && file.name().starts_with(path.parent_path().string() + "/");
}

double sideOf(const std::string& text) {
  if (text.empty()) throw Error("a picture needs a width and a height");
  const double side = toNumber(text);
  if (side * kPixelsPerPoint < 1 || side > kLargestSide) throw Error("a side cannot be " + text + " points long");
  return side;
}

// An explicit viewBox wins over the origin. Otherwise the view has the picture's own size and just
// its corner moves: centre for 100 by 40 gives -50 -20 100 40, and an origin of 10 5 gives -10 -5
// 100 40.
Box viewOf(const std::string& viewBox, const std::string& origin, double width, double height) {
  if (!viewBox.empty()) {
    const Strings numbers = split(viewBox, " ,");
    if (numbers.size() != 4) throw Error("a viewBox is four numbers");
    return {toNumber(numbers[0]), toNumber(numbers[1]), toNumber(numbers[2]), toNumber(numbers[3])};
  }
  if (origin.empty()) return {0, 0, width, height};
  if (origin == "centre" || origin == "center") return {-width / 2, -height / 2, width, height};
  if (origin == "top") return {-width / 2, 0, width, height};
  if (origin == "bottom") return {-width / 2, -height, width, height};
  const Strings point = words(origin);
  if (point.size() != 2) throw Error("data-origin is centre, top, bottom or two numbers");
  return {-toNumber(point[0]), -toNumber(point[1]), width, height};
}

}  // namespace

Catalogue::Catalogue(const Path& sources) {
  const std::vector<Path> paths = filesUnder(sources / "art", ".svg");
  // Sized beforehand, so that each task writes to a slot of its own. The files are held by pointer
  // because each keeps its own address in its list of visible files.
  files_.resize(paths.size());
  inParallel(paths.size(), [&](size_t i) {
    files_[i] = std::make_unique<ArtFile>(paths[i], paths[i].lexically_relative(sources).string());
  });
  shareLibraries();
  for (const auto& file : files_) {
    at(file->name(), [&] { findPictures({file->root(), file.get()}, {}, {}); });
  }
}

const Picture& Catalogue::picture(const std::string& name, const ArtFile& near) const {
  const auto found = byName_.find(name);
  if (found == byName_.end()) throw Error("unresolved reference to the picture " + name);
  const std::vector<size_t>& namesakes = found->second;
  const auto nearest = std::ranges::find(namesakes, &near, [&](size_t i) { return pictures_[i].drawing.file; });
  return pictures_[nearest != namesakes.end() ? *nearest : namesakes.front()];
}

void Catalogue::shareLibraries() {
  std::map<std::string, const ArtFile*> owners;
  std::vector<const ArtFile*> deepestFirst;
  for (const auto& file : files_) {
    deepestFirst.push_back(file.get());
    if (!isLibrary(*file)) continue;
    for (const auto& [id, shape] : file->shapes()) {
      const auto [owner, isNew] = owners.emplace(id, file.get());
      if (!isNew) throw Error(file->name() + ": the id #" + id + " is given twice, also by " + owner->second->name());
    }
  }
  // More slashes mean a deeper folder, and see() appends, so a file finds the nearest underscored
  // file first, then those further up, then the libraries.
  std::ranges::stable_sort(deepestFirst, std::greater(),
                           [](const ArtFile* file) { return std::ranges::count(file->name(), '/'); });

  for (const auto& file : files_) {
    for (const ArtFile* other : deepestFirst) {
      if (isSharedWith(*other, *file)) file->see(*other);
    }
    for (const ArtFile* other : deepestFirst) {
      if (isLibrary(*other)) file->see(*other);
    }
  }
}

void Catalogue::findPictures(ArtFile::Shape element, Attributes inherited, const Variables& outer) {
  const pugi::xml_node node = element.node;
  const auto isPicture = [](pugi::xml_node candidate) { return !candidate.attribute("data-name").empty(); };
  if (!isPicture(node) && !node.find_node(isPicture)) return;

  // Overwrites what outer elements gave, so the nearest value wins. The walk stops at a picture,
  // so names given inside one are not added.
  for (const pugi::xml_attribute attribute : node.attributes()) inherited[attribute.name()] = attribute.value();
  inherited.erase("data-for");
  at(isPicture(node) ? inherited["data-name"] : "<" + std::string(node.name()) + ">", [&] {
    for (const Variables& row : rowsOf(node.attribute("data-for").value(), outer)) {
      if (isPicture(node)) {
        addPictures(element, inherited, row);
      } else {
        for (const pugi::xml_node child : node.children()) findPictures({child, element.file}, inherited, row);
      }
    }
  });
}

void Catalogue::addPictures(ArtFile::Shape drawing, Attributes attributes, const Variables& variables) {
  Picture picture{.drawing = drawing, .variables = variables};
  const auto take = [&](const char* name) {
    const auto attribute = attributes.extract(name);
    return attribute ? substitute(attribute.mapped(), picture.variables) : "";
  };
  picture.width = sideOf(take("width"));
  picture.height = sideOf(take("height"));
  // Set once the sides are known, so the view, the sheets and the names can use W and H.
  picture.variables["W"] = formatNumber(picture.width);
  picture.variables["H"] = formatNumber(picture.height);
  picture.view = viewOf(take("viewBox"), take("data-origin"), picture.width, picture.height);
  Strings sheets = words(take("data-sheet"));
  if (sheets.empty()) sheets = {"none"};
  // The position in the source is dropped, or Composer would fold it into the picture's transform.
  take("x");
  take("y");
  // Copied before the names are taken, so data-name is still in it; Composer drops whatever starts
  // with data-.
  picture.attributes = attributes;

  for (const auto& [attribute, look] : kNamingAttributes) {
    for (const std::string& name : words(take(attribute))) {
      // Two names with a data-sheet of "none a.plist" make four pictures: each name once on its
      // own and once in the sheet.
      for (const std::string& sheet : sheets) {
        picture.name = name;
        picture.look = look;
        picture.sheet = sheet == "none" ? "" : sheet;
        add(picture);
      }
    }
  }
}

void Catalogue::add(Picture picture) {
  if (picture.sheet.empty() && !picture.name.ends_with(".png") && !picture.name.ends_with(".jpg")) {
    throw Error("the name " + picture.name + " ends in neither .png nor .jpg");
  }
  if (!picture.sheet.empty() && !picture.sheet.ends_with(".plist")) throw Error("a sheet's name ends in .plist");
  std::vector<size_t>& namesakes = byName_[picture.name];
  // The look does not count here: one name given as both data-name and data-pressed in the same
  // sheet is refused.
  for (const size_t other : namesakes) {
    if (pictures_[other].sheet == picture.sheet) {
      throw Error(picture.name + " is given twice, also by " + pictures_[other].drawing.file->name());
    }
  }
  // Before the push, the size is the position that the picture is about to get. Positions stay
  // valid when the vector grows, where pointers would not.
  namesakes.push_back(pictures_.size());
  pictures_.push_back(std::move(picture));
}

}  // namespace bake
