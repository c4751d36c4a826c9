// The reader's fast paths answer exactly as the slow ones they replace: the one-pass option index
// as the dictionary helper's per-key reads, the kept kind answers as dynamic_cast.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Layer.h"
#include "label/Label.h"
#include "sprites/Scale9Sprite.h"
#include "sprites/Sprite.h"
#include "support/EngineFixture.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/DictionaryHelper.h"
#include "ui/ImageView.h"
#include "ui/KindCast.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/OptionIndex.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextBMFont.h"
#include "ui/TextField.h"

namespace {

using namespace engine;
using namespace engine::ui;

// Every key against the helper's reads of the same object.
void expectSameReads(const rapidjson::Value& options, const std::string& label) {
    DictionaryHelper& dict = *DictionaryHelper::getInstance();
    // The index is built once from the whole object, while the helper searches anew for each read.
    // Both look at the same options value, so even addresses can be compared.
    const OptionIndex index(options);
    for (int k = 0; k < static_cast<int>(OptionKey::Count); ++k) {
        const auto key = static_cast<OptionKey>(k);
        const char* name = OptionIndex::nameOf(key);
        SCOPED_TRACE(label + " key " + name);
        // has() must agree with the helper's existence check on the name, whatever the member's
        // type; the typed reads below then compare how that type is handled.
        ASSERT_EQ(index.has(key), dict.checkObjectExist_json(options, name));
        // Addresses are compared, not contents: both must hand back the very same value, including
        // the one that stands for a missing or unsuitable member.
        EXPECT_EQ(&index.object(key), &dict.getSubDictionary_json(options, name));
        EXPECT_EQ(index.integer(key, -3), dict.getIntValue_json(options, name, -3));
        EXPECT_EQ(index.flag(key, true), dict.getBooleanValue_json(options, name, true));
        EXPECT_STREQ(index.text(key, "def"), dict.getStringValue_json(options, name, "def"));
        const float number = index.number(key, 1.5f);
        const float expected = dict.getFloatValue_json(options, name, 1.5f);
        // NaN is the one value unequal to itself, so a plain comparison would fail even when both
        // reads give NaN.
        if (expected != expected) EXPECT_NE(number, number);
        else EXPECT_EQ(number, expected);
    }
}

TEST(ReaderOptionIndex, ReadsAsTheDictionaryHelperDoes) {
    // The last four texts are an empty object and three roots that are no object at all; the index
    // has to take these too and answer with defaults, as the helper does.
    const char* const kCases[] = {
        R"({"name":"a","x":1,"y":2.5,"visible":false,"text":"t","normalData":{"path":"p"},"tag":3})",
        // The first member of a name counts, as a search by name finds it.
        R"({"name":"first","name":"second","x":"bad","x":4,"fontSize":12,"fontSize":[]})",
        // Wrong types give the defaults; unknown and near-miss names are no keys.
        R"({"x":true,"y":null,"tag":2.7,"visible":1,"opacity":1e12,"scaleX":"2","text":5,"nam":1,"namee":2,"":3})",
        // Names with a NUL inside or past the known keys' lengths.
        "{\"name\\u0000x\":\"hidden\",\"aVeryLongKeyThatIsLongerThanAnyOptionKeyAtAll\":1,\"width\":640}",
        R"({})",
        R"([1,2,3])",
        R"("options")",
        R"(null)",
    };
    for (const char* text : kCases) {
        rapidjson::Document doc;
        doc.Parse(text);
        ASSERT_FALSE(doc.HasParseError()) << text;
        expectSameReads(doc, text);
    }
    DictionaryHelper::purgeDictionaryHelper();
}

// 70000 members are more than 16 bits can count (65535), so a position or size kept that narrowly
// would wrap and find the wrong member. The known keys come after all the fillers, at positions
// 70000 and up.
TEST(ReaderOptionIndex, ObjectsOfTensOfThousandsOfMembersReadAsSmallOnes) {
    rapidjson::Document doc;
    doc.SetObject();
    auto& pool = doc.GetAllocator();
    for (int i = 0; i < 70000; ++i) {
        // Passing the allocator makes the value copy the text. Without the copy the name would
        // point into a temporary string that is gone after this line.
        rapidjson::Value name(("filler" + std::to_string(i)).c_str(), pool);
        doc.AddMember(name, rapidjson::Value(i), pool);
    }
    doc.AddMember("width", 12, pool);
    doc.AddMember("width", 99, pool);
    doc.AddMember("name", "last", pool);
    const OptionIndex index(doc);
    // Width was added twice, first 12 and then 99, and the first one counts, as in small objects.
    EXPECT_EQ(index.integer(OptionKey::width), 12);
    EXPECT_STREQ(index.text(OptionKey::name), "last");
    EXPECT_FALSE(index.has(OptionKey::x));
    EXPECT_EQ(index.number(OptionKey::height, 7), 7);
    DictionaryHelper::purgeDictionaryHelper();
}

// nameOf and keyOf must be inverses for each key. Count is the end of the enumeration and also the
// answer for "no such key".
TEST(ReaderOptionIndex, EveryKeyNameComesBackAsItsKey) {
    for (int k = 0; k < static_cast<int>(OptionKey::Count); ++k) {
        const auto key = static_cast<OptionKey>(k);
        const std::string name = OptionIndex::nameOf(key);
        EXPECT_EQ(OptionIndex::keyOf(name.c_str(), name.size()), key) << name;
        // A name short of its last letter must not match. This also means that a new key cannot be
        // another key's name less its final letter without this line failing.
        EXPECT_EQ(OptionIndex::keyOf(name.c_str(), name.size() - 1), OptionKey::Count) << name;
    }
    // A length without text must be answered before any character is read.
    EXPECT_EQ(OptionIndex::keyOf(nullptr, 4), OptionKey::Count);
    EXPECT_EQ(OptionIndex::keyOf("", 0), OptionKey::Count);
}

class KindCasts : public varnhelm::test::EngineFixture {};

// The first round may have to work an answer out; later rounds ask again for the same nodes, so a
// kept answer is compared with dynamic_cast too. Whole pointers are compared, which covers the
// refusals as null as well as the address on success.
template <class T> void expectCastsAgree(const std::vector<Node*>& nodes, int rounds) {
    for (int round = 0; round < rounds; ++round)
        for (Node* node : nodes) EXPECT_EQ(kindCast<T>(node), dynamic_cast<T*>(node)) << typeid(*node).name();
}

TEST_F(KindCasts, AnswerAsDynamicCastForEveryKindAskedAgainAndAgain) {
    // More kinds than answers kept, so answers are also dropped and asked afresh.
    const std::vector<Node*> nodes = {
        Node::create(),      Sprite::create(),    Label::create("", "", 12), Layer::create(),
        Widget::create(),    Button::create(),    CheckBox::create(),        ImageView::create(),
        Text::create(),      TextField::create(), TextAtlas::create(),       TextBMFont::create(),
        LoadingBar::create(), Slider::create(),   Layout::create(),          ScrollView::create(),
        ListView::create(),  PageView::create(),  Scale9Sprite::create(),
    };
    // A null node would make both casts return null and agree without testing anything.
    for (Node* node : nodes) ASSERT_NE(node, nullptr);
    // The same nodes are asked for one target after another, so an answer kept for Widget must not
    // be given when Layout is asked.
    expectCastsAgree<Widget>(nodes, 3);
    expectCastsAgree<Layout>(nodes, 3);
    expectCastsAgree<ScrollView>(nodes, 3);
    expectCastsAgree<ListView>(nodes, 2);
    expectCastsAgree<PageView>(nodes, 2);
    expectCastsAgree<Sprite>(nodes, 2);
    expectCastsAgree<Scale9Sprite>(nodes, 2);
    expectCastsAgree<Button>(nodes, 2);
    // The cast gives the null a node pointer type, which a bare nullptr does not have.
    EXPECT_EQ(kindCast<Widget>(static_cast<Node*>(nullptr)), nullptr);
}

} // namespace
