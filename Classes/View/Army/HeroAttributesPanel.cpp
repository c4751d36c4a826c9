/*
 * Lets the player try out attribute points locally before sending them. The add and decrease
 * buttons change three pending counters, and after each change updateAttributes and
 * updateAttributesButtons redraw from those counters and the stored hero copy. Nothing reaches the
 * server until confirm, which sends new totals. prepareShow must run to load a hero, and it also
 * discards pending points.
 */
#include "View/Army/HeroAttributesPanel.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Protocol/OfficeMessages.h"
#include "Service/RecruitUtil.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "View/Army/CommandIntroductionDialog.h"
#include "View/Army/HeroBufferPanel.h"
#include "View/Army/ResetHeroAttributeDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/RecruitHeroBufInfo.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Button.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;

namespace {
constexpr const char* kOwner = "HeroAttributesPanel";
constexpr float kBackHeight = 1160.f;
const engine::Color3B kBonusColor(0, 129, 6);
const engine::Color3B kPlainColor(0, 0, 0);

// The value is drawn in the bonus colour from a goods bonus of 1 percent upward, and in black at 0
// or below.
void showEffective(engine::ui::Text* label, int value, int goodsPercent) {
    label->setText(std::to_string(value));
    label->setColor(goodsPercent >= 1 ? kBonusColor : kPlainColor);
}
} // namespace

bool HeroAttributesPanel::init() {
    if (!initWithBack(kLayoutFile, kBackHeight)) return false;
    using WidgetLookup::widgetAt;
    using engine::ui::Button;
    using engine::ui::Text;
    const std::string a = "panel_attributes/";
    engine::ui::Widget* bonusHolder = WidgetLookup::childAt(this, "panel_buffer_info", kOwner);
    m_unassigned = widgetAt<Text>(this, a + "text_unassigned", kOwner);
    m_affairs = widgetAt<Text>(this, a + "text_affairs", kOwner);
    m_bravery = widgetAt<Text>(this, a + "text_bravery", kOwner);
    m_wisdom = widgetAt<Text>(this, a + "text_wisdom", kOwner);
    m_leadership = widgetAt<Text>(this, a + "text_leadership", kOwner);
    // The order follows the Attribute enum, so index i means the same attribute in the three
    // widget arrays and in pendingOf.
    const char* names[3] = {"affairs", "bravery", "wisdom"};
    for (int i = 0; i < 3; ++i) {
        m_assigned[i] = widgetAt<Text>(this, a + "text_" + names[i] + "_assigned", kOwner);
        m_add[i] = widgetAt<Button>(this, a + "btn_" + names[i] + "_add", kOwner);
        m_decrease[i] = widgetAt<Button>(this, a + "btn_" + names[i] + "_decrease", kOwner);
    }
    m_confirm = widgetAt<Button>(this, a + "btn_confirm", kOwner);
    m_reset = widgetAt<Button>(this, a + "btn_reset", kOwner);
    m_heroOut = WidgetLookup::childAt(this, a + "lbl_hero_out", kOwner);
    m_introduction = widgetAt<Button>(this, a + "btn_introduction", kOwner);
    m_bufferPanel = HeroBufferPanel::create();
    m_bonus = RecruitHeroBufInfo::create();
    // The other methods use these pointers unchecked, so a single absent widget or failed child
    // panel has to fail init.
    if (!foundAll(kOwner, kLayoutFile,
                  {bonusHolder, m_unassigned, m_affairs, m_bravery, m_wisdom, m_leadership, m_assigned[0],
                   m_assigned[1], m_assigned[2], m_add[0], m_add[1], m_add[2], m_decrease[0], m_decrease[1],
                   m_decrease[2], m_confirm, m_reset, m_heroOut, m_introduction, m_bufferPanel, m_bonus}))
        return false;
    m_bufferPanel->setPosition(engine::Point(30, 30));
    addChild(m_bufferPanel);
    bonusHolder->addChild(m_bonus);
    m_bonus->setInfoSize(bonusHolder->getSize().width, bonusHolder->getSize().height);
    m_heroOut->setVisible(false);
    for (Button* button : {m_confirm, m_reset, m_introduction, m_add[0], m_add[1], m_add[2], m_decrease[0],
                           m_decrease[1], m_decrease[2]})
        button->addTouchEventListener(this, &HeroAttributesPanel::onButtonClick);
    return true;
}

void HeroAttributesPanel::prepareShow(const MemHero* hero) {
    if (!hero) return;
    // Pending points belong to the hero shown before, so they are cleared before the labels and
    // buttons are computed for the new one.
    m_pendingAffairs = m_pendingBravery = m_pendingWisdom = 0;
    m_hero = *hero;
    m_bufferPanel->prepareShow(m_hero.cid, m_hero.hid);
    m_bufferPanel->reset();
    updateAttributes();
    updateAttributesButtons();
}

void HeroAttributesPanel::refreshBuffers(const std::vector<MemBuffer*>& buffers) {
    m_bufferPanel->reset();
    std::vector<const MemBuffer*> running;
    for (const MemBuffer* buffer : buffers)
        if (buffer && buffer->endtime > 0) running.push_back(buffer);
    // The list is cut to the row count that RowBound returns. Filtering comes first, so null and
    // ended buffers take up none of those rows.
    running.resize(RowBound::rowsShown(running.size(), "HeroAttributesPanel"));
    for (const MemBuffer* buffer : running) m_bufferPanel->addBuffer(buffer);
}

