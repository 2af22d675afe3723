/*
 * Checks a store that keeps integers under text keys in a small text file: what it reads, what it
 * writes and what it does with a damaged file. The usual path is to build a store on a file in the
 * test's own temporary folder, change it in memory, commit, and then compare the text or open a
 * second store on the same path. Two parameterized suites run one body over tables of file
 * contents, which must either be moved aside and logged or be read as meant. The log is shared by
 * the process, so the fixture clears it first and the error counts start from zero. The last test
 * works on the process-wide store instead of a local one.
 */
#include "platform/services/StoredSettings.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "tests/services/TempDirectory.h"

namespace nd {
namespace {

using test::readText;
using test::TempDirectory;
using test::writeText;

class StoredSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::get().setEchoToStderr(false);
        Log::get().clearErrors();
    }
    void TearDown() override { Log::get().setEchoToStderr(true); }

    const std::vector<std::string>& errors() const { return Log::get().errors(); }
    // The first name tried for a corrupt file; when it is taken, a number is added.
    std::filesystem::path corruptFile() const { return dir / "settings.txt.corrupt"; }

    // Must come before `file`, which is built from it.
    TempDirectory dir;
    std::filesystem::path file = dir / "settings.txt";
};

TEST_F(StoredSettingsTest, MissingFileIsAnEmptyStoreNotAnError) {
    StoredSettings settings(file);
    EXPECT_EQ(settings.getInt("volume", 7), 7);
    EXPECT_FALSE(settings.hasKey("volume"));
    EXPECT_FALSE(settings.loadedCorruptFile());
    EXPECT_TRUE(errors().empty());
    EXPECT_FALSE(std::filesystem::exists(file)) << "nothing is written before commit()";
}

TEST_F(StoredSettingsTest, CommittedValuesReadBackAfterReopening) {
    // The keys are picked to collide with the file's own syntax. A percent sign is written as %25,
    // so the literal key "%3D" is stored as "%253D=6" and does not come back as "=". The key "end"
    // becomes "end=11", which differs from the closing line "end".
    const std::vector<std::pair<std::string, int>> entries = {
        {"volume", 3},
        {"Volume", -4},  // keys are case-sensitive
        {"VOLUME", INT_MAX},
        {"a=b", INT_MIN},
        {"=", 1},
        {"==", 2},
        {"100%", 5},
        {"%3D", 6},  // looks like an escape but is a literal key
        {"with space", 0},
        {"line\nbreak", 8},
        {"tab\tand\rreturn", 9},
        {"", 10},
        {"end", 11},  // same text as the file's last line
        {"nextdoor-settings 1", 12},
        {"\xc3\xbcnic\xc3\xb6"
         "de",
         13},
    };
    {
        // The inner scope ends the first store before the second one opens, so the values can come
        // from the file alone.
        StoredSettings settings(file);
        for (const auto& [key, value] : entries) settings.setInt(key, value);
        ASSERT_TRUE(settings.commit());
    }
    StoredSettings reopened(file);
    EXPECT_FALSE(reopened.loadedCorruptFile());
    for (const auto& [key, value] : entries) {
        EXPECT_TRUE(reopened.hasKey(key)) << key;
        // 999 is not among the stored values, so a key that was lost cannot pass by its default.
        EXPECT_EQ(reopened.getInt(key, 999), value) << key;
    }
    EXPECT_FALSE(reopened.hasKey("VoLuMe"));
    EXPECT_TRUE(errors().empty());
}

TEST_F(StoredSettingsTest, FileListsKeysSortedWithSpecialCharactersEscaped) {
    StoredSettings settings(file);
    settings.setInt("b", 2);
    settings.setInt("a=1", -3);
    settings.setInt("%", 7);
    settings.setInt("A", 1);
    settings.setInt("new\nline", 0);
    ASSERT_TRUE(settings.commit());
    // The order is by character code, not by the order of the calls: % comes before A, and
    // capitals come before small letters.
    EXPECT_EQ(readText(file),
              "nextdoor-settings 1\n"
              "%25=7\n"
              "A=1\n"
              "a%3D1=-3\n"
              "b=2\n"
              "new%0Aline=0\n"
              "end\n");
}

