#pragma once
// The main menu's interface-kit extras: the decorative bear trap, the more-games button and the
// maker's web page.

#include <string>

#include "game/common/button_behaviour.h"

namespace morva::game {

// Snaps shut on the first tap and stays shut.
class clickBeartrapMenu : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(clickBeartrapMenu)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> beartrapOpen, beartrapClose, SoundHolder;
  bool beartrapOK = false;  ///< it has snapped
};

class ClickMoregamesButton : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(ClickMoregamesButton)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  Ref<Object> ljudHolder;
};

// Opens the maker's web site in the browser; an empty or non-web address opens nothing.
class clickMoreInfo2 : public ButtonBehaviour {
 public:
  MORVA_COMPONENT(clickMoreInfo2)
  void declare(Declaration& d) override;
  void TaskOnClick() override;

  std::string webAddress;
};

}  // namespace morva::game
