/*
 * Fills a sliding panel with one army or wall defence: its attributes with technic bonuses, its
 * draft conditions or action buttons, and how its draft time comes about. init has to succeed
 * before anything else, since the later methods use the widgets it finds without checking them.
 * The longer prepareShow copies the army and fills every section, while the shorter one only
 * brings the copy and the owned count up to date. The draft and dissolve buttons hand that copy to
 * their dialogs. The chief's values come from the barrack or wall dialog that is open at the time.
 */
#include "View/Army/ArmyDetailDialog.h"

#include <climits>
#include <cmath>
#include <set>
#include <string>

#include "Core/Layout/MyGUIReader.h"
#include "Core/Overlay/ToastManager.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/RecruitUtil.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/RowBound.h"
#include "Util/SaturatingMath.h"
#include "Util/TimeUtil.h"
#include "View/Army/ArmyBuildingOwner.h"
#include "View/Army/ArmyTexts.h"
#include "View/Army/DissolveArmyDialog.h"
#include "View/Army/DraftArmyDialog.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/ArmyAvatar.h"
#include "View/Widget/CommonDialogBack.h"
#include "View/Widget/WidgetLookup.h"
#include "actions/ActionComposite.h"
#include "actions/ActionEase.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/Text.h"

using ArmyTexts::technicLevel;
using ArmyTexts::text;
using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "ArmyDetailDialog";
// Each name is built into three widget paths in init and is also the lookup key later, so a name
// has to match the layout and the calls of showAttribute.
const char* const kAttributes[] = {"hp", "area", "def", "spd", "load", "atk", "rng", "people", "food"};
// The order matters: showDraftTime places each label after the one before it, except for the
// titles that start a new group.
const char* const kTimeLabels[] = {"lbl_base_title", "lbl_base",       "lbl_tech_title", "lbl_tech_level",
                                   "lbl_tech_buf",   "lbl_hero_title", "lbl_hero_affair", "lbl_hero_buf",
                                   "lbl_now_title",  "lbl_now"};
constexpr float kValueGap = 5.f;
constexpr float kOffscreenX = 720.f;
constexpr float kConditionFontSize = 20.f;
constexpr int kToastWarning = 2;

// A float product cut to a whole number, kept within an int.
int cut(double value) {
    return engine::realToIntClamped(value, 0, INT_MAX);
}

} // namespace

bool ArmyDetailDialog::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_container = WidgetLookup::childAt(this, "pnl_container", kOwner);
    if (!m_container) return false;
    // Depth -1 puts the background behind the widgets that came from the layout.
    m_container->addChild(CommonDialogBack::createWithImgAndHeight(ResourceName::Image::COMMON_UI_BACK, kBackHeight), -1);
    m_close = widgetAt<engine::ui::Button>(m_container, "img_intro_back/btn_close", kOwner);
    m_name = widgetAt<engine::ui::Text>(m_container, "img_intro_back/lbl_name", kOwner);
    m_owned = widgetAt<engine::ui::Text>(m_container, "img_intro_back/lbl_count_owned_title/lbl_count_owned", kOwner);
    m_intro = widgetAt<engine::ui::Text>(m_container, "img_intro_back/lbl_intro", kOwner);
    engine::ui::Widget* avatarPos = WidgetLookup::childAt(m_container, "img_intro_back/pnl_avatar", kOwner);
    m_conditionPanel = WidgetLookup::childAt(m_container, "img_option_back/pnl_contion", kOwner);
    m_conditionList = WidgetLookup::childAt(m_container, "img_option_back/pnl_contion/list_contion", kOwner);
    m_optionPanel = WidgetLookup::childAt(m_container, "img_option_back/pnl_option", kOwner);
    m_dissolve = widgetAt<engine::ui::Button>(m_container, "img_option_back/pnl_option/btn_dissolve", kOwner);
    m_train = widgetAt<engine::ui::Button>(m_container, "img_option_back/pnl_option/btn_train", kOwner);
    m_avatar = ArmyAvatar::create();
    // The avatar is checked together with the looked-up widgets, before it is added to its place.
    if (!m_close || !m_name || !m_owned || !m_intro || !avatarPos || !m_conditionPanel || !m_conditionList ||
        !m_optionPanel || !m_dissolve || !m_train || !m_avatar)
        return false;
    avatarPos->addChild(m_avatar);
    for (const char* name : kAttributes) {
        const std::string icon = std::string("img_attr_back/img_attr_icon_") + name;
        Attribute entry{name, WidgetLookup::childAt(m_container, icon, kOwner),
                        widgetAt<engine::ui::Text>(m_container, icon + "/lbl_attr_" + name, kOwner),
                        widgetAt<engine::ui::Text>(m_container, icon + "/lbl_" + name + "_title", kOwner)};
        if (!entry.icon || !entry.value || !entry.title) return false;
        // The bonus is written as a font tag, which would show as plain text without HTML enabled.
        entry.value->setHtmlEnabled(true);
        // The list grows only here, so the pointers that attribute() returns into it stay valid
        // afterwards.
        m_attributes.push_back(entry);
    }
    for (const char* name : kTimeLabels) {
        auto* label = widgetAt<engine::ui::Text>(m_container, std::string("img_buf_v/") + name, kOwner);
        if (!label) return false;
        m_timeLabels.emplace_back(name, label);
    }
    for (engine::ui::Button* button : {m_close, m_dissolve, m_train})
        button->addTouchEventListener(this, &ArmyDetailDialog::onButtonClick);
    return true;
}

