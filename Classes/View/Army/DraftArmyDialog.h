#pragma once
// Drafting soldiers or building wall defences: the count with what it needs of resources,
// people or wall area, its time and the gold to finish it at once, and the draft or draft-now
// request, whose reply goes to the barrack or wall dialog.

#include "View/Army/ArmyCountDialog.h"

class DraftArmyDialog : public ArmyCountDialog {
public:
    ENGINE_CREATE_FUNC(DraftArmyDialog)

    static constexpr int kDialogType = -115;
    static constexpr const char* kLayoutFile = "TarnholtUI/barrack_dlg_draft_dlg.json";
    // Until the player's third draft a draft takes at most this many.
    static constexpr int kEarlyDraftCap = 50;
    static constexpr int kEarlyDraftCount = 2;
    static constexpr int kFirstCount = 10;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // "buildingId", "isWall" (0 or 1) and "sid": that army of the open barrack or wall dialog.
    void prepareShowWith(const BundleData& args) override;

    // The dialog keeps its own copy of the army.
    void prepareShow(int buildingId, const MemBarrackArmy* army, bool isWall);
    int countMax();
    void updateNeedItems() override;
    static int goldCostByTimeLeftInDraft(int seconds);

    int getGoldCost() const { return m_goldCost; }
    // count × draft time, whole seconds (saturated).
    int getDraftSeconds() const { return m_seconds; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Text* getCostLabel() const { return m_cost; }
    engine::ui::Button* getBuildButton() const { return m_build; }
    engine::ui::Button* getBuildNowButton() const { return m_buildNow; }

protected:
    void onOwnButton(engine::Ref* sender) override;
    void onCountChanged() override;

private:
    // What is owned of the type now: resources cut to whole numbers, idle people or the
    // wall's free area.
    long long owned(int type) const;
    void sendDraft(bool now);

    std::map<int, int> m_needs;
    int m_goldCost = 0;
    int m_seconds = 0;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Button* m_build = nullptr;
    engine::ui::Text* m_buildTitle = nullptr;
    engine::ui::Button* m_buildNow = nullptr;
    engine::ui::Text* m_cost = nullptr;
    engine::ui::Text* m_buildNowTitle = nullptr;
};
