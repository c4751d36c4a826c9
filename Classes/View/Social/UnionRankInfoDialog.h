#pragma once
// A union's public card: tag and name, leader, members, rank, prestige, language, the prestige
// needed to join, introduction and flag; a player without a union can apply from it.
// UnionDetailManager opens it once the detail has arrived.

#include <memory>

#include "Core/Dialog/PopupDialog.h"
#include "Model/UnionRecords.h"
#include "View/Widget/UnionDetailView.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui
class UnionFlagNode;

class UnionRankInfoDialog : public PopupDialog, public UnionDetailView {
public:
    static constexpr int kDialogType = -140;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog_union_info_dlg.json";
    static constexpr engine::Color3B kIntroColor = engine::Color3B(0, 0, 0);
    static constexpr engine::Color3B kNoIntroColor = engine::Color3B(50, 50, 50);

    ENGINE_CREATE_FUNC(UnionRankInfoDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    // "unionId", "name", "tag" and "flag".
    void prepareShowWith(const BundleData& args) override;
    // Keeps its own copy and shows it.
    void prepareShow(const MemUnionDetail& detail) override;
    void refresh();
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

    const MemUnionDetail& getDetail() const { return m_detail; }
    engine::ui::Text* getLabel(const std::string& path) const;
    engine::ui::Button* getApplyButton() const { return m_apply; }
    engine::ui::Button* getCloseButton() const { return m_close; }
    UnionFlagNode* getFlag() const { return m_flag; }

private:
    MemUnionDetail m_detail;
    engine::ui::Widget* m_root = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_leader = nullptr;
    engine::ui::Text* m_member = nullptr;
    engine::ui::Text* m_rank = nullptr;
    engine::ui::Text* m_prestige = nullptr;
    engine::ui::Text* m_language = nullptr;
    engine::ui::Text* m_condition = nullptr;
    engine::ui::Text* m_intro = nullptr;
    engine::ui::Widget* m_flagPanel = nullptr;
    UnionFlagNode* m_flag = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_apply = nullptr;
};
