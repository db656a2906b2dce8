#pragma once
// Where the game reads its scenes, sounds, textures and clips from. A build run in place reads
// the source tree it was built from; an installed game reads the folder installed beside its
// binary, so it keeps working after the source tree is gone; a flag or MORVA_ASSETS points
// anywhere else (a modder's copy, a test's).

#include <filesystem>
#include <string>

namespace morva {

struct AssetsFolderChoice {
  std::string flag;                        // --assets, empty when not given
  std::string environment;                 // $MORVA_ASSETS, empty when unset
  std::filesystem::path executable;        // this binary, empty when it cannot be told
  std::filesystem::path installedFromBin;  // the installed assets relative to the binary's folder
  std::filesystem::path sourceTree;        // the assets of the source tree built from
};

// The flag, then the environment, then the installed layout when the folder beside the binary
// holds scenes, then the source tree.
std::filesystem::path chooseAssetsFolder(const AssetsFolderChoice& choice);

// The running binary's own path (through /proc/self/exe), empty when it cannot be read.
std::filesystem::path runningExecutable();

}  // namespace morva
