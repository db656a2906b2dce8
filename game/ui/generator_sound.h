#pragma once
// The generator in the boiler room: pulling the lever plays its start-up, and two seconds later
// it settles into its running sound.

#include "engine/core/world.h"

namespace morva::game {

class generatorSound : public Behaviour {
 public:
  MORVA_COMPONENT(generatorSound)
  void declare(Declaration& d) override;

  void startGen();
  void runGen();

  ClipAsset generatorStart;  ///< played once
  ClipAsset generatorRun;    ///< the running sound; the source says whether it loops

  static constexpr float kStartSeconds = 2;  ///< of scaled time from start-up to running

 private:
  Sequence runAfterStart();
};

}  // namespace morva::game
