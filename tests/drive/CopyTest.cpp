/*
 * Runs work through inCopy and checks what the caller gets: the returned string, or a CopyFailure
 * whose text tells what went wrong. The process ids and the clock show that the copy stays apart
 * and that failures come early.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "common/Apart.h"

namespace sweetshop {
namespace {

using namespace std::chrono_literals;
using common::CopyFailure;
using common::inCopy;
using testing::HasSubstr;

TEST(CopyTest, AnswersWhatTheWorkReturnedInTheCopy) {
  std::string told;  // More than a pipe holds at once.
  for (int i = 0; told.size() < 1'000'000; ++i) told += std::to_string(i);
  int changed = 0;
  EXPECT_EQ(inCopy([&] {
              changed = 1;
              return told;
            }),
            told);
  // The write went to the copy's own memory, so the caller still reads 0.
  EXPECT_EQ(changed, 0);
}

// The copy ends there and then, and the failure is told at once: the copy never goes on into the caller's code.
TEST(CopyTest, ReportsAFailureOfTheCopyAtOnce) {
  const pid_t parent = getpid();
  const struct {
    const char* name;
    std::function<std::string()> work;
    std::optional<std::chrono::milliseconds> longest;
    const char* told;
  } cases[]{
      {"a throw", []() -> std::string { throw std::runtime_error("no plate"); }, 60s, "no plate"},
      {"a throw of anything", []() -> std::string { throw 7; }, 60s, "an exception of unknown kind"},
      {"a death", []() -> std::string { std::abort(); }, 60s, "the copy died"},
      {"a copy that is too slow",
       []() -> std::string {
         std::this_thread::sleep_for(60s);
         return {};
       },
       100ms, "longer"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    const auto started = std::chrono::steady_clock::now();
    try {
      inCopy(each.work, each.longest);
      ADD_FAILURE() << "no failure";
    } catch (const CopyFailure& failure) {
      EXPECT_THAT(failure.what(), HasSubstr(each.told));
    }
    // A copy that got past inCopy would run the remaining tests a second time. _exit ends it
    // without the exit handlers inherited from the parent.
    if (getpid() != parent) _exit(EXIT_FAILURE);
    // The limits and the sleep are 60 seconds, so under 10 means no failure waited for them.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 10s);
  }
}

}  // namespace
}  // namespace sweetshop
