#pragma once
// The research running in the current city, opened from a technic that cannot start meanwhile:
// its levels, time left, speed-up or help, and stop. It keeps the queue's tid and finds the
// queue entry again every frame, closing when it is gone or the time has run out.

#include <memory>

#include "Core/Dialog/CommonWarningDialog.h"
#include "Core/Dialog/SlideDialog.h"
#include "Model/MemQueue.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "View/Widget/DialogTypes.h"

class AppMessage;
class FaceBase;

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
} // namespace engine::ui

class CurrentStudyItemDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(CurrentStudyItemDialog)
    static constexpr int kDialogType = DialogTypes::kCurrentStudyItem;
    static constexpr const char* kLayoutFile = "TarnholtUI/city_common_upgrade_boost_dlg.json";
    static constexpr const char* kIconBack = "TarnholtUI/college_ui/college_ui_icon_back.png";

    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    void update(float dt) override;

    // ---- own virtual operations ----
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    void prepareShow(const MemTechnicQueue* queue);
    bool checkHelpState() const;
    void onWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    void onHelpReply(bool isError, std::shared_ptr<AppMessage> message);
    // Events 152 and 39.
    void onHelpEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    int getTid() const { return m_tid; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }
    engine::ui::Button* getBoostButton() const { return m_boost; }
    engine::ui::Button* getStopButton() const { return m_stop; }

private:
    // The queue entry of the kept tid, or null.
    MemTechnicQueue* queue() const;
    void close();

    int m_tid = 0;
    bool m_helpAsked = false;
    engine::ui::Button* m_closeButton = nullptr;
    engine::ui::Button* m_stop = nullptr;
    engine::ui::Button* m_boost = nullptr;
    engine::ui::Text* m_boostTitle = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_levelNow = nullptr;
    engine::ui::Text* m_levelNext = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    FaceBase* m_face = nullptr;
};