engine::ui::Text* ArmyDetailDialog::getLabel(const char* name) const {
    for (const auto& entry : m_timeLabels)
        if (entry.first == name) return entry.second;
    return nullptr;
}

ArmyDetailDialog::Attribute* ArmyDetailDialog::attribute(const char* name) {
    // The names are compared as strings, because equal literals need not share one address.
    for (Attribute& entry : m_attributes)
        if (std::string(entry.name) == name) return &entry;
    return nullptr;
}

engine::ui::Text* ArmyDetailDialog::getAttributeLabel(const char* name) const {
    for (const Attribute& entry : m_attributes)
        if (std::string(entry.name) == name) return entry.value;
    return nullptr;
}

engine::ui::Widget* ArmyDetailDialog::getAttributeIcon(const char* name) const {
    for (const Attribute& entry : m_attributes)
        if (std::string(entry.name) == name) return entry.icon;
    return nullptr;
}

std::string ArmyDetailDialog::attributeText(int value, int bonus) {
    std::string shown = std::to_string(value);
    // A bonus below 1 adds nothing; 200 with a bonus of 40 reads "200+40", the second part in the
    // bonus colour.
    if (bonus >= 1) shown += std::string("<font color='") + kBonusColour + "'>+" + std::to_string(bonus) + "</font>";
    return shown;
}

void ArmyDetailDialog::placeAfter(engine::ui::Text* title, engine::ui::Text* value, float gap) {
    if (!title || !value) return;
    // The anchor tells how much of the title lies right of its position. A title at 100, 60 wide
    // with anchor 0, ends at 160; with a gap of 5, a value 40 wide with anchor 0.5 is then
    // positioned at 185, so its left edge is at 165. Title and value need the same parent, as
    // their positions are compared directly.
    const float titleEnd = title->getPositionX() + title->getContentSize().width * (1.f - title->getAnchorPoint().x);
    value->setPositionX(titleEnd + gap + value->getContentSize().width * value->getAnchorPoint().x);
}

void ArmyDetailDialog::showAttribute(const char* name, int value, int bonus) {
    Attribute* entry = attribute(name);
    if (!entry) return;
    entry->value->setText(attributeText(value, bonus));
    // Placed after the text is set, because the value's own width enters its position.
    placeAfter(entry->title, entry->value, kValueGap);
}

void ArmyDetailDialog::prepareShow(int buildingId, const MemBarrackArmy* army, bool isWall) {
    if (!army) return;
    m_buildingId = buildingId;
    m_isWall = isWall;
    // The copy comes before the show methods, which read m_army and m_isWall and take no
    // arguments.
    m_army = *army;
    m_train->setTitleText(text(isWall ? "wall_draft_btn_build" : "barrack_draft_btn_train"));
    m_dissolve->setTitleText(text(isWall ? "defence_destroy" : "army_destroy"));
    // Used without a null check: init fails unless every name in kAttributes has its widgets, so
    // "hp" has to stay in that list.
    attribute("hp")->title->setText(text(isWall ? "army_attribute_value_hp_wall" : "army_attribute_value_hp"));
    m_avatar->prepareShow(m_army, isWall);
    m_name->setText(ArmyTexts::armyName(m_army, isWall));
    m_owned->setText(std::to_string(m_army.count));
    m_intro->setText(m_army.description);
    showAttributes();
    showConditions();
    showDraftTime();
}

