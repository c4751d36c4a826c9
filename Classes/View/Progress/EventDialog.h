#pragma once
// The list of events: running ones first, then those to come, then those over, with the count
// of running events; a row opens the detail that fits its event's type.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/EventRecords.h"
#include "Net/AppMessage.h"

class GeneralTitleBar;

namespace engine::ui {
class ListView;
class Text;
} // namespace engine::ui

class EventBaseDetailDialog;

class EventDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -177;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_event_dialog.json";
    static constexpr float kSpacerWidth = 720.f;
    static constexpr float kSpacerHeight = 110.f;
    static constexpr int kTitleBarZ = 2;

    ENGINE_CREATE_FUNC(EventDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }
    // The list is asked for when the slide-in ends.
    void prepareShow() {}
    void onShowDidEnd() override;
    void refresh();
    void showDetail(const MemEventItem& event);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // The detail dialog of an event type; null for types without one.
    static EventBaseDetailDialog* createDetail(int eventType);

    const std::vector<MemEventItem>& getEvents() const { return m_events; }
    engine::ui::ListView* getList() const { return m_list; }
    engine::ui::Text* getCount() const { return m_count; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    engine::ui::ListView* m_list = nullptr;
    engine::ui::Text* m_count = nullptr;
    GeneralTitleBar* m_titleBar = nullptr;
    std::vector<MemEventItem> m_events;
};
