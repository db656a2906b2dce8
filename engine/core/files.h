#pragma once
// The recipe folders (sounds, clips, textures) are read the same way: every *.json file
// directly inside, in name order, so the same files give the same result, errors included.

#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

namespace morva {

// Nothing when `folder` is not a folder.
inline std::optional<std::vector<std::filesystem::path>> jsonFilesIn(
    const std::filesystem::path& folder) {
  std::error_code ec;
  if (!std::filesystem::is_directory(folder, ec)) return std::nullopt;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file(ec) && entry.path().extension() == ".json")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace morva
