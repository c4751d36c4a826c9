/*
 * Formats hero texts and places the level label beside the name, using the measured widths of the
 * labels.
 */
#include "View/Army/HeroLabels.h"

#include "Util/LocalizationManager.h"
#include "ui/Text.h"

namespace HeroLabels {

void placeRightOf(engine::ui::Widget* widget, const engine::ui::Widget* reference, float gap) {
    if (!widget || !reference) return;
    // Anchors are taken into account on both sides. A reference at x 100, 80 wide with anchor 0.5,
    // ends at 140; a widget 40 wide with the same anchor and a gap of 5 goes to 140 + 5 + 20 =
    // 165. Both positions must be in the same parent space.
    const float right = reference->getPositionX() + reference->getSize().width * (1.f - reference->getAnchorPoint().x);
    widget->setPositionX(right + gap + widget->getSize().width * widget->getAnchorPoint().x);
}

std::string levelText(int level) {
    return "(" + LocalizationManager::getInstance()->getString("hotel_hero_txt_level") + " " + std::to_string(level) +
           ")";
}

void showNameAndLevel(engine::ui::Text* nameLabel, engine::ui::Text* levelLabel, const std::string& name, int level) {
    if (nameLabel) nameLabel->setText(name);
    if (!levelLabel) return;
    levelLabel->setText(levelText(level));
    placeRightOf(levelLabel, nameLabel);
}

std::string salaryText(int level, int affairs, int bravery, int wisdom) {
    const int salary = RecruitUtil::getSalary(level, affairs, bravery, wisdom);
    return LocalizationManager::getInstance()->formatString("recruithall_hero_info_txt_perhour",
                                                            {std::to_string(salary)});
}

void showNumber(engine::ui::Text* label, int value) {
    if (label) label->setText(std::to_string(value));
}

} // namespace HeroLabels
