/*
 * Turns a section's settings into the text of a property list, and makes a job for each of the
 * section's names, all with that same text. The texture is looked up among the outputs of the jobs
 * passed in, so the picture jobs must already be there.
 */
#include "bake/data/ParticleJobs.h"

#include <algorithm>
#include <map>

#include "bake/core/Error.h"
#include "bake/core/PropertyList.h"
#include "bake/core/TextSource.h"

namespace bake {
namespace {

std::string describe(const Section& section, const Jobs& pictures) {
  std::map<std::string, std::string> settings;
  // A key that comes twice keeps its last value.
  for (const auto& [key, value] : section.entries) settings[key] = substitute(value, section.variables);

  const std::string texture = settings["texture"];
  const auto makesTexture = [&](const Job& job) {
    return std::ranges::count(job.outputs, kPictureFolder + texture) > 0;
  };
  if (std::ranges::none_of(pictures, makesTexture))
    throw Error("the texture \"" + texture + "\" is not a packaged picture");

  PropertyList list;
  for (const auto& [key, value] : settings) {
    // Values that parse as numbers become reals; the rest stay text.
    if (const auto number = parseNumber(value)) {
      list.root().addReal(key, *number);
    } else {
      list.root().addString(key, value);
    }
  }
  return list.text();
}

}  // namespace

Jobs particleJobs(const Path& sources, const Jobs& pictures) {
  Jobs jobs;
  for (const Section& section : sectionsUnder(sources, "particles")) {
    const std::string text = at(section.origin, [&] { return describe(section, pictures); });
    for (const std::string& name : section.names) jobs.push_back(fileJob(section.origin, kPictureFolder + name, text));
  }
  return jobs;
}

}  // namespace bake
