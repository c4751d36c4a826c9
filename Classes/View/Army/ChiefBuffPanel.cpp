/*
 * Loads the panel's layout and switches it between two exclusive states, the bonus block or the
 * no-chief text. Control runs one way: showChief turns a hero into numbers through RecruitUtil,
 * prepareShow picks the state, and setAddPercent writes the labels. init has to succeed first,
 * since the later methods use the widgets without checking them.
 */
#include "View/Army/ChiefBuffPanel.h"

#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Service/RecruitUtil.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "ChiefBuffPanel";

// The plus sign is fixed text, so 15 reads +15% and 0 reads +0%.
void showPercent(engine::ui::Text* label, int value) { label->setText("+" + std::to_string(value) + "%"); }
} // namespace

bool ChiefBuffPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    using WidgetLookup::widgetAt;
    using engine::ui::Text;
    m_buff = WidgetLookup::childAt(this, "panel_buff", kOwner);
    m_noChief = widgetAt<Text>(this, "text_nochief", kOwner);
    m_resource = widgetAt<Text>(this, "panel_buff/text_resourceadd", kOwner);
    m_train = widgetAt<Text>(this, "panel_buff/text_trainadd", kOwner);
    m_build = widgetAt<Text>(this, "panel_buff/text_buildadd", kOwner);
    m_technic = widgetAt<Text>(this, "panel_buff/text_technicadd", kOwner);
    if (!m_buff || !m_noChief || !m_resource || !m_train || !m_build || !m_technic) return false;
    // Neither state shows until prepareShow has chosen one.
    m_buff->setVisible(false);
    m_noChief->setVisible(false);
    return true;
}

void ChiefBuffPanel::prepareShow(bool hasChief, int resource, int train, int build, int technic) {
    m_noChief->setVisible(!hasChief);
    m_buff->setVisible(hasChief);
    // Without a chief the labels keep their old numbers, unseen because their parent panel is
    // hidden.
    if (hasChief) setAddPercent(resource, train, build, technic);
}

void ChiefBuffPanel::setAddPercent(int resource, int train, int build, int technic) {
    showPercent(m_resource, resource);
    showPercent(m_train, train);
    showPercent(m_build, build);
    showPercent(m_technic, technic);
}

void ChiefBuffPanel::showChief(const MemHero* chief) {
    const RecruitUtil::ChiefBuffs buffs = RecruitUtil::getChiefBuffs(chief);
    prepareShow(buffs.hasChief, buffs.resource, buffs.train, buffs.build, buffs.technic);
}
