#pragma once
// The advertising layer as the game calls it. On desktop no advert is ever ready and banner
// calls are only logged.

#include <string>

namespace morva {
class Log;
}

namespace morva::ads {

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void showBanner() = 0;
  virtual void hideBanner() = 0;
  virtual bool interstitialReady() const = 0;
  virtual void showInterstitial() = 0;
};

class DesktopAds : public Ads {
 public:
  explicit DesktopAds(Log& log) : log_(log) {}
  void showBanner() override;
  void hideBanner() override;
  bool interstitialReady() const override { return false; }
  void showInterstitial() override;

 private:
  Log& log_;
};

}  // namespace morva::ads
