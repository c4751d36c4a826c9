#pragma once
// The union gifts, ten a page: the union's gift level with its experience, each gift counting
// down its time, opened one by one or all at once, and expired or opened gifts deleted.

#include <list>
#include <memory>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Union/UnionGiftItem.h"

class DynamicAnimateVListView;
class GeneralTitleBar;
class TriggerArgs;

namespace Protocol::Union {
class GetUnionGiftListRespons;
}

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
} // namespace engine::ui

class UnionGiftDialog : public SlideDialog {
public:
    static constexpr int kDialogType = -225;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_union_dlg_union_gift_dlg.json";
    static constexpr int kPageSize = 10;

    ENGINE_CREATE_FUNC(UnionGiftDialog)
    bool init() override;
    int getDialogType() override { return kDialogType; }
    bool isNeedMask() override { return false; }
    void onEnter() override;
    void hideDialog() override;
    void prepareShowWith(const BundleData&) override { prepareShow(); }

    void prepareShow();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    void onListShowEvent(DynamicAnimateVListView* list, int index, engine::ui::Widget* row);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void refreshExp();
    void refreshStateAt(int giftId);
    void checkMainGiftState();
    // One toast: the start text, each entry with its count, commas between and a full stop last.
    void toastResourcesGoods(const std::list<MemResourceGood>& resources, const std::list<MemGood>& goods);
    static std::string resourcesGoodsText(const std::list<MemResourceGood>& resources, const std::list<MemGood>& goods);

    const std::vector<UnionGiftStruct>& getGifts() const { return m_gifts; }
    int getLastIndex() const { return m_lastIndex; }
    bool isPagingOn() const { return m_paging; }
    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Button* getOpenAllButton() const { return m_openAll; }
    engine::ui::Button* getDeleteAllButton() const { return m_deleteAll; }
    engine::ui::LoadingBar* getExpBar() const { return m_bar; }
    engine::ui::Text* getLevelLabel() const { return m_levelLabel; }
    GeneralTitleBar* getTitleBar() const { return m_titleBar; }

private:
    void askPage(int start, int end, bool sort);
    void takeExp(int level, int experience, int toNext);
    void takePage(const Protocol::Union::GetUnionGiftListRespons& page);
    // The gift of that id becomes the opened one; false when none has it.
    bool replaceOpened(const MemUnionGift& opened);
    void refillRows();
    std::vector<int> idsWhere(bool unopened) const;

    int m_level = 0;
    int m_experience = 0;
    int m_toNextLevel = 0;
    std::vector<UnionGiftStruct> m_gifts;
    int m_lastIndex = 0;
    bool m_paging = true;
    bool m_pageInFlight = false;
    GeneralTitleBar* m_titleBar = nullptr;
    engine::ui::Text* m_levelLabel = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Text* m_barLabel = nullptr;
    engine::ui::Button* m_openAll = nullptr;
    engine::ui::Button* m_deleteAll = nullptr;
    DynamicAnimateVListView* m_list = nullptr;
};
