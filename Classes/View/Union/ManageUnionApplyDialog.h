/*
 * Declares a dialog that pairs a paged list of applicants with a switch and a number field for the
 * prestige rule. prepareShow sets the rule and requests the first page, and after that list, input
 * and reply events drive the rest. The widget pointers are null until init has set them.
 */
#pragma once
// The applications to join the union, page by page, with accept and reject per row, and the
// union's minimum-prestige rule for applicants.

#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Core/Overlay/EditText.h"
#include "Model/UnionRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Union/UnionPageCursor.h"

class DynamicVListView;
class GeneralTitleBar;
class TriggerArgs;

namespace engine::ui {
class CheckBox;
// Declared without its values, which is enough for the handler's signature; code that names a
// value needs the full definition from the CheckBox header.
enum class CheckBoxEventType;
} // namespace engine::ui

class ManageUnionApplyDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -130;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_info_pnl_manage_apply_dlg.json";
    // Ten digits are enough for the largest 32-bit int, 2147483647.
    static constexpr int kPrestigeDigitsMost = 10;

    ENGINE_CREATE_FUNC(ManageUnionApplyDialog)
    bool init() override;
    void onEnter() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    // Opens the dialog from a bundle, which must carry the switch and the minimum as ints under
    // these two keys.
    void prepareShowWith(const BundleData& args) override {
        prepareShow(args.getInt("leastprestigesetting"), args.getInt("leastprestige"));
    }

    void prepareShow(int ruleOn, int minimumPrestige);
    void getApplyListByPage(int page);
    void acceptApply(int uid);
    void rejectApply(int uid);
    void changeLeastPrestige(int value);
    // Carries no value; the reply tells whether the rule is now on.
    void changeSettingLeastPrestige();
    void onListShowEvent(DynamicVListView* list, int index, engine::ui::Widget* item);
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    void onTextFieldEvent(EditText* field, EditTextEventType type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);

    // Refers to the live vector, which changes as replies arrive, so copy it to keep a page.
    const std::vector<MemUnionApplyListItem>& getApplications() const { return m_applications; }
    const UnionPageCursor& getCursor() const { return m_cursor; }
    bool isRuleOn() const { return m_ruleOn != 0; }
    int getMinimumPrestige() const { return m_minimumPrestige; }
    DynamicVListView* getList() const { return m_list; }
    engine::ui::CheckBox* getRuleBox() const { return m_ruleBox; }
    engine::ui::Widget* getInputBlock() const { return m_inputBlock; }
    EditText* getInput() const { return m_input; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    bool mayChangeRule() const;
    void fill(const std::vector<MemUnionApplyListItem>& applications);
    void showRule();

    // The index of a record is also the index of its row, so both are cleared and extended
    // together.
    std::vector<MemUnionApplyListItem> m_applications;
    UnionPageCursor m_cursor;
    // Holds only 0 or 1; other nonzero values are turned into 1 before they are stored.
    int m_ruleOn = 0;
    int m_minimumPrestige = 0;
    GeneralTitleBar* m_titleBar = nullptr;
    DynamicVListView* m_list = nullptr;
    engine::ui::CheckBox* m_ruleBox = nullptr;
    // Contains the minimum's input field and is visible only while the rule is on.
    engine::ui::Widget* m_inputBlock = nullptr;
    EditText* m_input = nullptr;
};