TEST_F(StoredSettingsTest, OnlyCommittedChangesReachTheFile) {
    StoredSettings settings(file);
    settings.setInt("kept", 1);
    settings.setInt("dropped", 2);
    settings.deleteKey("dropped");
    ASSERT_TRUE(settings.commit());
    settings.setInt("uncommitted", 3);

    // The first store is still open and holds "uncommitted" in memory; the second one sees what is
    // on disk.
    StoredSettings reopened(file);
    EXPECT_EQ(reopened.getInt("kept", 0), 1);
    EXPECT_FALSE(reopened.hasKey("dropped"));
    EXPECT_FALSE(reopened.hasKey("uncommitted"));
}

TEST_F(StoredSettingsTest, DeleteAllThenCommitLeavesAnEmptyStore) {
    {
        StoredSettings settings(file);
        settings.setInt("one", 1);
        settings.setInt("two", 2);
        ASSERT_TRUE(settings.commit());
    }
    {
        StoredSettings settings(file);
        // The entries removed here were loaded from the file, not set in this store, so the commit
        // has to take them off the disk.
        settings.deleteAll();
        EXPECT_FALSE(settings.hasKey("one"));
        ASSERT_TRUE(settings.commit());
    }
    StoredSettings reopened(file);
    EXPECT_FALSE(reopened.hasKey("one"));
    EXPECT_FALSE(reopened.hasKey("two"));
    // An empty store still has its header and end line, which sets it apart from an empty file, a
    // corrupt case below.
    EXPECT_FALSE(reopened.loadedCorruptFile());
}

TEST_F(StoredSettingsTest, HandWrittenFileWithEdgeValuesAndLowerCaseEscapesLoads) {
    writeText(file,
              "nextdoor-settings 1\n"
              "a%3db=-2147483648\n"
              "max=2147483647\n"
              "zero=-0\n"
              "padded=007\n"
              "end\n");
    StoredSettings settings(file);
    EXPECT_FALSE(settings.loadedCorruptFile());
    EXPECT_EQ(settings.getInt("a=b", 0), INT_MIN);
    EXPECT_EQ(settings.getInt("max", 0), INT_MAX);
    // The default is 5 so that a lost key would not look like the 0 read from "-0".
    EXPECT_EQ(settings.getInt("zero", 5), 0);
    EXPECT_EQ(settings.getInt("padded", 0), 7);
    EXPECT_TRUE(errors().empty());
}

TEST_F(StoredSettingsTest, CommitCreatesMissingDirectories) {
    const std::filesystem::path nested = dir / "a" / "b" / "settings.txt";
    StoredSettings settings(nested);
    settings.setInt("x", 1);
    ASSERT_TRUE(settings.commit());
    EXPECT_EQ(StoredSettings(nested).getInt("x", 0), 1);
}

TEST_F(StoredSettingsTest, TemporariesLeftByACrashedCommitAreRemovedOnOpen) {
    // A leftover goes when its name is the store's own file name followed by ".tmp-". The .bak
    // file has another ending and the last one belongs to other.txt, so both must stay.
    writeText(dir / "settings.txt.tmp-4242-0", "nextdoor-settings 1\nhalf");
    writeText(dir / "settings.txt.bak", "keep");
    writeText(dir / "other.txt.tmp-1-1", "keep");
    StoredSettings settings(file);
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.txt.tmp-4242-0"));
    EXPECT_TRUE(std::filesystem::exists(dir / "settings.txt.bak"));
    EXPECT_TRUE(std::filesystem::exists(dir / "other.txt.tmp-1-1"));
}

// `name` becomes part of the test's name, so it must be unique within its table and made of
// letters, digits or underscores. `content` is the whole file.
struct CorruptCase {
    const char* name;
    std::string content;
};

// GoogleTest finds this by its name and argument type, so it has to stay in the namespace of
// CorruptCase. It keeps raw file contents out of the test output.
void PrintTo(const CorruptCase& c, std::ostream* out) {
    *out << c.name;
}

