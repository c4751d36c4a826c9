#pragma once
// The six percentage bonuses a hero gives as city chief (resources, training, building,
// research) and as troop leader (attack, defence), shared by every hero screen and card.

#include <string>

#include "ui/Layout.h"

namespace engine::ui {
class ImageView;
class Text;
}

struct MemHero;
struct MemHotelHero;
struct MemHotelStarHero;

class RecruitHeroBufInfo : public engine::ui::Layout {
public:
    ENGINE_CREATE_FUNC(RecruitHeroBufInfo)
    static constexpr const char* kLayoutFile = "TarnholtUI/city_hotel_dlg_recruit_hero_buf_info.json";
    static constexpr int kLabelCount = 6;

    bool init() override;
    void setInfoSize(float width, float height);
    void prepareShow(int bravery, int affairs, int wisdom);
    // The hero's effective attributes, goods included.
    void prepareShow(const MemHero* hero);
    // Base plus added points.
    void prepareShow(const MemHotelHero* hero);
    void prepareShow(const MemHotelStarHero* hero);

    // One bonus line as the labels show it: caption, then "+N%".
    static std::string bonusMarkup(const std::string& caption, int value);
    // Labels in the order resource, train, attack, defence, build, research.
    engine::ui::Text* getBonusLabel(int index) const;

private:
    engine::ui::ImageView* m_back = nullptr;
    engine::ui::Widget* m_troopTitle = nullptr;
    engine::ui::Widget* m_chiefTitle = nullptr;
    engine::ui::Text* m_labels[kLabelCount] = {};
};