// Takes over the whole army, so the buttons act on the new data, but redraws only the owned count.
// The building, the wall flag and the other sections stay as the longer prepareShow left them.
void ArmyDetailDialog::prepareShow(const MemBarrackArmy* army, bool) {
    if (!army) return;
    m_army = *army;
    m_owned->setText(std::to_string(m_army.count));
}

void ArmyDetailDialog::showAttributes() {
    const MemBarrackArmy& a = m_army;
    // The bonus is the value times level times step, cut to a whole number: 200 at level 4 with a
    // step of 0.05 gives 40.
    auto bonus = [](int value, int level, double step) { return cut(value * (level * step)); };
    if (!m_isWall) {
        showAttribute("hp", a.hp, bonus(a.hp, technicLevel(16), 0.05));
        showAttribute("def", a.dp, bonus(a.dp, technicLevel(10), 0.05));
        // The sid picks both the technic and its step. A speed of 100 at level 2 gains 20 for a
        // sid up to 6, and 10 above that.
        showAttribute("spd", a.speed,
                      a.sid <= 6 ? bonus(a.speed, technicLevel(12), 0.1) : bonus(a.speed, technicLevel(13), 0.05));
        showAttribute("load", a.carry, bonus(a.carry, technicLevel(11), 0.1));
        showAttribute("atk", a.ap, bonus(a.ap, technicLevel(9), 0.05));
        // For other sids the range is shown without a bonus, whatever the level of technic 14.
        const bool ranged = a.sid == 6 || a.sid == 10 || a.sid == 12;
        showAttribute("rng", a.range, ranged ? bonus(a.range, technicLevel(14), 0.05) : 0);
        showAttribute("people", a.peopleNeed, 0);
        showAttribute("food", a.foodUse, 0);
        for (Attribute& entry : m_attributes) entry.icon->setVisible(std::string(entry.name) != "area");
        // The range icon shares the attack icon's height here and the hp icon's height for a wall.
        // Both branches set it, as well as the visibility, so a panel filled again for the other
        // kind does not keep the old arrangement.
        attribute("rng")->icon->setPositionY(attribute("atk")->icon->getPositionY());
        return;
    }
    // Of the wall's attributes only hp, for sids 2 and 3, and range, for sid 3, can carry a bonus.
    const bool tower = a.sid == 2 || a.sid == 3;
    showAttribute("hp", a.hp, tower ? bonus(a.hp, technicLevel(18), 0.1) : 0);
    showAttribute("rng", a.range, a.sid == 3 ? bonus(a.range, technicLevel(14), 0.05) : 0);
    // For a wall the people need is shown as area, while "people" itself is hidden.
    showAttribute("area", a.peopleNeed, 0);
    showAttribute("def", a.dp, 0);
    showAttribute("atk", a.ap, 0);
    static const std::set<std::string> kShown = {"hp", "area", "def", "atk", "rng"};
    for (Attribute& entry : m_attributes) entry.icon->setVisible(kShown.count(entry.name) > 0);
    attribute("rng")->icon->setPositionY(attribute("hp")->icon->getPositionY());
}

