/*
 * Reads the command line and either bakes the jobs gathered from the sources into a package, or
 * writes a contact sheet of chosen pictures; giving --contact decides which. Both ways build their
 * own catalogue from the source folder. Faults travel as exceptions to main, which prints them and
 * returns a failure code.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>

#include "bake/art/ContactSheet.h"
#include "bake/art/PictureJobs.h"
#include "bake/cards/CardJobs.h"
#include "bake/core/Error.h"
#include "bake/core/Package.h"
#include "bake/data/CopyJobs.h"
#include "bake/data/LanguageJobs.h"
#include "bake/data/ParticleJobs.h"
#include "bake/sound/SoundJobs.h"

namespace bake {
namespace {

template <typename Item>
void append(std::vector<Item>& items, std::vector<Item> more) {
  // `more` is this function's own copy, so its items can be moved out of it.
  std::ranges::move(more, std::back_inserter(items));
}

void bakeAll(const Path& sources, const Path& out) {
  const Catalogue catalogue(sources);
  Jobs jobs = soundJobs(sources);
  append(jobs, cardJobs(catalogue));
  append(jobs, pictureJobs(catalogue));
  // Looks for textures among the jobs gathered so far, so it must follow the picture jobs. The new
  // jobs are complete before append starts to grow `jobs`.
  append(jobs, particleJobs(sources, jobs));
  append(jobs, languageJobs(sources));
  append(jobs, copyJobs(sources));

  // On Linux this path is the running program itself, so a changed program gives another digest.
  Package package(out, digestOf(readFile("/proc/self/exe")));
  if (const size_t baked = package.update(jobs)) std::cout << "Baked " << baked << " files\n";
}

void writeContactSheet(const Path& sources, const Strings& patterns, const Path& out) {
  const Catalogue catalogue(sources);
  std::vector<Exhibit> exhibits = pictureExhibits(catalogue);
  append(exhibits, cardExhibits(catalogue));
  // An exhibit stays if at least one pattern matches it. Without patterns nothing stays, which
  // ends in the error below.
  std::erase_if(exhibits, [&](const Exhibit& exhibit) {
    return std::ranges::none_of(patterns, [&](const std::string& pattern) { return exhibit.matches(pattern); });
  });
  if (exhibits.empty()) throw Error("no picture matches \"" + join(patterns, " ") + "\"");

  const std::vector<Bitmap> pages = contactSheet(exhibits);
  for (size_t i = 0; i < pages.size(); ++i) {
    // The first page takes the given name; the second page of sheet.png goes beside it as
    // sheet-2.png.
    const Path file = i == 0 ? out : out.parent_path() / (out.stem().string() + "-" + std::to_string(i + 1) + ".png");
    writeFile(file, pages[i].png());
    std::cout << file.string() << '\n';
  }
}

}  // namespace
}  // namespace bake

// NOLINTNEXTLINE(bugprone-exception-escape): only for options that are declared wrongly.
int main(int argc, char** argv) {
  std::string sources = "assets";
  std::string out = "build/assets";
  std::string contact;
  bake::Strings patterns;

  CLI::App app("Bakes Sweet Shop's pictures, sounds and texts from their sources. See docs/assets.md.");
  app.add_option("--sources", sources, "The folder of sources")->capture_default_str();
  app.add_option("--out", out, "The folder to bake into")->capture_default_str();
  CLI::Option* contactOption =
      app.add_option("--contact", contact, "Bake nothing: write a contact sheet to this PNG file");
  app.add_option("patterns", patterns, "What the contact sheet shows: source files, or starts or globs of names")
      ->needs(contactOption);
  // Returns from main by itself after --help or a bad option.
  CLI11_PARSE(app, argc, argv);

  try {
    if (!std::filesystem::is_directory(sources)) throw bake::Error("there is no folder " + sources);
    if (contact.empty()) {
      bake::bakeAll(sources, out);
    } else {
      bake::writeContactSheet(sources, patterns, contact);
    }
  } catch (const std::exception& fault) {
    std::cerr << fault.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
