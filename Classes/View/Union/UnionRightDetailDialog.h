/*
 * Declares a dialog and its row type: the dialog owns the order and choice of rights, while a row
 * knows only one right and one position. Callers come in either through showFor or through
 * prepareShowWith, and both end in the same prepareShow.
 */
#pragma once
// What one position may do: a row per right shown, each with a valid or invalid mark.

#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "View/Union/UnionScreens.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class UnionRightDetailItem : public UnionLayout {
public:
    static constexpr const char* kLayoutFile =
        "TarnholtUI/game_main_ui_union_dlg_member_pnl_position_right_dlg_item.json";
    static constexpr const char* kValidImage = "TarnholtUI/common_ui/common_icon_valid.png";
    static constexpr const char* kInvalidImage = "TarnholtUI/common_ui/common_icon_invalid.png";

    ENGINE_CREATE_FUNC(UnionRightDetailItem)
    bool init() override;
    void prepareShow(int right, int position);

    engine::ui::Text* getRightLabel() const { return m_right; }
    engine::ui::ImageView* getValidImage() const { return m_valid; }

private:
    engine::ui::Text* m_right = nullptr;
    engine::ui::ImageView* m_valid = nullptr;
};

class UnionRightDetailDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -194;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_member_pnl_position_right_dlg.json";
    // Right numbers in display order, top to bottom, which is why they are not sorted. Each is
    // used both for the permission check and for the title, so a number added here needs a title
    // too.
    static constexpr int kShownRights[] = {0, 1, 16, 7, 5, 6, 13, 8, 9, 19, 20, 17};

    ENGINE_CREATE_FUNC(UnionRightDetailDialog)
    // Made, shown, then prepared for the position.
    static UnionRightDetailDialog* showFor(int position);

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // Takes the position from the "position" entry of the bundle, so whoever opens the dialog by
    // arguments must use that key.
    void prepareShowWith(const BundleData& args) override { prepareShow(args.getInt("position")); }
    void prepareShow(int position);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const std::vector<UnionRightDetailItem*>& getRows() const { return m_rows; }
    engine::ui::Text* getPositionLabel() const { return m_position; }
    engine::ui::Widget* getCloseButton() const { return m_close; }

private:
    // The same rows that are children of m_list; prepareShow changes both together.
    std::vector<UnionRightDetailItem*> m_rows;
    engine::ui::Widget* m_list = nullptr;
    engine::ui::Widget* m_close = nullptr;
    engine::ui::Text* m_position = nullptr;
};
