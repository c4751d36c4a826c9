/*
 * Fills the official's page from two sources: the hero handed to prepareShow, and the city's
 * resources, read afresh from DataManager. init loads the layout, checks the widgets that later
 * methods use without a null test, routes the touches to onButtonClick and starts a one-second
 * timer. From then on refreshResource runs on each tick as well as after an official is set.
 * onButtonClick tells its senders apart by looking them up by path, then opens the matching
 * dialog. init must have succeeded before prepareShow, which uses m_face directly.
 */
#include "View/Admin/CitySummaryInfoOfficialPanel.h"

#include <string>

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/Layout/MyGUIReader.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Service/RecruitUtil.h"
#include "Util/ResourceName.h"
#include "View/Admin/CitySummaryInfoDialog.h"
#include "View/Admin/CityItemDialogs.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Dialog/FeatureDialogBase.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/FirePair.h"
#include "View/Widget/HeroFace.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using namespace BuildingDialogUtil;
using engine::ui::Text;

namespace {

// Besides the trends, kFalling marks a negative count of free people and kSteady a normal one.
const engine::Color3B kRising(54, 255, 0);
const engine::Color3B kFalling(216, 0, 0);
const engine::Color3B kSteady(0, 0, 0);

// init refuses the page if one of these is missing. The face holder reacts to touches too but is
// hooked up separately, as it is not looked up as a Button.
const char* const kButtons[] = {"panel_info/btn_change_tax", "panel_info/btn_add_population",
                                "panel_info/btn_pacify_people", "panel_info/btn_detail", "btn_change_official"};
// Runs parallel to kBonusKeys and to the values array in prepareShow, so the three must be
// reordered together.
const char* const kBonusLabels[] = {"pnl_official_info/lbl_resource", "pnl_official_info/lbl_train",
                                    "pnl_official_info/lbl_building", "pnl_official_info/lbl_research"};
const char* const kBonusKeys[] = {"starhero_rumor_txt_resourceadd", "starhero_rumor_txt_trainadd",
                                  "starhero_rumor_txt_buildadd", "starhero_rumor_txt_scienceadd"};

// Returns markup, so the target label needs setHtmlEnabled(true), which init does. A value of 5
// gives the translated key in beige followed by "+5%" in green.
std::string bonusText(const char* key, int value) {
    return "<font color='#e8d3b5'>" + text(key) + " </font><font color='#36ff00'>+" + std::to_string(value) +
           "%</font>";
}

// Stable above the value rises (green, up), below falls (red, down), equal stays black.
void showTrend(Text* label, engine::ui::ImageView* arrow, int value, int stable) {
    // The label shows the current value; the stable one only picks colour and arrow. With value
    // 100 and stable 120 the label reads 100 in green with the up arrow.
    label->setText(std::to_string(value));
    if (stable > value) {
        label->setColor(kRising);
        arrow->loadTexture(ResourceName::Image::RESOURCE_UI_TREND_UP);
    } else if (stable < value) {
        label->setColor(kFalling);
        arrow->loadTexture(ResourceName::Image::RESOURCE_UI_TREND_DOWN);
    } else {
        label->setColor(kSteady);
        arrow->loadTexture(ResourceName::Image::RESOURCE_UI_TREND_STEADY);
    }
}

// For dialogs whose prepareShow takes no arguments. The dialog goes on the stack first and is
// filled afterwards; a failed create leaves the screen as it was.
template <class D> void showFresh() {
    D* dialog = D::create();
    if (!dialog) return;
    ViewController::getInstance()->showDialog(dialog, nullptr);
    dialog->prepareShow();
}

} // namespace

// Takes a slash-separated path below the page. Until init has set m_root, the result is null.
engine::ui::Widget* CitySummaryInfoOfficialPanel::getWidget(const char* name) const {
    return m_root ? childAt(m_root, name) : nullptr;
}

