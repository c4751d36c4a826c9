#pragma once
// One need of a draft or a refund of a dissolve: a resource, people or wall-area icon with an
// amount, and the amount owned when it is shown (red while it is not enough).

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class ArmyDraftNeedItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(ArmyDraftNeedItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/barrack_dlg_draft_dlg_need_item.json";
    static constexpr float kIconWidth = 47.f;

    bool init() override;
    // The icon of the need type (0 to 4 the resources, 9 idle people, 10 wall space).
    void prepareShow(bool showOwned, int resourceType, int owned, int perUnitNeed);
    void refresh(int need, int owned);

    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::Text* getCountLabel() const { return m_count; }

private:
    bool m_showOwned = false;
    int m_owned = 0;
    int m_perUnitNeed = 0;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::Text* m_count = nullptr;
};
