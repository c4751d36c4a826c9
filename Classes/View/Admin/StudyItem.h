/*
 * Declares a list row that works from its own copy of a technic record, so it stays usable when
 * the list it was filled from changes. The list clones it from a model and fills it through
 * prepareShow, which may be called repeatedly with different technics. Timer, touch and bus
 * callbacks then read that copy and update the child widgets found once in init.
 */
#pragma once
// One technic of the research list: picture, name with its levels, and either the description or
// the running research (its city, time left, speed-up or help, cancel). It keeps its own copy of
// the record it shows.

#include <memory>

#include "Core/Dialog/WarningDialogManager.h"
#include "Core/Dialog/CommonWarningDialog.h"
#include "Model/MemArmyOffer.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"
#include "ui/Layout.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class LoadingBar;
class Text;
} // namespace engine::ui

class StudyItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(StudyItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/college_dlg_study_panel_item.json";
    // Shorter than a second, so the countdown in whole seconds does not visibly lag behind the
    // clock.
    static constexpr float kTickSeconds = 0.5f;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // ---- own virtual operation ----
    virtual void prepareShow(int buildingId, const MemCollegeTech* record, int unused);

    bool checkHelpState() const;
    // Returns a separate copy, whereas getRecord below returns a reference whose content changes
    // when the row is filled again.
    MemCollegeTech getMem() const { return m_record; }
    const MemCollegeTech& getRecord() const { return m_record; }
    void updateState(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onWarningEvent(engine::Ref* sender, WarningDialogEventType event);
    void onHelpReply(bool isError, std::shared_ptr<AppMessage> message);
    // Events 152 and 39.
    void onHelpEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getCityName() const { return m_cityName; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }
    engine::ui::Button* getBoostButton() const { return m_boost; }
    engine::ui::Button* getCancelButton() const { return m_cancel; }
    engine::ui::Widget* getNormalPart() const { return m_normal; }
    engine::ui::Widget* getStudyPart() const { return m_study; }
    engine::ui::Widget* getCityBack() const { return m_cityBack; }
    engine::ui::Widget* getLock() const { return m_lock; }

protected:
    // Cloning builds a complete new row through create, which runs init and looks up the clone's
    // own widgets.
    engine::ui::Widget* createCloneInstance() override { return StudyItem::create(); }
    // Left empty because the clone has already loaded its children from the layout; copying the
    // model's as well would double them.
    void copyClonedWidgetChildren(engine::ui::Widget*) override {}

private:
    bool inCurrentCity() const;

    int m_buildingId = 0;
    MemCollegeTech m_record;
    // True from an accepted help request until it is answered, fails, times out or the row gets
    // another technic.
    bool m_helpAsked = false;
    // These pointers refer to children owned by the widget tree. After a successful init none is
    // null.
    engine::ui::ImageView* m_avatar = nullptr;
    engine::ui::Widget* m_lock = nullptr;
    engine::ui::Widget* m_mask = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Widget* m_normal = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Text* m_condition = nullptr;
    engine::ui::Widget* m_study = nullptr;
    engine::ui::Widget* m_cityBack = nullptr;
    engine::ui::Text* m_cityName = nullptr;
    engine::ui::Button* m_boost = nullptr;
    engine::ui::Button* m_cancel = nullptr;
    engine::ui::Text* m_time = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
};
