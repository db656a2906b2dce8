/*
 * Reacts to taps on three main-menu buttons by swapping trap pictures, calling the host service or
 * playing a click through ButtonClicks. Without a host the two host buttons open nothing.
 */
#include "game/ui/menu_extras.h"

#include "game/common/click_sounds.h"
#include "game/host/host.h"

namespace morva::game {

void clickBeartrapMenu::declare(Declaration& d) {
  declareButton(d);
  d.field("beartrapOpen", beartrapOpen);
  d.field("beartrapClose", beartrapClose);
  d.field("SoundHolder", SoundHolder);
  d.field("beartrapOK", beartrapOK);
}

void clickBeartrapMenu::TaskOnClick() {
  if (beartrapOK) return;
  beartrapOK = true;
  // beartrapOK is already set, so a later tap does nothing even if a step here fails. The closed
  // trap appears before the open one goes, so the picture has no gap.
  if (!setActive(beartrapClose, true)) return;
  if (!useComponent<ButtonClicks>(SoundHolder, [](ButtonClicks& c) { c.beartrap(); })) return;
  setActive(beartrapOpen, false);
}

void ClickMoregamesButton::declare(Declaration& d) {
  declareButton(d);
  d.field("ljudHolder", ljudHolder);
}

void ClickMoregamesButton::TaskOnClick() {
  if (auto* h = world().service<host::Host>()) h->onShowMore();
  useComponent<ButtonClicks>(ljudHolder, [](ButtonClicks& c) { c.clickButton(); });
}

void clickMoreInfo2::declare(Declaration& d) {
  declareButton(d);
  d.field("webAddress", webAddress);
}

void clickMoreInfo2::TaskOnClick() {
  if (webAddress.empty()) return;
  if (auto* h = world().service<host::Host>()) h->openWebPage(webAddress);
}

}  // namespace morva::game
