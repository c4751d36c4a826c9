#pragma once
// What the hotel's hero screens write the same way: the level after the name, the hourly salary
// and the four attribute sums.

#include <string>

namespace engine::ui {
class Text;
class Widget;
}

namespace HeroLabels {

constexpr float kGap = 5.f;

// Moves the widget so that its left edge is gap units right of the reference's right edge.
void placeRightOf(engine::ui::Widget* widget, const engine::ui::Widget* reference, float gap = kGap);
// "(" + "hotel_hero_txt_level" + " " + level + ")".
std::string levelText(int level);
// The name, then the level placed right of it.
void showNameAndLevel(engine::ui::Text* nameLabel, engine::ui::Text* levelLabel, const std::string& name, int level);
// "recruithall_hero_info_txt_perhour" filled with the salary of those attributes.
std::string salaryText(int level, int affairs, int bravery, int wisdom);

// The four base-plus-added sums into their labels (any may be null).
template <class H>
void showSums(const H& hero, engine::ui::Text* affairs, engine::ui::Text* command, engine::ui::Text* bravery,
              engine::ui::Text* wisdom);
void showNumber(engine::ui::Text* label, int value);

} // namespace HeroLabels

#include "Service/RecruitUtil.h"

template <class H>
void HeroLabels::showSums(const H& hero, engine::ui::Text* affairs, engine::ui::Text* command,
                          engine::ui::Text* bravery, engine::ui::Text* wisdom) {
    showNumber(affairs, RecruitUtil::sumAffairs(hero));
    showNumber(command, RecruitUtil::sumCommand(hero));
    showNumber(bravery, RecruitUtil::sumBravery(hero));
    showNumber(wisdom, RecruitUtil::sumWisdom(hero));
}
