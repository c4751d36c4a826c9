#pragma once
// The detail of a technic, sliding in over the research list: name, picture, description, the
// costs against the city's stock, the unmet conditions, the next level, and research, finish at
// once, stop and speed-up or help. It keeps its own copy of the technic, taken again from the
// college's list (same tid) whenever the list is rebuilt; without one it closes.

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemArmyOffer.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "ui/Layout.h"

class AppMessage;
class StudyPanel;
class THNeedPanel;

namespace engine::ui {
class Button;
class ImageView;
class ListView;
class LoadingBar;
class ScrollView;
class Text;
} // namespace engine::ui

class StudyInfoDialog : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(StudyInfoDialog)
    static constexpr const char* kLayoutFile = "TarnholtUI/college_dlg_study_panel_item_detail_dlg.json";
    static constexpr float kBackHeight = 860.f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kTickSeconds = 0.5f;
    static constexpr int kMaxLevel = 10;

    enum Mode { ModeCanStudy = 0, ModeStudying = 1, ModeBlocked = 2 };

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // ---- own virtual operation ----
    virtual void prepareShow(int buildingId, const MemCollegeTech* record);

    // The record again from the college's list; closes when the technic is no longer listed.
    void refresh();
    void onShow();
    void onHide();
    bool checkHelpState() const;
    void showCurrentStudyDialog();
    void setPanel(StudyPanel* panel) { m_panel = panel; }

    void updateState(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    void onHelpReply(bool isError, std::shared_ptr<AppMessage> message);
    // Events 152 and 39.
    void onHelpEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    int getMode() const { return m_mode; }
    bool isClosing() const { return m_closing; }
    const MemCollegeTech& getRecord() const { return m_record; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getNextTitle() const { return m_nextTitle; }
    engine::ui::Text* getNextDescription() const { return m_nextDescription; }
    engine::ui::Text* getPriceLabel() const { return m_price; }
    engine::ui::Button* getStudyButton() const { return m_studyButton; }
    engine::ui::Button* getStudyNowButton() const { return m_studyNowButton; }
    engine::ui::Button* getStopButton() const { return m_stopButton; }
    engine::ui::Button* getBoostButton() const { return m_boostButton; }
    engine::ui::Widget* getStudyPart() const { return m_studyPart; }
    engine::ui::Widget* getStudyingPart() const { return m_studyingPart; }
    engine::ui::Widget* getConditionPart() const { return m_conditionPart; }
    engine::ui::ListView* getConditionList() const { return m_conditionList; }
    THNeedPanel* getNeedPanel() const { return m_needPanel; }

private:
    void showParts(bool study, bool studying, bool condition);
    void fillNeeds();
    void fillConditions();
    void fillNextLevel();
    bool inCurrentCity() const;

    int m_buildingId = 0;
    MemCollegeTech m_record;
    int m_mode = ModeCanStudy;
    bool m_helpAsked = false;
    bool m_closing = false;
    StudyPanel* m_panel = nullptr;
    engine::ui::Widget* m_container = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::ImageView* m_avatar = nullptr;
    engine::ui::Widget* m_studyPart = nullptr;
    engine::ui::Button* m_studyButton = nullptr;
    engine::ui::Text* m_studyTime = nullptr;
    engine::ui::Button* m_studyNowButton = nullptr;
    engine::ui::Text* m_price = nullptr;
    engine::ui::Widget* m_studyingPart = nullptr;
    engine::ui::Button* m_stopButton = nullptr;
    engine::ui::Button* m_boostButton = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::Widget* m_conditionPart = nullptr;
    engine::ui::ListView* m_conditionList = nullptr;
    engine::ui::Text* m_nextTitle = nullptr;
    engine::ui::ScrollView* m_nextScroll = nullptr;
    engine::ui::Text* m_nextDescription = nullptr;
    engine::ui::Button* m_infoButton = nullptr;
    engine::ui::Widget* m_needBack = nullptr;
    THNeedPanel* m_needPanel = nullptr;
};
