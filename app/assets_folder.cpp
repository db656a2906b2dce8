#include "app/assets_folder.h"

#include <system_error>

namespace morva {
namespace fs = std::filesystem;

namespace {

// An empty or half-removed share folder (a package uninstalled by hand) must not win over a
// source tree that still has everything: the scenes are what no run can start without.
bool holdsGameAssets(const fs::path& folder) {
  std::error_code error;
  return fs::is_directory(folder / "scenes", error);
}

fs::path installedAssetsBeside(const fs::path& executable, const fs::path& installedFromBin) {
  if (executable.empty() || installedFromBin.empty()) return {};
  return (executable.parent_path() / installedFromBin).lexically_normal();
}

}  // namespace

fs::path chooseAssetsFolder(const AssetsFolderChoice& choice) {
  if (!choice.flag.empty()) return choice.flag;
  if (!choice.environment.empty()) return choice.environment;
  fs::path installed = installedAssetsBeside(choice.executable, choice.installedFromBin);
  if (!installed.empty() && holdsGameAssets(installed)) return installed;
  return choice.sourceTree;
}

fs::path runningExecutable() {
  std::error_code error;
  fs::path self = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : self;
}

}  // namespace morva
