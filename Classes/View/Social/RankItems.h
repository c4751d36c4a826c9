#pragma once
// The rows of the four leaderboards: the rank medal or number, the row's values, and a tap that
// opens the public card of the player, union, hero or city.

#include "Model/SocialRecords.h"
#include "View/Social/SocialScreens.h"

class HeroFace;
class UnionFlagNode;
namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

// The shared shape: layout, medal, whole-row tap, fresh clones.
class RankItemBase : public SocialLayout {
public:
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

protected:
    bool initItem(const char* layoutFile);
    void showRank(int rank);
    engine::ui::Text* label(const char* name);
    // The value label, with its text, placed after its title.
    void showAfter(const char* name, const char* title, const std::string& text);
    virtual void openCard() = 0;
};

class UserRankItem : public RankItemBase {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_new_rank_user_item.json";
    ENGINE_CREATE_FUNC(UserRankItem)
    bool init() override { return initItem(kLayoutFile); }
    void prepareShow(const MemRankUserItem& record);
    const MemRankUserItem& getRecord() const { return m_record; }

protected:
    engine::ui::Widget* createCloneInstance() override { return UserRankItem::create(); }
    void openCard() override;

private:
    MemRankUserItem m_record;
};

class UnionRankItem : public RankItemBase {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_new_rank_union_item.json";
    ENGINE_CREATE_FUNC(UnionRankItem)
    bool init() override;
    void prepareShow(const MemRankUnionItem& record);
    const MemRankUnionItem& getRecord() const { return m_record; }
    UnionFlagNode* getFlag() const { return m_flag; }

protected:
    engine::ui::Widget* createCloneInstance() override { return UnionRankItem::create(); }
    void openCard() override;

private:
    MemRankUnionItem m_record;
    UnionFlagNode* m_flag = nullptr;
};

class HeroRankItem : public RankItemBase {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_new_rank_hero_item.json";
    ENGINE_CREATE_FUNC(HeroRankItem)
    bool init() override;
    void prepareShow(const MemRankHeroItem& record);
    const MemRankHeroItem& getRecord() const { return m_record; }

protected:
    engine::ui::Widget* createCloneInstance() override { return HeroRankItem::create(); }
    void openCard() override;

private:
    MemRankHeroItem m_record;
    engine::ui::Widget* m_facePanel = nullptr;
    HeroFace* m_face = nullptr;
};

class CityRankItem : public RankItemBase {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_new_rank_city_item.json";
    static constexpr float kTypeScale = 0.6f;
    ENGINE_CREATE_FUNC(CityRankItem)
    bool init() override;
    void prepareShow(const MemRankCityItem& record);
    const MemRankCityItem& getRecord() const { return m_record; }
    // The world sprite frame of a city type and level.
    static const char* cityFrame(int type, int level);
    static const char* typeIcon(int type);

protected:
    engine::ui::Widget* createCloneInstance() override { return CityRankItem::create(); }
    void openCard() override;

private:
    MemRankCityItem m_record;
};
