#pragma once
// One soldier kind (1 to 12) or wall-defence kind (13 to 17, defence kind + 12) of the drill
// ground with its picture, small icon and amount; a kind with none is drawn in grey.

#include "ui/Layout.h"

struct MemDefenceOwned;
struct MemSoldierOwned;

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

class SchoolFliedArmyItem : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(SchoolFliedArmyItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_ground_dlg_army_pnl_army_item.json";

    bool init() override;
    void prepareShow(int kind, int amount);
    void prepareShow(const MemSoldierOwned* soldier);
    void prepareShow(const MemDefenceOwned* defence);

    int getKind() const { return m_kind; }
    bool isGray() const { return m_gray; }
    engine::ui::Text* getAmountLabel() const { return m_amount; }
    engine::ui::ImageView* getIcon() const { return m_icon; }
    engine::ui::ImageView* getAvatar() const { return m_avatar; }

private:
    engine::ui::Text* m_amount = nullptr;
    engine::ui::ImageView* m_icon = nullptr;
    engine::ui::ImageView* m_avatar = nullptr;
    int m_kind = 0;
    bool m_gray = false;
};
