#include "game/flow/menu_buttons.h"

#include "engine/ui/input.h"
#include "engine/ui/layout.h"
#include "game/ads/ads.h"
#include "game/common/click_sounds.h"
#include "game/flow/settings_keys.h"
#include "game/host/host.h"

namespace morva::game {
namespace {
bool click(const Ref<Object>& holder) {
  return useComponent<ButtonClicks>(holder, [](ButtonClicks& c) { c.clickButton(); });
}
}  // namespace

// --- play

void ClickPlayButton::declare(Declaration& d) {
  declareButton(d);
  d.field("allButtons", allButtons);
  d.field("ljudHolder", ljudHolder);
  d.field("OptionButtons", OptionButtons);
  d.field("Menubackground", Menubackground);
  d.field("optionbackground", optionbackground);
  d.field("buttonPressed", buttonPressed);
}

void ClickPlayButton::TaskOnClick() {
  if (!firstPress(buttonPressed)) return;
  if (!setActiveInOrder({{Menubackground, false},
                         {optionbackground, true},
                         {allButtons, false},
                         {OptionButtons, true}}))
    return;
  if (!click(ljudHolder)) return;
  // "ADSon" is never set by the game, so the banner always goes.
  if (settings().getInt(keys::kAdsOn) == 0)
    if (auto* ads = world().service<ads::Ads>()) ads->hideBanner();
}

// --- continue

void ClickContinueButton::declare(Declaration& d) {
  declareButton(d);
  d.field("LoadingScreen", LoadingScreen);
  d.field("ljudHolder", ljudHolder);
  d.field("button", button);
  d.field("buttonPressed", buttonPressed);
}

void ClickContinueButton::TaskOnClick() {
  if (!firstPress(buttonPressed)) return;
  // Requested first: the load happens at the end of this frame whatever follows.
  world().loadScene("Scene");
  if (!setActive(LoadingScreen, true) || !click(ljudHolder)) return;
  setActive(button, false);
}

void ClickContinueButton2::declare(Declaration& d) {
  declareButton(d);
  d.field("LoadingScreen", LoadingScreen);
  d.field("allButtons", allButtons);
  d.field("optionBackground", optionBackground);
  d.field("ljudHolder", ljudHolder);
  d.field("buttonPressed", buttonPressed);
}

void ClickContinueButton2::TaskOnClick() {
  if (!firstPress(buttonPressed)) return;
  if (!setActiveInOrder({{LoadingScreen, true}, {allButtons, false}, {optionBackground, false}}))
    return;
  click(ljudHolder);
}

// --- quit

void QuitApp::update() {
  auto* input = world().service<Input>();
  if (!input) return;
  // The rect the player sees: a screen texture's, or the picture's on the canvas.
  auto area = screenRectOf(object(), input->screenSize());
  if (!area) return;
  for (const Touch& touch : input->touches()) {
    if (touch.phase != TouchPhase::Ended || !area->contains(touch.position)) continue;
    useComponent<soundEffectsMenu>(ljudHolder, [](soundEffectsMenu& s) { s.buttonClick(); });
    world().requestQuit();
    return;
  }
}

void clickQuitButton::declare(Declaration& d) {
  declareButton(d);
  d.field("ljudHolder", ljudHolder);
}

void clickQuitButton::TaskOnClick() {
  // Without a host there is nothing to ask; the click still sounds.
  if (auto* h = world().service<host::Host>()) h->onExit();
  click(ljudHolder);
}

}  // namespace morva::game