// Must stay above both tables: they are built from it at start-up, and globals in one source file
// are initialized from top to bottom.
const std::string kHeader = "nextdoor-settings 1\n";

// The end line is what shows a file to be complete: "volume=1" may be the start of "volume=12".
// 1099511627776 is 2 to the 40th, whose low 32 bits are all zero, so cutting it to an int would
// give a believable 0. The last entry passes its length, 5, because it begins with a zero byte and
// would otherwise be taken as empty.
const CorruptCase kCorruptCases[] = {
    {"EmptyFile", ""},
    {"NewerVersionHeader", "nextdoor-settings 2\nend\n"},
    {"ForeignHeader", "[settings]\nvolume=1\nend\n"},
    {"HeaderOnly", kHeader},
    {"GarbageLine", kHeader + "garbage\nend\n"},
    {"NotANumber", kHeader + "volume=loud\nend\n"},
    {"EmptyValue", kHeader + "volume=\nend\n"},
    {"NumberWithTrailingText", kHeader + "volume=12abc\nend\n"},
    {"NumberWithSpace", kHeader + "volume= 12\nend\n"},
    {"TwoToTheFortieth", kHeader + "volume=1099511627776\nend\n"},
    {"OnePastIntMax", kHeader + "volume=2147483648\nend\n"},
    {"OneBelowIntMin", kHeader + "volume=-2147483649\nend\n"},
    {"TruncatedMidLine", kHeader + "volume=1"},
    {"TruncatedBeforeEndLine", kHeader + "volume=12\n"},
    {"TruncatedInHeader", "nextdoor-sett"},
    {"BadEscape", kHeader + "vol%zz=1\nend\n"},
    {"EscapeCutShort", kHeader + "vol%4=1\nend\n"},
    {"RawControlCharacterInKey", kHeader + "vol\rume=1\nend\n"},
    {"PlusThenMinus", kHeader + "volume=+-12\nend\n"},
    {"LoneCarriageReturnInValue", kHeader + "volume=1\r2\nend\n"},
    {"RepeatedKey", kHeader + "volume=1\nvolume=2\nend\n"},
    {"TextAfterEndLine", kHeader + "end\nvolume=1\n"},
    {"BinaryJunk", std::string("\x00\xff\x13\x37\n", 5)},
};

// Joins the fixture with the parameter, so these tests get the same folder and cleared log.
class CorruptSettingsFile : public StoredSettingsTest,
                            public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptSettingsFile, IsMovedAsideBesideOlderCopiesLoggedAndReplacedByTheNextCommit) {
    const std::string& content = GetParam().content;
    writeText(file, content);
    // Takes the first name, which forces the new file to .corrupt.1 and shows that the older copy
    // is kept.
    writeText(corruptFile(), "an older corrupt file");
    const std::filesystem::path aside = dir / "settings.txt.corrupt.1";

    StoredSettings settings(file);
    EXPECT_TRUE(settings.loadedCorruptFile());
    // A corrupt file counts for nothing, even where a line was readable: RepeatedKey has volume=1
    // before the fault, and the default 42 still applies.
    EXPECT_EQ(settings.getInt("volume", 42), 42);
    EXPECT_FALSE(settings.hasKey("volume"));
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(readText(corruptFile()), "an older corrupt file");
    EXPECT_EQ(readText(aside), content);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find(file.string()), std::string::npos) << errors()[0];

    settings.setInt("volume", 3);
    ASSERT_TRUE(settings.commit());
    StoredSettings reopened(file);
    EXPECT_FALSE(reopened.loadedCorruptFile());
    EXPECT_EQ(reopened.getInt("volume", 0), 3);
    // Still the one line from the first load: neither the commit nor the reopening logged
    // anything.
    EXPECT_EQ(errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, CorruptSettingsFile, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& test) { return std::string(test.param.name); });

