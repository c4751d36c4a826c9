/*
 * Draws one card of the city list in one of three forms and turns taps on it into triggers,
 * dialogs or a discard request. prepareShow decides which widgets are enabled, copies the city
 * record into m_info and starts the one-second countdown if the city is moving. The click handlers
 * work from that copy, so prepareShow must have run with a city before they mean anything. The
 * tutorial highlight is read from the open SwitchCityDialog each time a card is filled.
 */
#include "View/World/SwitchCityItem.h"

#include "Core/GameController.h"
#include "Core/BaseSubScene.h"
#include "Core/SubSceneRoles.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Protocol/CityMessages.h"
#include "Service/LogicMessageController.h"
#include "Util/CheckedFormat.h"
#include "Util/LocalizationManager.h"
#include "Util/MarkupEscape.h"
#include "Util/TimeUtil.h"
#include "View/Widget/ChangeBrightnessAction.h"
#include "View/World/CityIconRule.h"
#include "View/World/EmptyCityIntroductionDialog.h"
#include "View/World/SwitchCityDialog.h"
#include "View/World/SwitchCityWarningDialog.h"
#include "View/World/WorldPlaceText.h"
#include "View/World/WorldRequest.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

// Holds the layout names this card looks up. init requires each of them, and enableOnly can only
// switch widgets named here.
const char* const kAll[] = {"imageview_city_icon", "img_back",        "img_lock",          "img_emptycity",
                            "btn_emptycity",       "img_morale",      "img_population",    "text_city_name",
                            "text_morale",         "lbl_movetime",    "text_population",   "lbl_emptycity",
                            "btn_discard_city",    "btn_enter",       "btn_world",         "label_current_city",
                            "btn_aftermove"};
const char* const kClickable[] = {"text_city_name", "btn_discard_city", "btn_enter",
                                  "btn_world",      "btn_emptycity",    "btn_aftermove"};
const char* const kLightBack = "TarnholtUI/world_ui/world_ui_light_bg.png";
const char* const kLockBack = "TarnholtUI/switchcity_ui/switchcity_ui_lock_back.png";
const char* const kGuideRect = "TarnholtUI/guide_ui/guide_ui_arrow_rect.png";
constexpr int kShowInnerCity = 1;
constexpr int kShowWorld = 3;
constexpr float kPulseSeconds = 0.6f;
constexpr float kGuideRectDelay = 1.7f;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

} // namespace

bool SwitchCityItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    // Later code uses the results of getWidget without a null check, so a layout lacking one of
    // these names must fail here.
    for (const char* name : kAll)
        if (!child<engine::ui::Widget>(name)) return false;
    engine::ui::Text* name = getLabel("text_city_name");
    if (!name || !getLabel("lbl_movetime")) return false;
    name->setTouchEnabled(true);
    // Needed for the font tag that prepareShow puts around the place.
    name->setHtmlEnabled(true);
    getWidget("btn_aftermove")->setTouchEnabled(true);
    for (const char* clickable : kClickable)
        getWidget(clickable)->addTouchEventListener(this, &SwitchCityItem::onButtonClick);
    getLabel("lbl_movetime")->setText("--:--:--");
    return true;
}

// The countdown is stopped when the card leaves the scene. Entering again does not restart it;
// only prepareShow does.
void SwitchCityItem::onExit() {
    unschedule(schedule_selector(SwitchCityItem::updatePerSecond));
    WorldLayout::onExit();
}

engine::ui::Widget* SwitchCityItem::getWidget(const char* name) { return child<engine::ui::Widget>(name); }

engine::ui::Text* SwitchCityItem::getLabel(const char* name) { return child<engine::ui::Text>(name); }

// Walks the whole of kAll, so whatever an earlier form of a reused card had enabled is switched
// off unless it is wanted now. Names are compared as strings because equal literals need not share
// an address.
void SwitchCityItem::enableOnly(std::initializer_list<const char*> names) {
    for (const char* name : kAll) {
        bool on = false;
        for (const char* wanted : names) on = on || std::string(wanted) == name;
        getWidget(name)->setEnabled(on);
    }
}

bool SwitchCityItem::isCurrentCity() const {
    return m_info.cid == DataManager::getInstance()->getCurrentCityId();
}

