/*
 * Defines four ranking panels on one shared template. A traits struct tells RankPanel which record
 * and row item to use and which list of a reply to read; the panel class adds a layout, a default
 * text key, an own-row choice and the rank type string for its requests. The hero panel differs:
 * its rank type follows the selected kind, so it has its own init and check box handling.
 */
#pragma once
// The four leaderboard panels: players, unions, heroes (five rankings chosen with check boxes)
// and cities.

#include <string>

#include "View/Social/RankItems.h"
#include "View/Social/RankPanel.h"

#include "ui/CheckBox.h"

// Compile-time binding for RankPanel; it holds no data.
struct UserRankTraits {
    using Record = MemRankUserItem;
    using Item = UserRankItem;
    // Works with any reply type that has a userList. The result refers into the reply, so the
    // reply must outlive its use.
    template <class R> static const std::vector<Record>& rows(const R& reply) { return reply.userList; }
};
struct UnionRankTraits {
    using Record = MemRankUnionItem;
    using Item = UnionRankItem;
    template <class R> static const std::vector<Record>& rows(const R& reply) { return reply.unionList; }
};
struct HeroRankTraits {
    using Record = MemRankHeroItem;
    using Item = HeroRankItem;
    template <class R> static const std::vector<Record>& rows(const R& reply) { return reply.heroList; }
};
struct CityRankTraits {
    using Record = MemRankCityItem;
    using Item = CityRankItem;
    template <class R> static const std::vector<Record>& rows(const R& reply) { return reply.cityList; }
};

class UserRankPanel : public RankPanel<UserRankTraits> {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog_user_pnl.json";
    ENGINE_CREATE_FUNC(UserRankPanel)
    bool init() override { return initRankPanel(kLayoutFile, "rank_user_txt_default", OwnRow::Player); }

protected:
    std::string rankType() const override { return "user"; }
};

class UnionRankPanel : public RankPanel<UnionRankTraits> {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog_union_pnl.json";
    ENGINE_CREATE_FUNC(UnionRankPanel)
    bool init() override { return initRankPanel(kLayoutFile, "rank_union_txt_default", OwnRow::Union); }

protected:
    std::string rankType() const override { return "union"; }
};

// Everything that depends on the ranking goes through m_kind: rankType turns it into the request
// string, and onCheckBoxEvent is the place where a tap changes it.
class HeroRankPanel : public RankPanel<HeroRankTraits> {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog_hero_pnl.json";
    static constexpr int kKindCount = 5;
    ENGINE_CREATE_FUNC(HeroRankPanel)
    bool init() override;

    // The rank type of a kind: "hero", "heroAffairs", "heroBravery", "heroWisdom", "heroCommand".
    static const char* rankTypeOf(int kind);
    using RankPanelBase::getPage;
    using RankPanelBase::getSearchPage;
    // Declaring this overload would hide the base getPage, and likewise getSearchPage; the using
    // lines above keep the base forms callable. An explicit kind is sent as given and does not
    // change m_kind.
    void getPage(int kind, int page) { sendPage(rankTypeOf(kind), page); }
    void getSearchPage(int kind, int page, const std::string& key) { sendSearch(rankTypeOf(kind), page, key); }
    void onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType event);

    int getKind() const { return m_kind; }
    // Gives null for a kind outside 0 to 4, and also before init has filled the array.
    engine::ui::CheckBox* getCheckBox(int kind) const {
        return kind >= 0 && kind < kKindCount ? m_checks[kind] : nullptr;
    }

protected:
    std::string rankType() const override { return rankTypeOf(m_kind); }
    // Takes any type string, not just the one of the current m_kind.
    bool acceptsRankType(const std::string&) const override { return true; }
    bool takeKindChanged() override;

private:
    int m_kind = 0;
    // Set by a tap and cleared by takeKindChanged.
    bool m_kindChanged = false;
    engine::ui::CheckBox* m_checks[kKindCount] = {};
};

class CityRankPanel : public RankPanel<CityRankTraits> {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_rank_dialog_city_pnl.json";
    ENGINE_CREATE_FUNC(CityRankPanel)
    bool init() override { return initRankPanel(kLayoutFile, "rank_city_txt_default", OwnRow::None); }

protected:
    std::string rankType() const override { return "city"; }
};
