// Creating a union: the checks in their order, lengths counted in UTF-8 letters, the name and
// tag checks once a second for new texts only, the taken marks, the founding reply that swaps
// the join dialog for the union dialog, and the language list.

#include "Core/Overlay/EditText.h"
#include "Union/UnionFixture.h"
#include "Util/UnionUtil.h"
#include "View/Union/ChooseFlagDialog.h"
#include "View/Union/CreateChooseUnionLanguageDialog.h"
#include "View/Union/CreateUnionPanel.h"
#include "View/Union/UnionDialog.h"
#include "View/Union/UnionJionDialog.h"
#include "View/Widget/LanguageSelectItem.h"
#include "View/Widget/UnionFlagNode.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace varnhelm::test {
namespace {

// SetUp opens the join dialog on its create form and empties the request log, so each test starts
// from an untouched form. Tests then write the fields directly, and either found the union at once
// or let time pass so that the form's timer looks at the texts. Replies are fed by hand, and
// toasts, taken marks, counters and sent requests show the result.
class CreateUnionPanelTest : public UnionFixture {
protected:
    void SetUp() override {
        UnionFixture::SetUp();
        join = openJoinDialog(false);
        panel = join ? dynamic_cast<CreateUnionPanel*>(join->getCurrentPanel()) : nullptr;
        ASSERT_NE(panel, nullptr);
        sent->take();
    }
    // Sets the texts without any typing events, so the form notices them only when its timer runs
    // or when the union is created.
    void type(const std::string& name, const std::string& tag) {
        panel->getNameField()->setText(name);
        panel->getTagField()->setText(tag);
    }
    // Counts letters, not bytes: the letter may be several bytes long, so 20 times a two-byte
    // letter gives 40 bytes.
    std::string repeat(const std::string& letter, int times) {
        std::string text;
        for (int i = 0; i < times; ++i) text += letter;
        return text;
    }

