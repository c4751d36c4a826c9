/*
 * Declares two small layout widgets, both showing a single troop or defence kind with its count. A
 * cell is created first and then filled through one of the prepareShow overloads, which take a
 * typed record or a bare type and count. The widget pointers start null, so the getters give
 * nothing useful before init has run.
 */
#pragma once
// The cells of the city's military groups: one soldier kind (portrait, gold frame, count) or one
// wall-defence kind (portrait, count).

#include "Model/MemSoldier.h"
#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class MilitaryArmyItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(MilitaryArmyItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_military_army_item.json";

    bool init() override;
    void prepareShow(const MemSoldierOwned* soldier);
    void prepareShow(const MemOutTroopOwned* soldier);
    void prepareShow(const MemUnionStayTroop* soldier);
    void prepareShow(int soldierType, int count);

    int getSoldierType() const { return m_type; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::ImageView* getGoldenView() const { return m_golden; }
    engine::ui::ImageView* getAvatarView() const { return m_avatar; }

private:
    // Stays 0 until a kind is shown. The groups number kinds from 1, so 0 matches none of them.
    int m_type = 0;
    engine::ui::Text* m_count = nullptr;
    engine::ui::ImageView* m_golden = nullptr;
    engine::ui::ImageView* m_avatar = nullptr;
};

class MilitaryArmyDeItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(MilitaryArmyDeItem)

    static constexpr const char* kLayoutFile = "TarnholtUI/game_cityinfo_ui_military_defence_item.json";
    // Defence kinds follow the 12 soldier kinds in the numbering of prepareShow(type, count).
    static constexpr int kSoldierKinds = 12;

    bool init() override;
    void prepareShow(const MemDefenceOwned* defence);
    // Takes the combined numbering: with 12 soldier kinds in front, the first defence kind is 13
    // here, whereas a record's did starts at 1.
    void prepareShow(int type, int count);

    int getDefenceType() const { return m_type; }
    engine::ui::Text* getCountLabel() const { return m_count; }
    engine::ui::ImageView* getAvatarView() const { return m_avatar; }

private:
    void show(int defenceType, int count);

    int m_type = 0;
    engine::ui::Text* m_count = nullptr;
    engine::ui::ImageView* m_avatar = nullptr;
};
