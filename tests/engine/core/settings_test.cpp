// The settings store: integers and floats by key, absent reads 0, atomic writes, corrupt files
// moved aside, and the folder chosen by flag or environment.

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/settings.h"

namespace morva {
namespace {
namespace fs = std::filesystem;

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    folder = fs::temp_directory_path() /
             ("morva-settings-" + std::to_string(::getpid()) + "-" + info->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
    log.setSink(nullptr);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path file() const { return folder / "settings.txt"; }
  std::string read(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const fs::path& p, const std::string& text) const {
    std::ofstream(p, std::ios::binary) << text;
  }
  std::vector<fs::path> quarantined() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().rfind("settings.txt.corrupt", 0) == 0)
        out.push_back(e.path());
    return out;
  }

  fs::path folder;
  Log log;
};

TEST_F(SettingsTest, AbsentKeysReadZero) {
  SettingsStore store(folder, &log);
  EXPECT_EQ(store.getInt("DiffData"), 0);
  EXPECT_EQ(store.getFloat("slideData"), 0.0f);
  EXPECT_FALSE(store.hasKey("DiffData"));
  EXPECT_FALSE(fs::exists(file()));  // reading never creates the file
}

TEST_F(SettingsTest, ValuesPersistAcrossStores) {
  {
    SettingsStore store(folder, &log);
    EXPECT_TRUE(store.setInt("DiffData", 3));
    EXPECT_TRUE(store.setInt("min", INT_MIN));
    EXPECT_TRUE(store.setInt("max", INT_MAX));
    EXPECT_TRUE(store.setFloat("slideData", 87.6f));
    EXPECT_TRUE(store.setFloat("tiny", -1.17549435e-38f));
    EXPECT_TRUE(store.setInt("DiffData", 1));  // overwrites
  }
  SettingsStore again(folder, &log);
  EXPECT_EQ(again.getInt("DiffData"), 1);
  EXPECT_EQ(again.getInt("min"), INT_MIN);
  EXPECT_EQ(again.getInt("max"), INT_MAX);
  EXPECT_EQ(again.getFloat("slideData"), 87.6f);  // bit for bit
  EXPECT_EQ(again.getFloat("tiny"), -1.17549435e-38f);
  EXPECT_TRUE(again.hasKey("slideData"));
  EXPECT_FALSE(again.quarantined());
}

TEST_F(SettingsTest, IntegersAndFloatsReadAsEitherType) {
  SettingsStore store;
  store.setInt("graphSettings", 2);
  store.setFloat("sliderValue", 149.9f);
  store.setFloat("negative", -2.7f);
  EXPECT_EQ(store.getFloat("graphSettings"), 2.0f);
  EXPECT_EQ(store.getInt("sliderValue"), 149);  // truncated toward zero
  EXPECT_EQ(store.getInt("negative"), -2);
}

TEST_F(SettingsTest, FloatsTooBigForAnIntegerReadAsTheNearestOne) {
  SettingsStore store;
  store.setFloat("huge", 1e10f);
  store.setFloat("hugeNegative", -1e10f);
  EXPECT_EQ(store.getInt("huge"), INT_MAX);
  EXPECT_EQ(store.getInt("hugeNegative"), INT_MIN);
}