    UnionJionDialog* join = nullptr;
    CreateUnionPanel* panel = nullptr;
};

TEST_F(CreateUnionPanelTest, TheChecksRunInOrderAndTheFirstFailingOneToasts) {
    struct Case {
        const char* name;
        std::string unionName, tag;
        bool nameTaken, tagTaken;
        const char* toast;
    };
    // Each row repairs the fault reported by the row before it and leaves the later ones in place,
    // so each toast also proves its check runs ahead of the rest.
    const Case cases[] = {
        {"everything wrong", "", "", true, true, "No name"},
        {"long name", repeat("a", 21), "", true, true, "Name too long"},
        {"no tag", "Wolves", "", true, true, "No tag"},
        {"long tag", "Wolves", "WOLF", true, true, "Tag too long"},
        {"name taken", "Wolves", "WOL", true, true, "Name taken"},
        {"tag taken", "Wolves", "WOL", false, true, "Tag taken"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.unionName, c.tag);
        // The marks are set by hand in place of a server reply, since the create button looks at
        // them and not at the names themselves.
        panel->getNameTakenMark()->setEnabled(c.nameTaken);
        panel->getTagTakenMark()->setEnabled(c.tagTaken);
        panel->onButtonClick(panel->getCreateButton(), engine::ui::TouchEventType::ENDED);
        EXPECT_EQ(lastToast(), c.toast);
        EXPECT_TRUE(sentOf("Union.createUnion").empty());
    }
}

TEST_F(CreateUnionPanelTest, LengthsCountUtf8Letters) {
    struct Case {
        const char* name;
        std::string unionName, tag;
        bool passes;
    };
    // The limits are 20 letters for the name and 3 for the tag, whatever the byte length: 20
    // three-byte letters are 60 bytes and pass, while 21 two-byte letters are 42 bytes and fail.
    const Case cases[] = {
        {"20 letters and a tag of 3", repeat("a", 20), "abc", true},
        {"20 two-byte letters", repeat("\xc3\xa9", 20), "\xc3\xa9\xc3\xa9\xc3\xa9", true},
        {"20 three-byte letters", repeat("\xe7\x8b\xbc", 20), "W", true},
        {"21 two-byte letters", repeat("\xc3\xa9", 21), "W", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(c.unionName, c.tag);
        panel->createUnion();
        EXPECT_EQ(sentOf("Union.createUnion").size(), c.passes ? 1u : 0u);
    }
}

TEST_F(CreateUnionPanelTest, FoundingSendsTheFormAndSwapsTheJoinDialogForTheUnionDialog) {
    panel->setFlag(501191941);
    panel->setLanguage(LanguageZoneGerman);
    EXPECT_EQ(panel->getLanguageLabel()->getStringValue(), "German");
    type("Wolves", "WOL");
    panel->createUnion();
    // The language goes out as the code "de", not as the zone number or the label shown on the
    // form.
    const std::string expected =
        R"(Union.createUnion {"language":"de","unionFlag":501191941,"unionName":"Wolves","unionTag":"WOL"})";
    EXPECT_EQ(sent->take(), std::vector<std::string>{expected});
    unionReply("createUnion", "");
    EXPECT_EQ(lastToast(), "Union founded");
    EXPECT_NE(view()->getDialogOf<UnionDialog>(-126), nullptr);
    EXPECT_EQ(sent->take(), std::vector<std::string>{"Union.loadUnionInfo"});
    // The join dialog is allowed some time to go away, so its absence is checked a second later,
    // while the union dialog has to be there at once.
    stepFor(1.0);
    EXPECT_EQ(view()->getDialog(-163), nullptr);
}

TEST_F(CreateUnionPanelTest, TheTimerChecksNewTextsOnceAndCountsTheLettersLeft) {
    // Slightly more than the timer's one second, so that one check falls within each wait.
    stepFor(1.1);
    EXPECT_TRUE(sent->take().empty()) << "empty fields send nothing";
    EXPECT_EQ(panel->getNameCounter()->getStringValue(), "20 left");

    type("Wolves", "");
    stepFor(1.1);
    EXPECT_EQ(sent->take(), std::vector<std::string>{R"(User.checkNameExist {"checkName":"Wolves","checkType":2})"});
    // 20 letters allowed minus the 6 of "Wolves" leaves 14.
    EXPECT_EQ(panel->getNameCounter()->getStringValue(), "14 left");
    EXPECT_EQ(panel->getTagCounter()->getStringValue(), "3 left") << "an empty tag keeps its counter";
    stepFor(1.1);
    EXPECT_TRUE(sent->take().empty()) << "the same text is not sent twice";

    // The checkType tells the two checks apart: 2 is the name and 3 the tag, both in the requests
    // and in the replies.
    reply("User", "checkNameExist", R"({"duplicate":1,"checkType":2})");
    EXPECT_TRUE(panel->getNameTakenMark()->isEnabled());
    reply("User", "checkNameExist", R"({"duplicate":1,"checkType":9})");
    EXPECT_FALSE(panel->getTagTakenMark()->isEnabled()) << "another check type changes nothing";

    // The tag has 4 letters where 3 are allowed. It is checked all the same, and its counter stops
    // at 0 instead of going to -1.
    type("Wolf", "TAGS");
    stepFor(1.1);
    EXPECT_EQ(sent->take(), (std::vector<std::string>{R"(User.checkNameExist {"checkName":"Wolf","checkType":2})",
                                                      R"(User.checkNameExist {"checkName":"TAGS","checkType":3})"}));
    EXPECT_EQ(panel->getTagCounter()->getStringValue(), "0 left");
    // Only the text checked last is remembered. "Wolf" has replaced "Wolves", so the name counts
    // as new again, while the unchanged tag sends nothing: one request in all.
    type("Wolves", "TAGS");
    stepFor(1.1);
    EXPECT_EQ(sentOf("User.checkNameExist").size(), 1u) << "typing a checked name back checks it again";
}

TEST_F(CreateUnionPanelTest, CreatingRightAfterTypingSkipsTheCheckAndAnEarlierTakenMarkStillBlocks) {
    type("Wolves", "WOL");
    panel->createUnion();
    stepFor(1.1);
    // A single message is expected: creating has to count the texts as handled, or the timer would
    // add name and tag checks afterwards.
    std::vector<std::string> all = sent->take();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].rfind("Union.createUnion", 0), 0u);

