/*
 * Turns JSON text and fixture files into values for the record tests and strips chosen keys from
 * them; a failed read is reported as a test failure, yet a value is still returned.
 */
#include "RecordsTestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace records_test {

Json::Value parsed(const std::string& text)
{
    Json::Value v;
    // EXPECT, because ASSERT needs a function returning void; the test runs on with whatever v
    // holds.
    EXPECT_TRUE(JsonRead::parseNetwork(text, v)) << text;
    return v;
}

Json::Value fixture(const std::string& file, const std::string& record)
{
    const std::string path = std::string(VARNHELM_FIXTURES_DIR) + "/records/" + file;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::stringstream text;
    text << in.rdbuf();
    Json::Value all;
    Json::CharReaderBuilder builder;
    std::string errors;
    EXPECT_TRUE(Json::parseFromStream(builder, text, &all, &errors)) << path << ": " << errors;
    EXPECT_TRUE(all.isMember(record)) << record << " missing in " << path;
    // For a missing record this yields null, after the failure above.
    return all[record];
}

Json::Value withoutKeys(const Json::Value& value, const std::set<std::string>& keys)
{
    // Arrays keep their length, since only object members are removed.
    if (value.isObject()) {
        Json::Value out(Json::objectValue);
        for (const std::string& name : value.getMemberNames())
            if (!keys.count(name))
                out[name] = withoutKeys(value[name], keys);
        return out;
    }
    if (value.isArray()) {
        Json::Value out(Json::arrayValue);
        for (const Json::Value& element : value)
            out.append(withoutKeys(element, keys));
        return out;
    }
    return value;
}

} // namespace records_test
