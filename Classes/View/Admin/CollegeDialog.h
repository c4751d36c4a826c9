#pragma once
// The college's dialog: information and study. It keeps the technic list of the building
// information and of every technic reply; the study tab, its rows and the detail draw from it.

#include <memory>
#include <string>
#include <vector>

#include "Model/MemArmyOffer.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/GeneralTabGroups.h"

class StudyPanel;

class CollegeDialog : public FeatureDialogBase {
public:
    static constexpr int kDialogType = DialogTypes::kCollege;

    ENGINE_CREATE_FUNC(CollegeDialog)
    // A research ended in another city asks fresh information at most this often.
    static constexpr double kRefreshSeconds = 3.0;

    bool init() override;
    int getDialogType() override { return kDialogType; }
    General2TabGroup* getTabs() const { return m_tabs; }
    void onEnter() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) override;
    void onOtherResponse(std::shared_ptr<AppMessage> message) override;
    void extraBuildingInfo(const Protocol::Building::GetBuildingInfoResponse& reply) override;
    void onDestroyTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args) override;
    void onTabSwitch(TabGroup* sender, int oldIndex, int newIndex) override;
    void switchToNext() override;

    // The reply of a technic request sent by a row or a detail reaches this dialog.
    void setMessageRespons(const char* type, const char* action);
    void forceRefresh();
    std::vector<MemCollegeTech>& getTechList() { return m_techList; }
    // The research running in the current city, or null.
    MemCollegeTech* getCurrentStudyItem();
    // The study tab when it is the shown one.
    StudyPanel* getStudyPanel() const;
    bool isOpenOnResearch() const { return m_openOnResearch; }

    // Events 88 and 100.
    void onTechnicEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

private:
    General2TabGroup* m_tabs = nullptr;
    void rebuildTechList(const Json::Value& data);
    void prepareStudyPanel();

    std::vector<MemCollegeTech> m_techList;
    double m_lastInfoSeconds = 0;
    bool m_openOnResearch = false;
};
