/*
 * Checks the debug copies of replies by writing them to a temporary directory and reading them
 * back. A test switches dumping on, sends reply text through the factory and dump(), then parses
 * the file that came out; the last two tests call write() directly to see its result. The switch,
 * the target directory and the replaced file calls live outside the fixture, so SetUp and TearDown
 * must set and reset them around each test.
 */
#include "CatalogueTestSupport.h"
#include "Protocol/BuildingMessages.h"
#include "Protocol/DebugDump.h"
#include "Protocol/UserMessages.h"
#include "Java/AtomicFile.h"
#include "support/FaultyFiles.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

class DebugDumpTest : public ::testing::Test {
protected:
    // The process id and the test name together keep test processes that run side by side out of
    // each other's directory. Whatever an earlier run left under the same name is removed first,
    // since some tests count the files or expect none.
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vh_dump_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Protocol::DebugDump::setDirectory(dir.string());
    }
    // gtest runs this after a failed assertion too, so a test that stops early does not pass its
    // switch or its faulty file calls on to the next. The directory goes last, when dumps no
    // longer point at it.
    void TearDown() override
    {
        java::setFileCallsForTest(nullptr);
        Protocol::DebugDump::setEnabled(false);
        Protocol::DebugDump::setDirectory("");
        fs::remove_all(dir);
    }
    // A reply dispatched as the dispatcher does it: made by the factory, then dumped.
    void dispatch(const std::string& text)
    {
        // A failed ASSERT in a helper leaves only the helper; the calling test goes on.
        std::shared_ptr<AppMessage> m = cattest::receiveText(text);
        ASSERT_NE(m, nullptr);
        m->dump();
    }
    // A file that does not exist reads as an empty string, so a check that some text is absent
    // passes on it as well. Pair such a check with one for content that must be there.
    std::string read(const char* name)
    {
        std::ifstream in(dir / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
};

// The values to blank sit at the top level, in a nested object and in an object inside an array,
// and the address appears twice.
const char* const kLogin = R"({"type":"User","action":"doLogin","ret":0,"passport":"pp-secret",
    "memUser":{"uid":7,"email":"a@b.c"},"mailBinding":{"email":"a@b.c","password":"pw-secret"},
    "sessions":[{"accessToken":"tok-secret","uid":7}]})";

TEST_F(DebugDumpTest, WritesNothingWhileTheSettingIsOff)
{
    EXPECT_FALSE(Protocol::DebugDump::isEnabled());
    dispatch(kLogin);
    dispatch(R"({"type":"Building","action":"getBuildingInfo","info":1})");
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(DebugDumpTest, DumpsHoldTheReplyWithCredentialsBlanked)
{
    Protocol::DebugDump::setEnabled(true);
    dispatch(kLogin);
    const std::string text = read("login.txt");
    // The search runs over the raw text, so a value that turned up under another key would be
    // found too.
    for (const char* secret : {"pp-secret", "pw-secret", "tok-secret", "a@b.c"})
        EXPECT_EQ(text.find(secret), std::string::npos) << secret;
    const Json::Value written = cattest::parse(text);
    EXPECT_EQ(written["memUser"]["uid"], 7);
    // Blanked keys stay in the copy with an empty string. A key that was removed would read as
    // null, which does not equal "".
    EXPECT_EQ(written["passport"], "");
    EXPECT_EQ(written["mailBinding"]["password"], "");
    EXPECT_EQ(written["sessions"][0]["accessToken"], "");
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(DebugDumpTest, EachDumpedReplyHasItsOwnFile)
{
    Protocol::DebugDump::setEnabled(true);
    dispatch(R"({"type":"User","action":"loginByFacebook","k":1})");
    dispatch(R"({"type":"User","action":"getCityInfo","k":2})");
    dispatch(R"({"type":"Building","action":"getBuildingInfo","k":3})");
    dispatch(R"({"type":"User","action":"loginByEmail","k":4})");
    EXPECT_EQ(cattest::parse(read("facebook_login.txt"))["k"], 1);
    EXPECT_EQ(cattest::parse(read("getcityinfo.txt"))["k"], 2);
    EXPECT_EQ(cattest::parse(read("buildingInfo.txt"))["k"], 3);
    // Four replies were sent and three files exist: loginByEmail made none of its own, and the
    // values 1, 2 and 3 read back above show that it replaced none of the others.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 3);
}

TEST_F(DebugDumpTest, SecondReplyReplacesTheFirst)
{
    Protocol::DebugDump::setEnabled(true);
    // The first reply is longer than the second, so bytes left over from it would show up behind
    // the shorter text.
    dispatch(R"({"type":"Building","action":"getBuildingInfo","first":[1,2,3,4,5,6,7,8,9]})");
    dispatch(R"({"type":"Building","action":"getBuildingInfo","second":1})");
    const Json::Value written = cattest::parse(read("buildingInfo.txt"));
    EXPECT_FALSE(written.isMember("first"));
    EXPECT_EQ(written["second"], 1);
}

TEST_F(DebugDumpTest, NamesOutsideTheDirectoryAreRefused)
{
    Protocol::DebugDump::setEnabled(true);
    // The first name would climb out of the directory and the second names no file. The plain name
    // below succeeds under the same setting, which puts the refusals down to the names.
    EXPECT_FALSE(Protocol::DebugDump::write("../escape.txt", Json::Value(1)));
    EXPECT_FALSE(Protocol::DebugDump::write("", Json::Value(1)));
    EXPECT_TRUE(Protocol::DebugDump::write("ok.txt", Json::Value(1)));
}

// A copy is written only when every call went through, the close too.
TEST_F(DebugDumpTest, ACopyWhoseOpenWriteOrCloseFailsIsNotReportedWritten)
{
    using varnhelm::test::FaultyFiles;
    using varnhelm::test::FileStep;
    Protocol::DebugDump::setEnabled(true);
    const Json::Value big(std::string(4096, 'x'));
    const struct {
        FileStep step;
        int error;
    } kCases[] = {{FileStep::Close, EIO},   {FileStep::Close, ENOSPC}, {FileStep::Write, ENOSPC},
                  {FileStep::ShortWrite, EDQUOT}, {FileStep::Open, ENOSPC}};
    for (const auto& c : kCases) {
        // Install a new fault for each case; it is used up by the first write, which is why the
        // second write in the same pass goes through.
        const auto files = FaultyFiles::install(c.step, c.error);
        EXPECT_FALSE(Protocol::DebugDump::write("buildingInfo.txt", big)) << varnhelm::test::stepName(c.step);
        // Exactly one injected failure shows that the false result came from this fault and not
        // from another cause.
        EXPECT_EQ(files->failures(), 1) << varnhelm::test::stepName(c.step);
        // The disk recovered: the next copy is written and says so.
        EXPECT_TRUE(Protocol::DebugDump::write("buildingInfo.txt", big)) << varnhelm::test::stepName(c.step);
        EXPECT_EQ(cattest::parse(read("buildingInfo.txt")), big) << varnhelm::test::stepName(c.step);
    }
    // A copy that cannot be opened leaves the one before it alone.
    FaultyFiles::install(FileStep::Open, ENOSPC);
    EXPECT_FALSE(Protocol::DebugDump::write("buildingInfo.txt", Json::Value(1)));
    // The refused value was 1, so finding the big text proves that the file was not emptied before
    // the open failed.
    EXPECT_EQ(cattest::parse(read("buildingInfo.txt")), big);
}

} // namespace