void ArmyDetailDialog::showConditions() {
    // The options and the conditions exclude each other. An army that can be drafted returns
    // early, and older condition labels stay in the inactive panel until the next fill that needs
    // them.
    BuildingDialogUtil::setActive(m_optionPanel, m_army.canDraft);
    BuildingDialogUtil::setActive(m_conditionPanel, !m_army.canDraft);
    if (m_army.canDraft) return;
    std::vector<std::pair<std::string, bool>> rows;
    std::set<std::string> seen;
    for (const MemBarrackArmyCondition& condition : m_army.conditions) {
        const std::string line = text("army_tab_need") + " " + condition.upgradeNeedName + " Lv." +
                                 std::to_string(condition.upgradeNeedLevel);
        // Conditions with the same text are shown once, in the order they came, and the first one
        // decides the colour.
        if (seen.insert(line).second) rows.emplace_back(line, condition.canUpgrade);
    }
    rows.resize(RowBound::rowsShown(rows.size(), "ArmyDetailDialog"));
    // Labels are reused between fills: surplus ones are removed from the end here, and missing
    // ones are created in the loop below. Afterwards label i belongs to row i.
    while (m_conditions.size() > rows.size()) {
        m_conditions.back()->removeFromParentAndCleanup(true);
        m_conditions.pop_back();
    }
    float widest = 0.f;
    float height = 0.f;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i == m_conditions.size()) {
            engine::ui::Text* label = engine::ui::Text::create();
            if (!label) return;
            label->setFontSize(kConditionFontSize);
            label->setAnchorPoint(engine::Point(0.f, 0.5f));
            label->setTextHorizontalAlignment(0);
            label->setTextVerticalAlignment(1);
            m_conditionList->addChild(label);
            m_conditions.push_back(label);
        }
        engine::ui::Text* label = m_conditions[i];
        label->setText(rows[i].first);
        label->setColor(rows[i].second ? engine::Color3B(0, 255, 0) : engine::Color3B(255, 0, 0));
        // Measured after the text is set; the widest row and the summed height are needed before
        // any row can be placed.
        widest = std::max(widest, label->getContentSize().width);
        height += label->getContentSize().height;
    }
    const float listHeight = m_conditionList->getSize().height;
    // Fewer rows are centred: with a list 200 high and rows totalling 80, the block starts at 140
    // and ends at 60. Rows that fill the list or exceed it start at its top edge and run
    // downwards.
    float y = height < listHeight ? (listHeight + height) / 2.f : listHeight;
    // The rows share one left edge, chosen so that the widest is centred on x 360. The list's own
    // position is subtracted because the labels are its children: 200 wide in a list at 50 gives
    // 210.
    const float x = 360.f - widest / 2.f - m_conditionList->getPositionX();
    for (engine::ui::Text* label : m_conditions) {
        const float h = label->getContentSize().height;
        // The vertical anchor is 0.5, so a row sits half its height below the running top edge.
        label->setPosition(engine::Point(x, y - h / 2.f));
        y -= h;
    }
}

