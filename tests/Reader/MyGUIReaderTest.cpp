/*
 * Tests how layout files are turned into widget trees, through both entry points:
 * widgetFromJsonFile, which makes the root itself, and initWidgetFromJsonFile, which fills a
 * widget the caller supplies. Most tests load one shared dialog, look widgets up by path and check
 * their class, options, localized text or scroll indicator. Parameterized suites cover what varies
 * by input: the file's version, label texts, files that cannot be used, and lookup paths. Log
 * lines and the missing-child observer serve as evidence where a call returns only null or false.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Audio/AudioStandIn.h"
#include "Reader/ReaderFixture.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/Layout/ScrollViewSider.h"
#include "Core/Layout/UISoundButton.h"
#include "sprites/SpriteFrameCache.h"
#include "support/LayoutFixtureBuilder.h"
#include "ui/Button.h"
#include "ui/Layout.h"
#include "ui/LayoutAnimationManager.h"
#include "ui/ListView.h"
#include "ui/PageView.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"
#include "support/CaseName.h"

namespace varnhelm::test {
namespace {

using engine::ui::Widget;

const char* const kDialog = "TarnholtUI/reader_test_dialog.json";

class Reader : public ReaderFixture {
protected:
    // Asks for the shared reader on each call instead of keeping a pointer, because the fixture's
    // TearDown purges it and a kept pointer would outlive it.
    MyGUIReader* reader() { return MyGUIReader::shareReader(); }
    Widget* buildDialog() {
        Widget* root = reader()->widgetFromJsonFile(kDialog);
        // A non-fatal check, since ASSERT_NE can be used only in functions returning void. Callers
        // therefore repeat the null check fatally before they use the root.
        EXPECT_NE(root, nullptr);
        return root;
    }
    std::vector<std::string> clickChannels() {
        std::vector<std::string> sounds;
        for (const audio::ChannelInfo& info : audio::StandIn::channels()) sounds.push_back(info.sound);
        return sounds;
    }
};

// ---- which reader a version takes ----

struct VersionCase {
    const char* version;
    // True when the file must be built by the newer reader, which makes sound buttons, localizes
    // braced texts and adds scroll indicators.
    bool newer;
};

class ReaderVersion : public Reader, public ::testing::WithParamInterface<VersionCase> {
protected:
    // Writes the same small layout for every case with only the version changed, so any difference
    // in the built widgets comes from the version. It holds one widget for each trait that
    // expectReader looks at.
    std::string writeLayout() {
        LayoutFixtureBuilder layout("Panel", {720, 1280}, GetParam().version);
        layout.add("btn_ok", "Button", {80, 40}, {100, 100})
            .add("lbl_title", "Label", {0, 0}, {100, 200}, R"("text":"{title_key}")")
            .add("pnl_box/scroll_rows", "ScrollView", {300, 200}, {0, 0});
        return layout.writeTo(writableDir(), "TarnholtUI/reader_version.json");
    }
    // Tells the reader generations apart by three traits: the button's class, whether
    // "{title_key}" became "Title", and whether the nested scroll view has an indicator. A fatal
    // failure in here leaves this helper but not the calling test, so the second entry point is
    // still tried.
    void expectReader(Widget* root) {
        ASSERT_NE(root, nullptr);
        const bool newer = GetParam().newer;
        EXPECT_EQ(dynamic_cast<UISoundButton*>(at(root, "btn_ok")) != nullptr, newer);
        auto* label = dynamic_cast<engine::ui::Text*>(at(root, "lbl_title"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getStringValue(), newer ? "Title" : "{title_key}");
        Widget* scroll = at(root, "pnl_box/scroll_rows");
        ASSERT_NE(scroll, nullptr);
        EXPECT_EQ(indicatorCount(scroll), newer ? 1 : 0);
    }
};

TEST_P(ReaderVersion, ChoosesTheReaderGeneration) {
    const std::string file = writeLayout();
    ASSERT_FALSE(file.empty());
    expectReader(reader()->widgetFromJsonFile(file.c_str()));

    // The same file goes through the other entry point, which must pick the same generation as the
    // first.
    auto* into = engine::ui::Layout::create();
    ASSERT_TRUE(reader()->initWidgetFromJsonFile(into, file.c_str()));
    expectReader(into);
}

INSTANTIATE_TEST_SUITE_P(Reader, ReaderVersion,
                         ::testing::Values(VersionCase{"0.2.4.9", false}, VersionCase{"1.0", false},
                                           VersionCase{"0.2.5.0", true}, VersionCase{"0.3.0.0", true},
                                           VersionCase{"1.0.0.0", true}),
                         CaseNameFrom([](const VersionCase& c) { return caseName("Version", c.version); }));

TEST(ReaderVersionInteger, WeighsTheFourParts) {
    EXPECT_EQ(MyGUIReader::getVersionInteger("0.2.5.0"), 250);
    EXPECT_EQ(MyGUIReader::getVersionInteger("0.3.0.0"), 300);
    EXPECT_EQ(MyGUIReader::getVersionInteger("1.0.0.0"), 1000);
    EXPECT_EQ(MyGUIReader::getVersionInteger("1.0"), 0);
    // A part that is not a number counts as 0 and the others keep their weight: 0 + 200 + 0 + 9 =
    // 209.
    EXPECT_EQ(MyGUIReader::getVersionInteger("x.2.y.9"), 209);
}

// ---- the newer reader's widgets ----

TEST_F(Reader, ButtonClicksBeforeItsListenerAndTextButtonStaysSilent) {
    Widget* root = buildDialog();
    ASSERT_NE(root, nullptr);
    // The tree has to be on the stage before the taps below can reach its buttons.
    uiLayer()->addWidget(root);
    Widget* sound = at(root, "btn_sound");
    Widget* plain = at(root, "btn_plain");
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<UISoundButton*>(plain), nullptr);

    // Gets one entry per ENDED event, each holding the channels as they were when the listener
    // ran. Looking at the channels only after the tap could not show which came first, the sound
    // or the listener.
    std::vector<std::vector<std::string>> heardAtEnd;
    sound->addTouchEventListener([&](engine::Ref*, engine::ui::TouchEventType type) {
        if (type == engine::ui::TouchEventType::ENDED) heardAtEnd.push_back(clickChannels());
    });
    bool plainEnded = false;
    plain->addTouchEventListener([&](engine::Ref*, engine::ui::TouchEventType type) {
        // The comparison is evaluated before |=, so the flag is set by ENDED and no later event
        // clears it.
        plainEnded |= type == engine::ui::TouchEventType::ENDED;
    });

    // The silent button is tapped first, while no click has been played. In the other order the
    // sound button's channel could still be listed and the check for emptiness would fail.
    tapWidget(plain);
    EXPECT_TRUE(plainEnded);
    EXPECT_TRUE(clickChannels().empty());
    tapWidget(sound);
    const std::vector<std::string> click{"music/click_button.ogg"};
    ASSERT_EQ(heardAtEnd.size(), 1u);
    EXPECT_EQ(heardAtEnd[0], click) << "the sound plays before the listener hears the end";
    // Still exactly one click after the tap, so the sound is not started a second time once the
    // listener has run.
    EXPECT_EQ(clickChannels(), click);
}

struct TextCase {
    const char* path;
    const char* shown;
};

class ReaderText : public Reader, public ::testing::WithParamInterface<TextCase> {};

TEST_P(ReaderText, BracedKeysAreLocalized) {
    Widget* root = buildDialog();
    ASSERT_NE(root, nullptr);
    auto* label = dynamic_cast<engine::ui::Text*>(at(root, GetParam().path));
    ASSERT_NE(label, nullptr) << GetParam().path;
    EXPECT_EQ(label->getStringValue(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Reader, ReaderText,
                         ::testing::Values(TextCase{"lbl_key", "Title"},
                                           TextCase{"lbl_missing", "no_such_key???Key Not Found"},
                                           TextCase{"lbl_braces", "{}"}, TextCase{"lbl_letter", "a"},
                                           // Only the opening brace is checked; the last character goes.
                                           TextCase{"lbl_open", "Title"}, TextCase{"lbl_area", "Title"},
                                           TextCase{"lbl_empty", ""}),
                         CaseNameFrom([](const TextCase& c) { return caseName(c.path); }));

TEST_F(Reader, ButtonAndTextFieldOptions) {
    Widget* root = buildDialog();
    ASSERT_NE(root, nullptr);
    auto* sound = dynamic_cast<engine::ui::Button*>(at(root, "btn_sound"));
    auto* plain = dynamic_cast<engine::ui::Button*>(at(root, "btn_plain"));
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(plain, nullptr);
    // "OK!", like "Your name" and "Title" further down, comes from the strings loaded in
    // ReaderFixture::SetUp, so changing them there changes what is expected here.
    EXPECT_EQ(sound->getTitleText(), "OK!");
    EXPECT_EQ(sound->getTitleColor(), engine::Color3B(10, 255, 20)) << "a missing green reads 255";
    // Compared with a newly made button instead of a literal, so the check means that the reader
    // left the title at the engine's default.
    EXPECT_EQ(plain->getTitleText(), engine::ui::Button::create()->getTitleText());
    // Frames of the layout's sheets are loaded before any widget needs them.
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("tiny_dot.png"), nullptr);
    EXPECT_EQ(plain->getNormalFile(), "tiny_dot.png");

    auto* field = dynamic_cast<engine::ui::TextField*>(at(root, "txt_name"));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceHolder(), "Your name");
    EXPECT_EQ(field->getStringValue(), "Title");
    EXPECT_EQ(field->getMaxLength(), 12);

    auto* area = dynamic_cast<engine::ui::Text*>(at(root, "lbl_area"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getFontSize(), 30);
    EXPECT_EQ(area->getColor(), engine::Color3B(200, 255, 255));
}

TEST_F(Reader, ListAndPageChildrenBecomeItemsAndPagesInFileOrder) {
    Widget* root = buildDialog();
    ASSERT_NE(root, nullptr);
    auto* list = dynamic_cast<engine::ui::ListView*>(at(root, "list_items"));
    auto* pages = dynamic_cast<engine::ui::PageView*>(at(root, "page_items"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(pages, nullptr);
    // Names are gathered and compared as a whole vector, which catches a missing, additional or
    // reordered item in one check; the pages are treated likewise.
    std::vector<std::string> items;
    for (Widget* item : list->getItems()) items.push_back(item->getName());
    EXPECT_EQ(items, (std::vector<std::string>{"row_0", "row_1", "row_2"}));
    std::vector<std::string> names;
    for (Widget* page : pages->getPages()) names.push_back(page->getName());
    EXPECT_EQ(names, (std::vector<std::string>{"page_0", "page_1", "page_2"}));
    // An unknown kind is skipped together with everything under it.
    EXPECT_EQ(at(root, "fancy"), nullptr);
    // The lookup above covers just one path. Searching the dump of the whole tree also rules out
    // that the child was attached somewhere else.
    EXPECT_EQ(dump(root).find("btn_under_unknown"), std::string::npos);
}

TEST_F(Reader, EveryAttachedScrollViewGetsOneIndicator) {
    Widget* root = buildDialog();
    ASSERT_NE(root, nullptr);
    Widget* nested = at(root, "pnl_holder/scroll_inner");
    ASSERT_NE(nested, nullptr);
    EXPECT_EQ(indicatorCount(nested), 1);
    // The indicator is one of the scroll view's nodes, found by its tag. The cast confirms the
    // class, and getScrollView must lead back to the very widget that holds it.
    auto* sider = dynamic_cast<ScrollViewSider*>(nested->getNodeByTag(ScrollViewSider::kTag));
    ASSERT_NE(sider, nullptr);
    EXPECT_EQ(sider->getScrollView(), nested);
    EXPECT_EQ(sider->getLocalZOrder(), ScrollViewSider::kZOrder);
    // List views are scroll views too.
    EXPECT_EQ(indicatorCount(at(root, "list_items")), 1);
    // The root of this dialog is a plain panel. Indicators below it do not count, as
    // indicatorCount looks only at a widget's direct nodes.
    EXPECT_EQ(indicatorCount(root), 0);
}

TEST_F(Reader, RootScrollViewGetsNoIndicator) {
    Widget* root = reader()->widgetFromJsonFile("TarnholtUI/reader_test_scroll_root.json");
    ASSERT_NE(dynamic_cast<engine::ui::ScrollView*>(root), nullptr);
    EXPECT_EQ(indicatorCount(root), 0);

    // A scroll view supplied by the caller is a root as well, so it gets no indicator either,
    // although its size and children are taken from the file.
    auto* given = engine::ui::ScrollView::create();
    ASSERT_TRUE(reader()->initWidgetFromJsonFile(given, "TarnholtUI/reader_test_scroll_root.json"));
    EXPECT_EQ(indicatorCount(given), 0);
    EXPECT_EQ(given->getSize(), engine::Size(400, 300));
    EXPECT_NE(at(given, "lbl_row"), nullptr);
}

TEST_F(Reader, InitAppliesTheRootOptionsToTheGivenWidget) {
    auto* panel = engine::ui::Layout::create();
    ASSERT_TRUE(reader()->initWidgetFromJsonFile(panel, kDialog));
    EXPECT_EQ(panel->getName(), "root");
    EXPECT_EQ(panel->getSize(), engine::Size(720, 600));
    EXPECT_NE(dynamic_cast<UISoundButton*>(at(panel, "btn_sound")), nullptr);
    EXPECT_EQ(indicatorCount(at(panel, "list_items")), 1);
    const auto& records = engine::ui::LayoutAnimationManager::getInstance()->getRecords();
    // SetUp clears the manager, so a single record means that this one load registered its
    // animations exactly once, under the file name given and with the caller's panel as root.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].file, kDialog);
    EXPECT_EQ(records[0].root, panel);
    EXPECT_NE(records[0].animation, nullptr);
}

TEST_F(Reader, ZeroDesignSizeFallsBackToTheWindow) {
    Widget* root = reader()->widgetFromJsonFile("TarnholtUI/reader_test_no_design.json");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(logs().contains("Read design size error!"));
    EXPECT_EQ(root->getSize(), director()->getWinSize());

    auto* panel = engine::ui::Layout::create();
    ASSERT_TRUE(reader()->initWidgetFromJsonFile(panel, "TarnholtUI/reader_test_no_design.json"));
    EXPECT_EQ(panel->getSize(), director()->getWinSize());
}

// The document is parsed in place: a text short enough to live inside its string object must
// stay where the document's names point (the sanitizer builds catch a text that moved).
TEST_F(Reader, ATinyFileIsReadFromTheTextItWasParsedIn) {
    const char* const kTiny = "TarnholtUI/reader_test_tiny.json";
    // The two entry points differ here: without a class name no root can be made, so the first
    // returns null. The second already has its widget and succeeds, leaving it childless and at
    // window size.
    EXPECT_EQ(reader()->widgetFromJsonFile(kTiny), nullptr);
    EXPECT_TRUE(logs().contains("a widget without \"classname\" is skipped"));
    auto* panel = engine::ui::Layout::create();
    ASSERT_TRUE(reader()->initWidgetFromJsonFile(panel, kTiny));
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    EXPECT_EQ(panel->getSize(), director()->getWinSize());
}

// ---- files that build nothing ----

struct BadFileCase {
    // Used as the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    const char* file;      // under the fixtures, or written empty when "empty"
    const char* logLine;   // expected fragment
};

class ReaderBadFile : public Reader, public ::testing::WithParamInterface<BadFileCase> {
protected:
    std::string fileName() {
        // "empty" is a marker and not a path. Wrapping it in std::string compares the text;
        // comparing the two pointers would not.
        if (std::string(GetParam().file) != "empty") return GetParam().file;
        const std::string path = writableDir() + "reader_empty.json";
        // Opening the stream creates the file or cuts it to zero bytes. The temporary is destroyed
        // at the end of the statement, so the file is closed before the reader opens it.
        std::ofstream(path, std::ios::binary).flush();
        return path;
    }
};

TEST_P(ReaderBadFile, BuildsNothing) {
    const std::string file = fileName();
    EXPECT_EQ(reader()->widgetFromJsonFile(file.c_str()), nullptr);
    auto* panel = engine::ui::Layout::create();
    EXPECT_FALSE(reader()->initWidgetFromJsonFile(panel, file.c_str()));
    EXPECT_EQ(panel->getChildrenCount(), 0u);
    // A refused file must leave the caller's widget as it was created, with no children and no
    // window-size fallback.
    EXPECT_EQ(panel->getSize(), engine::Size::ZERO);
    // "read" stands for the message that contains the file name. It is put together here because
    // the empty file's path is known only at run time; other cases give their fragment directly.
    const std::string expected = std::string(GetParam().logLine) == "read"
                                     ? "read json file" + file + " error!"
                                     : std::string(GetParam().logLine);
    EXPECT_TRUE(logs().contains(expected)) << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Reader, ReaderBadFile,
    ::testing::Values(BadFileCase{"Missing", "TarnholtUI/reader_no_such_file.json", "read"},
                      BadFileCase{"Empty", "empty", "read"},
                      BadFileCase{"Broken", "TarnholtUI/ui_test_broken.json", "does not parse"},
                      BadFileCase{"NoVersion", "TarnholtUI/ui_test_no_version.json", "has no version"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- finding widgets ----

struct PathCase {
    const char* path;
    const char* found; // the found widget's name; "" for null, "<root>" for the root
};

class ReaderPath : public Reader, public ::testing::WithParamInterface<PathCase> {};

TEST_P(ReaderPath, FollowsNamesStepByStep) {
    Widget* root = buildDialog();
    ASSERT_NE(root, nullptr);
    std::vector<std::string> missing;
    // The lambda holds a reference to the local vector, so the reader must not call it after this
    // test body ends; TearDown purges the reader before the next test.
    reader()->setMissingChildObserver(
        [&](const Widget*, const std::string& path) { missing.push_back(path); });
    Widget* found = reader()->getChildByPath(root, GetParam().path);
    const std::string expected = GetParam().found;
    if (expected.empty()) {
        EXPECT_EQ(found, nullptr);
        // A failed lookup is reported once and with the full path as asked, not just the step that
        // failed: "pnl_holder/nothing" rather than "nothing".
        EXPECT_EQ(missing, std::vector<std::string>{GetParam().path});
    } else if (expected == "<root>") {
        EXPECT_EQ(found, root);
    } else {
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->getName(), expected);
        EXPECT_TRUE(missing.empty());
    }
}

// Leading, doubled and trailing slashes are skipped, yet "/" alone finds nothing while an empty
// path gives the root. "lbl_key/scroll_inner" fails although scroll_inner exists elsewhere,
// because each step searches only below the widget found before it.
INSTANTIATE_TEST_SUITE_P(Reader, ReaderPath,
                         ::testing::Values(PathCase{"", "<root>"}, PathCase{"btn_sound", "btn_sound"},
                                           PathCase{"pnl_holder/scroll_inner", "scroll_inner"},
                                           PathCase{"pnl_holder/scroll_inner/btn_in_scroll", "btn_in_scroll"},
                                           PathCase{"/pnl_holder//scroll_inner/", "scroll_inner"},
                                           PathCase{"list_items/row_2", "row_2"},
                                           PathCase{"lbl_key/scroll_inner", ""}, PathCase{"pnl_holder/nothing", ""},
                                           PathCase{"/", ""},
                                           // Without "/" the name is used whole, blanks included.
                                           PathCase{"pnl_holder scroll_inner", ""}),
                         CaseNameFrom([](const PathCase& c) {
                             // Slashes and blanks are what these paths differ in: spelled out.
                             std::string words = *c.path ? "" : "Empty";
                             // Test names must be unique and cannot contain slashes or blanks.
                             // Spelling them out keeps "pnl_holder/scroll_inner" and "pnl_holder
                             // scroll_inner" apart.
                             for (const char* p = c.path; *p; ++p)
                                 words += *p == '/' ? " slash " : *p == ' ' ? " blank " : std::string(1, *p);
                             return words;
                         }));

} // namespace
} // namespace varnhelm::test
