/*
 * Brings the folder in line with a list of jobs, doing only the work whose stamp has changed. A
 * stamp is the digest of the baker's version and the job's recipe, kept for each output in stamps_
 * and in the stamp file. update() first checks the paths, then removes stale files, marks the due
 * outputs as unfinished, bakes them in parallel and writes the index last.
 */
#include "bake/core/Package.h"

#include <algorithm>
#include <mutex>
#include <sstream>

#include "bake/core/Error.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

// Not in stamps_, so removeAllBut() leaves it alone.
constexpr auto kIndex = "index.txt";

// An absolute path would replace the folder when joined to it, and a ".." part could climb out of
// it.
bool staysInside(const Path& output) {
  return output.is_relative() && output.has_filename() && std::ranges::find(output, Path("..")) == output.end();
}

/// Every output, sorted. Throws when two jobs claim one.
Strings outputsOf(const Jobs& jobs) {
  // Starting with the index makes a job that claims its name fail like any other duplicate.
  std::map<std::string, std::string> origins = {{kIndex, "the index"}};
  Strings outputs;
  Strings faults;
  for (const Job& job : jobs) {
    for (const std::string& output : job.outputs) {
      const auto [first, isNew] = origins.emplace(output, job.origin);
      if (!isNew) faults.push_back(job.origin + ": " + output + " is given twice, also by " + first->second);
      if (!staysInside(output)) faults.push_back(job.origin + ": " + output + " is not a path inside the package");
      outputs.push_back(output);
    }
  }
  if (!faults.empty()) throw Error(join(faults, "\n"));
  std::ranges::sort(outputs);
  return outputs;
}

}  // namespace

// Adding an empty part and taking the parent drops a trailing slash: "out" and "out/" both give
// "out.stamps", beside the folder.
Package::Package(const Path& folder, std::string bakerVersion)
    : folder_(folder),
      stampFile_((folder / "").parent_path().string() + ".stamps"),
      bakerVersion_(std::move(bakerVersion)) {
  loadStamps();
}

size_t Package::update(const Jobs& jobs) {
  const Strings outputs = outputsOf(jobs);
  removeAllBut(outputs);

  std::vector<std::pair<const Job*, std::string>> due;
  size_t fileCount = 0;
  for (const Job& job : jobs) {
    const std::string stamp = digestOf(bakerVersion_ + job.recipe);
    if (isCurrent(job, stamp)) continue;
    due.emplace_back(&job, stamp);
    fileCount += job.outputs.size();
    // No digest equals this word, so isCurrent() refuses the file until the job has finished.
    for (const std::string& output : job.outputs) stamps_[output] = "unfinished";
  }
  // Saved before the work too, so that an interrupted bake trusts none of the files it may have touched.
  saveStamps();

  std::mutex stampsLock;
  try {
    inParallel(due.size(), [&](size_t index) {
      const auto& [job, stamp] = due[index];
      const Strings contents = at(job->origin, job->make);
      // The index serves both lists, so a job must return exactly one string for each output. No
      // two jobs write the same path, as outputsOf() has checked, so only the map needs the lock.
      for (size_t i = 0; i < contents.size(); ++i) writeFile(folder_ / job->outputs[i], contents[i]);
      const std::scoped_lock lock(stampsLock);
      for (const std::string& output : job->outputs) stamps_[output] = stamp;
    });
  } catch (const Error&) {
    // Jobs that finished keep their new stamps and are skipped next time; the failed ones stay
    // unfinished.
    saveStamps();
    throw;
  }
  saveStamps();
  writeIndex(outputs);
  return fileCount;
}

bool Package::isCurrent(const Job& job, const std::string& stamp) const {
  // One missing or outdated output reruns the whole job.
  return std::ranges::all_of(job.outputs, [&](const std::string& output) {
    const auto found = stamps_.find(output);
    return found != stamps_.end() && found->second == stamp && std::filesystem::exists(folder_ / output);
  });
}

void Package::removeAllBut(const Strings& outputs) {
  std::erase_if(stamps_, [&](const auto& entry) {
    // The binary search needs the sorted list that outputsOf() returns.
    if (std::ranges::binary_search(outputs, entry.first)) return false;
    // Climbing up removes the folders that this leaves empty, and stops at the first that is not.
    std::error_code notEmpty;
    for (Path stale = entry.first; !stale.empty() && !notEmpty; stale = stale.parent_path()) {
      std::filesystem::remove(folder_ / stale, notEmpty);
    }
    return true;
  });
}

void Package::writeIndex(const Strings& outputs) const {
  const std::string index = join(outputs, "\n") + "\n";
  const Path file = folder_ / kIndex;
  if (!std::filesystem::exists(file) || readFile(file) != index) writeFile(file, index);
}

void Package::loadStamps() {
  if (!std::filesystem::exists(stampFile_)) return;
  std::istringstream lines(readFile(stampFile_));
  for (std::string stamp, output; lines >> stamp >> std::ws && std::getline(lines, output);) {
    // removeAllBut() deletes by these paths, so a line that leads out of the folder is dropped.
    if (staysInside(output)) stamps_[output] = stamp;
  }
}

void Package::saveStamps() const {
  std::string lines;
  for (const auto& [output, stamp] : stamps_) lines += stamp + " " + output + "\n";
  writeFile(stampFile_, lines);
}

}  // namespace bake