void ArmyDetailDialog::showDraftTime() {
    DataManager* data = DataManager::getInstance();
    LocalizationManager* strings = LocalizationManager::getInstance();
    const char* bufTitle = m_isWall ? "wall_buf_title" : "barrack_buf_title";
    getLabel("lbl_base_title")->setText(text(m_isWall ? "wall_buf_base_title" : "barrack_buf_base_title"));
    // Stays 0 when the data has no entry for the sid.
    int base = 0;
    if (m_isWall) {
        if (const MemDefenceInfo* info = data->getDefenceInfo(m_army.sid)) base = info->timeNeed;
    } else if (const MemSoldierInfo* info = data->getSoldierInfo(m_army.sid)) {
        base = info->timeNeed;
    }
    getLabel("lbl_base")->setText(TimeUtil::formatTimeSecondsToHMS(base));

    // A wall uses technic 17; otherwise sids up to 8 use technic 8 and higher ones technic 5. The
    // name, level and bonus below all follow from this choice.
    const int technic = m_isWall ? 17 : (m_army.sid <= 8 ? 8 : 5);
    const MemTechnicInfo* technicInfo = data->getTechnicInfo(technic);
    const int level = technicLevel(technic);
    // Without an entry for the technic only the colon is shown, and the level and bonus are still
    // filled in.
    getLabel("lbl_tech_title")->setText((technicInfo ? technicInfo->name : std::string()) + ": ");
    getLabel("lbl_tech_level")->setText("Lv." + std::to_string(level));
    // Ten for each level, so level 3 puts 30 into the text.
    getLabel("lbl_tech_buf")->setText(strings->formatString(bufTitle, {std::to_string(SaturatingMath::multiply32(level, 10))}));

    const ArmyBuildingOwner* owner = ArmyBuildingOwner::find(m_isWall);
    // Null both when the chief is missing and when no matching building dialog is open; the two
    // cases look the same here.
    const MemChiefHero* chief = owner ? owner->getMemChiefHero() : nullptr;
    if (chief) {
        const MemHero& hero = chief->hero;
        const int sum = m_isWall ? RecruitUtil::sumAffairs(hero) : RecruitUtil::sumBravery(hero);
        const int percent = m_isWall ? chief->affairsGoodsAddPercent : chief->braveryGoodsAddPercent;
        std::string shown = std::to_string(sum);
        if (percent >= 1) shown += " +" + std::to_string(percent) + "%";
        getLabel("lbl_hero_title")->setText(text(m_isWall ? "wall_buf_hero_title" : "barrack_buf_hero_title"));
        getLabel("lbl_hero_affair")->setText(shown);
        // Dividing by 100.0 keeps the fraction that whole-number division would lose: a sum of 80
        // with 25 percent reads "80 +25%" and gives 100.
        getLabel("lbl_hero_buf")->setText(
            strings->formatString(bufTitle, {std::to_string(cut(sum * (percent / 100.0 + 1.0)))}));
    } else {
        getLabel("lbl_hero_title")->setText(text("recruithall_hero_no_chief"));
        // Blanks replace the figures, so those of an earlier chief do not stay beside the message.
        getLabel("lbl_hero_affair")->setText(" ");
        getLabel("lbl_hero_buf")->setText(" ");
    }
    getLabel("lbl_now_title")->setText(text(m_isWall ? "wall_buf_now" : "barrack_buf_now"));
    // The final time is taken from the army itself and not computed from the figures above.
    getLabel("lbl_now")->setText(TimeUtil::formatTimeSecondsToHMS(cut(m_army.draftTime)));
    // Runs after every text is set, because the widths decide the positions, and from first to
    // last, because each label starts where the one before it ends.
    for (std::size_t i = 0; i + 1 < m_timeLabels.size(); ++i) {
        const std::string& name = m_timeLabels[i + 1].first;
        // These titles keep their layout position and begin a new group; without the skip all the
        // groups would run on in one row.
        if (name == "lbl_tech_title" || name == "lbl_hero_title" || name == "lbl_now_title") continue;
        placeAfter(m_timeLabels[i].second, m_timeLabels[i + 1].second, 0.f);
    }
}

void ArmyDetailDialog::onShow() {
    // The start position and zero opacity are set before the actions run, since the move and the
    // fade begin from the current values.
    m_container->setPosition(engine::Point(kOffscreenX, 0.f));
    m_container->setOpacity(0);
    m_container->runAction(engine::Spawn::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideTime, engine::Point(0.f, 0.f))),
        engine::FadeIn::create(kSlideTime)));
}

void ArmyDetailDialog::onHide() {
    // Stops an entrance still under way, which would otherwise pull the container back while it
    // slides out.
    m_container->stopAllActions();
    // The removal comes second in the sequence, so the container stays on screen until the slide
    // has ended.
    m_container->runAction(engine::Sequence::create(
        engine::EaseExponentialOut::create(engine::MoveTo::create(kSlideTime, engine::Point(kOffscreenX, 0.f))),
        engine::RemoveSelf::create()));
}

void ArmyDetailDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    if (sender == m_close) {
        onHide();
    } else if (sender == m_dissolve) {
        // With nothing owned there is nothing to dissolve, so a toast is shown and no dialog is
        // created.
        if (m_army.count < 1) {
            ToastManager::getInstance()->addToast(kToastWarning, text("army_toast_info_no_left"), true);
            return;
        }
        if (DissolveArmyDialog* dialog = DissolveArmyDialog::create()) {
            // The child dialog is filled before it is shown, with the copy that the shorter
            // prepareShow keeps current.
            dialog->prepareShow(m_buildingId, m_army, m_isWall);
            ViewController::getInstance()->showDialog(dialog);
        }
    } else if (sender == m_train) {
        if (DraftArmyDialog* dialog = DraftArmyDialog::create()) {
            dialog->prepareShow(m_buildingId, &m_army, m_isWall);
            ViewController::getInstance()->showDialog(dialog);
        }
    }
}
