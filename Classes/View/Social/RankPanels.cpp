/*
 * Drives the hero ranking panel, whose five check boxes act as one radio group. A tap makes its
 * box the checked one, stores the kind and requests page 0 of that ranking. A one-shot flag
 * records the switch until takeKindChanged reads it.
 */
#include "View/Social/RankPanels.h"

#include "ui/CheckBox.h"

namespace {
// Shares its index with kKindChecks: entry n of both belongs to kind n, so they must be reordered
// together.
const char* const kKindTypes[HeroRankPanel::kKindCount] = {"hero", "heroAffairs", "heroBravery", "heroWisdom",
                                                           "heroCommand"};
const char* const kKindChecks[HeroRankPanel::kKindCount] = {
    "img_check_back/check_level", "img_check_back/check_affair", "img_check_back/check_brave",
    "img_check_back/check_wisdom", "img_check_back/check_command"};
} // namespace

// An out-of-range kind falls back to entry 0: both -1 and 5 give "hero".
const char* HeroRankPanel::rankTypeOf(int kind) { return kKindTypes[kind >= 0 && kind < kKindCount ? kind : 0]; }

bool HeroRankPanel::init() {
    if (!initRankPanel(kLayoutFile, "rank_hero_txt_default", OwnRow::None)) return false;
    for (int kind = 0; kind < kKindCount; ++kind) {
        m_checks[kind] = child<engine::ui::CheckBox>(kKindChecks[kind]);
        if (!m_checks[kind]) return false;
        m_checks[kind]->addEventListenerCheckBox(this, &HeroRankPanel::onCheckBoxEvent);
    }
    // Matches m_kind = 0, so the checked box and the kind agree before the first tap.
    m_checks[0]->setSelectedState(true);
    m_kind = 0;
    return true;
}

void HeroRankPanel::onCheckBoxEvent(engine::Ref* sender, engine::ui::CheckBoxEventType) {
    int tapped = -1;
    for (int kind = 0; kind < kKindCount; ++kind)
        if (sender == m_checks[kind]) tapped = kind;
    if (tapped < 0) return;
    m_kindChanged = true;
    // Clearing all and then setting the tapped one keeps exactly one box checked, even when the
    // checked box is tapped again.
    for (engine::ui::CheckBox* check : m_checks) check->setSelectedState(false);
    m_checks[tapped]->setSelectedState(true);
    m_kind = tapped;
    getPage(m_kind, 0);
}

// Reading clears the flag, so one tap is reported once.
bool HeroRankPanel::takeKindChanged() {
    const bool changed = m_kindChanged;
    m_kindChanged = false;
    return changed;
}
