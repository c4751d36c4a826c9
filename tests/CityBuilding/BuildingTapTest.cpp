// A tap opens the kind's dialog with its tabs locked by the building's level.

#include "CityBuilding/CityBuildingFixture.h"
#include "Base/AudioManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "ui/Button.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingTaps.h"
#include "View/Dialog/BuildingInfoPanel.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Dialog/BuildingFunctionDialog.h"
#include "View/Widget/GeneralTabGroups.h"

namespace varnhelm::test {
namespace {

// Has the same name as the class under test, which is why the tests write ::BuildingTaps when they
// mean that one.
class BuildingTaps : public CityBuildingFixture {
protected:
    // "o" open, "x" locked, one letter per tab after the first; "" without a tab bar.
    static std::string locks(BuildingFunctionDialog* dialog) {
        std::string out;
        // May be null for a dialog without tabs; the loop condition then stops it before the first
        // access. Counting starts at 1 because the first tab is left out of the result.
        GeneralTabGroup* group = dialog->getTabGroup();
        for (int i = 1; group && i < group->getButtonsCount(); ++i)
            out += TabGroup::isTabLocked(group->getButtonAt(i)) ? "x" : "o";
        return out;
    }
    // Makes a building under a fresh id and taps it. The result is null when no building was made,
    // when the tap did not add exactly one dialog, or when that dialog is of another class.
    BuildingFunctionDialog* tapAt(int type, int level) {
        BaseBuilding* building = makeBuilding(addRecord(++m_id, type, level));
        if (!building) return nullptr;
        // Dialogs of earlier cases stay open, so the new one is found by comparing counts; its
        // index is the old count.
        const int before = view()->getDialogCount();
        building->onClicked();
        if (view()->getDialogCount() != before + 1) return nullptr;
        return dynamic_cast<BuildingFunctionDialog*>(view()->getDialogAtIndex(before));
    }
    // The id given out last. It is raised before use, so the first building gets 1 and the tests
    // can compare it with the dialog's id.
    int m_id = 0;
};

TEST_F(BuildingTaps, FeatureDialogsLockTheirTabsByLevel) {
    struct Case {
        int type;
        int level;
        int dialogType;
        const char* locks;
        int selectedTab;
    };
    // At level 0 the further tabs are locked, except for type 6, where they are open from the
    // start. Type 10 opens them in two steps: levels 1 to 4 give "oxx", level 5 gives "ooo". In
    // these rows the dialog type is the negative of type plus one, so 13 gives -14. At level 10
    // the dialog starts on tab 1.
    const Case cases[] = {
        {13, 0, -14, "xx", 0},  {13, 3, -14, "oo", 0},  {13, 10, -14, "oo", 1},
        {9, 0, -10, "xx", 0},   {9, 5, -10, "oo", 0},   {11, 0, -12, "xx", 0},
        {17, 0, -18, "x", 0},   {17, 4, -18, "o", 0},   {7, 0, -8, "x", 0},
        {12, 10, -13, "o", 1},  {8, 0, -9, "xxx", 0},   {8, 2, -9, "ooo", 0},
        {10, 0, -11, "xxx", 0}, {10, 1, -11, "oxx", 0}, {10, 4, -11, "oxx", 0},
        {10, 5, -11, "ooo", 0}, {10, 10, -11, "ooo", 1}, {6, 0, -7, "oo", 0},
        {6, 4, -7, "oo", 0},    {20, 0, -21, "xx", 0},  {20, 6, -21, "oo", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << c.level);
        BuildingFunctionDialog* dialog = tapAt(c.type, c.level);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getDialogType(), c.dialogType);
        EXPECT_EQ(locks(dialog), c.locks);
        ASSERT_NE(dialog->getTabGroup(), nullptr);
        EXPECT_EQ(dialog->getTabGroup()->getSelectedIndex(), c.selectedTab);
        // At level 10 the feature dialogs come without the information part.
        EXPECT_EQ(dialog->isWithInfo(), c.level != 10);
        EXPECT_EQ(dialog->getBuildingId(), m_id);
    }
}

TEST_F(BuildingTaps, EveryFeatureTypeOpensOnItsNextTabAndSwitchesBackToTheInformation) {
    const int types[] = {DialogTypes::kGoverment,   DialogTypes::kCollege, DialogTypes::kSchoolField,
                         DialogTypes::kBarrack,     DialogTypes::kHotel,   DialogTypes::kRecruitHall,
                         DialogTypes::kEmbassy,     DialogTypes::kMarket,  DialogTypes::kWarehouse,
                         DialogTypes::kWall};
    // One record at the highest level serves all dialogs, since the dialog to open is chosen by
    // the type argument and not by the kind in the record. That level also makes them start on tab
    // 1.
    addRecord(++m_id, 9, ::BuildingTaps::kHighestLevel);
    for (int type : types) {
        SCOPED_TRACE(type);
        FeatureDialogBase* dialog = ::BuildingTaps::openFeatureDialog(type, m_id, ::BuildingTaps::TabRule::Standard);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getDialogType(), type);
        EXPECT_EQ(dialog->getCurrentTab(), 1);
        // The template's tab bar reports to the base's switch.
        GeneralTabGroup* group = dialog->getTabGroup();
        ASSERT_NE(group, nullptr);
        // Selecting the button and reporting the switch are two calls; the dialog changes its
        // panel on the event, which goes from tab 1 to tab 0.
        group->selectButton(0);
        group->fireSwitchTabEvent(1, 0);
        EXPECT_EQ(dialog->getCurrentTab(), 0);
        EXPECT_NE(dynamic_cast<BuildingInfoPanel*>(dialog->getCurrentTabPanel()), nullptr);
    }
}