bool CitySummaryInfoOfficialPanel::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    // Must come before the first getWidget call, which would otherwise return null and make init
    // fail.
    m_root = this;
    // Covers the names that prepareShow and refreshResource look up and dereference on every fill,
    // so a layout lacking one fails here and not on a later tick.
    static const char* const kNeeded[] = {
        "pnl_face", "pnl_no_official", "pnl_official_info", "pnl_official_info/lbl_name",
        "panel_info/text_population_max", "panel_info/text_population_free", "panel_info/text_population",
        "panel_info/text_complaint", "panel_info/text_happiness", "panel_info/text_tax_rate",
        "panel_info/imageview_happiness_trend", "panel_info/imageview_population_trend", "lbl_warning",
        "ing_left/img_fire_bottom", "img_right/img_fire_bottom"};
    for (const char* name : kNeeded)
        if (!getWidget(name)) return false;
    // The bonus lines carry font tags from bonusText, so each label is switched to markup as it is
    // checked.
    for (const char* name : kBonusLabels)
        if (auto* label = widgetAt<Text>(this, name)) label->setHtmlEnabled(true);
        else return false;
    auto* warning = widgetAt<Text>(this, "lbl_warning");
    if (!warning) return false;
    warning->setHtmlEnabled(true);
    engine::ui::Widget* faceHolder = getWidget("pnl_face");
    m_face = HeroFace::create();
    if (!m_face) return false;
    // Face 0 with star 0 is the state without an official. The holder's size is passed only here;
    // prepareShow refreshes the face without it.
    m_face->refresh(0, 0, faceHolder->getSize());
    faceHolder->addChild(m_face);
    faceHolder->setTouchEnabled(true);
    faceHolder->addTouchEventListener(this, &CitySummaryInfoOfficialPanel::onButtonClick);
    // Both halves start disabled, and prepareShow then enables exactly one of them.
    getWidget("pnl_no_official")->setEnabled(false);
    getWidget("pnl_official_info")->setEnabled(false);
    for (const char* name : kButtons) {
        auto* button = widgetAt<engine::ui::Button>(this, name);
        if (!button) return false;
        button->addTouchEventListener(this, &CitySummaryInfoOfficialPanel::onButtonClick);
    }
    FirePair::addTo(getWidget("ing_left/img_fire_bottom"), "city summary");
    FirePair::addTo(getWidget("img_right/img_fire_bottom"), "city summary");
    // Polling keeps population, morale and tax current while the page exists, without anyone
    // having to notify it.
    schedule(static_cast<engine::SEL_SCHEDULE>(&CitySummaryInfoOfficialPanel::onSecond), 1.f);
    return true;
}

void CitySummaryInfoOfficialPanel::onSecond(float) { refreshResource(); }

// Without an official only the placeholder and the empty face are set, and the method returns; the
// city's figures then come from the timer. With one, the bonuses and name are filled and the
// figures refreshed at once.
void CitySummaryInfoOfficialPanel::prepareShow(const MemHero* official) {
    if (!official) {
        m_official.reset();
        m_face->refresh(0, 0);
        getWidget("pnl_no_official")->setEnabled(true);
        getWidget("pnl_official_info")->setEnabled(false);
        return;
    }
    m_official = *official;
    m_face->refresh(official->face, official->star);
    getWidget("pnl_no_official")->setEnabled(false);
    getWidget("pnl_official_info")->setEnabled(true);
    const RecruitUtil::ChiefBuffs buffs = RecruitUtil::getChiefBuffs(official);
    // Same order as kBonusLabels and kBonusKeys: resource, training, building, research.
    const int values[] = {buffs.resource, buffs.train, buffs.build, buffs.technic};
    for (int i = 0; i < 4; ++i) widgetAt<Text>(this, kBonusLabels[i])->setText(bonusText(kBonusKeys[i], values[i]));
    widgetAt<Text>(this, "pnl_official_info/lbl_name")
        ->setText(official->name + "(" + text("rank_hero_txt_level") + std::to_string(official->level) + ")");
    refreshResource();
}

