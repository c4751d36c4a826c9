/*
 * Checks how JSON layout files become widget trees, from picking the reader by version down to
 * single options, resource names and the animation records kept beside a tree. Most tests load a
 * fixture through GUIReader and look widgets up by slash-separated paths; others hand parsed JSON
 * straight to a reader to isolate one rule. Built roots are held only until the next step unless a
 * test retains them or adds them to the scene. Tables of cases run as parametrised tests, so each
 * row passes or fails under its own name.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "2d/Layer.h"
#include "support/LayoutFixtureBuilder.h"
#include "support/WidgetInput.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LayoutAnimationManager.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"
#include "ui/WidgetReader.h"
#include "support/CaseName.h"

using namespace engine;
using namespace engine::ui;

namespace {

class LayoutReader : public varnhelm::test::WidgetFixture {
protected:
    // Null both when nothing is at the path and when the node there is no widget, so callers
    // assert the result before using it.
    Widget* widgetAt(Widget* root, const std::string& path) { return dynamic_cast<Widget*>(find(root, path)); }
};

// One expected widget of the dialog. Size and position are read only when a kind is given.
struct TreeCase {
    const char* path;
    const char* kind;  // getDescription(), or "" when the path must not exist
    Size size;
    Point position;
};

// WithParamInterface adds the parameter without a second test base class, which TestWithParam
// would bring in beside the fixture's own.
class LayoutReaderTree : public LayoutReader, public ::testing::WithParamInterface<TreeCase> {};

TEST_P(LayoutReaderTree, FixtureBuildsTheExpectedTree) {
    const TreeCase& c = GetParam();
    Widget* root = GUIReader::widgetFromJsonFile("TarnholtUI/ui_test_dialog.json");
    ASSERT_NE(root, nullptr);
    Widget* w = widgetAt(root, c.path);
    // Ends here for paths that must be absent, since the checks below would go through a null
    // widget.
    if (std::string(c.kind).empty()) {
        EXPECT_EQ(w, nullptr) << c.path;
        return;
    }
    // The message carries the whole tree, so a wrong path can be told from a widget that was never
    // built.
    ASSERT_NE(w, nullptr) << c.path << "\n" << dump(root);
    EXPECT_EQ(w->getDescription(), c.kind);
    EXPECT_EQ(w->getSize(), c.size) << c.path;
    EXPECT_EQ(w->getPosition(), c.position) << c.path;
}

// The title's 50 x 20 is its text, Title, measured at font size 20: five code points of 10 each.
// The last two rows belong together: skipping the unknown class must also drop the button beneath
// it, not hang it elsewhere.
INSTANTIATE_TEST_SUITE_P(
    Dialog, LayoutReaderTree,
    ::testing::Values(TreeCase{"img_back", "ImageView", Size(640, 560), Point(360, 300)},
                      TreeCase{"img_back/lbl_title", "Label", Size(50, 20), Point(320, 520)},
                      // Adapts to its 80 × 40 texture.
                      TreeCase{"img_back/btn_close", "Button", Size(80, 40), Point(600, 520)},
                      TreeCase{"img_back/list_items", "ListView", Size(600, 300), Point(20, 20)},
                      TreeCase{"img_back/list_items/row_1", "Panel", Size(500, 80), Point(50, 116)},
                      TreeCase{"img_back/bar_progress", "LoadingBar", Size(80, 40), Point(320, 60)},
                      // An unknown class is skipped with everything under it.
                      TreeCase{"img_back/fancy", "", Size(), Point()},
                      TreeCase{"img_back/fancy/btn_hidden", "", Size(), Point()}),
    ::varnhelm::test::CaseNameFrom([](const TreeCase& c) { return ::varnhelm::test::caseName(c.path); }));

TEST_F(LayoutReader, PropertiesReachTheWidgets) {
    Widget* root = GUIReader::widgetFromJsonFile("TarnholtUI/ui_test_dialog.json");
    ASSERT_NE(root, nullptr);
    // The root has to be a Layout and not just a Widget, because the background colour lives
    // there.
    auto* panel = dynamic_cast<Layout*>(root);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSize(), Size(720, 600));
    ASSERT_NE(panel->getBackGroundColorRenderer(), nullptr);
    EXPECT_EQ(panel->getBackGroundColorRenderer()->getColor(), Color3B(10, 20, 30));
    // The background has an opacity of its own, read from its renderer and not from the panel.
    EXPECT_EQ(panel->getBackGroundColorRenderer()->getOpacity(), 128);

    auto* title = dynamic_cast<Text*>(widgetAt(root, "img_back/lbl_title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getStringValue(), "Title");
    EXPECT_FLOAT_EQ(title->getFontSize(), 20);
    EXPECT_EQ(title->getColor(), Color3B(224, 200, 153));

    auto* button = dynamic_cast<Button*>(widgetAt(root, "img_back/btn_close"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getTitleText(), "OK");
    EXPECT_EQ(button->getTitleColor(), Color3B(1, 255, 255));  // absent channels are 255
    EXPECT_FLOAT_EQ(button->getTitleFontSize(), 18);
    // Searched for and not compared whole, so the test does not depend on what stands before the
    // layout directory in the stored name.
    EXPECT_NE(button->getNormalFile().find("TarnholtUI/ui_test_button.png"), std::string::npos);

    auto* list = dynamic_cast<ListView*>(widgetAt(root, "img_back/list_items"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_FLOAT_EQ(list->getItemsMargin(), 4);

    auto* bar = dynamic_cast<LoadingBar*>(widgetAt(root, "img_back/bar_progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 100);
}

TEST_F(LayoutReader, AnimationIsRecordedWithTheFileAndTheRoot) {
    Widget* root = GUIReader::widgetFromJsonFile("TarnholtUI/ui_test_dialog.json");
    ASSERT_NE(root, nullptr);
    const auto& records = LayoutAnimationManager::getInstance()->getRecords();
    // An assertion and not an expectation, as the lines below index the first record.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].file, "TarnholtUI/ui_test_dialog.json");
    // The record points to the very widget that was returned, which is how an animation is matched
    // to its tree.
    EXPECT_EQ(records[0].root, root);
    ASSERT_TRUE(records[0].animation);
    EXPECT_TRUE(records[0].animation->HasMember("actionlist"));
}

// A long session builds the same layouts again and again: a record stays only while its root lives.
TEST_F(LayoutReader, ARecordGoesWithItsRoot) {
    Widget* kept = GUIReader::widgetFromJsonFile("TarnholtUI/ui_test_dialog.json");
    ASSERT_NE(kept, nullptr);
    // Keeps this root alive over the step below; the other three get no such hold.
    kept->retain();
    for (int build = 0; build < 3; ++build)
        ASSERT_NE(GUIReader::widgetFromJsonFile("TarnholtUI/ui_test_dialog.json"), nullptr);
    // A reference to the manager's own list, so the later checks see it shrink without asking
    // again.
    const auto& records = LayoutAnimationManager::getInstance()->getRecords();
    EXPECT_EQ(records.size(), 4u) << "every build is readable until it is let go";
    // Letting go happens here: the three unretained roots die and take their records with them.
    step();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].root, kept);
    ASSERT_TRUE(records[0].animation);
    // Gives up the last hold, so the root is destroyed within this call and its record is gone by
    // the next line, with no step needed.
    kept->release();
    EXPECT_TRUE(records.empty());
}

TEST_F(LayoutReader, OlderFormatKnowsFourteenKindsAndGivesTheRootTheDesignSize) {
    Widget* root = GUIReader::widgetFromJsonFile("TarnholtUI/ui_test_old_format.json");
    ASSERT_NE(root, nullptr);
    // The root takes the full design size here, where the newer dialog has a size of its own, 720
    // x 600.
    EXPECT_EQ(root->getSize(), Size(720, 1280));
    auto* drag = dynamic_cast<ScrollView*>(widgetAt(root, "drag"));
    ASSERT_NE(drag, nullptr);
    // The inner size is the scrollable area, a value separate from the widget's own size.
    EXPECT_EQ(drag->getInnerContainerSize(), Size(200, 300));
    // ListView is not among the kinds of this format. The widget is left out and its class is
    // named in the log, while the siblings are still built.
    EXPECT_EQ(widgetAt(root, "list"), nullptr);
    EXPECT_NE(dynamic_cast<Text*>(widgetAt(root, "txt")), nullptr);
    EXPECT_TRUE(logs().contains("ListView"));
}

// A file that cannot be built, with part of the message that must explain it.
struct BadFileCase {
    const char* file;
    const char* logFragment;
};

class LayoutReaderBadFile : public LayoutReader, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(LayoutReaderBadFile, BuildsNothingAndLogsWhy) {
    EXPECT_EQ(GUIReader::widgetFromJsonFile(GetParam().file), nullptr);
    EXPECT_TRUE(logs().contains(GetParam().logFragment));
    // A failed load must leave no record, as there would be no root whose end could remove it.
    EXPECT_TRUE(LayoutAnimationManager::getInstance()->getRecords().empty());
}

INSTANTIATE_TEST_SUITE_P(Files, LayoutReaderBadFile,
                         ::testing::Values(BadFileCase{"TarnholtUI/ui_test_no_version.json", "no version"},
                                           BadFileCase{"TarnholtUI/ui_test_broken.json", "does not parse"},
                                           BadFileCase{"TarnholtUI/missing.json", "cannot read"}),
                         ::varnhelm::test::CaseNameFrom([](const BadFileCase& c) {
                             // Named after the reason, which differs in each row; GoogleTest needs
                             // unique names within a suite.
                             return ::varnhelm::test::caseName(c.logFragment);
                         }));

struct VersionCase {
    const char* text;
    int expected;
};

// Needs no engine fixture, as the version is worked out from the text alone.
class LayoutReaderVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(LayoutReaderVersion, VersionTextBecomesAnInteger) {
    EXPECT_EQ(GUIReader::getVersionInteger(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Versions, LayoutReaderVersion,
                         ::testing::Values(VersionCase{"0.2.4.9", 249}, VersionCase{"0.2.5.0", 250},
                                           VersionCase{"0.3.0.0", 300}, VersionCase{"1.0.0.0", 1000},
                                           VersionCase{"1.0", 0}, VersionCase{"1.x.0.0", 1000},
                                           VersionCase{nullptr, 0},
                                           // Digits past int's range saturate instead of overflowing.
                                           VersionCase{"333333330.3.0.0", INT_MAX},
                                           VersionCase{"99999999999999999999.0.0.0", INT_MAX},
                                           VersionCase{"-333333330.0.0.0", INT_MIN}),
                         ::varnhelm::test::CaseNameFrom([](const VersionCase& c) {
                             // One row has a null text, so the pointer is tested before its first
                             // character is read.
                             return ::varnhelm::test::caseName("Text", c.text && *c.text == '-' ? "Minus" : "", c.text);
                         }));

// path and type matter only when ok is true; refused rows fill them with placeholders.
struct ResourceCase {
    const char* json;
    bool ok;
    const char* path;
    TextureResType type;
};

class LayoutReaderResource : public ::testing::TestWithParam<ResourceCase> {};

TEST_P(LayoutReaderResource, ResolvesFilesUnderTheLayoutDirectoryAndFrameNames) {
    WidgetPropertiesReader0300 reader;
    // The directory that local files are joined to. It ends in a slash, so a.png becomes
    // TarnholtUI/a.png.
    reader.setFilePath("TarnholtUI/");
    rapidjson::Document doc;
    doc.Parse(GetParam().json);
    std::string path;
    TextureResType type = TextureResType::LOCAL;
    EXPECT_EQ(reader.resolveResource(doc, path, type), GetParam().ok);
    // After a refusal the outputs are not checked, so callers should not rely on them either.
    if (GetParam().ok) {
        EXPECT_EQ(path, GetParam().path);
        EXPECT_EQ(type, GetParam().type);
    }
}

// Type 0 is a file beside the layout and gets the directory in front; type 1 is a frame name and
// stays bare. The type must be a number, so 1.0 is accepted and the string "0" is not. When a key
// appears twice the first one wins. The last row is valid JSON but a string and not an object,
// which must be refused without looking for members in it.
INSTANTIATE_TEST_SUITE_P(
    Resources, LayoutReaderResource,
    ::testing::Values(ResourceCase{R"({"resourceType":0,"path":"a.png"})", true, "TarnholtUI/a.png", TextureResType::LOCAL},
                      ResourceCase{R"({"resourceType":1,"path":"frame.png"})", true, "frame.png", TextureResType::PLIST},
                      ResourceCase{R"({"resourceType":0,"path":""})", false, "", TextureResType::LOCAL},
                      ResourceCase{R"({"resourceType":0})", false, "", TextureResType::LOCAL},
                      ResourceCase{R"({"resourceType":2,"path":"a.png"})", false, "", TextureResType::LOCAL},
                      ResourceCase{R"({"resourceType":"0","path":"a.png"})", false, "", TextureResType::LOCAL},
                      ResourceCase{R"({"path":"a.png","resourceType":0,"path":"b.png","resourceType":1})", true,
                                   "TarnholtUI/a.png", TextureResType::LOCAL},
                      ResourceCase{R"({"path":7,"resourceType":0})", false, "", TextureResType::LOCAL},
                      ResourceCase{R"({"resourceType":1.0,"path":"frame.png"})", true, "frame.png", TextureResType::PLIST},
                      ResourceCase{R"("a.png")", false, "", TextureResType::LOCAL}),
    ::varnhelm::test::CaseNameFrom([](const ResourceCase& c) {
        return ::varnhelm::test::caseName(c.ok ? "Read" : "Refused", c.json);
    }));

// The game's reader replaces some setters; the builder must reach the replacement.
class CountingReader : public WidgetPropertiesReader0300 {
public:
    int buttons = 0;
    int labels = 0;
    void setPropsForButtonFromJsonDictionary(Widget* w, const rapidjson::Value& o) override {
        ++buttons;
        // Hands on to the base setter, so the widget still gets its options and the count is the
        // only addition.
        WidgetPropertiesReader0300::setPropsForButtonFromJsonDictionary(w, o);
    }
    void setPropsForLabelFromJsonDictionary(Widget* w, const rapidjson::Value& o) override {
        ++labels;
        WidgetPropertiesReader0300::setPropsForLabelFromJsonDictionary(w, o);
    }
};

TEST_F(LayoutReader, OverriddenSettersAreUsedForTheirKinds) {
    rapidjson::Document doc;
    // Two class names share the button setter, and TextArea goes through the label setter, so the
    // expected counts are 2 and 1 for three children.
    doc.Parse(R"({"classname":"Panel","options":{},"children":[
        {"classname":"Button","options":{"name":"a"}},{"classname":"TextButton","options":{"name":"b"}},
        {"classname":"TextArea","options":{"name":"c","text":"x"}}]})");
    CountingReader reader;
    Widget* root = reader.widgetFromJsonDictionary(doc);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(reader.buttons, 2);
    EXPECT_EQ(reader.labels, 1);
    // Shows that the replaced setters did not cost the tree any widget.
    EXPECT_EQ(root->getChildren().size(), 3u);
}

TEST_F(LayoutReader, GeneralKeysAndTheirDefaults) {
    rapidjson::Document doc;
    // Keys are left out on purpose to show the defaults: no anchorPointY, scaleY, colorR, colorB
    // or flipY. The flags visible, enabled and touchAble are set against each other, so mixing up
    // two of them would show.
    doc.Parse(R"({"classname":"ImageView","options":{"name":"i","tag":7,"x":5,"y":6,"anchorPointX":0,
        "visible":false,"enabled":false,"touchAble":true,"ZOrder":3,"scaleX":2,"rotation":90,"opacity":100,
        "colorG":0,"flipX":true}})");
    WidgetPropertiesReader0300 reader;
    Widget* w = reader.widgetFromJsonDictionary(doc);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->getName(), "i");
    EXPECT_EQ(w->getTag(), 7);
    EXPECT_EQ(w->getPosition(), Point(5, 6));
    EXPECT_EQ(w->getAnchorPoint(), Point(0, 0.5f));  // the y keeps the kind's default
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(w->isTouchEnabled());
    EXPECT_EQ(w->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(w->getScaleX(), 2);
    // Only scaleX is in the options; one axis must not carry over to the other.
    EXPECT_FLOAT_EQ(w->getScaleY(), 1);
    EXPECT_FLOAT_EQ(w->getRotation(), 90);
    EXPECT_EQ(w->getOpacity(), 100);
    // Only green is given, as 0; the two absent channels become 255.
    EXPECT_EQ(w->getColor(), Color3B(255, 0, 255));
    EXPECT_TRUE(w->isFlipX());
    EXPECT_FALSE(w->isFlipY());
}

TEST_F(LayoutReader, FixtureBuilderRowsBuildTheirTree) {
    // Size of the root panel; the rows added below are placed inside it by path.
    varnhelm::test::LayoutFixtureBuilder layout("Panel", Size(720, 150));
    layout.add("imageview_icon", "ImageView", Size(48, 48), Point(60, 75))
        .add("pnl/btn_ok", "Button", Size(120, 60), Point(300, 40), R"("touchAble":true)");
    // The returned name is what the reader is given, and it is empty when writing failed.
    const std::string file = layout.writeTo(writableDir(), "TarnholtUI/built_row.json");
    ASSERT_FALSE(file.empty());
    Widget* root = GUIReader::widgetFromJsonFile(file);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getSize(), Size(720, 150));
    Widget* icon = widgetAt(root, "imageview_icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getDescription(), "ImageView");
    EXPECT_EQ(icon->getSize(), Size(48, 48));
    EXPECT_EQ(icon->getPosition(), Point(60, 75));
    // Nothing adds pnl by itself: the path pnl/btn_ok is enough for the builder to put a Panel in
    // between.
    EXPECT_EQ(widgetAt(root, "pnl")->getDescription(), "Panel");
    Widget* ok = widgetAt(root, "pnl/btn_ok");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->getDescription(), "Button");
    EXPECT_TRUE(ok->isTouchEnabled());
    // The size given in the row holds, unlike the dialog's close button, which adapts to its
    // texture.
    EXPECT_EQ(ok->getSize(), Size(120, 60));
}

TEST_F(LayoutReader, DocumentedExampleBuilds) {
    // Found relative to the fixtures directory, so moving either folder breaks this test.
    std::ifstream in(std::string(VARNHELM_FIXTURES_DIR) + "/../../docs/layout-format.md");
    ASSERT_TRUE(in.good());
    std::stringstream text;
    text << in.rdbuf();
    const std::string doc = text.str();
    // Only the first json block of the document is used; another one placed before it would be
    // built instead.
    const std::size_t begin = doc.find("```json\n");
    ASSERT_NE(begin, std::string::npos);
    // The opening fence with its line end is 8 characters long. Searching from behind it keeps the
    // opening fence from being taken for the closing one.
    const std::size_t end = doc.find("```", begin + 8);
    ASSERT_NE(end, std::string::npos);
    const std::string file = writableDir() + "example.json";
    // Writes only the text between the fences. The temporary stream closes with the statement, so
    // the file is complete before the reader opens it.
    std::ofstream(file) << doc.substr(begin + 8, end - begin - 8);

    Widget* root = GUIReader::widgetFromJsonFile(file);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getDescription(), "Panel");
    // From here on the values are those of the documented example, so a change to the example has
    // to be made here as well.
    EXPECT_EQ(root->getSize(), Size(720, 600));
    auto* list = dynamic_cast<ListView*>(widgetAt(root, "img_back/list_items"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getItems().size(), 2u);
    EXPECT_TRUE(list->isBounceEnabled());
    EXPECT_EQ(widgetAt(root, "img_back/checkbox_auto")->getDescription(), "CheckBox");
    EXPECT_EQ(widgetAt(root, "img_back/btn_close")->getSize(), Size(60, 60));
    EXPECT_EQ(LayoutAnimationManager::getInstance()->getRecords().size(), 1u);
}

TEST_F(LayoutReader, LoadedDialogTakesTaps) {
    Widget* root = GUIReader::widgetFromJsonFile("TarnholtUI/ui_test_dialog.json");
    ASSERT_NE(root, nullptr);
    // The tree must be in the scene before the tap, which has to reach the button through its
    // parents.
    addWidget(root);
    auto* button = dynamic_cast<Button*>(widgetAt(root, "img_back/btn_close"));
    ASSERT_NE(button, nullptr);
    int ended = 0;
    // The comparison adds 1 for ENDED and 0 for other events, so the start of the same tap does
    // not count. ended is captured by reference and is read after the tap.
    button->addTouchEventListener([&](Ref*, TouchEventType t) { ended += t == TouchEventType::ENDED; });
    tapWidget(button);
    EXPECT_EQ(ended, 1);
}

} // namespace
