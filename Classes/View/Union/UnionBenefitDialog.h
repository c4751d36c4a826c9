#pragma once
// What a union brings, for a player who has never been in one; its union-list button leads to
// the join dialog once the current city has an embassy of level 1 or more.

#include "Core/Dialog/SlideDialog.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class UnionBenefitDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -176;
    static constexpr int kEmbassyKind = 12;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_benefit_dialog.json";
    static constexpr const char* kValidImage = "TarnholtUI/common_ui/common_icon_valid.png";
    static constexpr const char* kInvalidImage = "TarnholtUI/common_ui/common_icon_invalid.png";

    ENGINE_CREATE_FUNC(UnionBenefitDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    // The validity mark and the union-list button, by the embassy.
    void prepareShow();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    engine::ui::ImageView* getValidMark() const { return m_valid; }
    engine::ui::Widget* getCloseButton() const { return m_close; }
    engine::ui::Widget* getUnionListButton() const { return m_unionList; }

private:
    engine::ui::ImageView* m_valid = nullptr;
    engine::ui::Widget* m_close = nullptr;
    engine::ui::Widget* m_unionList = nullptr;
    engine::ui::Text* m_text = nullptr;
};
