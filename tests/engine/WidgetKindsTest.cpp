#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/Layer.h"
#include "label/Label.h"
#include "sprites/Scale9Sprite.h"
#include "sprites/Sprite.h"
#include "support/WidgetInput.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextBMFont.h"
#include "ui/TextField.h"
#include "support/CaseName.h"

using namespace engine;
using namespace engine::ui;

namespace {

const char* kButtonPng = "TarnholtUI/ui_test_button.png";  // 80 × 40
const char* kIconPng = "TarnholtUI/ui_test_icon.png";      // 48 × 48

class WidgetKinds : public varnhelm::test::WidgetFixture {
protected:
    template <class T> T* placed(T* w, Point at = Point(360, 640)) {
        w->setPosition(at);
        w->setTouchEnabled(true);
        addWidget(w);
        return w;
    }
    std::vector<std::string> events;
};

TEST_F(WidgetKinds, CheckBoxReportsEndedThenTheNewState) {
    CheckBox* box = placed(CheckBox::create());
    box->loadTextures(kIconPng, "", "", "", "");
    box->addTouchEventListener([&](Ref*, TouchEventType t) {
        if (t == TouchEventType::ENDED) events.push_back("ended");
    });
    box->addEventListenerCheckBox([&](Ref*, CheckBoxEventType t) {
        events.push_back(t == CheckBoxEventType::SELECTED ? "selected" : "unselected");
    });
    box->setSelectedState(true);  // silent
    EXPECT_TRUE(events.empty());
    tapWidget(box);
    EXPECT_FALSE(box->getSelectedState());
    tapWidget(box);
    EXPECT_EQ(events, (std::vector<std::string>{"ended", "unselected", "ended", "selected"}));
}

TEST_F(WidgetKinds, SliderReportsThePercentAfterBeganAndMoved) {
    Slider* slider = placed(Slider::create(), Point(100, 100));
    slider->setAnchorPoint(Point(0, 0));
    slider->ignoreContentAdaptWithSize(false);
    slider->setSize(Size(200, 20));
    std::vector<int> percents;
    slider->addTouchEventListener([&](Ref*, TouchEventType t) { events.push_back(t == TouchEventType::BEGAN ? "began" : "other"); });
    slider->addEventListenerSlider([&](Ref* s, SliderEventType) {
        events.push_back("percent");
        percents.push_back(static_cast<Slider*>(s)->getPercent());
    });
    down(Point(150, 110));
    move(Point(249, 110));
    move(Point(400, 110));
    up(Point(400, 110));
    EXPECT_EQ(events.front(), "began");
    EXPECT_EQ(events[1], "percent");
    EXPECT_EQ(percents, (std::vector<int>{25, 74, 100}));
    EXPECT_EQ(slider->getPercent(), 100);
}

struct PercentCase {
    int in;
    int out;
    float shown;
};

class LoadingBarPercent : public WidgetKinds, public ::testing::WithParamInterface<PercentCase> {};

TEST_P(LoadingBarPercent, ClampsAndShowsThatShareOfTheWidth) {
    LoadingBar* bar = LoadingBar::create();
    bar->loadTexture(kButtonPng);
    bar->setPercent(GetParam().in);
    EXPECT_EQ(bar->getPercent(), GetParam().out);
    EXPECT_FLOAT_EQ(bar->getShownWidth(), GetParam().shown);
    auto* sprite = dynamic_cast<Sprite*>(bar->getVirtualRenderer());
    ASSERT_NE(sprite, nullptr);
    EXPECT_FLOAT_EQ(sprite->getTextureRect().size.width, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Percent, LoadingBarPercent,
                         ::testing::Values(PercentCase{-5, 0, 0}, PercentCase{25, 25, 20}, PercentCase{150, 100, 80}),
                         ::varnhelm::test::CaseNameFrom([](const PercentCase& c) {
                             return ::varnhelm::test::caseName("Percent", c.in);
                         }));

TEST_F(WidgetKinds, TextFieldTypesWithinItsLimitsAndMasksPasswords) {
    TextField* field = placed(TextField::create());
    field->setPlaceHolder("name");
    std::vector<TextFiledEventType> fieldEvents;
    field->addEventListenerTextField([&](Ref*, TextFiledEventType t) { fieldEvents.push_back(t); });
    EXPECT_EQ(field->getDisplayedText(), "name");
    field->setMaxLengthEnabled(true);
    field->setMaxLength(3);
    field->insertText("\xC3\xA9");  // one code point
    field->insertText("bc");
    field->insertText("d");         // full: refused
    EXPECT_EQ(field->getStringValue(), "\xC3\xA9" "bc");
    field->setPasswordEnabled(true);
    field->setPasswordStyleText("#!");
    EXPECT_EQ(field->getDisplayedText(), "###");
    field->deleteBackward();
    EXPECT_EQ(field->getStringValue(), "\xC3\xA9" "b");
    EXPECT_EQ(fieldEvents, (std::vector<TextFiledEventType>{TextFiledEventType::INSERT_TEXT,
                                                            TextFiledEventType::INSERT_TEXT,
                                                            TextFiledEventType::DELETE_BACKWARD}));
}

TEST_F(WidgetKinds, TextFieldTouchSizeReplacesItsRectangle) {
    TextField* field = placed(TextField::create(), Point(360, 640));
    field->setText("ab");  // 20 × 20 at font size 20
    EXPECT_FALSE(field->hitTest(Point(360, 670)));
    field->setTouchSize(Size(200, 80));
    EXPECT_TRUE(field->hitTest(Point(360, 670)));
    EXPECT_TRUE(field->hitTest(Point(455, 640)));
    EXPECT_FALSE(field->hitTest(Point(360, 690)));
    std::vector<TextFiledEventType> fieldEvents;
    field->addEventListenerTextField([&](Ref*, TextFiledEventType t) { fieldEvents.push_back(t); });
    tap(Point(440, 670));
    EXPECT_TRUE(field->isAttached());
    EXPECT_EQ(fieldEvents, (std::vector<TextFiledEventType>{TextFiledEventType::ATTACH_WITH_IME}));
}

TEST_F(WidgetKinds, ButtonZoomsWhilePressedOnlyWhenAsked) {
    Button* button = placed(Button::create());
    button->loadTextures(kButtonPng, kIconPng, "");
    down(varnhelm::test::widgetWorldCenter(button));
    step(5);
    EXPECT_FLOAT_EQ(button->getPressedRenderer()->getScale(), 1.0f);
    EXPECT_TRUE(button->getPressedRenderer()->isVisible());
    EXPECT_FALSE(button->getNormalRenderer()->isVisible());
    up(varnhelm::test::widgetWorldCenter(button));

    button->setPressedActionEnabled(true);
    down(varnhelm::test::widgetWorldCenter(button));
    step(5);
    EXPECT_FLOAT_EQ(button->getPressedRenderer()->getScale(), 1.1f);
    up(varnhelm::test::widgetWorldCenter(button));
    step(5);
    EXPECT_FLOAT_EQ(button->getNormalRenderer()->getScale(), 1.0f);
    EXPECT_TRUE(button->getNormalRenderer()->isVisible());
}

TEST_F(WidgetKinds, ReEnabledButtonShowsItsNormalLookAgain) {
    Button* button = Button::create();
    button->loadTextures(kButtonPng, kIconPng, kIconPng);
    button->setEnabled(false);
    EXPECT_TRUE(button->getDisabledRenderer()->isVisible());
    EXPECT_FALSE(button->getNormalRenderer()->isVisible());
    button->setEnabled(true);
    EXPECT_TRUE(button->getNormalRenderer()->isVisible());
    EXPECT_FALSE(button->getDisabledRenderer()->isVisible());
    button->setBright(false);
    EXPECT_TRUE(button->getDisabledRenderer()->isVisible());
    button->setBright(true);
    EXPECT_TRUE(button->getNormalRenderer()->isVisible());
}

TEST_F(WidgetKinds, StretchedButtonZoomsRelativeToItsStretch) {
    Button* button = placed(Button::create());
    button->loadTextureNormal(kButtonPng);
    button->ignoreContentAdaptWithSize(false);
    button->setSize(Size(160, 40));  // stretched twice as wide
    button->setPressedActionEnabled(true);
    down(varnhelm::test::widgetWorldCenter(button));
    step(5);
    EXPECT_FLOAT_EQ(button->getNormalRenderer()->getScaleX(), 2.2f);
    EXPECT_FLOAT_EQ(button->getNormalRenderer()->getScaleY(), 1.1f);
    up(varnhelm::test::widgetWorldCenter(button));
    step(5);
    EXPECT_FLOAT_EQ(button->getNormalRenderer()->getScaleX(), 2.0f);
}

TEST_F(WidgetKinds, NineSliceButtonStretchesToItsSize) {
    Button* button = Button::create();
    button->setScale9Enabled(true);
    button->loadTextureNormal(kButtonPng);
    button->setCapInsets(Rect(10, 10, 20, 5));
    button->setSize(Size(300, 90));
    EXPECT_EQ(button->getSize(), Size(300, 90));
    auto* nine = dynamic_cast<Scale9Sprite*>(button->getNormalRenderer());
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->getPreferredSize(), Size(300, 90));
    EXPECT_EQ(nine->getCapInsets(), Rect(10, 10, 20, 5));
}

TEST_F(WidgetKinds, ImageViewKeepsItsPictureWhenANewOneIsMissing) {
    ImageView* image = ImageView::create();
    image->loadTexture(kIconPng);
    EXPECT_EQ(image->getSize(), Size(48, 48));
    Node* renderer = image->getVirtualRenderer();
    image->loadTexture("TarnholtUI/nothing_here.png");
    EXPECT_EQ(image->getVirtualRenderer(), renderer);
    EXPECT_EQ(image->getSize(), Size(48, 48));
    EXPECT_TRUE(logs().contains("nothing_here.png"));

    image->ignoreContentAdaptWithSize(false);
    image->setSize(Size(96, 24));
    EXPECT_FLOAT_EQ(renderer->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(renderer->getScaleY(), 0.5f);
}

TEST_F(WidgetKinds, TextMeasuresByTheRuleAndItsArea) {
    Text* text = Text::create();
    text->setFontSize(20);
    text->setText("abcd\nef");
    EXPECT_EQ(text->getSize(), Size(40, 40));
    text->setTextAreaSize(Size(30, 30));
    EXPECT_EQ(text->getSize(), Size(30, 30));               // cut below the area
    EXPECT_EQ(text->getTextRenderedSize(), Size(30, 60));    // "abc" "d" "ef"
    text->setClippingEnabled(false);
    EXPECT_EQ(text->getSize(), Size(30, 60));                // grows with its text
}

TEST_F(WidgetKinds, HtmlTextExposesRunsAndReportsTappedLinks) {
    Text* text = placed(Text::create(), Point(100, 100));
    text->setAnchorPoint(Point(0, 0));
    text->setFontSize(20);
    text->setHtmlEnabled(true);
    text->setLineSpacing(8);
    text->setText("<font color='#36ff00'><a id='2000' name='reload' href='reload'>(5, 7)</a></font><br/>x &amp; y");
    EXPECT_EQ(text->getPlainText(), "(5, 7)\nx & y");
    ASSERT_EQ(text->getRuns().size(), 2u);
    EXPECT_TRUE(text->getRuns()[0].isLink);
    EXPECT_EQ(text->getSize(), Size(60, 48));
    std::vector<int> links;
    text->addLinkListener([&](const html::LinkInfo& link) { links.push_back(link.id); });
    tap(Point(110, 140));  // on "(5, 7)"
    tap(Point(110, 110));  // on "x & y"
    EXPECT_EQ(links, (std::vector<int>{2000}));

    text->setHtmlEnabled(false);
    EXPECT_EQ(text->getPlainText(), text->getStringValue());
}

TEST_F(WidgetKinds, PanelColourLayerFollowsItsSize) {
    Layout* panel = Layout::create();
    panel->setBackGroundColorType(LayoutBackGroundColorType::SOLID);
    panel->setBackGroundColor(Color3B(9, 8, 7));
    panel->setBackGroundColorOpacity(100);
    panel->setSize(Size(300, 200));
    LayerColor* layer = panel->getBackGroundColorRenderer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getContentSize(), Size(300, 200));
    EXPECT_EQ(layer->getColor(), Color3B(9, 8, 7));
    EXPECT_EQ(layer->getOpacity(), 100);
    panel->setBackGroundColorType(LayoutBackGroundColorType::NONE);
    EXPECT_EQ(panel->getBackGroundColorRenderer(), nullptr);
}

TEST_F(WidgetKinds, DisabledWidgetIsNotDrawnAndDimmedOneIs) {
    ImageView* dimmed = placed(ImageView::create());
    dimmed->loadTexture(kIconPng);
    ImageView* disabled = placed(ImageView::create());
    disabled->loadTexture(kIconPng);
    dimmed->setBright(false);
    disabled->setEnabled(false);
    step();
    EXPECT_TRUE(wasDrawn(dimmed->getVirtualRenderer()));
    EXPECT_FALSE(wasDrawn(disabled->getVirtualRenderer()));
    EXPECT_TRUE(disabled->isVisible());
}

TEST_F(WidgetKinds, ChildrenAndPlainNodesAreKeptApart) {
    Layout* panel = Layout::create();
    Widget* child = Widget::create();
    child->setName("a");
    child->setTag(5);
    Node* node = Node::create();
    node->setName("a");
    node->setTag(100);
    panel->addChild(node);
    panel->addChild(child);
    EXPECT_EQ(panel->getChildByName("a"), child);
    EXPECT_EQ(panel->getChildByTag(100), nullptr);
    EXPECT_EQ(panel->getNodeByTag(100), node);
    EXPECT_EQ(panel->getChildren().size(), 1u);
    EXPECT_EQ(panel->getNodes().size(), 1u);
    panel->removeAllChildren();
    EXPECT_TRUE(panel->getChildren().empty());
    EXPECT_TRUE(panel->getNodes().empty());
}

TEST_F(WidgetKinds, PageViewTurnsToAPageAndReportsIt) {
    PageView* pages = PageView::create();
    pages->setSize(Size(400, 300));
    int turns = 0;
    pages->addEventListenerPageView([&](Ref*, PageViewEventType) { ++turns; });
    for (int i = 0; i < 3; ++i) pages->addPage(Layout::create());
    pages->scrollToPage(2);
    EXPECT_EQ(pages->getCurPageIndex(), 2);
    EXPECT_FLOAT_EQ(pages->getPages()[0]->getPositionX(), -800);
    EXPECT_FLOAT_EQ(pages->getPages()[2]->getPositionX(), 0);
    pages->scrollToPage(5);
    EXPECT_EQ(turns, 1);
    pages->getPages()[0]->removeFromParent();
    ASSERT_EQ(pages->getPages().size(), 2u);
    EXPECT_EQ(pages->getCurPageIndex(), 1);
    EXPECT_FLOAT_EQ(pages->getPages()[1]->getPositionX(), 0);
}

TEST_F(WidgetKinds, AtlasAndBitmapFontTextsTakeTheirLabelsSizes) {
    TextAtlas* atlas = TextAtlas::create();
    atlas->setProperty("1234", kIconPng, 12, 16, "0");
    EXPECT_EQ(atlas->getSize(), Size(48, 16));
    atlas->setStringValue("12");
    EXPECT_EQ(atlas->getSize(), Size(24, 16));

    TextBMFont* font = TextBMFont::create();
    font->setFntFile("TarnholtUI/ui_test_font.fnt");
    font->setText("abc");
    EXPECT_EQ(font->getSize(), Size(48, 32));  // F = the font's line height
}

TEST_F(WidgetKinds, ColourAndOpacityCascadeToTheRenderer) {
    ImageView* image = ImageView::create();
    image->setOpacity(128);
    image->setColor(Color3B(200, 100, 50));
    image->loadTexture(kIconPng);  // a renderer made after the change
    Node* renderer = image->getVirtualRenderer();
    EXPECT_EQ(renderer->getDisplayedOpacity(), 128);
    EXPECT_EQ(renderer->getDisplayedColor(), Color3B(200, 100, 50));
    image->setOpacity(255);
    EXPECT_EQ(renderer->getDisplayedOpacity(), 255);
}

TEST_F(WidgetKinds, WorldPositionIsTheAnchorsPlaceOnScreen) {
    Layout* outer = Layout::create();
    outer->setPosition(Point(100, 200));
    Widget* inner = Widget::create();
    inner->setPosition(Point(10, 20));
    outer->addChild(inner);
    addWidget(outer);
    EXPECT_EQ(inner->getWorldPosition(), Point(110, 220));
}

} // namespace
