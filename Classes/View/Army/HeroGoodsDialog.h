#pragma once
// What the dialogs listing goods for a hero share: the close and shop buttons, the player's gold,
// the bar's rate text, the goods list, and the shop offers of the gids the list shows.

#include <initializer_list>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/GoodsRecords.h"

class AppMessage;
class DynamicAnimateVListView;

namespace engine::ui {
class Button;
class Text;
}

class HeroGoodsDialog : public SlideDialog {
public:
    void update(float dt) override;
    bool isHasShopInfo(int gid) const;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);
    // Each dialog's replies, the shop's prices among them.
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message) = 0;

    DynamicAnimateVListView* getList() const { return m_list; }
    engine::ui::Text* getRateLabel() const { return m_rate; }
    engine::ui::Text* getGoldLabel() const { return m_gold; }

protected:
    // Slides in from the left with the layout and looks up the shared widgets; the layout, or
    // null when it is missing.
    engine::ui::Widget* initFrame(const char* layoutFile);
    // With the shared widgets and the dialog's own all found, puts the list in its holder and
    // wires the buttons and the gold.
    bool finishFrame(const char* owner, const char* layoutFile, std::initializer_list<const void*> own);

    const MemShopInfo* shopInfoOf(int gid) const;
    // Asks the shop for the offers of gids, when there are any.
    void requestShopInfo(const std::set<int>& gids);
    // Keeps a shop reply's offers and shows them on the rows; false for any other message.
    bool takeShopInfo(AppMessage* message);

    // Fills a created row with its offer and the shop offer of the same gid.
    template <class Row, class Offer>
    void showRow(engine::ui::Widget* widget, int index, const std::vector<Offer>& offers) const {
        auto* row = dynamic_cast<Row*>(widget);
        if (!row || index < 0 || index >= static_cast<int>(offers.size())) return;
        row->prepareShow(m_cityId, m_heroId, &offers[index]);
        if (const MemShopInfo* entry = shopInfoOf(offers[index].gid)) row->setCorrespondsShopInfo(entry);
    }

    int m_cityId = 0;
    int m_heroId = 0;
    std::vector<MemShopInfo> m_shop;
    // The first offer of each gid in m_shop, so a list of n rows finds its offers in n steps.
    std::unordered_map<int, std::size_t> m_shopByGid;
    engine::ui::Text* m_rate = nullptr;
    DynamicAnimateVListView* m_list = nullptr;

private:
    engine::ui::Button* m_close = nullptr;
    engine::ui::Button* m_shopButton = nullptr;
    engine::ui::Text* m_gold = nullptr;
    engine::ui::Widget* m_holder = nullptr;
};
