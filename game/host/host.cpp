#include "game/host/host.h"

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/world.h"

extern char** environ;

namespace morva::host {

bool isSafeWebAddress(const std::string& url) {
  if (url.size() > 2048) return false;
  bool http = url.rfind("http://", 0) == 0, https = url.rfind("https://", 0) == 0;
  if (!http && !https) return false;
  if (url.size() <= (https ? 8u : 7u)) return false;
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\') return false;
  return true;
}

bool launchBrowser(const std::string& url) {
  if (!isSafeWebAddress(url)) return false;
  // The address is one argv entry of xdg-open: no shell ever sees it.
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  // xdg-open hands the page to the browser and returns at once.
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

DesktopHost::DesktopHost(World& world, std::string moreGamesUrl, Launcher launcher)
    : world_(world), moreGamesUrl_(std::move(moreGamesUrl)), launcher_(std::move(launcher)) {
  if (!launcher_) launcher_ = launchBrowser;
}

void DesktopHost::onExit() {
  // The click that asked for it still plays this frame; the loop ends after the frame.
  world_.requestQuit();
}

void DesktopHost::onShowMore() {
  if (moreGamesUrl_.empty()) {
    world_.log().info("host: no more-games address configured");
    return;
  }
  openWebPage(moreGamesUrl_);
}

bool DesktopHost::openWebPage(const std::string& url) {
  if (!isSafeWebAddress(url)) {
    world_.log().warning("host: refused to open \"" + url + "\" (only http and https addresses)");
    return false;
  }
  world_.log().info("host: opening " + url);
  return launcher_(url);
}

}  // namespace morva::host
