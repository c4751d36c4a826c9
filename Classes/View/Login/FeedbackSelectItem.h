#pragma once
// One subject of the feedback page.

#include <string>

#include "View/Login/FeedbackZoneType.h"
#include "View/Widget/SelectRowItem.h"

class FeedbackSelectItem : public SelectRowItem {
public:
    ENGINE_CREATE_FUNC(FeedbackSelectItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_feedback_dialog_item_pnl.json";

    bool init() override;
    void prepareShow(FeedbackZoneType zone);
    FeedbackZoneType getFeedbackZoneType() const { return m_zone; }
    // The row's shown name.
    std::string getFeedbackSubjectString() const;

    template <class T, class C> void addFeedbackSelectEventListener(T* target, void (C::*member)(FeedbackSelectItem*)) {
        C* owner = static_cast<C*>(target);
        setSelectCallback([owner, member, this]() { (owner->*member)(this); });
    }
    void fireFeedbackSelectEvent() { fireSelectEvent(); }
    using SelectRowItem::onSelfClick;

protected:
    engine::ui::Widget* createCloneInstance() override { return FeedbackSelectItem::create(); }

private:
    FeedbackZoneType m_zone = FeedbackZoneInApp;
};
