#pragma once
// The app's host: what the quit and more-games buttons ask of the platform. On a phone the host
// shows its own exit dialog and store page; on desktop "exit" quits after the click and "show
// more" opens the configured web address in the user's browser.

#include <functional>
#include <string>

namespace morva {
class World;
}

namespace morva::host {

class Host {
 public:
  virtual ~Host() = default;
  virtual void onExit() = 0;
  virtual void onShowMore() = 0;
  // Opens a web page; only http and https addresses are ever opened.
  virtual bool openWebPage(const std::string& url) = 0;
};

// True for an http(s) address without spaces, control characters or quotes; anything else is
// refused before it reaches the browser launcher.
bool isSafeWebAddress(const std::string& url);

class DesktopHost : public Host {
 public:
  // `launcher` receives a checked address; the default starts xdg-open with the address as its
  // only argument, never through a shell.
  using Launcher = std::function<bool(const std::string& url)>;
  DesktopHost(World& world, std::string moreGamesUrl, Launcher launcher = {});

  void onExit() override;
  void onShowMore() override;
  bool openWebPage(const std::string& url) override;

 private:
  World& world_;
  std::string moreGamesUrl_;
  Launcher launcher_;
};

bool launchBrowser(const std::string& url);

}  // namespace morva::host
