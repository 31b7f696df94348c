/*
 * Locates the running program and its assets through the file system, and turns a window size
 * given as text into a checked one.
 */
#include "app/Program.h"

#include <charconv>
#include <filesystem>

namespace sweetshop {

std::string programPath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

std::string assetFolderOfProgram() {
  const std::filesystem::path folder = std::filesystem::path(programPath()).parent_path();
  const std::filesystem::path installed = folder.parent_path() / "share/sweetshop/assets";
  std::error_code error;
  // The installed folder is chosen only when there is none beside the program. When neither
  // exists, the answer is still the one beside it.
  return is_directory(installed, error) && !is_directory(folder / "assets", error) ? installed : folder / "assets";
}

std::optional<engine::PixelSize> parseWindowSize(std::string_view text) {
  constexpr int kShortestSide = 120;
  constexpr int kLongestSide = 4096;
  const auto readSide = [](std::string_view digits, int& side) {
    const char* end = digits.data() + digits.size();
    // The number must reach the end of the text, so "960a" is refused.
    return std::from_chars(digits.data(), end, side).ptr == end && side >= kShortestSide && side <= kLongestSide;
  };

  const size_t cross = text.find('x');
  engine::PixelSize size;
  if (cross == std::string_view::npos) return std::nullopt;
  if (!readSide(text.substr(0, cross), size.width) || !readSide(text.substr(cross + 1), size.height))
    return std::nullopt;
  // A pixel either way lets 480x854 count as 9:16.
  const bool fits = 3 * (size.height + 1) >= 4 * size.width && 9 * (size.height - 1) <= 16 * size.width;
  // For 480x854, 9 * 853 = 7677 is within 16 * 480 = 7680, where 9 * 854 = 7686 would not be.
  return fits ? std::optional(size) : std::nullopt;
}

}  // namespace sweetshop
