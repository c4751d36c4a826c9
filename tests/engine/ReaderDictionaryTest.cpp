#include <gtest/gtest.h>

#include <string>

#include "ui/DictionaryHelper.h"
#include "support/CaseName.h"

using engine::ui::DictionaryHelper;

namespace {

class ReaderDictionary : public ::testing::Test {
protected:
    void SetUp() override {
        doc.Parse(R"({"i":7,"big":1e12,"f":2.5,"b":true,"s":"text","arr":[1,"two",{"k":3}],"obj":{"k":4}})");
        ASSERT_FALSE(doc.HasParseError());
    }
    void TearDown() override { DictionaryHelper::purgeDictionaryHelper(); }
    DictionaryHelper& h() { return *DictionaryHelper::getInstance(); }
    rapidjson::Document doc;
};

struct TypedCase {
    const char* key;
    int asInt;
    float asFloat;
    bool asBool;
    const char* asString;
};

class ReaderDictionaryTyped : public ReaderDictionary, public ::testing::WithParamInterface<TypedCase> {};

// Defaults here: int -1, float -1, bool false, string "dflt".
TEST_P(ReaderDictionaryTyped, WrongTypeOrMissingKeyGivesTheDefault) {
    const TypedCase& c = GetParam();
    EXPECT_EQ(h().getIntValue_json(doc, c.key, -1), c.asInt);
    EXPECT_FLOAT_EQ(h().getFloatValue_json(doc, c.key, -1), c.asFloat);
    EXPECT_EQ(h().getBooleanValue_json(doc, c.key, false), c.asBool);
    EXPECT_STREQ(h().getStringValue_json(doc, c.key, "dflt"), c.asString);
}

INSTANTIATE_TEST_SUITE_P(Keys, ReaderDictionaryTyped,
                         ::testing::Values(TypedCase{"i", 7, 7, false, "dflt"},
                                           TypedCase{"f", 2, 2.5f, false, "dflt"},
                                           // Out of the int range: the default, never undefined behaviour.
                                           TypedCase{"big", -1, 1e12f, false, "dflt"},
                                           TypedCase{"b", -1, -1, true, "dflt"},
                                           TypedCase{"s", -1, -1, false, "text"},
                                           TypedCase{"obj", -1, -1, false, "dflt"},
                                           TypedCase{"missing", -1, -1, false, "dflt"}), ::varnhelm::test::CaseName());

TEST_F(ReaderDictionary, ArraysAndSubDictionariesAreBoundsChecked) {
    EXPECT_EQ(h().getArrayCount_json(doc, "arr"), 3);
    EXPECT_EQ(h().getArrayCount_json(doc, "obj", -1), -1);
    EXPECT_EQ(h().getIntValueFromArray_json(doc, "arr", 0), 1);
    EXPECT_STREQ(h().getStringValueFromArray_json(doc, "arr", 1), "two");
    EXPECT_EQ(h().getIntValueFromArray_json(doc, "arr", 1, -5), -5);
    EXPECT_EQ(h().getIntValueFromArray_json(doc, "arr", 3, -5), -5);
    EXPECT_EQ(h().getIntValueFromArray_json(doc, "arr", -1, -5), -5);
    EXPECT_EQ(h().getIntValue_json(h().getSubDictionary_json(doc, "arr", 2), "k"), 3);
    EXPECT_EQ(h().getIntValue_json(h().getSubDictionary_json(doc, "obj"), "k"), 4);
    // Missing levels read as a null value, and reads through it give defaults.
    const rapidjson::Value& none = h().getSubDictionary_json(h().getSubDictionary_json(doc, "nope"), "deeper");
    EXPECT_FALSE(h().checkObjectExist_json(none));
    EXPECT_EQ(h().getIntValue_json(none, "k", 9), 9);
    EXPECT_TRUE(h().checkObjectExist_json(doc, "s"));
    EXPECT_FALSE(h().checkObjectExist_json(doc, "nope"));
}

TEST_F(ReaderDictionary, NonObjectRootGivesDefaults) {
    rapidjson::Document array;
    array.Parse("[1,2]");
    EXPECT_EQ(h().getIntValue_json(array, "i", 3), 3);
    EXPECT_EQ(h().getStringValue_json(array, "s"), nullptr);
    EXPECT_TRUE(h().checkObjectExist_json(array, 1));
    EXPECT_FALSE(h().checkObjectExist_json(array, 2));
}

} // namespace
