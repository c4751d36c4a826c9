/*
 * Runs the text fields and the manager they share against a fake native editor, which records what
 * it is asked to show and plays typed text back. A typical test builds a field inside a layout,
 * opens it with showEdit, then checks the recorded request, the manager's target and edit state,
 * and the events in the log. Typed text and the closing from the Java side name no field, so they
 * reach whichever one is the manager's target at that moment. Other tests set a value directly and
 * check how it is aligned, scrolled, masked or read as a number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/EditTextManager.h"
#include "Faces/FacesFixture.h"
#include "Core/Overlay/EditText.h"
#include "base/AutoreleasePool.h"
#include "ui/Layout.h"
#include "ui/ScrollView.h"

namespace varnhelm::test {
namespace {

// Equal strings in both members mark a text that needs no repair; the check for valid text is
// expected to pass for exactly those rows.
struct MarkerCase {
    const char* typed;
    const char* cleaned;
};

// A closing tag loses its slash and so turns into an opening one, and the CDATA end marker gets a
// space before its last character. Opening tags with attributes pass unchanged, and so does a
// bracket followed by two angle signs, which is only close to the CDATA marker.
TEST(EditTextManager, ClosingMarkersOfTypedTextAreTurnedHarmless) {
    const MarkerCase cases[] = {
        {"a</font>b", "a<font>b"},
        {"the end]]>", "the end]] >"},
        {"</br></u></table></tr></td></a></button></img></ccb></hr></p></node></root></body>",
         "<br><u><table><tr><td><a><button><img><ccb><hr><p><node><root><body>"},
        {"</font></font>", "<font><font>"},
        {"<font color='#ff0000'>red", "<font color='#ff0000'>red"},
        {"]>>", "]>>"},
        {"plain text", "plain text"},
    };
    for (const MarkerCase& c : cases) {
        EXPECT_EQ(EditTextManager::dealInvalidString(c.typed), c.cleaned) << c.typed;
        // The check fails exactly when the repair would change something.
        EXPECT_EQ(EditTextManager::checkValidString(c.typed), std::string(c.typed) == c.cleaned) << c.typed;
    }
}

struct GravityCase {
    int horizontal;
    int vertical;
    int gravity;
};

TEST(EditText, AlignmentsBecomeTheEditorsGravity) {
    // The gravity is the sum of a horizontal and a vertical part, with the values of Android's
    // Gravity flags: horizontal 0, 1, 2 give 3, 1, 5 and vertical 0, 1, 2 give 48, 16, 80. So 0/1
    // becomes 3 + 16 = 19. The vertical 7 of the last row is outside that range and adds nothing,
    // which leaves 5.
    const GravityCase cases[] = {{1, 1, 17}, {0, 0, 51}, {2, 2, 85}, {0, 1, 19}, {2, 7, 5}};
    for (const GravityCase& c : cases) {
        // Made with new and not with create, so this loop owns the reference and gives it up
        // itself at the end of the round.
        EditText* field = new EditText();
        ASSERT_TRUE(field->init());
        field->setAttr(c.horizontal, c.vertical, false, 10, 0, 1);
        EXPECT_EQ(field->getGravity(), c.gravity) << c.horizontal << "/" << c.vertical;
        field->release();
    }
    // No fixture drains the pool here; the field's renderer was autoreleased into it.
    engine::AutoreleasePool::getInstance().clear();
}

// Records the text events a field reports.
class EventLog : public engine::Ref {
public:
    // Stored as int, so that a whole run of events, order included, can be compared with one
    // vector.
    void onText(EditText*, EditTextEventType type) { events.push_back(type); }
    std::vector<int> events;
};

// A chat input panel that only records the heights it is told.
class PanelStub : public ChatInputPanelTarget {
public:
    void manageHeight(float height) override { heights.push_back(height); }
    std::vector<float> heights;
};

class TextFields : public FacesFixture {
protected:
    // A field in a 300 x 40 layout at (100, 200), on the stage.
    template <class Field> Field* makeField(float width = 300, float height = 40) {
        // The layout is put on the stage before the field exists, so the field's place on the
        // screen can be worked out as soon as showEdit asks for it.
        engine::ui::Layout* layout = onStage(engine::ui::Layout::create());
        layout->setSize(engine::Size(width, height));
        layout->setPosition(engine::Point(100, 200));
        Field* field = Field::create();
        field->setFontSize(20);
        field->setParentRect(layout);
        // The listener is added before any text is set, so the first setText of a test is already
        // in the log. Fields made in the same test all report to this one log.
        field->addTextChangedEvent(&log, &EventLog::onText);
        return field;
    }
    EditTextManager* manager() { return EditTextManager::getInstance(); }
    EventLog log;
};

// The layout covers x 100 to 400 and y 200 to 240. The editor's rectangle covers 80 to 420 and 170
// to 250, so it reaches 20 further on the left and right, 30 further down and 10 further up.
TEST_F(TextFields, ASingleLineFieldOpensTheEditorOverAWiderRectangle) {
    EditText* field = makeField<EditText>();
    field->setText("abc");
    field->showEdit();
    ASSERT_EQ(editor.shown.size(), 1u);
    const FakeNativeEditor::Shown& s = editor.shown[0];
    // Design (80, 170, 340, 80); view pixels count down from the top of the 1280 frame.
    EXPECT_EQ(s.left, 80);
    // A native view is placed by its top edge. The rectangle's top lies at 170 + 80 = 250 in
    // design units, which is 1280 - 250 = 1030 pixels from the top.
    EXPECT_EQ(s.top, 1280 - 170 - 80);
    EXPECT_EQ(s.width, 340);
    EXPECT_EQ(s.height, 80);
    EXPECT_EQ(s.text, "abc");
    EXPECT_EQ(s.fontSize, 20);
    EXPECT_EQ(s.hintA, 0);
    EXPECT_EQ(s.hintB, 0);
    // The field stays hidden while the editor stands over it; the paths that end the editing have
    // to show it again, as the closing tests below check.
    EXPECT_FALSE(field->isVisible());
    EXPECT_TRUE(manager()->isEditState());
    EXPECT_EQ(log.events, (std::vector<int>{EditTextEventEditStarted}));
}

TEST_F(TextFields, FontColourTravelsPackedAndDisabledFieldsIgnoreTaps) {
    EditText* field = makeField<EditText>();
    field->setFontColor(engine::Color3B(1, 2, 3));
    field->showEdit();
    ASSERT_EQ(editor.shown.size(), 1u);
    // Red takes the high byte, green the middle one and blue the low one, so (1, 2, 3) packs to
    // 66051.
    EXPECT_EQ(editor.shown[0].fontColor, 65536 + 2 * 256 + 3);
    // The editor is closed first, so that the count staying at 1 comes from the disabled field and
    // not from an editor that is still open.
    manager()->forceHideEditTextFromCpp();
    field->setEditEnable(false);
    field->showEdit();
    EXPECT_EQ(editor.shown.size(), 1u);
}

TEST_F(TextFields, ChatFieldsGetSizeHintsFromTheScreenScale) {
    setFrameSize(1080, 1920);
    ChatEditText* chat = makeField<ChatEditText>();
    chat->setAttr(0, 0, true, 140, 0, EditTextIMEOptionSend);
    chat->showEdit();
    EditText* plain = makeField<EditText>();
    plain->showEdit();
    ASSERT_EQ(editor.shown.size(), 2u);
    // With a scale of 1.5 the hints 15 and 450 correspond to 10 and 300 design units. A plain
    // field on the same screen gets 0 for both.
    EXPECT_EQ(editor.shown[0].hintA, 15);
    EXPECT_EQ(editor.shown[0].hintB, 450);
    EXPECT_TRUE(editor.shown[0].multiLine);
    // Multi-line: the field's rectangle grown by 20, not widened, at a scale of 1.5.
    EXPECT_EQ(editor.shown[0].width, (300 + 20) * 3 / 2);
    EXPECT_EQ(editor.shown[1].hintA, 0);
    EXPECT_EQ(editor.shown[1].hintB, 0);
}

TEST_F(TextFields, TypedTextArrivesRepairedAndTellsTheListener) {
    EditText* field = makeField<EditText>();
    field->showEdit();
    // The repair happens on the way from the editor to the field, so the stored value differs from
    // the typed one, yet the listener hears of a single change.
    FakeNativeEditor::type("a</font>b");
    EXPECT_EQ(field->getStringValue(), "a<font>b");
    EXPECT_EQ(log.events, (std::vector<int>{EditTextEventEditStarted, EditTextEventTextChanged}));
}

TEST_F(TextFields, TextReturnedWithoutATargetIsDropped) {
    // No field was opened, so the manager has no target when the text arrives. Delivery has to
    // check for that before it calls the field.
    FakeNativeEditor::type("nobody listens");
    EXPECT_EQ(manager()->getTarget(), nullptr);
}

TEST_F(TextFields, TheChatPanelIsToldTheEditorHeightInDesignUnits) {
    setFrameSize(1080, 1920);
    PanelStub panel;
    ChatEditText* chat = makeField<ChatEditText>();
    chat->setInputPanelTarget(&panel);
    chat->showEdit();
    // The second argument is the editor's height in frame pixels: 150 / 1.5 = 100 design units for
    // the panel.
    FakeNativeEditor::type("hello", 150);
    EXPECT_EQ(panel.heights, (std::vector<float>{100.f}));
}

TEST_F(TextFields, TheChatPanelEmptiesTheEditorAfterSending) {
    // No field is open in this test, so the replacement must go to the native editor without
    // passing through a target.
    manager()->setPlatformEditTextStringValue("");
    EXPECT_EQ(editor.replacedTexts, (std::vector<std::string>{""}));
}

TEST_F(TextFields, ATapOnTheMaskClosesTheEditorAndShowsTheField) {
    EditText* field = makeField<EditText>();
    field->showEdit();
    step();
    // The point (600, 1000) lies outside the editor's rectangle of 80 to 420 by 170 to 250, so the
    // tap lands on the mask.
    tap(engine::Point(600, 1000));
    EXPECT_EQ(editor.hideCalls, 1);
    EXPECT_TRUE(field->isVisible());
    EXPECT_FALSE(manager()->isEditState());
    EXPECT_EQ(log.events.back(), EditTextEventEditEnded);
}

// A touch outside a chat field only raises the mask flag, and the editor closes on the next frame
// if the flag is still up. That gap gives a send button hit by the same touch the time to clear
// the flag and keep the editor open for the next message.
TEST_F(TextFields, AChatFieldClosesOnTheNextFrameUnlessTheSendButtonClearedTheFlag) {
    ChatEditText* chat = makeField<ChatEditText>();
    chat->setAttr(0, 0, true, 140, 0, EditTextIMEOptionSend);
    chat->showEdit();
    step();
    const engine::Point outside(600, 1000);
    down(outside);
    EXPECT_TRUE(manager()->getChatMaskOn());
    manager()->setChatMaskOn(false); // the send button's part, in the same touch
    // Two frames are one more than the closing needs, so an editor that is still open proves the
    // cleared flag was respected and not that the closing was late.
    step(2);
    up(outside);
    EXPECT_TRUE(manager()->isEditState());

    // This time nobody clears the flag: the editor is still open right after the touch and closed
    // one frame later.
    down(outside);
    EXPECT_TRUE(manager()->isEditState());
    step();
    up(outside);
    EXPECT_FALSE(manager()->isEditState());
    EXPECT_TRUE(chat->isVisible());
}

TEST_F(TextFields, TheJavaSideClosingLetsTheMaskGoASecondLater) {
    EditText* field = makeField<EditText>();
    field->showEdit();
    FakeNativeEditor::closeFromJava();
    EXPECT_TRUE(field->isVisible());
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(manager()->isEditState());
    // The field has already ended its editing, while the manager keeps its edit state for another
    // second. The two waits bracket that delay: nothing has changed after 0.9 seconds, and at 1.1
    // seconds the state is gone and the editor was hidden once.
    stepFor(0.9);
    EXPECT_TRUE(manager()->isEditState());
    EXPECT_EQ(editor.hideCalls, 0);
    stepFor(0.2);
    EXPECT_FALSE(manager()->isEditState());
    EXPECT_EQ(editor.hideCalls, 1);
}

TEST_F(TextFields, AFieldLeavingTheSceneClosesTheEditor) {
    EditText* field = makeField<EditText>();
    field->showEdit();
    ASSERT_EQ(manager()->getTarget(), field);
    field->getParent()->getParent()->removeFromParent(); // the field's layout goes
    EXPECT_EQ(manager()->getTarget(), nullptr);
    EXPECT_EQ(editor.hideCalls, 1);
    EXPECT_FALSE(manager()->isEditState());
    // The field may already be freed here. The test passes if this late text finds no target; a
    // pointer kept by the manager would be used after its object is gone.
    FakeNativeEditor::type("late text");
}

// The manager holds a single target, so opening the second field must first end the first one.
// Otherwise the first would stay hidden with no editor left to bring it back.
TEST_F(TextFields, ASecondFieldTakesOverAndTheFirstEndsItsTyping) {
    EditText* first = makeField<EditText>();
    EditText* second = makeField<EditText>();
    first->showEdit();
    second->showEdit();
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isEditing());
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(manager()->getTarget(), second);
}

TEST_F(TextFields, SettingTheSameValueTwiceReportsOnce) {
    ChatEditText* chat = makeField<ChatEditText>();
    chat->setText("abc");
    // The value is already "abc", so this call reports nothing: the event stands for a change, not
    // for a call.
    chat->setText("abc");
    EXPECT_EQ(log.events, (std::vector<int>{EditTextEventTextChanged}));
}

TEST_F(TextFields, AnEmptyValueShowsThePlaceholderInGrey) {
    EditText* field = makeField<EditText>();
    field->setFontColor(engine::Color3B(200, 0, 0));
    field->setDefaultText("Your name");
    // The call qualified with Text reads the string that is drawn, while the field's own
    // getStringValue reads the entered value. They differ as long as the placeholder is shown, so
    // "Your name" is drawn but does not count as input.
    EXPECT_EQ(field->Text::getStringValue(), "Your name");
    EXPECT_EQ(field->getColor(), EditText::kPlaceholderColour);
    EXPECT_EQ(field->getStringValue(), "");
    field->setText("Ada");
    EXPECT_EQ(field->Text::getStringValue(), "Ada");
    // The font colour was set while the placeholder was showing. It has to be remembered through
    // that time and applied with the first real text.
    EXPECT_EQ(field->getColor(), engine::Color3B(200, 0, 0));
    field->setText("");
    EXPECT_EQ(field->getColor(), EditText::kPlaceholderColour);
}

TEST_F(TextFields, PasswordsShowOneMarkPerByteAndEditTheRealValue) {
    PasswordEditText* password = makeField<PasswordEditText>();
    password->setText("abc");
    // Each of the three bytes is drawn as a dot and a space, six characters in all. The editor
    // must still be opened with "abc", or the player would go on typing behind a row of dots.
    EXPECT_EQ(password->Text::getStringValue(), ". . . ");
    EXPECT_EQ(password->getStringValue(), "abc");
    EXPECT_EQ(password->getMaxLength(), 50);
    // 17 is the gravity of alignment 1/1 in the table above, centred both ways. A password field
    // has it, and its length limit, without a call to setAttr.
    EXPECT_EQ(password->getGravity(), 17);
    password->showEdit();
    ASSERT_EQ(editor.shown.size(), 1u);
    EXPECT_EQ(editor.shown[0].text, "abc");
    EXPECT_EQ(editor.shown[0].filter, EditTextFilterPassword);
}

struct AlignCase {
    int horizontal;
    float x;
};

// The field leaves 300 - 30 = 270 units free. Alignment 0 puts all of that space behind the text,
// 1 splits it into 135 on each side and 2 puts it all in front, so x is the text's left edge.
TEST_F(TextFields, ShortSingleLineTextsStartByTheirAlignment) {
    // "abc" at 20 points renders 30 wide in a 300-wide field.
    const AlignCase cases[] = {{0, 0.f}, {1, 135.f}, {2, 270.f}};
    for (const AlignCase& c : cases) {
        EditText* field = makeField<EditText>();
        field->setAttr(c.horizontal, 1, false, 20, 0, 1);
        field->setText("abc");
        EXPECT_FLOAT_EQ(field->getPosition().x, c.x) << c.horizontal;
        EXPECT_FLOAT_EQ(field->getPosition().y, 30.f) << c.horizontal; // (40 + 20) / 2
    }
}

TEST_F(TextFields, ALongSingleLineScrollsItsContentToTheMiddle) {
    EditText* field = makeField<EditText>();
    field->setText(std::string(40, 'x')); // 400 wide, 420 with the padding
    EXPECT_EQ(field->getScrollView()->getInnerContainerSize().width, 420.f);
    // The 420 wide content is centred in the 300 wide view: (300 - 420) / 2 = -60, so 60 units are
    // cut off at each end.
    EXPECT_FLOAT_EQ(field->getScrollView()->getInnerContainer()->getPosition().x, -60.f);
}

TEST_F(TextFields, TheChatFieldGrowsLineByLineAndStopsAt300) {
    ChatEditText* chat = makeField<ChatEditText>();
    chat->setAttr(0, 0, true, 140, 0, EditTextIMEOptionSend);
    std::vector<float> heights;
    std::string text = "line";
    for (int lines = 1; lines <= 18; ++lines) {
        chat->setText(text);
        heights.push_back(chat->getScrollView()->getSize().height);
        text += "\nline";
    }
    // Entry i holds the height for i + 1 lines, and each line takes 20. One line needs only 20 but
    // gets the field's 40, three lines give 60 and fourteen give 280. A fifteenth would reach 300,
    // and from there on the height stays at 280.
    EXPECT_EQ(heights[0], 40.f) << "at least the field's own height";
    EXPECT_EQ(heights[2], 60.f);
    EXPECT_EQ(heights[13], 280.f);
    for (std::size_t i = 14; i < heights.size(); ++i) EXPECT_EQ(heights[i], 280.f) << i + 1 << " lines";
    EXPECT_EQ(chat->getPosition().x, 10.f);
}

TEST_F(TextFields, TypedAmountsReadOnlyLeadingDigitsWithinTheMaximum) {
    EditText* field = makeField<EditText>();
    // Reading stops at the first character that is not a digit, so "12ab" gives 12, and "-5" gives
    // 0 because the sign already ends it. The fourteen-digit number does not fit an int; it must
    // come out as the maximum 5000 and not as a wrapped value.
    const std::pair<const char*, int> cases[] = {{"123", 123}, {"12ab", 12}, {"abc", 0}, {"", 0},
                                                 {"-5", 0},    {"99999999999999", 5000}, {"6000", 5000}};
    for (const auto& [typed, value] : cases) {
        field->setText(typed);
        EXPECT_EQ(field->getNumberValue(5000), value) << typed;
    }
}

} // namespace
} // namespace varnhelm::test
