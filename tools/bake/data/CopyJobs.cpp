/*
 * Makes one job for each font and each data file. Everything is looked up while the list is built,
 * so a missing font throws before any job runs. Data files are read at once, because their bytes
 * are also their recipe; a font is read only when its job runs.
 */
#include "bake/data/CopyJobs.h"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "bake/core/Error.h"

namespace bake {
namespace {

/// The file of an installed font. Fonts are listed, not matched, because matching would settle for another family.
Path findFont(const std::string& description) {
  // Fontconfig hands over ownership of the pattern, the object set and the font set, so each is
  // paired with its destroy function.
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())), FcPatternDestroy);
  const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> wanted(FcObjectSetBuild(FC_FILE, nullptr),
                                                                           FcObjectSetDestroy);
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(nullptr, pattern.get(), wanted.get()),
                                                                      FcFontSetDestroy);
  FcChar8* file = nullptr;
  // Several installed files may fit the description; the first listed is taken.
  if (!fonts || fonts->nfont == 0 || FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    throw Error("the font \"" + description + "\" is not installed");
  }
  // The string belongs to the font set. The returned Path copies it before the set is destroyed.
  return reinterpret_cast<const char*>(file);
}

Job fontJob(const std::string& description, const std::string& output) {
  const Path file = findFont(description);
  const std::string recipe = file.string() + " " + std::to_string(std::filesystem::file_size(file));
  return {description, {output}, recipe, [file] { return Strings{readFile(file)}; }};
}

}  // namespace

Jobs copyJobs(const Path& sources) {
  Jobs jobs = {fontJob("Quicksand:style=Bold", "fonts/main.ttf"), fontJob("WenQuanYi Micro Hei", "fonts/fallback.ttc")};
  for (const Path& file : filesUnder(sources / "data")) {
    // The output path drops the folder: "data/levels/1.txt" is packaged as "levels/1.txt".
    jobs.push_back(
        fileJob(file.lexically_relative(sources), file.lexically_relative(sources / "data"), readFile(file)));
  }
  return jobs;
}

}  // namespace bake
