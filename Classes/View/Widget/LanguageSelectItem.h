/*
 * A selectable row that remembers its language zone and hands itself to the listener, which can
 * then ask it for the zone.
 */
#pragma once
// One language of the language page.

#include "Util/LocalizationManager.h"
#include "View/Widget/SelectRowItem.h"

class LanguageSelectItem : public SelectRowItem {
public:
    ENGINE_CREATE_FUNC(LanguageSelectItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_setting_dialog_language_dialog_item_pnl.json";

    bool init() override;
    // The name is the language's own text key, "setting_language_" and its locale name.
    void prepareShow(LanguageZoneType zone);
    LanguageZoneType getLanguageZoneType() const { return m_zone; }

    // The target is cast to C, the class that declares the member. The callback holds bare
    // pointers, so the target must live as long as the row can fire.
    template <class T, class C> void addLanguageSelectEventListener(T* target, void (C::*member)(LanguageSelectItem*)) {
        C* owner = static_cast<C*>(target);
        setSelectCallback([owner, member, this]() { (owner->*member)(this); });
    }
    void fireLanguageSelectEvent() { fireSelectEvent(); }
    using SelectRowItem::onSelfClick;

protected:
    engine::ui::Widget* createCloneInstance() override { return LanguageSelectItem::create(); }

private:
    // Holds English until the first prepareShow.
    LanguageZoneType m_zone = LanguageZoneEnglish;
};
