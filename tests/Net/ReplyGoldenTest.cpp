// Every reply of the fixtures, decoded from its wire text by the catalogue's factory, must give
// the debug text recorded in fixtures/reply-golden/debug_texts.txt. The file was written by the
// plain decode path before the fast path went in; set VH_WRITE_REPLY_GOLDEN=1 to rewrite it
// after a deliberate change of a message's fields.

#include "Net/AppMessageFactory.h"
#include "Net/JsonPlainWriter.h"
#include "Net/JsonRead.h"
#include "Protocol/ProtocolModules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kFixtures = VARNHELM_FIXTURES_DIR;
const std::string kGolden = kFixtures + "/reply-golden/debug_texts.txt";

bool isReply(const Json::Value& v)
{
    return v.isObject() && JsonRead::member(v, "type").isString() && JsonRead::member(v, "action").isString();
}

// Every object with a string "type" and "action", at any depth, named by its path.
void collect(const Json::Value& v, const std::string& path, std::vector<std::pair<std::string, std::string>>& out)
{
    if (isReply(v)) {
        JsonPlainWriter writer;
        out.emplace_back(path, writer.write(v));
    }
    if (v.isObject()) {
        for (const std::string& name : v.getMemberNames())
            collect(v[name], path + "/" + name, out);
    } else if (v.isArray()) {
        for (Json::ArrayIndex i = 0; i < v.size(); ++i)
            collect(v[i], path + "[" + std::to_string(i) + "]", out);
    }
}

std::vector<std::pair<std::string, std::string>> fixtureReplies()
{
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(kFixtures))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(fs::relative(entry.path(), kFixtures).generic_string());
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::string>> replies;
    for (const std::string& file : files) {
        std::ifstream in(kFixtures + "/" + file);
        std::stringstream text;
        text << in.rdbuf();
        Json::Value root;
        if (JsonRead::parseNetwork(text.str(), root))
            collect(root, file, replies);
    }
    return replies;
}

// name -> debug text, one "name\ttext" line each.
std::map<std::string, std::string> readGolden()
{
    std::map<std::string, std::string> golden;
    std::ifstream in(kGolden);
    std::string line;
    while (std::getline(in, line)) {
        const auto tab = line.find('\t');
        if (tab != std::string::npos)
            golden[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return golden;
}

std::string debugText(const AppMessageFactory& factory, const std::string& wire)
{
    std::vector<uint8_t> bytes(wire.begin(), wire.end());
    auto message = const_cast<AppMessageFactory&>(factory).create(bytes, 0);
    if (!message)
        return "(dropped)";
    return message->typeRef() + "." + message->actionRef() + " " + message->describe();
}

TEST(ReplyGolden, EveryFixtureReplyDecodesToItsRecordedDebugText)
{
    const AppMessageFactory factory(Protocol::catalogue());
    const auto replies = fixtureReplies();
    ASSERT_GE(replies.size(), 250u) << "the fixture walk found too few replies";

    const char* write = std::getenv("VH_WRITE_REPLY_GOLDEN");
    if (write && *write == '1') {
        fs::create_directories(fs::path(kGolden).parent_path());
        std::ofstream out(kGolden);
        for (const auto& [name, wire] : replies)
            out << name << '\t' << debugText(factory, wire) << '\n';
        GTEST_SKIP() << "rewrote " << kGolden;
    }

    const auto golden = readGolden();
    ASSERT_EQ(golden.size(), replies.size()) << "fixture replies were added or removed; rewrite the golden file";
    for (const auto& [name, wire] : replies) {
        SCOPED_TRACE(name);
        auto it = golden.find(name);
        ASSERT_NE(it, golden.end());
        EXPECT_EQ(debugText(factory, wire), it->second);
    }
}

} // namespace
