/*
 * Logs each banner or interstitial request and shows nothing, so the order of calls does not
 * matter.
 */
#include "game/ads/ads.h"

#include "engine/core/log.h"

namespace morva::ads {

void DesktopAds::showBanner() {
  log_.info("ads: show banner (no adverts on desktop)");
}
void DesktopAds::hideBanner() {
  log_.info("ads: hide banner");
}
void DesktopAds::showInterstitial() {
  log_.info("ads: no interstitial on desktop");
}

}  // namespace morva::ads
