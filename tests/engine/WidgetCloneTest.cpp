/*
 * Checks what clone() carries over to a widget's copy and what it leaves behind. One parameterized
 * test goes through the widget kinds and compares only the class of the copy. The others look at a
 * subclass that overrides the clone hook, at common properties and children, at list items, and at
 * properties that belong to one kind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <typeinfo>

#include "support/WidgetInput.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ImageView.h"
#include "ui/ListView.h"
#include "ui/LoadingBar.h"
#include "ui/PageView.h"
#include "ui/Slider.h"
#include "ui/Text.h"
#include "ui/TextAtlas.h"
#include "ui/TextBMFont.h"
#include "ui/TextField.h"

using namespace engine;
using namespace engine::ui;

namespace {

class WidgetClone : public varnhelm::test::WidgetFixture {};

// The factory is stored instead of a widget because the cases are built when the tests are
// registered. Calling make() in the test body creates the widget after the fixture has been set
// up.
struct KindCase {
    const char* name;
    std::function<Widget*()> make;
};

class WidgetCloneKind : public WidgetClone, public ::testing::WithParamInterface<KindCase> {};

TEST_P(WidgetCloneKind, CloneKeepsItsClass) {
    Widget* original = GetParam().make();
    ASSERT_NE(original, nullptr);
    Widget* copy = original->clone();
    ASSERT_NE(copy, nullptr);
    // typeid on the dereferenced pointers compares the dynamic classes exactly, so a copy that is
    // only a base class of the original fails, which a dynamic_cast to that base would let
    // through.
    EXPECT_EQ(typeid(*copy), typeid(*original));
    EXPECT_NE(copy, original);
}

// The lambda captures nothing, as T alone decides what is created; the cast gives the factories of
// all kinds one common return type.
template <class T> KindCase kind(const char* name) { return KindCase{name, [] { return static_cast<Widget*>(T::create()); }}; }

// The last argument turns the name of each case into the test's suffix, so names must be unique
// and made of letters and digits. A new widget kind is covered once it is added to this list.
INSTANTIATE_TEST_SUITE_P(Kinds, WidgetCloneKind,
                         ::testing::Values(kind<Widget>("Widget"), kind<Layout>("Layout"), kind<Button>("Button"),
                                           kind<CheckBox>("CheckBox"), kind<ImageView>("ImageView"),
                                           kind<Text>("Text"), kind<TextField>("TextField"),
                                           kind<TextAtlas>("TextAtlas"), kind<TextBMFont>("TextBMFont"),
                                           kind<LoadingBar>("LoadingBar"), kind<Slider>("Slider"),
                                           kind<ScrollView>("ScrollView"), kind<ListView>("ListView"),
                                           kind<PageView>("PageView")),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// A list row that builds its clone through its own create(), as the game's list rows do.
class Row : public Layout {
public:
    ENGINE_CREATE_FUNC(Row)
    int built = 0;

protected:
    // Supplies the instance that clone() then fills. The mark is set only here, so it tells a copy
    // made through this hook from a row made directly with create(), where built stays 0.
    Widget* createCloneInstance() override {
        Row* row = Row::create();
        if (row) row->built = 1;
        return row;
    }
};

TEST_F(WidgetClone, RowOverridingTheCloneHookClonesAsItself) {
    Row* row = Row::create();
    auto* copy = dynamic_cast<Row*>(row->clone());
    ASSERT_NE(copy, nullptr);
    // The original has 0 here, so the 1 can only come from the hook and not from copying the row.
    EXPECT_EQ(copy->built, 1);
}

TEST_F(WidgetClone, CopiesTheCommonPropertiesButNotListenersOrPlainNodes) {
    Layout* model = Layout::create();
    model->setName("row");
    model->setTag(12);
    model->setSize(Size(300, 80));
    model->setPosition(Point(4, 5));
    model->setAnchorPoint(Point(0.5f, 1));
    model->setVisible(false);
    model->setEnabled(false);
    model->setBright(false);
    model->setTouchEnabled(true);
    model->setLocalZOrder(3);
    model->setScaleX(2);
    model->setScaleY(0.5f);
    model->setRotation(30);
    model->setFlipX(true);
    model->setOpacity(90);
    model->setColor(Color3B(1, 2, 3));
    int touches = 0;
    // The listener counts into a local of this test, so a copy that had taken it over would raise
    // the same counter.
    model->addTouchEventListener([&](Ref*, TouchEventType) { ++touches; });
    // A plain node is attached under tag 100, beside the label added as a child widget. The two
    // are treated differently: the node is absent from the copy, while the label is cloned.
    model->addNode(Node::create(), 0, 100);
    Text* label = Text::create();
    label->setName("lbl");
    label->setText("hello");
    model->addChild(label);

    auto* copy = dynamic_cast<Layout*>(model->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getName(), "row");
    EXPECT_EQ(copy->getTag(), 12);
    EXPECT_EQ(copy->getSize(), Size(300, 80));
    EXPECT_EQ(copy->getPosition(), Point(4, 5));
    EXPECT_EQ(copy->getAnchorPoint(), Point(0.5f, 1));
    EXPECT_FALSE(copy->isVisible());
    EXPECT_FALSE(copy->isEnabled());
    EXPECT_FALSE(copy->isBright());
    EXPECT_TRUE(copy->isTouchEnabled());
    EXPECT_EQ(copy->getLocalZOrder(), 3);
    EXPECT_FLOAT_EQ(copy->getScaleX(), 2);
    EXPECT_FLOAT_EQ(copy->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(copy->getRotation(), 30);
    EXPECT_TRUE(copy->isFlipX());
    EXPECT_EQ(copy->getOpacity(), 90);
    EXPECT_EQ(copy->getColor(), Color3B(1, 2, 3));
    EXPECT_EQ(copy->getNodeByTag(100), nullptr);
    auto* copiedLabel = dynamic_cast<Text*>(copy->getChildByName("lbl"));
    ASSERT_NE(copiedLabel, nullptr);
    // The child must be a new object with the same text, not the model's own label shared between
    // two parents.
    EXPECT_NE(copiedLabel, label);
    EXPECT_EQ(copiedLabel->getStringValue(), "hello");

    // The copy took over being invisible and disabled. Both are undone first, because a tap that
    // could not reach the widget would leave the counter at 0 whether or not the listener had been
    // copied.
    copy->setVisible(true);
    copy->setEnabled(true);
    addWidget(copy);
    tapWidget(copy);
    EXPECT_EQ(touches, 0);
}

TEST_F(WidgetClone, ListViewCloneCopiesItsItems) {
    ListView* list = ListView::create();
    list->setSize(Size(300, 200));
    for (int i = 0; i < 3; ++i) {
        Layout* row = Layout::create();
        row->setSize(Size(300, 100));
        row->setName("row" + std::to_string(i));
        // Three rows of height 100 exceed the list's own height of 200, so the inner container has
        // to grow to 300. Finding that height on the copy shows that its items were laid out and
        // not merely attached.
        list->pushBackCustomItem(row);
    }
    auto* copy = dynamic_cast<ListView*>(list->clone());
    ASSERT_NE(copy, nullptr);
    ASSERT_EQ(copy->getItems().size(), 3u);
    // The last item keeps its place and its name, so the order of the rows survives as well.
    EXPECT_EQ(copy->getItem(2)->getName(), "row2");
    EXPECT_FLOAT_EQ(copy->getInnerContainerSize().height, 300);
}

TEST_F(WidgetClone, SpecialPropertiesFollowTheKind) {
    Button* button = Button::create();
    button->loadTextureNormal("TarnholtUI/ui_test_button.png");
    button->setTitleText("Go");
    button->setPressedActionEnabled(true);
    auto* buttonCopy = dynamic_cast<Button*>(button->clone());
    ASSERT_NE(buttonCopy, nullptr);
    EXPECT_EQ(buttonCopy->getTitleText(), "Go");
    // No size is set on the button in this test; 80 by 40 follows from the texture, so the copy
    // has to end up with the texture's size too.
    EXPECT_EQ(buttonCopy->getSize(), Size(80, 40));
    EXPECT_TRUE(buttonCopy->isPressedActionEnabled());

    CheckBox* box = CheckBox::create();
    // The state is set without a tap, and the copy has to report it although no texture was loaded
    // for either box.
    box->setSelectedState(true);
    auto* boxCopy = dynamic_cast<CheckBox*>(box->clone());
    ASSERT_NE(boxCopy, nullptr);
    EXPECT_TRUE(boxCopy->getSelectedState());
}

} // namespace
