#pragma once
// What the gold pack rows share: a copy of the pack, its gold amount, picture and dollar price,
// the reward column, the buy tap that hands the pack to the platform store, and for the larger
// rows the name, description and count-down of the offer. Each row kind says where its reward
// entries go and what happens when its count-down runs out.

#include <string>
#include <vector>

#include "Model/GoodsRecords.h"
#include "ui/Layout.h"

class MoneyRewardGoodsItem;

namespace engine::ui {
class Button;
class ImageView;
class Text;
class TextBMFont;
} // namespace engine::ui

class MoneyPurchaseItem : public engine::ui::Layout {
public:
    static constexpr float kSlotHeight = 88.f;
    // Pack id → the second it was first shown, kept across restarts.
    static constexpr const char* kFirstSeenKey = "shop_cd_time";

    virtual void prepareShow(const CfgMoneyShop* pack);
    void updatePerSecond(float dt);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    // countdownTime − the time since the pack was first shown, modulo the cycle (the cycle
    // itself when first shown now; 0 for a cycle of 0). Records a first sighting.
    static int cycleRemaining(int packId, int cycleSeconds, long long nowSeconds);
    // "4.99 USD" from 499 cents.
    static std::string priceText(int cents);

    const CfgMoneyShop& getPack() const { return m_pack; }
    int getRemaining() const { return m_remaining; }
    bool isCountdownRunning() const { return m_running; }
    bool hasAskedReload() const { return m_askedReload; }
    engine::ui::Button* getBuyButton() const { return m_buy; }
    engine::ui::TextBMFont* getCountLabel() const { return m_count; }
    engine::ui::ImageView* getGoldImage() const { return m_gold; }
    engine::ui::Widget* getRewardPanel() const { return m_rewardPanel; }
    engine::ui::Text* getTimeLabel() const { return m_time; }
    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getDescriptionLabel() const { return m_description; }
    const std::vector<MoneyRewardGoodsItem*>& getRewardEntries() const { return m_rewards; }

protected:
    // Paths of the widgets whose names differ between the layouts; null where the row has none.
    struct Paths {
        const char* gold;
        const char* name;
        const char* description;
        const char* time;
    };
    bool initItem(const char* layoutFile, const char* owner, const Paths& paths);
    // Where the reward entries go.
    virtual void fillRewards() = 0;
    // The seconds left when filled; rows without a count-down keep it stopped.
    virtual bool hasCountdown() const { return true; }
    virtual int initialRemaining(long long nowSeconds) const;
    // The count-down ran out: a cyclic row starts its next cycle and keeps its text.
    virtual void onCountdownEnd();
    virtual void onRewardPanelTap() {}

    MoneyRewardGoodsItem* addReward(float y);
    // One entry per goods from y downwards, a slot apart, each with its separator; the y after.
    float addGoods(std::size_t count, float y);
    void showCountdown();

    CfgMoneyShop m_pack;
    int m_remaining = -1;
    bool m_running = false;
    bool m_askedReload = false;
    engine::ui::Button* m_buy = nullptr;
    engine::ui::TextBMFont* m_count = nullptr;
    engine::ui::ImageView* m_gold = nullptr;
    engine::ui::Widget* m_rewardPanel = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_description = nullptr;
    engine::ui::Text* m_time = nullptr;
    std::vector<MoneyRewardGoodsItem*> m_rewards;
};
