#pragma once
// One row of a requirement panel: icon, name, needed and owned amount, and a valid or invalid
// mark. Rows of city resources (kinds 0 to 5 and 9) follow the city's amounts by themselves.

#include <string>

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
}

// A need given as numbers.
struct MemTHNeedItem {
    std::string name;
    int need = 0;
    int own = 0;
    int type = 0;
};

// A need given as ready texts, met or not as the caller decided.
struct MemTHNeedItem2 {
    std::string name;
    std::string needText;
    std::string ownText;
    bool met = false;
    int type = 0;
};

// Kinds of need: 0 gold, 1 food, 2 wood, 3 rock, 4 iron, 5 people, 6 a building, 7 a
// technology, 8 a paper, 9 idle people, 10 wall space, 11 buy now.
enum THNeedType {
    THNeedGold = 0,
    THNeedFood = 1,
    THNeedWood = 2,
    THNeedRock = 3,
    THNeedIron = 4,
    THNeedPeople = 5,
    THNeedIdlePeople = 9,
    THNeedBuyNow = 11,
};

class THNeedItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(THNeedItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_common_upgrade_pnl_need_item.json";
    static constexpr float kTickInterval = 0.5f;
    static constexpr float kRefreshPeriod = 10.f;

    bool init() override;
    void prepare(const std::string& name, const std::string& needText, const std::string& ownText, bool isMet,
                 int type);
    // The amounts with thousands commas; met when own reaches need.
    void prepare(const std::string& name, int need, int own, int type);
    // The first live refresh follows about a second later.
    void refresh(const MemTHNeedItem& item);
    void refresh(const MemTHNeedItem2& item);
    // Fills a city-resource row again from the current city's amounts.
    void refresh();
    void setAlwaysOk(bool alwaysOk);
    bool isMet() const { return m_met || m_alwaysOk; }
    void showBackImage(bool show);

    int getType() const { return m_type; }
    int getNeed() const { return m_need; }
    engine::ui::Text* getNameLabel() const { return m_nameLabel; }
    engine::ui::Text* getNeedLabel() const { return m_needLabel; }
    engine::ui::Text* getOwnLabel() const { return m_ownLabel; }
    engine::ui::ImageView* getNeedIcon() const { return m_needIcon; }
    engine::ui::ImageView* getValidIcon() const { return m_validIcon; }
    engine::ui::ImageView* getBackImage() const { return m_backImage; }

private:
    void onTick(float dt);
    void showMet();
    // The live amount of a city-resource kind; false for other kinds.
    static bool liveAmount(int type, int& amount);

    engine::ui::Text* m_nameLabel = nullptr;
    engine::ui::Text* m_needLabel = nullptr;
    engine::ui::Text* m_ownLabel = nullptr;
    engine::ui::ImageView* m_needIcon = nullptr;
    engine::ui::ImageView* m_validIcon = nullptr;
    engine::ui::ImageView* m_backImage = nullptr;
    std::string m_name;
    int m_need = 0;
    int m_type = 0;
    bool m_met = true;
    bool m_alwaysOk = false;
    bool m_refreshedOnce = false;
    float m_refreshTimer = 0.f;
};