TEST_F(SettingsTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
  SettingsStore store(folder, &log);
  ASSERT_TRUE(store.setInt("DiffData", 2));
  EXPECT_FALSE(store.setFloat("slideData", std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(store.setFloat("slideData", std::numeric_limits<float>::infinity()));
  EXPECT_FALSE(store.hasKey("slideData"));
  SettingsStore reopened(folder, &log);
  EXPECT_FALSE(reopened.quarantined());
  EXPECT_EQ(reopened.getInt("DiffData"), 2);
}

TEST_F(SettingsTest, InMemoryStoreWritesNoFile) {
  SettingsStore store;
  EXPECT_TRUE(store.setInt("DiffData", 2));
  EXPECT_EQ(store.getInt("DiffData"), 2);
  EXPECT_TRUE(store.file().empty());
}

TEST_F(SettingsTest, KeysThatCouldBreakTheFileAreRefused) {
  SettingsStore store(folder, &log);
  const std::vector<std::string> bad{"", "two words", "line\nbreak", "tab\tkey",
                                     std::string(129, 'k')};
  for (const std::string& key : bad) {
    EXPECT_FALSE(store.setInt(key, 1)) << key;
    EXPECT_FALSE(store.hasKey(key));
  }
  EXPECT_TRUE(log.contains("refused key"));
  EXPECT_TRUE(store.setInt("Nav1.key_x-2", 1));
  EXPECT_EQ(SettingsStore(folder, &log).getInt("Nav1.key_x-2"), 1);
}

TEST_F(SettingsTest, WritesGoThroughATemporaryFileAndLeaveNoneBehind) {
  SettingsStore store(folder, &log);
  store.setInt("a", 1);
  store.setInt("b", 2);
  EXPECT_FALSE(fs::exists(folder / "settings.txt.tmp"));
  EXPECT_NE(read(file()).find("int b 2"), std::string::npos);
}

TEST_F(SettingsTest, LeftoverTemporaryFileFromACrashIsIgnored) {
  {
    SettingsStore store(folder, &log);
    store.setInt("DiffData", 2);
  }
  // A crash after writing half of the temporary file, before the rename.
  write(folder / "settings.txt.tmp", "# morva settings v1\nint DiffData 4\nint broken");
  SettingsStore reopened(folder, &log);
  EXPECT_EQ(reopened.getInt("DiffData"), 2);
  EXPECT_FALSE(reopened.quarantined());
  EXPECT_TRUE(reopened.setInt("musikOnOff", 1));
  SettingsStore third(folder, &log);
  EXPECT_EQ(third.getInt("DiffData"), 2);
  EXPECT_EQ(third.getInt("musikOnOff"), 1);
}

TEST_F(SettingsTest, FailedWriteKeepsTheOldFileWhole) {
  SettingsStore store(folder, &log);
  ASSERT_TRUE(store.setInt("DiffData", 2));
  std::string before = read(file());
  // Something in the way of the temporary file makes every write fail.
  fs::create_directory(folder / "settings.txt.tmp");
  EXPECT_FALSE(store.setInt("DiffData", 3));
  EXPECT_EQ(store.getInt("DiffData"), 3);  // kept in memory for this run
  EXPECT_TRUE(log.contains("could not write"));
  EXPECT_EQ(read(file()), before);
  fs::remove(folder / "settings.txt.tmp");
  EXPECT_TRUE(store.setInt("fogOnOff", 1));
  SettingsStore reopened(folder, &log);
  EXPECT_EQ(reopened.getInt("DiffData"), 3);
  EXPECT_EQ(reopened.getInt("fogOnOff"), 1);
}

TEST_F(SettingsTest, CorruptFileIsReportedMovedAsideAndDefaultsUsed) {
  struct Case {
    const char* what;
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"no header", "int DiffData 2\n", "line 1"},
      {"foreign header", "# other app\nint DiffData 2\n", "line 1"},
      {"bad integer", "# morva settings v1\nint DiffData two\n", "line 2"},
      {"integer too large", "# morva settings v1\nint DiffData 99999999999\n", "line 2"},
      {"bad float", "# morva settings v1\nfloat slideData 1.5x\n", "line 2"},
      {"not finite", "# morva settings v1\nfloat slideData nan\n", "line 2"},
      {"unknown type", "# morva settings v1\n\nbool fogOnOff 1\n", "line 3"},
      {"missing value", "# morva settings v1\nint DiffData\n", "line 2"},
      {"extra word", "# morva settings v1\nint DiffData 1 2\n", "line 2"},
      {"binary junk", "\x01\x02\xff\xfe", "line 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    log.clearRecent();
    write(file(), c.text);

    SettingsStore store(folder, &log);
    EXPECT_EQ(store.getInt("DiffData"), 0);
    EXPECT_EQ(store.getFloat("slideData"), 0);
    ASSERT_TRUE(store.quarantined());
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(read(*store.quarantined()), c.text);  // moved, never deleted
    EXPECT_TRUE(log.contains(file().string())) << "names the file";
    EXPECT_TRUE(log.contains(c.message)) << "names the place";
    EXPECT_TRUE(store.setInt("DiffData", 1));
    EXPECT_EQ(SettingsStore(folder, &log).getInt("DiffData"), 1);
  }
}

TEST_F(SettingsTest, RepeatedCorruptionNeverOverwritesAnEarlierCopy) {
  write(file(), "garbage one");
  SettingsStore first(folder, &log);
  write(file(), "garbage two");
  SettingsStore second(folder, &log);
  ASSERT_TRUE(first.quarantined() && second.quarantined());
  EXPECT_NE(*first.quarantined(), *second.quarantined());
  EXPECT_EQ(read(*first.quarantined()), "garbage one");
  EXPECT_EQ(read(*second.quarantined()), "garbage two");
  EXPECT_EQ(quarantined().size(), 2u);
}

TEST_F(SettingsTest, EmptyFileIsAnEmptyStore) {
  write(file(), "");
  SettingsStore store(folder, &log);
  EXPECT_FALSE(store.quarantined());
  EXPECT_EQ(store.getInt("DiffData"), 0);
}

TEST_F(SettingsTest, MissingFolderIsCreatedOnTheFirstWrite) {
  fs::path nested = folder / "a" / "b";
  SettingsStore store(nested, &log);
  EXPECT_TRUE(store.setInt("DiffData", 4));
  EXPECT_EQ(SettingsStore(nested, &log).getInt("DiffData"), 4);
}

TEST_F(SettingsTest, UnreadablePathIsReportedNotACrash) {
  fs::create_directory(file());  // a folder where the file should be
  SettingsStore store(folder, &log);
  EXPECT_EQ(store.getInt("DiffData"), 0);
  EXPECT_FALSE(store.setInt("DiffData", 1));
  EXPECT_TRUE(log.contains("settings"));
  EXPECT_EQ(store.getInt("DiffData"), 1);
}

TEST_F(SettingsTest, SerializedTextParsesBack) {
  SettingsStore store;
  store.setInt("DiffData", 3);
  store.setFloat("slideData", 0.1f);
  std::map<std::string, std::variant<int, float>> parsed;
  EXPECT_FALSE(SettingsStore::parse(store.serialize(), parsed));
  EXPECT_EQ(std::get<int>(parsed.at("DiffData")), 3);
  EXPECT_EQ(std::get<float>(parsed.at("slideData")), 0.1f);
}

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsFolder, FlagWinsThenEnvironmentThenUserDataFolder) {
  ScopedEnv home("HOME", "/home/tester");
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  {
    ScopedEnv env("MORVA_SETTINGS_DIR", "/tmp/from-env");
    EXPECT_EQ(settingsFolder("/tmp/from-flag"), fs::path("/tmp/from-flag"));
    EXPECT_EQ(settingsFolder(""), fs::path("/tmp/from-env"));
  }
  {
    ScopedEnv env("MORVA_SETTINGS_DIR", "");
    EXPECT_EQ(settingsFolder(""), fs::path("/home/tester/.local/share/morva"));
  }
  ScopedEnv env("MORVA_SETTINGS_DIR", nullptr);
  EXPECT_EQ(settingsFolder(""), fs::path("/home/tester/.local/share/morva"));
  ScopedEnv data("XDG_DATA_HOME", "/data");
  EXPECT_EQ(settingsFolder(""), fs::path("/data/morva"));
}

TEST(SettingsFolder, FolderNamesAreTakenLiterally) {
  ScopedEnv env("MORVA_SETTINGS_DIR", "/tmp/$(rm -rf x); `id`");
  EXPECT_EQ(settingsFolder(""), fs::path("/tmp/$(rm -rf x); `id`"));
}

}  // namespace
}  // namespace morva