int HeroAttributesPanel::getFreePoints() const {
    using SaturatingMath::subtract32;
    // Pending points count as spent although the server has not seen them: with 10 points
    // available and 2, 1 and 3 pending, 4 are left. Saturating subtraction keeps extreme values
    // from wrapping around.
    return subtract32(subtract32(subtract32(RecruitUtil::getMaxFreePoints(m_hero), m_pendingAffairs),
                                 m_pendingBravery),
                      m_pendingWisdom);
}

// Returns a pointer so that callers can both read and change the counter. Any index other than
// Affairs or Bravery yields the wisdom counter, so callers must stay within 0 to 2.
int* HeroAttributesPanel::pendingOf(int attribute) {
    switch (attribute) {
    case Affairs: return &m_pendingAffairs;
    case Bravery: return &m_pendingBravery;
    default: return &m_pendingWisdom;
    }
}

void HeroAttributesPanel::updateAttributes() {
    m_unassigned->setText(std::to_string(getFreePoints()));
    showEffective(m_affairs, RecruitUtil::getActualAffairs(&m_hero), m_hero.affairsGoodsAddPercent);
    showEffective(m_bravery, RecruitUtil::getActualBravery(&m_hero), m_hero.braveryGoodsAddPercent);
    showEffective(m_wisdom, RecruitUtil::getActualWisdom(&m_hero), m_hero.wisdomGoodsAddPercent);
    showEffective(m_leadership, RecruitUtil::getActualLeadership(&m_hero), m_hero.leadGoodsAddPercent);
    // The labels show only the pending part, such as "+2", not the points assigned earlier.
    for (int i = 0; i < 3; ++i) m_assigned[i]->setText("+" + std::to_string(*pendingOf(i)));
    m_bonus->prepareShow(&m_hero);
}

void HeroAttributesPanel::updateAttributesButtons() {
    // Points can be changed only while the hero is idle or serves as city chief; in other states
    // the hero-out label replaces the buttons.
    const bool atHome = m_hero.state == HeroStateIdle || m_hero.state == HeroStateCityChief;
    // This ignores pending points on purpose of the later checks: with 3 available and all 3
    // pending, the add buttons vanish, but confirm and the decrease buttons of attributes with
    // pending points stay visible.
    const bool hasPoints = RecruitUtil::getMaxFreePoints(m_hero) > 0;
    const bool free = getFreePoints() > 0;
    for (int i = 0; i < 3; ++i) {
        m_add[i]->setVisible(atHome && hasPoints && free);
        // Hiding decrease at 0 keeps a counter from going negative, just as hiding add at no free
        // points keeps the player from overspending.
        m_decrease[i]->setVisible(atHome && hasPoints && *pendingOf(i) > 0);
        m_assigned[i]->setVisible(atHome && hasPoints);
    }
    m_confirm->setVisible(atHome && hasPoints);
    m_reset->setVisible(atHome);
    m_heroOut->setVisible(!atHome);
}

void HeroAttributesPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    for (int i = 0; i < 3; ++i) {
        if (sender != m_add[i] && sender != m_decrease[i]) continue;
        int* pending = pendingOf(i);
        *pending = SaturatingMath::add32(*pending, sender == m_add[i] ? 1 : -1);
        // The labels and the button visibility both depend on the counter, so both are refreshed
        // after every step.
        updateAttributes();
        updateAttributesButtons();
        return;
    }
    ViewController* view = ViewController::getInstance();
    if (sender == m_confirm) {
        // With nothing pending there is nothing to confirm, and no request is sent.
        if (m_pendingAffairs == 0 && m_pendingBravery == 0 && m_pendingWisdom == 0) return;
        using SaturatingMath::add32;
        GameController::getInstance()->addResponseEventListener("Office", "addHeroPoint", this,
                                                                &HeroAttributesPanel::onResponse, true,
                                                                kReplyTimeoutMillis);
        // The request carries totals rather than increments: 12 assigned affairs points and 3
        // pending are sent as 15. The pending counters are left as they are here; the next
        // prepareShow clears them.
        send(std::make_shared<Protocol::Office::AddHeroPointRequest>(
            m_hero.cid, m_hero.hid, add32(RecruitUtil::sumAffairs(m_hero), m_pendingAffairs),
            add32(RecruitUtil::sumBravery(m_hero), m_pendingBravery),
            add32(RecruitUtil::sumWisdom(m_hero), m_pendingWisdom)));
    } else if (sender == m_reset) {
        if (ResetHeroAttributeDialog* dialog = ResetHeroAttributeDialog::create()) {
            view->showDialog(dialog);
            // The dialog receives the address of this panel's own hero copy, not of the record
            // that prepareShow was given.
            dialog->prepareShow(&m_hero);
        }
    } else if (sender == m_introduction) {
        if (CommandIntroductionDialog* dialog = CommandIntroductionDialog::create()) showGrowingFrom(dialog, m_introduction);
    }
}

void HeroAttributesPanel::onResponse(bool, std::shared_ptr<AppMessage>) {}
