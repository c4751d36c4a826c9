#pragma once
// The speed-up dialog of every queue: building work, research, soldier and defence drafts and
// marching troops. It shows the queue's progress and time left, the player's gold and the
// speed-up goods of the queue's kind, each used when owned or bought from the shop, and closes
// at once when the queue's end time is reached.

#include <memory>
#include <set>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"

class AppMessage;
class DynamicVListView;

namespace engine::ui {
class Button;
class LoadingBar;
class Text;
} // namespace engine::ui

class ProgressBoostDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(ProgressBoostDialog)

    static constexpr int kDialogType = -39;
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_progress_boost_dialog.json";
    // The kinds of queue it speeds up.
    static constexpr int kKindBuilding = 0;
    static constexpr int kKindTechnology = 1;
    static constexpr int kKindBarrack = 2;
    static constexpr int kKindDefence = 3;
    static constexpr int kKindTroop = 4;
    // Below this many seconds left the dialog is covered.
    static constexpr long long kMaskSeconds = 4;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    int getDialogType() override { return kDialogType; }

    // Times in seconds; usedGid is the goods just used, −1 when opening.
    void prepareShowBuilding(long long start, long long end, long long originalEnd, int inner, int x, int y,
                             int usedGid);
    // inner, x and y of the city's College.
    void prepareShowTechnology(long long start, long long end, long long originalEnd, int inner, int x, int y,
                               int tid, int usedGid);
    void prepareShowBarrack(long long start, long long end, long long originalEnd, int qid, int usedGid);
    void prepareShowDefence(long long start, long long end, long long originalEnd, int qid, int usedGid);
    void prepareShowTroop(long long start, long long end, long long originalEnd, int troopId, int usedGid);
    // "kind" (0 when absent), "start", "end", "originalEnd", "inner", "x", "y", "tid", "qid",
    // "troopId", "usedGid": the preparation of the kind.
    void prepareShowWith(const BundleData& args) override;
    void setProgressTime(long long start, long long end, long long originalEnd);

    void onUseGood(const MemGood* goods);
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);
    void onItemShow(DynamicVListView* list, int index, engine::ui::Widget* row);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    int getKind() const { return m_kind; }
    int getInner() const { return m_inner; }
    int getX() const { return m_x; }
    int getY() const { return m_y; }
    int getQueueId() const { return m_qid; }
    int getTargetId() const { return m_targetId; }
    long long getStartTime() const { return m_start; }
    long long getEndTime() const { return m_end; }
    long long getOriginalEndTime() const { return m_originalEnd; }
    const std::vector<MemGood>& getGoodsList() const { return m_goods; }
    const std::vector<MemShopInfo>& getShopInfos() const { return m_offers; }
    DynamicVListView* getListView() const { return m_list; }
    engine::ui::LoadingBar* getBar() const { return m_bar; }
    engine::ui::Text* getTimeLeftLabel() const { return m_timeLeft; }
    engine::ui::Text* getGoldLabel() const { return m_gold; }
    engine::ui::Widget* getMask() const { return m_mask; }

    // int((1 − (end − now) / (originalEnd − start)) × 100), at least 1; a span ≤ 0 gives 100.
    static int barPercent(long long start, long long end, long long originalEnd, long long now);

private:
    // Kind, times and the goods count: what every preparation shares. Without a used goods
    // the kind's list is asked for.
    void prepareKind(int kind, long long start, long long end, long long originalEnd, int usedGid);
    void requestGoodsList();
    void onGoodsList(const std::vector<std::unique_ptr<MemGood>>& list);
    void refreshRow(int index);
    void subscribe(LogicTriggerEvent event);

    int m_kind = -1;
    int m_inner = 0;
    int m_x = 0;
    int m_y = 0;
    int m_qid = 0;
    // The troop id (kind 4) or the technic id (kind 1).
    int m_targetId = 0;
    long long m_start = 0;
    long long m_end = 0;
    long long m_originalEnd = 0;
    bool m_closing = false;
    std::vector<MemGood> m_goods;
    std::vector<MemShopInfo> m_offers;
    std::set<int> m_subscribed;

    DynamicVListView* m_list = nullptr;
    engine::ui::Widget* m_mask = nullptr;
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_shop = nullptr;
    engine::ui::LoadingBar* m_bar = nullptr;
    engine::ui::Text* m_timeLeft = nullptr;
    engine::ui::Text* m_gold = nullptr;
};
