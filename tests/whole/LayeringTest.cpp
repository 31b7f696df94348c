// Who may include whom.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace sweetshop {
namespace {

struct Include {
  std::string file;
  std::string header;  // With its opening quote or bracket.
};

// Collects the directives that start a line, with everything after the space: #include
// "engine/Engine.h" gives "engine/Engine.h" with both quotes.
std::vector<Include> allIncludes() {
  constexpr std::string_view kDirective = "#include ";
  std::vector<Include> includes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(SOURCE_FOLDER)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream source(entry.path());
    for (std::string line; std::getline(source, line);) {
      if (line.starts_with(kDirective)) {
        // The path is made relative because the patterns below are anchored at its start, as in
        // ^engine/.
        includes.push_back({entry.path().lexically_relative(SOURCE_FOLDER), line.substr(kDirective.size())});
      }
    }
  }
  // With a wrong folder both tests would have nothing to check and would pass.
  EXPECT_FALSE(includes.empty());
  return includes;
}

TEST(LayeringTest, NoFileIncludesWhatItsLayerMustNotKnow) {
  // An include breaks a ban when its file matches the first pattern and its header the second. A
  // file in engine/ that includes "game/state/GameService.h" breaks the first one: the header
  // opens with a quote that engine/ does not follow. A header in angle brackets passes that ban.
  const struct {
    std::regex files;
    std::regex headers;
    const char* rule;
  } bans[] = {
      {std::regex("^engine/"), std::regex("^\"(?!engine/)"), "the engine knows nothing of the game"},
      {std::regex("^(bridge|kit|game/state)/"), std::regex("^\"(game/screens|cooking|cleaning|minigames|coloring)/"),
       "the bridge, the kit and the state know no screen"},
      {std::regex("^(?!desktop/)"), std::regex("^\"desktop/"), "the library knows no host"},
      {std::regex("^(?!engine/|desktop/)"), std::regex("^<(SDL|GLES|curl|sqlite)"), "the platform is the engine's"},
      {std::regex("^(?!bridge/jni/)"), std::regex("^(<jni|\"bridge/jni/)"), "JNI stays in its glue"},
  };
  for (const auto& [file, header] : allIncludes()) {
    for (const auto& ban : bans) {
      EXPECT_FALSE(std::regex_search(file, ban.files) && std::regex_search(header, ban.headers))
          << file << " includes " << header << ", but " << ban.rule;
    }
  }
}

TEST(LayeringTest, AChainAMiniGameAndTheColouringBookKnowNoSiblingAndShowOnlyTheirEntry) {
  // The optional quote lets one pattern serve both file paths and headers. A path under
  // minigames/abc/ gives minigames/abc, one under cleaning/ gives cleaning, and one under
  // cooking/kit/ gives nothing, so the shared folders count as no activity.
  const std::regex kActivity("^\"?((cooking|minigames)/(?!kit/|shell/)\\w+|cleaning|coloring)/");
  const auto activityOf = [&kActivity](const std::string& path) {
    std::smatch match;
    return std::regex_search(path, match, kActivity) ? match.str(1) : "";
  };

  std::map<std::string, std::set<std::string>> knownOutside;
  for (const auto& [file, header] : allIncludes()) {
    const std::string included = activityOf(header);
    if (included.empty() || included == activityOf(file)) continue;
    // What is left here crosses a border, so the including file must itself belong to no activity.
    EXPECT_EQ(activityOf(file), "") << file << " includes " << header;
    // A set, so that one header included from several files counts once.
    knownOutside[included].insert(header);
  }
  EXPECT_FALSE(knownOutside.empty());
  // More than one header known outside means that an activity shows more than its entry.
  for (const auto& [activity, headers] : knownOutside) EXPECT_EQ(headers.size(), 1U) << testing::PrintToString(headers);
}

}  // namespace
}  // namespace sweetshop
