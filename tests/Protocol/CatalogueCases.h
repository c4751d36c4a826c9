#pragma once
// Catalogue tests of modules checked against their own registry: requests for the request
// tables of CatalogueTestSupport.h, replies read from fixture files and made into typed
// responses by a factory over the modules under test, and a scratch directory for the debug
// files.

#include "CatalogueTestSupport.h"
#include "Net/AppMessageFactory.h"
#include "Net/JsonRead.h"
#include "Net/MessageRegistry.h"
#include "Protocol/DebugDump.h"
#include "Protocol/ProtocolModules.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include <dirent.h>
#include <unistd.h>

namespace catalogue {

// A request for the request tables of the catalogue tests.
template <class T, class... Args>
std::shared_ptr<AppMessage> request(Args&&... args)
{
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// A registry holding only the given modules (and the error class every table has).
inline std::unique_ptr<MessageRegistry> registryOf(std::initializer_list<void (*)(MessageRegistry&)> modules)
{
    auto registry = std::make_unique<MessageRegistry>();
    Protocol::registerErrorResponse(*registry);
    for (auto add : modules)
        add(*registry);
    return registry;
}

// One (type, action) pair and the class the factory must make of it.
struct PairCase {
    const char* type;
    const char* action;
    std::type_index cls;
};

// Every pair makes its class, and the registry holds no other pair.
inline void expectPairs(const MessageRegistry& registry, const std::vector<PairCase>& pairs)
{
    EXPECT_EQ(registry.size(), pairs.size());
    for (const PairCase& p : pairs) {
        std::unique_ptr<AppMessage> m = registry.create(p.type, p.action);
        ASSERT_NE(m, nullptr) << p.type << "/" << p.action;
        const AppMessage& made = *m;
        EXPECT_EQ(std::type_index(typeid(made)), p.cls) << p.type << "/" << p.action;
        EXPECT_EQ(m->getType(), p.type);
        EXPECT_EQ(m->getAction(), p.action);
    }
}

// Every registered response takes a reply that holds nothing but its envelope.
inline void expectEmptyRepliesDecode(const MessageRegistry& registry)
{
    registry.forEach([](const std::string& type, const std::string& action, MessageRegistry::Creator creator) {
        std::unique_ptr<AppMessage> m = creator();
        Json::Value reply(Json::objectValue);
        reply["type"] = type;
        reply["action"] = action;
        reply["ret"] = 0;
        EXPECT_TRUE(m->decode(reply)) << type << "/" << action;
        m->dump();
        EXPECT_FALSE(m->describe().empty());
    });
}

// The replies of one fixture file, an object of named replies.
inline Json::Value loadReplies(const std::string& fileName)
{
    std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/protocol/" + fileName);
    std::stringstream text;
    text << in.rdbuf();
    Json::Value replies;
    EXPECT_TRUE(JsonRead::parseNetwork(text.str(), replies)) << fileName;
    return replies;
}

// The typed response that a factory over registry makes of reply; null when it makes
// another class or nothing.
template <class T>
std::shared_ptr<T> responseOf(const MessageRegistry& registry, const Json::Value& reply)
{
    AppMessageFactory factory(registry);
    Json::Value copy(reply);
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(factory.createFromValue(copy));
    EXPECT_NE(typed, nullptr) << JsonRead::getString(reply, "action");
    return typed;
}

// Debug files on, into a scratch directory, for the life of the object.
class DumpDirectory {
public:
    DumpDirectory()
    {
        char pattern[] = "/tmp/vh_dumps_XXXXXX";
        const char* made = mkdtemp(pattern);
        m_path = made ? made : "/tmp";
        Protocol::DebugDump::setDirectory(m_path);
        Protocol::DebugDump::setEnabled(true);
    }
    ~DumpDirectory()
    {
        Protocol::DebugDump::setEnabled(false);
        Protocol::DebugDump::setDirectory(std::string());
        if (DIR* dir = opendir(m_path.c_str())) {
            while (dirent* entry = readdir(dir)) {
                const std::string name = entry->d_name;
                if (name != "." && name != "..")
                    std::remove((m_path + "/" + name).c_str());
            }
            closedir(dir);
        }
        rmdir(m_path.c_str());
    }

    bool exists(const std::string& name) const { return std::ifstream(m_path + "/" + name).good(); }
    // The file parsed back; null when it is missing or no JSON.
    Json::Value read(const std::string& name) const
    {
        std::ifstream in(m_path + "/" + name);
        std::stringstream text;
        text << in.rdbuf();
        Json::Value value;
        JsonRead::parseNetwork(text.str(), value);
        return value;
    }

private:
    std::string m_path;
};

} // namespace catalogue
