#pragma once
// City summary tests: the building-dialog city (government 12, hotel 13 at level 3, no office)
// with the summary's strings and pictures, and helpers to open the summary, answer its two
// requests and reach its pages.

#include <string>

#include "CityDialog/CityDialogFixture.h"

class CitySummaryInfoDialog;
class CitySummaryInfoHeroPanel;
class CitySummaryInfoOfficialPanel;
class CitySummaryInfoSoldierPanel;

namespace varnhelm::test {

class CitySummaryFixture : public CityDialogFixture {
protected:
    void SetUp() override;

    // Shown and slid in; its two requests taken.
    CitySummaryInfoDialog* openSummary();
    // A hero record with these members over a plain hero of level 10, face 3 and star 2.
    static std::string hero(int hid, int state, const std::string& extra = "");
    void heroReply(const std::string& heroes);
    void militaryReply(const std::string& members);
    // The page shown, when it is of that class.
    CitySummaryInfoOfficialPanel* officialPage(CitySummaryInfoDialog* dialog);
    CitySummaryInfoHeroPanel* heroPage(CitySummaryInfoDialog* dialog);
    CitySummaryInfoSoldierPanel* soldierPage(CitySummaryInfoDialog* dialog);
    MemBuilding* addBuilding(int id, int kind, int level);
    static std::string lastToast();
    // A finished touch on the owner's button, then two frames.
    template <class T> void click(T* owner, engine::ui::Widget* button) {
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(button, nullptr);
        owner->onButtonClick(button, engine::ui::TouchEventType::ENDED);
        step(2);
    }
};

} // namespace varnhelm::test
