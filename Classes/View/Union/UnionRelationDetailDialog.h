/*
 * Declares a dialog that takes no data: its content comes from the layout and init, and its type
 * number is what it is registered under.
 */
#pragma once
// What the three relations mean, each title in its relation's colour.

#include "Core/Dialog/SlideDialog.h"

class UnionRelationDetailDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -195;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_relation_detail_dialog.json";

    ENGINE_CREATE_FUNC(UnionRelationDetailDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    // Arguments are ignored, as nothing shown depends on the caller.
    void prepareShowWith(const BundleData&) override {}
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

private:
    engine::ui::Widget* m_close = nullptr;
};
