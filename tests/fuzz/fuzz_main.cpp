// scene_fuzz [--cases N] [--seed S] [--target NAME] [--case K [--write FILE]]
// Runs N cases (default 300) from seed S (default 1), each a mutated seed file fed to a
// target's reader; --case K runs the one case K of that seed again, to chase a failure, and
// --write keeps that case's text in FILE.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "fuzz.h"
#include "mutate.h"

namespace {

using namespace morva::fuzz;

/// How much processor time one case may take before it counts as a hang; generous for
/// sanitizer builds. Processor time, not the clock on the wall: a machine busy with other
/// work stretches the one and not the other, and a case stuck in a loop spends it all the
/// same. A case blocked without spending any is ended by CTest's own timeout.
constexpr double kCaseCpuSecondsLimit = 60;

double processCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Options {
  long cases = 300;
  unsigned long long seed = 1;
  long onlyCase = -1;
  std::string target;
  std::string write;
};

bool parseOptions(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string flag = argv[i];
    if (i + 1 >= argc) return false;
    char* end = nullptr;
    std::string value = argv[++i];
    if (flag == "--target" || flag == "--write") {
      (flag == "--target" ? o.target : o.write) = value;
      continue;
    }
    long long n = std::strtoll(value.c_str(), &end, 10);
    if (!end || *end || n < 0) return false;
    if (flag == "--cases")
      o.cases = static_cast<long>(n);
    else if (flag == "--seed")
      o.seed = static_cast<unsigned long long>(n);
    else if (flag == "--case")
      o.onlyCase = static_cast<long>(n);
    else
      return false;
  }
  return true;
}

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Aborts the run when one case outlives the time limit; the sanitizers' report or the
// line printed before each case says which one it was.
class HangGuard {
 public:
  HangGuard() : thread_([this] { watch(); }) {}
  ~HangGuard() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  void start(std::string what) {
    std::lock_guard lock(mutex_);
    what_ = std::move(what);
    deadline_ = processCpuSeconds() + kCaseCpuSecondsLimit;
    running_ = true;
  }
  void done() {
    std::lock_guard lock(mutex_);
    running_ = false;
  }

 private:
  void watch() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
      wake_.wait_for(lock, std::chrono::milliseconds(200));
      if (running_ && processCpuSeconds() > deadline_) {
        std::fprintf(stderr, "scene_fuzz: HANG: %s spent more than %.0f s of processor time\n",
                     what_.c_str(), kCaseCpuSecondsLimit);
        std::fflush(stderr);
        std::abort();
      }
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stop_ = false, running_ = false;
  std::string what_;
  double deadline_ = 0;
  std::thread thread_;
};

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::fprintf(
        stderr,
        "usage: scene_fuzz [--cases N] [--seed S] [--target NAME] [--case K [--write FILE]]\n");
    return 2;
  }
  const char* root = std::getenv("MORVA_SOURCE_DIR");
  std::vector<FuzzTarget> targets = fuzzTargets(root && *root ? root : MORVA_SOURCE_DIR);
  std::erase_if(targets, [&](const FuzzTarget& t) {
    return t.seeds.empty() || (!options.target.empty() && t.name != options.target);
  });
  if (targets.empty()) {
    std::fprintf(stderr, "scene_fuzz: no target \"%s\" with seed files\n", options.target.c_str());
    return 2;
  }
  HangGuard guard;
  long first = options.onlyCase >= 0 ? options.onlyCase : 0;
  long last = options.onlyCase >= 0 ? options.onlyCase + 1 : options.cases;
  for (long c = first; c < last; ++c) {
    // Every case has a stream of its own, so one case can be run again alone.
    std::mt19937_64 random(options.seed * 0x9E3779B97F4A7C15ull +
                           static_cast<unsigned long long>(c));
    const FuzzTarget& target = targets[static_cast<size_t>(c) % targets.size()];
    const auto& seedFile = target.seeds[random() % target.seeds.size()];
    std::string text = mutate(readFile(seedFile), random);
    std::string what = target.name + " case " + std::to_string(c) + " (seed " +
                       std::to_string(options.seed) + ", from " + seedFile.filename().string() +
                       ")";
    if (!options.write.empty()) std::ofstream(options.write, std::ios::binary) << text;
    guard.start(what);
    try {
      target.feed(text, "fuzz/" + seedFile.filename().string());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "scene_fuzz: ESCAPED: %s threw %s\n", what.c_str(), e.what());
      return 1;
    } catch (...) {
      std::fprintf(stderr, "scene_fuzz: ESCAPED: %s threw something\n", what.c_str());
      return 1;
    }
    guard.done();
  }
  std::printf("scene_fuzz: %ld case(s) from seed %llu, no crash, hang or escaped exception\n",
              last - first, options.seed);
  return 0;
}
