/*
 * Holds the state of the province drop-down: the provinces received, the picked id and the widgets
 * of the sliding list. The layout's entry count and the slide's distances are fixed here as
 * constants that the code relies on together.
 */
#pragma once
// Moving the current city into a province picked from a drop-down of at most 13 (goods 24);
// entry 0, or no choice, sends province 0 for the server to place.

#include <memory>
#include <string>
#include <vector>

#include "Core/Dialog/CommonWarningDialog.h"
#include "View/Dialog/GoodsUseDialog.h"

class MoveCityNormalDialog : public GoodsUseDialog {
public:
    ENGINE_CREATE_FUNC(MoveCityNormalDialog)
    static constexpr int kDialogType = -185;
    static constexpr int kMoveGoodsId = 24;
    static constexpr const char* kLayoutFile = "TarnholtUI/goods_special_movecity_normal.json";
    // Counts the province slots only; the "no choice" entry comes on top, which makes 14 entries
    // in the layout.
    static constexpr int kProvinceCount = 13;
    static constexpr float kListClosedY = 264.f;
    static constexpr float kListOpenY = 4.f;
    // The way from 264 to 4 is 260, exactly five steps of 52. If the step did not divide the
    // distance, the list would stop beyond its end position, since the end is tested after each
    // move.
    static constexpr float kListStep = 52.f;
    static constexpr float kStepSeconds = 0.05f;
    static constexpr const char* kComboDownImage = "TarnholtUI/school_ui/school_ui_combo_btn_down.png";
    static constexpr const char* kComboUpImage = "TarnholtUI/school_ui/school_ui_combo_btn_up.png";

    struct Province {
        int id = 0;
        std::string name;
    };

    bool init() override;
    int getDialogType() override { return kDialogType; }
    // The stock, the offer and the provinces.
    void prepareShow() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;

    void showList();
    void hideList();
    void showAnim(float dt);
    void hideAnim(float dt);
    void onListClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onMoveCityWaringDialogEvent(engine::Ref* sender, WarningDialogEventType event);

    int getSelectedProvince() const { return m_selected; }
    const std::vector<Province>& getProvinces() const { return m_provinces; }
    bool isListOpen() const { return m_open; }
    engine::ui::Widget* getListPanel() const { return m_list; }
    engine::ui::Widget* getListBack() const { return m_listBack; }
    engine::ui::Button* getSpinnerButton() const { return m_spinner; }
    engine::ui::Widget* getSpinnerBack() const { return m_spinnerBack; }
    engine::ui::Text* getChosenLabel() const { return m_chosen; }
    // Entries 0 to 13.
    engine::ui::Widget* getEntry(int index) const;
    engine::ui::Text* getEntryLabel(int index) const;

protected:
    void onConfirm() override;
    void onOtherReply(AppMessage& reply) override;

private:
    void toggleList(bool open);

    std::vector<Province> m_provinces;
    // The province's id as the server gave it, not its place in the list; 0 means no choice.
    int m_selected = 0;
    // Tells which way the list was last sent: it changes when a slide starts, whereas the panel's
    // visibility changes back only when the closing slide ends.
    bool m_open = false;
    engine::ui::Button* m_spinner = nullptr;
    engine::ui::Widget* m_spinnerBack = nullptr;
    engine::ui::Widget* m_list = nullptr;
    engine::ui::Widget* m_listBack = nullptr;
    engine::ui::Text* m_chosen = nullptr;
    std::vector<engine::ui::Widget*> m_entries;
    // Runs parallel to m_entries; slot 0 is null.
    std::vector<engine::ui::Text*> m_entryLabels;
};