void SwitchCityItem::prepareShow(const MemCityShortInfo* info, SwitchCityType kind) {
    m_kind = kind;
    // A reused card may still be counting down for its former city. The timer is stopped for every
    // form and started again below only for a moving city.
    unschedule(schedule_selector(SwitchCityItem::updatePerSecond));
    auto* back = dynamic_cast<engine::ui::ImageView*>(getWidget("img_back"));
    if (kind == SwitchCityTypeLocked) {
        enableOnly({"img_back", "img_lock", "lbl_emptycity"});
        if (back) back->loadTexture(kLockBack);
        getLabel("lbl_emptycity")->setText(text("switchcity_txt_lock_city"));
    } else if (kind == SwitchCityTypeEmpty) {
        enableOnly({"img_emptycity", "btn_emptycity", "img_back", "lbl_emptycity"});
        if (back) back->loadTexture(kLightBack);
        // The empty and locked forms share this label and differ in its text. Neither touches
        // m_info, which keeps the last own city drawn on this card.
        getLabel("lbl_emptycity")->setText(text("switchcity_txt_empty_city"));
    } else if (info) {
        // lbl_movetime and btn_aftermove are left out of this list because they are enabled
        // further down only for a moving city. If info is null for an own city, this branch is
        // skipped and the widgets stay as they were.
        enableOnly({"imageview_city_icon", "img_morale", "img_population", "btn_discard_city", "text_city_name",
                    "text_morale", "text_population", "btn_enter", "btn_world", "label_current_city", "img_back"});
        if (back) back->loadTexture(kLightBack);
        m_info = *info;
        if (auto* icon = dynamic_cast<engine::ui::ImageView*>(getWidget("imageview_city_icon")))
            icon->loadTexture(CityIconRule::iconOf(m_info.type, m_info.govermentLevel), engine::ui::TextureResType::PLIST);
        const std::string name = m_info.name.empty() ? text("common_text_city") : m_info.name;
        // A cid of zero or less gets a fixed placeholder instead of a place.
        const std::string place = m_info.cid > 0 ? WorldPlaceText::of(m_info.cid)
                                                 : std::string("(???, ?]");
        // The label reads HTML, so the name is escaped to be shown literally, while the font tag
        // added here still colours the place.
        getLabel("text_city_name")->setText(MarkupEscape::escape(name) + "<font color='#4762a7'>" + place + "</font>");
        getLabel("text_morale")->setText(std::to_string(m_info.morale) + "/" + std::to_string(m_info.complaint));
        getLabel("text_population")->setText(std::to_string(m_info.people));
        m_moveEndTime = m_info.moveCityEndTime;
        // Visibility is set apart from the enabled state, since updatePerSecond may have hidden
        // this label for the previous city.
        getWidget("lbl_movetime")->setVisible(false);
        // An end time below 1 means no move is running. The first tick comes a second after
        // scheduling, so until then the label shows its previous text, "--:--:--" on a new card.
        if (m_info.moveCityEndTime >= 1) {
            getWidget("lbl_movetime")->setEnabled(true);
            getWidget("lbl_movetime")->setVisible(true);
            getWidget("btn_aftermove")->setEnabled(true);
            schedule(schedule_selector(SwitchCityItem::updatePerSecond), 1.0f);
        }
        // m_info must already hold the new city here, as isCurrentCity compares its cid. The
        // current city gets the label and loses the three buttons; for the others it is the
        // reverse.
        const bool current = isCurrentCity();
        getWidget("label_current_city")->setEnabled(current);
        for (const char* name : {"btn_enter", "btn_discard_city", "btn_world"}) getWidget(name)->setEnabled(!current);
    }
    applyGuideEffect();
}

void SwitchCityItem::applyGuideEffect() {
    // The dialog may not be open, in which case the card is drawn without the highlight.
    auto* dialog = ViewController::getInstance()->getDialogOf<SwitchCityDialog>(SwitchCityDialog::kDialogType);
    const bool effect = dialog && dialog->isShowGuideEffect();
    for (const char* name : {"btn_world", "btn_enter"}) {
        engine::ui::Widget* button = getWidget(name);
        // Clears the pulses of an earlier call, which would otherwise pile up on a reused card. On
        // btn_world it also cancels a guide rectangle that is still waiting.
        button->stopAllActions();
        if (!effect) {
            button->setScale(1.f);
            button->setBrightness(1.f);
            continue;
        }
        // Grows to 1.2 in 0.6 s and shrinks back in another 0.6 s, a cycle of 1.2 s. The
        // brightness action below has the same timing, so both peak together.
        button->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kPulseSeconds, 1.2f), engine::ScaleTo::create(kPulseSeconds, 1.0f))));
        button->runAction(engine::RepeatForever::create(engine::Sequence::create(
            ChangeBrightnessAction::create(kPulseSeconds, 1.0f, 1.2f),
            ChangeBrightnessAction::create(kPulseSeconds, 1.2f, 1.0f))));
    }
    // Runs as an action of btn_world next to its endless pulses and adds the rectangle once, after
    // 1.7 s.
    if (effect)
        getWidget("btn_world")->runAction(engine::Sequence::create(
            engine::DelayTime::create(kGuideRectDelay), engine::CallFunc::create([this] { addGuideRectCallBack(); })));
}