    // The tag stays empty so that the timer checks the name alone; the reply then sets the name's
    // taken mark.
    type("Bears", "");
    stepFor(1.1);
    reply("User", "checkNameExist", R"({"duplicate":1,"checkType":2})");
    sent->take();
    // The same name again with a valid tag, so the taken mark is the only thing left that can stop
    // the founding.
    type("Bears", "BR");
    panel->createUnion();
    EXPECT_EQ(lastToast(), "Name taken");
    EXPECT_TRUE(sentOf("Union.createUnion").empty());
}

TEST_F(CreateUnionPanelTest, TheFlagStartsRandomAndTheButtonsOpenTheChoosers) {
    EXPECT_EQ(panel->getFlag()->getFlagId(), panel->getFlagId());
    const UnionFlagParts parts = UnionUtil::unpackFlagId(panel->getFlagId());
    // The drawn parts have to stay within the chooser's pickers, which offer 6 styles and 42 icons
    // counted from 0.
    EXPECT_LE(parts.style, 5);
    EXPECT_LE(parts.icon, 41);
    panel->onButtonClick(panel->getFlagButton(), engine::ui::TouchEventType::ENDED);
    auto* chooser = view()->getDialogOf<ChooseFlagDialog>(-136);
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->getStartFlagId(), panel->getFlagId());
    EXPECT_FALSE(chooser->isWithCost());
    // The form is the chooser's target, which is how the chosen flag gets back to it.
    EXPECT_EQ(chooser->getTarget(), panel);
}

TEST_F(CreateUnionPanelTest, TheLanguageListOffersThirteenLanguagesWithTheChoiceMarked) {
    panel->setLanguage(LanguageZoneGerman);
    panel->onButtonClick(panel->getLanguageButton(), engine::ui::TouchEventType::ENDED);
    auto* list = view()->getDialogOf<CreateChooseUnionLanguageDialog>(-51);
    ASSERT_NE(list, nullptr);
    std::vector<int> zones;
    std::vector<int> marked;
    for (LanguageSelectItem* row : list->getRows()) {
        zones.push_back(row->getLanguageZoneType());
        if (row->isSelected()) marked.push_back(row->getLanguageZoneType());
    }
    // The order in which the languages are offered, which is not the numeric order of their zones.
    EXPECT_EQ(zones, (std::vector<int>{2, 0, 6, 7, 8, 12, 5, 3, 9, 4, 1, 10, 11}));
    EXPECT_EQ(marked, std::vector<int>{LanguageZoneGerman});

    list->onButtonClick(list->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(panel->getLanguage(), LanguageZoneGerman) << "confirming without a change keeps it";
    panel->onButtonClick(panel->getLanguageButton(), engine::ui::TouchEventType::ENDED);
    // The dialog is looked up again after reopening, because the pointer from the first opening
    // belongs to a list that was already confirmed.
    list = view()->getDialogOf<CreateChooseUnionLanguageDialog>(-51);
    ASSERT_NE(list, nullptr);
    // Row 1 is zone 0 in the order above, which is the Chinese entry checked below.
    list->onLanguageSelect(list->getRows()[1]);
    list->onButtonClick(list->getConfirmButton(), engine::ui::TouchEventType::ENDED);
    EXPECT_EQ(panel->getLanguage(), LanguageZoneZhCn);
    EXPECT_EQ(panel->getLanguageLabel()->getStringValue(), "Chinese");
}

} // namespace
} // namespace varnhelm::test