// What a hand edit or another system's editor plainly means is read as that, not as corrupt.
const CorruptCase kHandEditedCases[] = {
    {"WindowsLineEnds", "nextdoor-settings 1\r\nvolume=7\r\nend\r\n"},
    {"TrailingBlanks", "nextdoor-settings 1 \nvolume=7 \t\nend  \n"},
    {"ExplicitPlusSign", kHeader + "volume=+7\nend\n"},
};

// Reuses CorruptCase as its parameter, though these files must load without an error.
class HandEditedSettingsFile : public StoredSettingsTest,
                               public ::testing::WithParamInterface<CorruptCase> {};

// The table writes 7 in different ways and the default is 0, so a skipped line would show.
// Tolerance ends at blanks after the value: " 12" with a blank in front is among the corrupt
// cases.
TEST_P(HandEditedSettingsFile, ReadsAsWhatItPlainlyMeans) {
    writeText(file, GetParam().content);
    StoredSettings settings(file);
    EXPECT_FALSE(settings.loadedCorruptFile());
    EXPECT_EQ(settings.getInt("volume", 0), 7);
    EXPECT_TRUE(errors().empty());
    EXPECT_FALSE(std::filesystem::exists(corruptFile()));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandEditedSettingsFile, ::testing::ValuesIn(kHandEditedCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(StoredSettingsTest, CommitUnderARegularFileFailsAndLogs) {
    // A regular file stands where a folder is needed, so the commit cannot create the path.
    writeText(dir / "blocker", "not a directory");
    const std::filesystem::path blocked = dir / "blocker" / "settings.txt";
    StoredSettings settings(blocked);
    settings.setInt("x", 1);
    EXPECT_FALSE(settings.commit());
    // One line covers the load and the commit together: a path that cannot exist yet is not an
    // error to open.
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find(blocked.string()), std::string::npos) << errors()[0];
    EXPECT_EQ(readText(dir / "blocker"), "not a directory");
}

TEST_F(StoredSettingsTest, CommitOverADirectoryFailsAndLeavesNoTemporaryBehind) {
    // The entry inside keeps the folder from being empty, so it cannot simply be removed or
    // replaced.
    std::filesystem::create_directories(file / "inside");
    StoredSettings settings(file);
    Log::get().clearErrors();  // reading a directory is reported on its own
    settings.setInt("x", 1);
    EXPECT_FALSE(settings.commit());
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find(file.string()), std::string::npos) << errors()[0];
    // Listing the whole folder finds a leftover temporary whatever its name.
    std::vector<std::filesystem::path> left;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::filesystem::path>{"settings.txt"});
}

TEST_F(StoredSettingsTest, StoreWithoutAFileRefusesToCommit) {
    // Braces are needed: with parentheses this line would declare a function instead of a store.
    StoredSettings settings{std::filesystem::path()};
    settings.setInt("x", 1);
    EXPECT_EQ(settings.getInt("x", 0), 1);
    EXPECT_FALSE(settings.commit());
    EXPECT_EQ(errors().size(), 1u);
}

TEST_F(StoredSettingsTest, OpenReloadsTheProcessWideStoreInPlace) {
    // Taken before open() to show that references held elsewhere stay valid and see the newly
    // opened file.
    StoredSettings& before = StoredSettings::instance();
    writeText(file, kHeader + "volume=9\nend\n");
    StoredSettings& opened = StoredSettings::open(file);
    EXPECT_EQ(&opened, &before);
    EXPECT_EQ(&StoredSettings::instance(), &before);
    EXPECT_EQ(before.file(), file);
    EXPECT_EQ(before.getInt("volume", 0), 9);

    const std::filesystem::path other = dir / "other.txt";
    StoredSettings::open(other);
    // Opening another file drops the old values instead of merging them; other.txt does not exist
    // yet, so the store is empty.
    EXPECT_FALSE(before.hasKey("volume"));
    before.setInt("volume", 1);
    EXPECT_TRUE(before.commit());
    EXPECT_EQ(StoredSettings(other).getInt("volume", 0), 1);
    // The commit went to the file opened last, so the first one keeps its 9.
    EXPECT_EQ(StoredSettings(file).getInt("volume", 0), 9);
}

}  // namespace
}  // namespace nd