// Reads the city anew on each call and keeps nothing. Without city data it returns early, and the
// labels keep their last text.
void CitySummaryInfoOfficialPanel::refreshResource() {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    if (!city) return;
    showTrend(widgetAt<Text>(this, "panel_info/text_population"),
              widgetAt<engine::ui::ImageView>(this, "panel_info/imageview_population_trend"), city->people,
              city->peopleStable);
    showTrend(widgetAt<Text>(this, "panel_info/text_happiness"),
              widgetAt<engine::ui::ImageView>(this, "panel_info/imageview_happiness_trend"), city->morale,
              city->moraleStable);
    widgetAt<Text>(this, "panel_info/text_population_max")->setText(std::to_string(city->peopleMax));
    // People neither building nor working. The first operand is widened so that the subtraction
    // runs in long long. With 100 people, 30 building and 80 working the result is -10, shown in
    // red and able to raise the people warning.
    const long long free = static_cast<long long>(city->people) - city->peopleBuilding - city->peopleWorking;
    Text* freeLabel = widgetAt<Text>(this, "panel_info/text_population_free");
    freeLabel->setText(std::to_string(free));
    freeLabel->setColor(free < 0 ? kFalling : kSteady);
    widgetAt<Text>(this, "panel_info/text_complaint")->setText(std::to_string(city->complaint));
    widgetAt<Text>(this, "panel_info/text_tax_rate")->setText(std::to_string(city->tax) + "%");
    // At most one warning shows, in the order morale, tax, people. Morale 29 warns and 30 does
    // not; tax 71 warns and 70 does not. With morale 20 and tax 80 only the morale warning
    // appears.
    const char* warning = "";
    if (city->morale <= kLowMorale) warning = "city_summary_ui_warning_peoplemind";
    else if (city->tax > kHighTax) warning = "city_summary_ui_warning_tax";
    else if (free < 0) warning = "city_summary_ui_warning_people";
    // The empty string stands for no warning: it skips the text lookup and clears a line left from
    // an earlier tick.
    widgetAt<Text>(this, "lbl_warning")->setText(*warning ? text(warning) : std::string());
}

// Acts only on the release, so one tap opens one dialog although the listener also hears the other
// touch phases.
void CitySummaryInfoOfficialPanel::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event != engine::ui::TouchEventType::ENDED) return;
    if (sender == getWidget("panel_info/btn_change_tax")) {
        // The dialog needs the id of a government building, so without one in the city the tap
        // does nothing.
        const MemBuilding* government = DataManager::getInstance()->getFirstBuildingInCity(kGovernmentKind);
        if (!government) return;
        // The registry's result is narrowed with dynamic_cast, because the calls below need
        // FeatureDialogBase; another class counts as a failure.
        auto* dialog = dynamic_cast<FeatureDialogBase*>(DialogRegistry::create(DialogTypes::kGoverment));
        if (!dialog) return;
        ViewController::getInstance()->showDialog(dialog, nullptr);
        dialog->prepareShow(government->id, true);
        // The city detail tab, where the tax is set.
        dialog->switchToNext();
    } else if (sender == getWidget("panel_info/btn_pacify_people")) {
        showFresh<IncreaseMoraleDialog>();
    } else if (sender == getWidget("panel_info/btn_add_population")) {
        showFresh<AddPopulationDialog>();
    } else if (sender == getWidget("panel_info/btn_detail")) {
        if (IntroductionDialog* dialog = IntroductionDialog::create())
            ViewController::getInstance()->showDialog(dialog, nullptr);
    } else if (sender == getWidget("btn_change_official") || sender == getWidget("pnl_face")) {
        // The button and the face lead to the same appointment dialog. chiefHid is 0 when no
        // official is set.
        BundleData args;
        args.addInt("cityId", DataManager::getInstance()->getCurrentCityId());
        args.addInt("chiefHid", m_official ? m_official->hid : 0);
        args.addBool("fromCitySummary", true);
        ViewController::getInstance()->openDialog(DialogTypes::kAppointHero, args);
        // Only the summary: a hero card sharing its type stays.
        if (CitySummaryInfoDialog* summary = summaryDialog()) summary->hideDialog();
    }
}