TEST_F(BuildingTaps, ATypeThatIsNoFeatureDialogOpensNothing) {
    addRecord(++m_id, 9, 3);
    // Covers the shared building dialog, a dialog type of another purpose and a number that isn't
    // in the list above. None of them may put anything on the view before null comes back.
    for (int type : {BuildingFunctionDialog::kDialogType, DialogTypes::kTask, 4242}) {
        SCOPED_TRACE(type);
        const int before = view()->getDialogCount();
        EXPECT_EQ(::BuildingTaps::openFeatureDialog(type, m_id, ::BuildingTaps::TabRule::Standard), nullptr);
        EXPECT_EQ(view()->getDialogCount(), before);
    }
}

// These kinds have no feature of their own: they share one dialog type, have no tab bar and keep
// the information part even at level 10, where the feature dialogs drop it.
TEST_F(BuildingTaps, OtherKindsOpenTheSharedDialogWithTheUpgradePart) {
    for (int type : {1, 2, 3, 4, 5, 14, 15, 16, 18, 19}) {
        SCOPED_TRACE(type);
        BuildingFunctionDialog* dialog = tapAt(type, 10);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getDialogType(), BuildingFunctionDialog::kDialogType);
        EXPECT_TRUE(dialog->isWithInfo());
        EXPECT_EQ(dialog->getTabGroup(), nullptr);
    }
}

TEST_F(BuildingTaps, TapPlaysTheKindsSound) {
    struct Case {
        int type;
        int level;
        const char* sound;
    };
    for (const Case& c : {Case{1, 2, "music/enter_farm.ogg"}, Case{13, 0, "music/enter_market.ogg"},
                          Case{6, 10, "music/enter_government.ogg"}, Case{20, 3, "music/enter_wall.ogg"},
                          Case{15, 1, "music/enter_workshop.ogg"}}) {
        ASSERT_NE(tapAt(c.type, c.level), nullptr) << c.type;
        // An id of 0 or more shows that the audio manager knows the sound by this name after the
        // tap; whether it can be heard isn't checked.
        EXPECT_GE(AudioManager::getInstance()->getSoundIdByName(c.sound), 0) << c.sound;
    }
}

TEST_F(BuildingTaps, TapOnABuildingWithoutRecordOpensNothing) {
    BaseBuilding* building = makeBuilding(addRecord(77, 13, 3));
    ASSERT_NE(building, nullptr);
    // The building stays on screen with its id while the record behind it is gone. A tap has to
    // look the record up anew and do nothing when it isn't found, since a pointer kept from before
    // would no longer be valid.
    DataManager::getInstance()->removeBuilding(77);
    const int before = view()->getDialogCount();
    building->onClicked();
    EXPECT_EQ(view()->getDialogCount(), before);
}

} // namespace
} // namespace varnhelm::test
