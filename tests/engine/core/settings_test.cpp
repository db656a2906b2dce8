// The settings store: integers and floats by key, absent reads 0, atomic writes, corrupt files
// moved aside, and the folder chosen by flag or environment.

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>
#include <sys/types.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "tests/engine/core/full_disk.h"

namespace morva {
namespace {
namespace fs = std::filesystem;

class SettingsTest : public testing::Test {
 protected:
  void SetUp() override {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test name keep runs in parallel, and tests within one run, out of
    // each other's files.
    folder = fs::temp_directory_path() /
             ("morva-settings-" + std::to_string(::getpid()) + "-" + info->name());
    // A process that died may have left a folder behind under the same id.
    fs::remove_all(folder);
    fs::create_directories(folder);
    log.setSink(nullptr);
  }
  void TearDown() override { fs::remove_all(folder); }

  fs::path file() const { return folder / "settings.txt"; }
  std::string read(const fs::path& p) const {
    // Binary mode keeps carriage returns and NUL bytes as they are, for exact comparison. A file
    // that cannot be opened reads as empty text.
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void write(const fs::path& p, const std::string& text) const {
    // The stream is a temporary, so the file is flushed and closed by the end of this statement
    // and a store can open it right after.
    std::ofstream(p, std::ios::binary) << text;
  }
  std::vector<fs::path> quarantined() const {
    std::vector<fs::path> out;
    // Goes by the start of the name because copies set aside get differing names.
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().rfind("settings.txt.corrupt", 0) == 0)
        out.push_back(e.path());
    return out;
  }
  // The names in the folder that begin with `<file>.tmp`, sorted.
  std::vector<std::string> temporaries(const std::string& file) const {
    std::vector<std::string> out;
    // Looks at names and not at kinds, so folders and FIFOs are listed too.
    for (const auto& e : fs::directory_iterator(folder))
      if (e.path().filename().string().rfind(file + ".tmp", 0) == 0)
        out.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets the tests compare with a fixed list.
    std::sort(out.begin(), out.end());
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
    // The inner block ends this store before the next opens, so what `again` reads can only have
    // come from the file.
    SettingsStore store(folder, &log);
    EXPECT_TRUE(store.setInt("DiffData", 3));
    EXPECT_TRUE(store.setInt("min", INT_MIN));
    EXPECT_TRUE(store.setInt("max", INT_MAX));
    EXPECT_TRUE(store.setFloat("slideData", 87.6f));
    // The smallest normal float, negated: a text form with too few digits or a fixed number of
    // decimals would lose it.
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
  // Built without a folder, the store keeps its values in memory only, which is enough where the
  // file plays no part.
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
  // 1e10 lies far beyond 2147483647. Converting such a float to int directly is undefined
  // behaviour in C++, so getInt has to clamp first.
  store.setFloat("huge", 1e10f);
  store.setFloat("hugeNegative", -1e10f);
  EXPECT_EQ(store.getInt("huge"), INT_MAX);
  EXPECT_EQ(store.getInt("hugeNegative"), INT_MIN);
}

TEST_F(SettingsTest, NonFiniteFloatsAreRefusedSoTheFileStaysReadable) {
  SettingsStore store(folder, &log);
  ASSERT_TRUE(store.setInt("DiffData", 2));
  // The parser takes "nan" for a bad line, so storing such a value would get the store's own file
  // set aside at the next start.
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
  // A line is made of type, key and value parted by blanks and ended by a newline. A blank or a
  // line break inside a key would change how the line splits, and an empty key would leave a field
  // out.
  const std::vector<std::string> bad{"", "two words", "line\nbreak", "tab\tkey",
                                     std::string(129, 'k')};
  for (const std::string& key : bad) {
    EXPECT_FALSE(store.setInt(key, 1)) << key;
    EXPECT_FALSE(store.hasKey(key));
  }
  EXPECT_TRUE(log.contains("refused key"));
  // Letters, digits, dot, underscore and hyphen are allowed, and such a key has to survive the way
  // through the file.
  EXPECT_TRUE(store.setInt("Nav1.key_x-2", 1));
  EXPECT_EQ(SettingsStore(folder, &log).getInt("Nav1.key_x-2"), 1);
}

TEST_F(SettingsTest, WritesGoThroughATemporaryFileAndLeaveNoneBehind) {
  SettingsStore store(folder, &log);
  store.setInt("a", 1);
  store.setInt("b", 2);
  EXPECT_EQ(temporaries("settings.txt"), std::vector<std::string>{});
  // Shows the form of a line, "type key value", and that the second write carries the whole store
  // and not just the last key.
  EXPECT_NE(read(file()).find("int b 2"), std::string::npos);
}

// Two game instances writing at once: the second must neither truncate nor rename away the
// first one's flushed temporary file, so both writes land whole, the last rename winning.
TEST_F(SettingsTest, InterleavedWritersUseTemporaryFilesOfTheirOwn) {
  const fs::path notes = folder / "notes.txt";
  fs::path first;
  fs::path second;
  // The callback runs when the temporary file is written but not yet renamed. A complete second
  // write happens inside it, so notes.txt first holds "second, longer" and the outer rename then
  // replaces that with "first".
  auto error = writeFileAtomically(notes, "first\n", [&](const fs::path& temp) {
    first = temp;
    EXPECT_FALSE(writeFileAtomically(notes, "second, longer\n",
                                     [&](const fs::path& inner) { second = inner; }));
    EXPECT_EQ(read(temp), "first\n") << "the other writer touched this temporary file";
  });
  EXPECT_FALSE(error) << *error;
  EXPECT_NE(first, second);
  // The temporary has to be in the target's own folder: a rename replaces a file in one step only
  // within a single file system.
  EXPECT_EQ(first.parent_path(), folder);
  EXPECT_EQ(first.filename().string().rfind("notes.txt.tmp.", 0), 0u) << first;
  EXPECT_EQ(read(notes), "first\n");
  EXPECT_EQ(temporaries("notes.txt"), std::vector<std::string>{});
}

// An instance starting while another writes must not take the in-flight file for a leftover.
TEST_F(SettingsTest, AStartingInstanceLeavesAnotherOnesWriteInFlightAlone) {
  SettingsStore store(folder, &log);
  ASSERT_TRUE(store.setInt("DiffData", 2));
  auto error = writeFileAtomically(file(), "# morva settings v1\nint DiffData 3\n",
                                   [&](const fs::path& temp) {
                                     // Opens a store at the moment when the new text is in the
                                     // temporary file and the old one still in place. It has to
                                     // read the old value, 2, and its clean-up must spare the
                                     // temporary, or the rename that follows would fail.
                                     SettingsStore starting(folder, &log);
                                     EXPECT_EQ(starting.getInt("DiffData"), 2);
                                     EXPECT_TRUE(fs::exists(temp));
                                   });
  EXPECT_FALSE(error) << *error;
  EXPECT_EQ(SettingsStore(folder, &log).getInt("DiffData"), 3);
}

TEST_F(SettingsTest, LeftoverTemporaryFilesFromACrashAreRemovedAtStart) {
  {
    SettingsStore store(folder, &log);
    store.setInt("DiffData", 2);
  }
  // Crashes after writing half of a temporary file, before the rename.
  const std::string half = "# morva settings v1\nint DiffData 4\nint broken";
  // The name without a suffix and the one with a suffix both count as leftovers. The text is cut
  // off in the middle of a line, and its DiffData of 4 must not be taken over.
  write(folder / "settings.txt.tmp", half);
  write(folder / "settings.txt.tmp.abc123", half);
  // Not a temporary file of this store, or not a file at all: left alone.
  fs::create_directory(folder / "settings.txt.tmp.dir999");
  ::mkfifo((folder / "settings.txt.tmp.fifo42").c_str(), 0600);
  // Begins like a temporary but has no dot after "tmp", so matching on the prefix alone would
  // delete it.
  write(folder / "settings.txt.tmpfile", "mine");
  write(folder / "other.txt.tmp.abc123", "mine");
  SettingsStore reopened(folder, &log);
  // In sorted order, as temporaries() returns them. The file belonging to other.txt has another
  // prefix and is checked separately.
  const std::vector<std::string> kept{"settings.txt.tmp.dir999", "settings.txt.tmp.fifo42",
                                      "settings.txt.tmpfile"};
  EXPECT_EQ(temporaries("settings.txt"), kept);
  EXPECT_TRUE(fs::exists(folder / "other.txt.tmp.abc123"));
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
  // The folder goes away under the game (a drive unplugged) and a file takes its place, so
  // no temporary file can be made there.
  fs::path away = folder;
  // `+=` adds to the name itself, giving a sibling of the folder, where `/=` would give a path
  // inside it.
  away += "-away";
  fs::rename(folder, away);
  write(folder, "not a folder");
  // False means that the value did not reach the disk, not that it was refused: memory already
  // holds 3.
  EXPECT_FALSE(store.setInt("DiffData", 3));
  EXPECT_EQ(store.getInt("DiffData"), 3);  // kept in memory for this run
  EXPECT_TRUE(log.contains("could not write"));
  fs::remove(folder);
  fs::rename(away, folder);
  EXPECT_EQ(read(file()), before);
  // Each write puts out the whole store, so this one also brings the 3 that failed to land before.
  EXPECT_TRUE(store.setInt("fogOnOff", 1));
  SettingsStore reopened(folder, &log);
  EXPECT_EQ(reopened.getInt("DiffData"), 3);
  EXPECT_EQ(reopened.getInt("fogOnOff"), 1);
}

TEST_F(SettingsTest, AFullDiskKeepsTheOldFileWholeAndLeavesNoTemporary) {
  SettingsStore store(folder, &log);
  ASSERT_TRUE(store.setInt("DiffData", 2));
  std::string before = read(file());
  {
    // The shortage lasts as long as this object, so the inner block limits it to a single write.
    test::FullDisk full(10);
    EXPECT_FALSE(store.setInt("DiffData", 3));
  }
  EXPECT_TRUE(log.contains("could not write"));
  EXPECT_EQ(read(file()), before);
  // A write that breaks off halfway has to remove its own temporary; otherwise repeated failures
  // would fill the folder.
  EXPECT_EQ(temporaries("settings.txt"), std::vector<std::string>{});
  EXPECT_TRUE(store.setInt("fogOnOff", 1));  // room again: the next write carries both
  SettingsStore reopened(folder, &log);
  EXPECT_EQ(reopened.getInt("DiffData"), 3);
  EXPECT_EQ(reopened.getInt("fogOnOff"), 1);
}

TEST_F(SettingsTest, AnAtomicWriteCreatesTheFolderAndNamesWhatFailed) {
  // A result that tests false means success; on failure it holds the message. The folder "new"
  // does not exist before this call.
  EXPECT_FALSE(writeFileAtomically(folder / "new" / "notes.txt", "a"));
  EXPECT_EQ(read(folder / "new" / "notes.txt"), "a");
  write(folder / "blocked", "a file, not a folder");
  // A file stands where the folder should be, so neither the folder nor a temporary can be made.
  // The message names the temporary's path, and the file in the way keeps its text.
  auto error = writeFileAtomically(folder / "blocked" / "notes.txt", "a");
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("blocked/notes.txt.tmp"), std::string::npos) << *error;
  EXPECT_EQ(read(folder / "blocked"), "a file, not a folder");
}

TEST_F(SettingsTest, ReadingASmallFileTellsWhatStandsInTheWay) {
  using Status = SmallFile::Status;
  write(folder / "ok.txt", "abc");
  // The limit is inclusive: three bytes fit a limit of 3 and are too large for 2.
  EXPECT_EQ(readSmallFile(folder / "ok.txt", 3).status, Status::Ok);
  EXPECT_EQ(readSmallFile(folder / "ok.txt", 3).text, "abc");
  EXPECT_EQ(readSmallFile(folder / "ok.txt", 2).status, Status::TooLarge);
  EXPECT_EQ(readSmallFile(folder / "none.txt", 2).status, Status::Missing);
  // A path that leads through a file counts as missing, just like a name that is not there.
  EXPECT_EQ(readSmallFile(folder / "ok.txt" / "under", 2).status, Status::Missing);
  EXPECT_EQ(readSmallFile(folder, 2).status, Status::NotARegularFile);
  // A device that never ends has to be turned away by its kind, because reading until the limit is
  // passed would call it too large instead.
  EXPECT_EQ(readSmallFile("/dev/zero", 2).status, Status::NotARegularFile);
}

TEST(TruncatedToInt, TruncatesTowardZeroAndClampsAtTheEndsOfTheIntRange) {
  struct Case {
    double value;
    int expected;
  };
  // The interesting values lie next to the ends. 2147483646.9 still truncates to one below
  // INT_MAX, and -2147483648.9 truncates to INT_MIN. A float could not tell these apart, as its
  // steps there are 128 or more, hence double. NaN has no nearest integer and gives 0.
  const Case cases[] = {
      {149.9, 149},
      {-2.7, -2},
      {-0.9, 0},
      {2147483646.9, 2147483646},
      {2147483647.0, INT_MAX},
      {2147483647.5, INT_MAX},
      {1e10, INT_MAX},
      {std::numeric_limits<double>::infinity(), INT_MAX},
      {-2147483647.9, -2147483647},
      {-2147483648.0, INT_MIN},
      {-2147483648.9, INT_MIN},
      {-1e10, INT_MIN},
      {-std::numeric_limits<double>::infinity(), INT_MIN},
      {std::nan(""), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(truncatedToInt(c.value), c.expected) << c.value;
}

// Each case is a file with readable lines around one that is not.
TEST_F(SettingsTest, AnUnreadableLineCostsOnlyThatLine) {
  struct Case {
    const char* what;
    std::string text;
    int badLine;
  };
  const std::string header = "# morva settings v1\n";
  const std::string before = "int DiffData 2\n", after = "float slideData 87.5\n";
  auto around = [&](const std::string& bad) { return header + before + bad + after; };
  const Case cases[] = {
      {"fraction in an integer", around("int fogOnOff 1.5\n"), 3},
      {"integer too large", around("int fogOnOff 99999999999\n"), 3},
      {"bad float", around("float fogOnOff 1.5x\n"), 3},
      {"not finite", around("float fogOnOff nan\n"), 3},
      {"float too large", around("float fogOnOff 1e39\n"), 3},
      {"unknown type", around("bool fogOnOff 1\n"), 3},
      {"missing value", around("int fogOnOff\n"), 3},
      {"extra word", around("int fogOnOff 1 2\n"), 3},
      {"NUL inside the value", around(std::string("int fogOnOff 1\0 2\n", 18)), 3},
      {"NUL at the end of the value", around(std::string("int fogOnOff 1\0\n", 16)), 3},
      {"bad key", around("int fog/OnOff 1\n"), 3},
      {"key one too long", around("int " + std::string(129, 'k') + " 1\n"), 3},
      {"no header", before + after, 1},
      {"foreign header", "# other app\n" + before + after, 1},
      {"header after a key", before + header + after, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty folder, or copies set aside by the one before would still lie
    // there.
    fs::remove_all(folder);
    fs::create_directories(folder);
    // contains() searches what the log remembers, and most cases expect the same line number, so
    // an old message could pass for a new one.
    log.clearRecent();
    write(file(), c.text);

    SettingsStore store(folder, &log);
    EXPECT_EQ(store.getInt("DiffData"), 2);
    EXPECT_EQ(store.getFloat("slideData"), 87.5f);
    EXPECT_FALSE(store.hasKey("fogOnOff"));
    EXPECT_TRUE(log.contains(file().string() + ":" + std::to_string(c.badLine) + ":"))
        << "names the file and the line";
    // An assertion that ends the test, because the next line reads through the optional.
    ASSERT_TRUE(store.quarantined());
    EXPECT_EQ(read(*store.quarantined()), c.text);  // the original is kept aside whole
    // The file now holds what could be read, so the next start has nothing to report.
    log.clearRecent();
    SettingsStore next(folder, &log);
    EXPECT_FALSE(next.quarantined());
    EXPECT_EQ(next.getInt("DiffData"), 2);
    EXPECT_EQ(next.getFloat("slideData"), 87.5f);
    EXPECT_TRUE(log.recent().empty());
  }
}

TEST_F(SettingsTest, AFileWithNothingReadableStartsFromDefaultsAndIsKeptAside) {
  const std::string junk = "\x01\x02\xff\xfe";
  write(file(), junk);
  SettingsStore store(folder, &log);
  EXPECT_EQ(store.getInt("DiffData"), 0);
  ASSERT_TRUE(store.quarantined());
  EXPECT_EQ(read(*store.quarantined()), junk);
  EXPECT_TRUE(log.contains(file().string() + ":1:"));
  EXPECT_TRUE(store.setInt("DiffData", 1));
  EXPECT_EQ(SettingsStore(folder, &log).getInt("DiffData"), 1);
}

TEST(SettingsParse, ANulByteIsNamedNotSilentlyCut) {
  SettingsStore::Values values;
  // The length of 29 is 20 bytes of header line and 9 of "int a 1", NUL and newline. Without it
  // the string would stop at the NUL and the line would look valid.
  auto problems = SettingsStore::parse(std::string("# morva settings v1\nint a 1\0\n", 29), values);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].line, 2);
  EXPECT_NE(problems[0].what.find("NUL"), std::string::npos) << problems[0].what;
  // parse() hands back the problems and fills `values` on the side; a line with a problem adds
  // nothing.
  EXPECT_TRUE(values.empty());
}

TEST_F(SettingsTest, EveryBadLineIsReportedAndALaterGoodLineStillCounts) {
  write(file(), "# morva settings v1\nint a x\nint b 2\nfloat c y\nint d 4\n");
  SettingsStore store(folder, &log);
  // The bad lines are 2 and 4, each followed by a good one, so a reader that gave up at the first
  // problem would lose b or d.
  EXPECT_TRUE(log.contains(file().string() + ":2:"));
  EXPECT_TRUE(log.contains(file().string() + ":4:"));
  EXPECT_EQ(store.getInt("b"), 2);
  EXPECT_EQ(store.getInt("d"), 4);
  EXPECT_FALSE(store.hasKey("a"));
  EXPECT_FALSE(store.hasKey("c"));
}

TEST_F(SettingsTest, WhatEditorsWriteIsReadAsIs) {
  struct Case {
    const char* what;
    std::string text;
  };
  // All of these hold the same two values in a form that has to be read without complaint. "spaces
  // around" also has a line of blanks only and no newline at the end of the file.
  const Case cases[] = {
      {"CRLF line ends", "# morva settings v1\r\nint DiffData 3\r\nfloat slideData 0.5\r\n"},
      {"byte-order mark", "\xEF\xBB\xBF# morva settings v1\nint DiffData 3\nfloat slideData 0.5\n"},
      {"mark and CRLF",
       "\xEF\xBB\xBF# morva settings v1\r\nint DiffData 3\r\nfloat slideData 0.5\r\n"},
      {"tabs between fields", "# morva settings v1\nint\tDiffData\t3\nfloat \t slideData\t0.5\n"},
      {"spaces around", "# morva settings v1  \n  int  DiffData  3  \n\t\nfloat slideData 0.5"},
      {"blank lines before the header",
       "\n\r\n# morva settings v1\nint DiffData 3\nfloat slideData 0.5\n"},
      {"plus sign", "# morva settings v1\nint DiffData +3\nfloat slideData +0.5\n"},
      {"comment after the header",
       "# morva settings v1\n# mine\nint DiffData 3\n"
       "  # indented\nfloat slideData 0.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    log.clearRecent();
    write(file(), c.text);
    SettingsStore store(folder, &log);
    EXPECT_FALSE(store.quarantined());
    // The streamed text is evaluated only when the check fails, and then the log has a line, so
    // front() is never called on an empty one.
    EXPECT_TRUE(log.recent().empty()) << log.recent().front();
    EXPECT_EQ(store.getInt("DiffData"), 3);
    EXPECT_EQ(store.getFloat("slideData"), 0.5f);
    EXPECT_EQ(read(file()), c.text) << "a file read whole is left as the person wrote it";
    // The first change rewrites the file in the store's own form; both the value read and the new
    // one must come through that.
    EXPECT_TRUE(store.setInt("fogOnOff", 1));
    SettingsStore next(folder, &log);
    EXPECT_EQ(next.getInt("DiffData"), 3);
    EXPECT_EQ(next.getInt("fogOnOff"), 1);
  }
}

TEST_F(SettingsTest, EveryFloatTheStoreWritesReadsBackBitForBit) {
  // Denormals are in the list because strtof may report a range error for them though the result
  // is good, and a reader that refused on that would lose them. 16777217 is 2^24 + 1, which is
  // already rounded to 16777216 as a float before it is stored.
  const float values[] = {
      std::numeric_limits<float>::denorm_min(),  // written as 1.40129846e-45
      -std::numeric_limits<float>::denorm_min(),
      1e-40f,  // another denormal
      std::numeric_limits<float>::min(),
      std::numeric_limits<float>::max(),
      std::numeric_limits<float>::lowest(),
      -0.0f,
      0.1f,
      16777217.0f,
  };
  {
    SettingsStore store(folder, &log);
    for (size_t i = 0; i < std::size(values); ++i)
      ASSERT_TRUE(store.setFloat("f" + std::to_string(i), values[i]));
  }
  SettingsStore again(folder, &log);
  EXPECT_FALSE(again.quarantined());
  for (size_t i = 0; i < std::size(values); ++i) {
    float got = again.getFloat("f" + std::to_string(i));
    // Compares bytes because == takes -0.0 and 0.0 for equal, and a lost sign would go unnoticed.
    EXPECT_EQ(std::memcmp(&got, &values[i], sizeof got), 0) << values[i] << " read as " << got;
  }
}

TEST_F(SettingsTest, TheKeyLengthLimitHoldsForWritesAndForTheFile) {
  struct Case {
    size_t length;
    bool kept;
  };
  // The shortest key, the longest one allowed and the first that is too long.
  const Case cases[] = {
      {1, true}, {SettingsStore::kMaxKeyLength, true}, {SettingsStore::kMaxKeyLength + 1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string key(c.length, 'k');
    {
      SettingsStore store(folder, &log);
      EXPECT_EQ(store.setInt(key, 7), c.kept);
    }
    // A fresh store reads the file, so a 7 means that the key was both written and accepted on
    // reading. A refused key reads 0 like an absent one.
    EXPECT_EQ(SettingsStore(folder, &log).getInt(key), c.kept ? 7 : 0);
    // The same key written into the file by hand.
    write(file(), "# morva settings v1\nint " + key + " 7\n");
    // The limit has to be the same on the way in: a reader that was stricter would set aside files
    // the store itself had written.
    SettingsStore hand(folder, &log);
    EXPECT_EQ(hand.getInt(key), c.kept ? 7 : 0);
    // Only the key that is too long makes a bad line, so only then is the file set aside.
    EXPECT_EQ(hand.quarantined().has_value(), !c.kept);
  }
}

TEST_F(SettingsTest, ALogLineQuotesOnlyTheStartOfAHugeBadKey) {
  // 4 + 5000 characters, the 5004 bytes named in the message. The slash is what makes the key bad
  // in any length.
  std::string key = "bad/" + std::string(5000, 'x');
  write(file(), "# morva settings v1\nint " + key + " 1\nint DiffData 2\n");
  SettingsStore store(folder, &log);
  EXPECT_EQ(store.getInt("DiffData"), 2);
  ASSERT_FALSE(log.recent().empty());
  // The bound covers the whole line, including the path of the file, and must hold both for the
  // report on reading here and for the refusal in setInt below.
  for (const std::string& line : log.recent()) EXPECT_LT(line.size(), 400u) << line;
  EXPECT_TRUE(log.contains("\"bad/xxxx"));
  EXPECT_TRUE(log.contains("5004 bytes"));
  log.clearRecent();
  EXPECT_FALSE(store.setInt(key, 1));
  EXPECT_TRUE(log.contains("refused key"));
  for (const std::string& line : log.recent()) EXPECT_LT(line.size(), 400u) << line;
}

TEST(QuotedForLog, ShowsAShortPrefixWithControlBytesSpelledOut) {
  EXPECT_EQ(quotedForLog("fogOnOff"), "\"fogOnOff\"");
  // Six bytes, with the length given because of the NUL. The quote mark is spelled out as well, so
  // the closing quote in the log cannot be mistaken for part of the text.
  EXPECT_EQ(quotedForLog(std::string("a\0b\n\"\xff", 6)), "\"a\\x00b\\x0A\\x22\\xFF\"");
  // Forty bytes are shown whole with no note; from 41 on the text is cut to 40 and its full length
  // follows.
  EXPECT_EQ(quotedForLog(std::string(40, 'k')), "\"" + std::string(40, 'k') + "\"");
  EXPECT_EQ(quotedForLog(std::string(41, 'k')), "\"" + std::string(40, 'k') + "\"... (41 bytes)");
}

// Something other than a file where settings.txt should be: it is reported and never read
// (a FIFO would block start-up, /dev/zero would never end), and never replaced.
TEST_F(SettingsTest, APlaceThatIsNotAFileIsReportedAndLeftAlone) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* kind;
  };
  const Case cases[] = {
      {"folder", [](const fs::path& p) { fs::create_directory(p); }, "a folder"},
      {"FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "a FIFO"},
      {"endless device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, "a device"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder);
    fs::create_directories(folder);
    log.clearRecent();
    c.make(file());
    // symlink_status looks at the link itself. Following it would report the device, and a link
    // replaced by something else of that kind would not be noticed.
    auto type = fs::symlink_status(file()).type();

    SettingsStore store(folder, &log);
    EXPECT_TRUE(log.contains(file().string() + " is " + c.kind));
    EXPECT_FALSE(store.quarantined());
    // Renaming a temporary over this place would replace a FIFO or a link, so the store has to
    // refuse the write, not just the read.
    EXPECT_FALSE(store.setInt("DiffData", 1));
    EXPECT_EQ(store.getInt("DiffData"), 1);  // kept for this run
    EXPECT_EQ(fs::symlink_status(file()).type(), type);
  }
}

TEST_F(SettingsTest, AFileLargerThanTheCapIsSetAsideUnread) {
  // A readable file of exactly the cap: the header, one key and a long comment.
  std::string text = "# morva settings v1\nint DiffData 2\n#";
  // Fills the comment up to the cap: the size so far and one byte for the newline are taken off,
  // so the text comes out at exactly kMaxFileBytes.
  text += std::string(SettingsStore::kMaxFileBytes - text.size() - 1, 'x') + "\n";
  ASSERT_EQ(text.size(), SettingsStore::kMaxFileBytes);
  write(file(), text);
  {
    SettingsStore store(folder, &log);
    EXPECT_FALSE(store.quarantined());
    EXPECT_EQ(store.getInt("DiffData"), 2);
  }
  // One byte more tips it over. The start of the file is still valid, yet DiffData must read 0, as
  // nothing of it is used.
  write(file(), text + "x");
  SettingsStore store(folder, &log);
  EXPECT_EQ(store.getInt("DiffData"), 0);
  ASSERT_TRUE(store.quarantined());
  // The copy has its full size, so the file was moved aside and not cut to the cap.
  EXPECT_EQ(fs::file_size(*store.quarantined()), SettingsStore::kMaxFileBytes + 1);
  EXPECT_TRUE(log.contains(file().string() + " is too large"));
  // With the large file out of the way, the place is free for a new one.
  EXPECT_TRUE(store.setInt("DiffData", 1));
  EXPECT_EQ(SettingsStore(folder, &log).getInt("DiffData"), 1);
}

TEST_F(SettingsTest, RepeatedCorruptionNeverOverwritesAnEarlierCopy) {
  write(file(), "garbage one");
  SettingsStore first(folder, &log);
  // Puts new garbage where the first store had cleared up, so the second has to find a name of its
  // own for its copy.
  write(file(), "garbage two");
  SettingsStore second(folder, &log);
  ASSERT_TRUE(first.quarantined() && second.quarantined());
  EXPECT_NE(*first.quarantined(), *second.quarantined());
  EXPECT_EQ(read(*first.quarantined()), "garbage one");
  EXPECT_EQ(read(*second.quarantined()), "garbage two");
  EXPECT_EQ(quarantined().size(), 2u);
}

TEST_F(SettingsTest, EmptyFileIsAnEmptyStore) {
  // A file with text but no header is corrupt, one with no text at all is not, and nothing is set
  // aside.
  write(file(), "");
  SettingsStore store(folder, &log);
  EXPECT_FALSE(store.quarantined());
  EXPECT_EQ(store.getInt("DiffData"), 0);
}

TEST_F(SettingsTest, MissingFolderIsCreatedOnTheFirstWrite) {
  // Two levels are missing, so creating just the last folder would not do.
  fs::path nested = folder / "a" / "b";
  SettingsStore store(nested, &log);
  EXPECT_TRUE(store.setInt("DiffData", 4));
  EXPECT_EQ(SettingsStore(nested, &log).getInt("DiffData"), 4);
}

TEST_F(SettingsTest, UnreadablePathIsReportedNotACrash) {
  fs::create_directory(file());  // a folder where the file should be
  SettingsStore store(folder, &log);
  // Construction has to succeed with defaults even though nothing can be read, and a value that
  // cannot be written still counts for this run.
  EXPECT_EQ(store.getInt("DiffData"), 0);
  EXPECT_FALSE(store.setInt("DiffData", 1));
  EXPECT_TRUE(log.contains("settings"));
  EXPECT_EQ(store.getInt("DiffData"), 1);
}

TEST_F(SettingsTest, SerializedTextParsesBack) {
  SettingsStore store;
  store.setInt("DiffData", 3);
  store.setFloat("slideData", 0.1f);
  // The type of a value travels with it: std::get throws if the int had come back as a float,
  // which comparing through getInt would hide.
  std::map<std::string, std::variant<int, float>> parsed;
  EXPECT_TRUE(SettingsStore::parse(store.serialize(), parsed).empty());
  EXPECT_EQ(std::get<int>(parsed.at("DiffData")), 3);
  EXPECT_EQ(std::get<float>(parsed.at("slideData")), 0.1f);
}

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied into a string at once, because setenv may invalidate the pointer from getenv. An
    // empty optional means the variable was not set, which is not the same as set to an empty
    // text.
    if (const char* old = std::getenv(name)) old_ = old;
    // A null `value` removes the variable for the test.
    value ? ::setenv(name, value, 1) : ::unsetenv(name);
  }
  ~ScopedEnv() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }
  // A copy would put the old value back a second time, possibly in the middle of a test.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // The pointer is kept, not the text, so the name has to outlive this object, as a string literal
  // does.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(SettingsFolder, FlagWinsThenEnvironmentThenUserDataFolder) {
  // The result depends on the environment, so the variables that matter here are pinned and do not
  // come from the machine running the test.
  ScopedEnv home("HOME", "/home/tester");
  ScopedEnv xdg("XDG_DATA_HOME", nullptr);
  {
    ScopedEnv env("MORVA_SETTINGS_DIR", "/tmp/from-env");
    // The flag is asked with the variable set, and the next line passes an empty flag, which
    // counts as not given.
    EXPECT_EQ(settingsFolder("/tmp/from-flag"), fs::path("/tmp/from-flag"));
    EXPECT_EQ(settingsFolder(""), fs::path("/tmp/from-env"));
  }
  {
    // Set but empty is treated like not set; taking it literally would give an empty path.
    ScopedEnv env("MORVA_SETTINGS_DIR", "");
    EXPECT_EQ(settingsFolder(""), fs::path("/home/tester/.local/share/morva"));
  }
  ScopedEnv env("MORVA_SETTINGS_DIR", nullptr);
  EXPECT_EQ(settingsFolder(""), fs::path("/home/tester/.local/share/morva"));
  // Once this is set, it takes the place of ~/.local/share under HOME, and only the "morva" folder
  // is added.
  ScopedEnv data("XDG_DATA_HOME", "/data");
  EXPECT_EQ(settingsFolder(""), fs::path("/data/morva"));
}

TEST(SettingsFolder, FolderNamesAreTakenLiterally) {
  // The text would mean something to a shell. It must come out as the name of a folder, with
  // nothing expanded or split at the blanks.
  ScopedEnv env("MORVA_SETTINGS_DIR", "/tmp/$(rm -rf x); `id`");
  EXPECT_EQ(settingsFolder(""), fs::path("/tmp/$(rm -rf x); `id`"));
}

}  // namespace
}  // namespace morva
