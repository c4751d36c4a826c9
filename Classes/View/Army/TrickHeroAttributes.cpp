/*
 * Writes a hero's name, level and four attributes into labels supplied by the caller. The fill
 * function checks the label set first, then hands each attribute to setAttributeText as a pair:
 * the RecruitUtil sum as the base and the actual value as the number shown.
 */
#include "View/Army/TrickHeroAttributes.h"

#include <string>

#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "ui/Text.h"

namespace TrickHeroAttributes {

void setAttributeText(int base, int effective, engine::ui::Text* label, const engine::Color3B& raised,
                      const engine::Color3B& normal) {
    if (!label) return;
    label->setText(std::to_string(effective));
    // Only a strictly greater value counts as raised: base 50 with effective 55 takes the raised
    // colour, while 50 with 50 or 45 takes the normal one.
    label->setColor(effective > base ? raised : normal);
}

void fill(const MemHero& hero, const TrickHeroLabels& labels, const engine::Color3B& raised,
          const engine::Color3B& normal) {
    // One missing label leaves all six untouched, so a partly found layout is never half filled.
    if (!labels.complete()) return;
    labels.name->setText(hero.name);
    labels.level->setText(LocalizationManager::getInstance()->getString("hotel_hero_txt_level") +
                          std::to_string(hero.level));
    setAttributeText(RecruitUtil::sumBravery(hero), RecruitUtil::getActualBravery(&hero), labels.bravery, raised,
                     normal);
    setAttributeText(RecruitUtil::sumAffairs(hero), RecruitUtil::getActualAffairs(&hero), labels.affairs, raised,
                     normal);
    setAttributeText(RecruitUtil::sumWisdom(hero), RecruitUtil::getActualWisdom(&hero), labels.wisdom, raised,
                     normal);
    setAttributeText(RecruitUtil::sumCommand(hero), RecruitUtil::getActualLeadership(&hero), labels.command,
                     raised, normal);
}

} // namespace TrickHeroAttributes