void SwitchCityItem::addGuideRectCallBack() {
    engine::ui::Widget* enter = getWidget("btn_enter");
    // The state is checked when the delay is over, not when it began. The current city's card and
    // the empty and locked ones have btn_enter disabled and so get no rectangle, and a card that
    // already has one gets no second.
    if (m_guideRect || !enter->isVisible() || !enter->isEnabled()) return;
    auto* rect = engine::ui::ImageView::create();
    if (!rect) return;
    rect->loadTexture(kGuideRect);
    rect->setScale9Enabled(true);
    // Without this the image view would keep to its texture's size and the size set next would
    // have no effect.
    rect->ignoreContentAdaptWithSize(false);
    rect->setSize(engine::Size(165, 95));
    rect->setPosition(engine::Point(602, 87));
    addChild(rect, kGuideRectTag);
    m_guideRect = rect;
}

void SwitchCityItem::updatePerSecond(float) {
    engine::ui::Widget* label = getWidget("lbl_movetime");
    engine::ui::Widget* after = getWidget("btn_aftermove");
    if (m_moveEndTime <= 0) {
        label->setVisible(false);
        after->setEnabled(false);
        return;
    }
    label->setVisible(true);
    label->setEnabled(true);
    after->setEnabled(true);
    // The remaining time is worked out afresh from the clock on each tick, so a late or missed
    // tick does not add up to an error. With an end time of 1000 and a clock of 940, 60 seconds
    // are shown.
    const double now = GameController::getInstance()->getCurrentTimeSeconds();
    getLabel("lbl_movetime")
        ->setText(text("world_wild_txt_movecity") + ": " +
                  TimeUtil::getDurationFullStringSeconds(engine::realToIntSaturated<long long>(static_cast<double>(m_moveEndTime) - now)));
}

// Hides the city dialog, leaves the city scene for the world if needed, and only then asks for the
// move to the tile. cid is passed by value, so the card's own data is not read after the dialog
// has been told to hide.
void SwitchCityItem::jumpToWorld(int cid) {
    ViewController* view = ViewController::getInstance();
    if (view->getDialog(SwitchCityDialog::kDialogType)) view->hideDialog(SwitchCityDialog::kDialogType);
    if (auto* city = dynamic_cast<CityGroundSubScene*>(view->getCurrentSubScene())) city->loadWorld();
    GameController::getInstance()->getLogicMessageController()->trigger(WorldMoveToTile, {cid});
}

void SwitchCityItem::onWaringDialogEvent(engine::Ref*, WarningDialogEventType event) {
    // Only a confirmed warning sends the request; other events leave the city alone.
    if (event != WarningDialogEventConfirm) return;
    WorldRequest::send(this, std::make_shared<Protocol::City::DiscardCityRequest>(m_info.cid), &SwitchCityItem::onResponse);
}

// The reply changes nothing on the card. SwitchPanel updates the list when CityDiscarded is
// triggered.
void SwitchCityItem::onResponse(bool, std::shared_ptr<AppMessage>) {}

void SwitchCityItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    const std::string name = widget->getName();
    ViewController* view = ViewController::getInstance();
    LogicMessageController* bus = GameController::getInstance()->getLogicMessageController();
    if (name == "btn_discard_city") {
        if (CommonWarningDialog* warning = CommonWarningDialog::create()) {
            // Giving up a city only opens a warning here; the request waits for its confirm event.
            warning->prepareShow(text("worning_discard_city_title"), text("worning_discrad_city_content"), true, true);
            warning->setEventCallFunc(this, &SwitchCityItem::onWaringDialogEvent);
            view->showDialog(warning);
        }
    } else if (name == "btn_enter" || name == "btn_world") {
        // Both buttons raise the same trigger and differ in the second value: for city 42,
        // btn_enter sends {42, 1} and btn_world sends {42, 3}. The check also covers a city that
        // became the current one after the card was filled.
        if (!isCurrentCity()) bus->trigger(SwitchToCity, {m_info.cid, name == "btn_enter" ? kShowInnerCity : kShowWorld});
    } else if (name == "text_city_name") {
        // Unlike the buttons, the name also works for the current city, because it only moves the
        // map view.
        jumpToWorld(m_info.cid);
    } else if (name == "btn_emptycity") {
        if (EmptyCityIntroductionDialog* intro = EmptyCityIntroductionDialog::create()) view->showDialog(intro);
    } else if (name == "btn_aftermove") {
        if (SwitchCityWarningDialog* warning = SwitchCityWarningDialog::create()) {
            warning->prepareShow(WarningDialogMoveCity);
            view->showDialog(warning);
        }
    }
}
