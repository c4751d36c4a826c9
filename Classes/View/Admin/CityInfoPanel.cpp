/*
 * Shows a city's name, people, tax and its pacify and levy actions. prepareShow fills the widgets
 * from local data and sends three requests; the product reply goes to onProductResponse and feeds
 * the gold income label, the others go to onResponse and set the cooldowns. Slider, number field
 * and the two end buttons edit one tax value: an edit redraws the income from the stored product
 * figures, and the tax is sent only when the edit ends on a value other than the city's. update
 * counts the cooldowns down and locks the action buttons while they run.
 */
#include "View/Admin/CityInfoPanel.h"

#include <cmath>
#include <string>

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Net/AppMessage.h"
#include "Protocol/CityMessages.h"
#include "Util/LocalizationManager.h"
#include "Util/ReceivedRange.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "Util/TimeUtil.h"
#include "Util/TypedNumber.h"
#include "View/Admin/ChangeCityNameDialog.h"
#include "View/Admin/ChangeCityNameUseGoodDialog.h"
#include "View/Admin/GovermentDialog.h"
#include "View/Admin/LevyResourceDialog.h"
#include "View/Admin/PacifyDialog.h"
#include "View/Admin/ResourceTypes.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "View/Widget/AcquireScrollEffectManager.h"
#include "base/Log.h"
#include "base/RealToInt.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LoadingBar.h"
#include "ui/Text.h"

using BuildingDialogUtil::widgetAt;
using engine::ui::TouchEventType;

namespace {

// Matched by index with kPacifyButtons: entry i here is the parent under which button i is looked
// up. openPacify casts the same index to PacifyType, so the order of both arrays must follow that
// enum.
const char* const kPacifyPictures[] = {
    "img_pacify_back/btn_detail_appease_disaster", "img_pacify_back/btn_detail_appease_pray",
    "img_pacify_back/btn_detail_appease_god", "img_pacify_back/btn_detail_appease_arm"};
const char* const kPacifyButtons[] = {"btn_dis", "btn_play", "btn_god", "btn_arm"};
// The index of a button is handed to LevyResourceDialog as the resource, so reordering the paths
// would open the wrong levy.
const char* const kLevyButtons[] = {"img_pacify_back/btn_detail_take_gold", "img_pacify_back/btn_detail_take_food",
                                    "img_pacify_back/btn_detail_take_wood", "img_pacify_back/btn_detail_take_stone",
                                    "img_pacify_back/btn_detail_take_iron"};
constexpr int kAlignCentre = 1;
// Three digits are enough for the largest tax, 100.
constexpr int kInputLength = 3;
// The filter of the game's number inputs and the keyboard's "done".
constexpr int kInputFilter = 2;
constexpr int kInputOption = 6;
constexpr int kInputFontSize = 25;

double nowSeconds() {
    return GameController::getInstance()->getCurrentTimeSeconds();
}

// The listener is registered before the request goes out. Nothing here ties the action string to
// the Request type, so a caller must pass a pair that belongs together.
template <class Request> void sendForCity(CityInfoPanel* panel, const char* action,
                                          void (CityInfoPanel::*listener)(bool, std::shared_ptr<AppMessage>)) {
    GameController::getInstance()->addResponseEventListener("City", action, panel, listener, true,
                                                            BuildingDialogUtil::kReplyTimeoutMillis);
    BuildingDialogUtil::send(std::make_shared<Request>(DataManager::getInstance()->getCurrentCityId()));
}

// The tax as the slider can hold it; a received one outside 0..100 is cut there.
int shownTax(int tax) {
    // Static, so the flag outlives the call and is shared by all panels.
    static bool logged = false;
    return ReceivedRange::clamp(tax, 0, CityInfoPanel::kMaxTax, "city info: tax", logged);
}

} // namespace

bool CityInfoPanel::init() {
    if (!BuildingTabPanel::init()) return false;
    engine::ui::Widget* root = addBackAndLayout(kLayoutFile, kBackHeight);
    if (!root) return false;
    using engine::ui::Button;
    using engine::ui::Text;
    m_name = widgetAt<Text>(root, "img_name_back/lbl_city_name");
    m_rename = widgetAt<Button>(root, "img_name_back/btn_modify_cityname");
    m_population = widgetAt<Text>(root, "img_info_back/txt_city_info_popu");
    m_feel = widgetAt<Text>(root, "img_info_back/txt_city_info_feel");
    m_cityIcon = widgetAt<engine::ui::ImageView>(root, "img_info_back/img_city_icon");
    m_rateTitle = widgetAt<Text>(root, "img_tax_back/rate_title");
    m_rateNum = widgetAt<Text>(root, "img_tax_back/rate_num");
    m_slider = widgetAt<engine::ui::Slider>(root, "img_tax_back/img_tax_back/slider_tax");
    m_reduce = widgetAt<Button>(root, "img_tax_back/img_tax_back/btn_tax_reduce");
    m_add = widgetAt<Button>(root, "img_tax_back/img_tax_back/btn_tax_add");
    auto* holder = widgetAt<engine::ui::Layout>(root, "img_tax_back/img_tax_input/pnl_tax_pos");
    for (int kind = 0; kind < kPacifyKinds; ++kind) {
        m_pacifyPictures[kind] = widgetAt<Button>(root, kPacifyPictures[kind]);
        // The button is searched inside its picture, so without the picture there is no button.
        // That is why the check below lists the pacify buttons but not their pictures.
        if (m_pacifyPictures[kind]) m_pacifyButtons[kind] = widgetAt<Button>(m_pacifyPictures[kind], kPacifyButtons[kind]);
    }
    for (int resource = 0; resource < kLevyKinds; ++resource)
        m_levyButtons[resource] = widgetAt<Button>(root, kLevyButtons[resource]);
    m_pacifyTime = widgetAt<Text>(root, "img_pacify_back/txt_detail_pacify_time");
    m_levyTime = widgetAt<Text>(root, "img_pacify_back/lbl_take");
    m_pacifyBack = widgetAt<engine::ui::Widget>(root, "img_pacify_back/pacify_loadingbar_back");
    m_pacifyBar = widgetAt<engine::ui::LoadingBar>(root, "img_pacify_back/pacify_loadingbar_back/pacify_waitingbar");
    m_levyBack = widgetAt<engine::ui::Widget>(root, "img_pacify_back/levy_loadingbar_back");
    m_levyBar = widgetAt<engine::ui::LoadingBar>(root, "img_pacify_back/levy_loadingbar_back/levy_waitingbar");
    m_input = EditText::create();
    // The rest of the class dereferences these widgets without checking them, so init has to fail
    // if one is missing.
    if (!BuildingDialogUtil::foundAll(
            "CityInfoPanel", kLayoutFile,
            {m_name, m_rename, m_population, m_feel, m_cityIcon, m_rateTitle, m_rateNum, m_slider, m_reduce, m_add,
             holder, m_pacifyButtons[0], m_pacifyButtons[1], m_pacifyButtons[2], m_pacifyButtons[3], m_levyButtons[0],
             m_levyButtons[1], m_levyButtons[2], m_levyButtons[3], m_levyButtons[4], m_pacifyTime, m_levyTime,
             m_pacifyBack, m_pacifyBar, m_levyBack, m_levyBar, m_input}))
        return false;
    for (Button* button : {m_reduce, m_add, m_rename})
        button->addTouchEventListener(this, &CityInfoPanel::onButtonClick);
    for (int kind = 0; kind < kPacifyKinds; ++kind) {
        m_pacifyPictures[kind]->addTouchEventListener(this, &CityInfoPanel::onButtonClick);
        m_pacifyButtons[kind]->addTouchEventListener(this, &CityInfoPanel::onButtonClick);
    }
    for (Button* button : m_levyButtons) button->addTouchEventListener(this, &CityInfoPanel::onButtonClick);
    // The slider needs two listeners: the touch one notices the release, when the tax is sent, and
    // the slider one follows the movement, when only the display changes.
    m_slider->addTouchEventListener(this, &CityInfoPanel::onButtonClick);
    m_slider->addEventListenerSlider(this, &CityInfoPanel::taxChange);
    m_input->setParentRect(holder);
    m_input->setAttr(kAlignCentre, kAlignCentre, false, kInputLength, kInputFilter, kInputOption);
    m_input->setFontSize(kInputFontSize);
    m_input->addTextChangedEvent(this, &CityInfoPanel::onEditTextEvent);
    // The income stands directly behind its title. The position is taken from the title's width at
    // this moment, so a title text changed later would need it worked out again.
    m_rateNum->setPositionX(m_rateTitle->getPositionX() + m_rateTitle->getSize().width);
    m_pacifyLoaded = m_levyLoaded = false;
    // With zero cooldowns the action buttons are enabled before the info replies arrive;
    // openPacify and openLevy ignore clicks until the loaded flags are set.
    m_pacifyCooldown = m_levyCooldown = 0;
    m_showPending = false;
    // Gives the first product reply a tax to draw the income for, before anything has been sent.
    if (const MemCityResource* city = DataManager::getInstance()->getCityResource()) m_lastSentTax = shownTax(city->tax);
    // Comes last because update uses the widgets and cooldowns set up above.
    scheduleUpdate();
    return true;
}

void CityInfoPanel::onExit() {
    // Without product figures refreshProduct does nothing, so no income is worked out from old
    // ones after the panel has left.
    m_product.reset();
    BuildingTabPanel::onExit();
}

void CityInfoPanel::prepareShow(int buildingId) {
    m_buildingId = buildingId;
    DataManager* data = DataManager::getInstance();
    if (const MemCity* city = data->getCity()) {
        m_name->setText(city->name);
        if (city->type > 0) m_rename->setEnabled(false);
    }
    if (const MemCityResource* resource = data->getCityResource()) {
        // The tax is cut to the slider's range first, so that the field and the slider start on
        // the same number.
        m_tax = shownTax(resource->tax);
        m_input->setText(std::to_string(m_tax));
        m_slider->setPercent(m_tax);
    }
    refreshPeople();
    const MemBuilding* building = data->getBuilding(buildingId);
    // A building that is not found counts as small and gets the level 1 picture.
    const bool large = building && building->level >= kLargePictureLevel;
    namespace F = ResourceName::Frame;
    m_cityIcon->loadTexture(large ? F::WORLD_TILE_CITY_PLAYER_LV2 : F::WORLD_TILE_CITY_PLAYER_LV1,
                            engine::ui::TextureResType::PLIST);
    requestPacifyInfo();
    requestLevyInfo();
    updateBaseRateNum();
}

// Also called from update, so changed numbers in the local data appear without a notification.
void CityInfoPanel::refreshPeople() {
    const MemCityResource* resource = DataManager::getInstance()->getCityResource();
    if (!resource) return;
    m_population->setText(StringUtil::formatIntWithComma(resource->people));
    m_feel->setText(std::to_string(resource->morale) + " / " + std::to_string(resource->complaint));
}

void CityInfoPanel::refreshName(const std::string& name) {
    m_name->setText(name);
}

void CityInfoPanel::requestPacifyInfo() {
    sendForCity<Protocol::City::GetPacifyPeopleInfoRequest>(this, "getPacifyPeopleInfo", &CityInfoPanel::onResponse);
}

void CityInfoPanel::requestLevyInfo() {
    sendForCity<Protocol::City::GetLevyInfoRequest>(this, "getLevyInfo", &CityInfoPanel::onResponse);
}

void CityInfoPanel::updateBaseRateNum() {
    sendForCity<Protocol::City::GetCityProductRequest>(this, "getCityProduct", &CityInfoPanel::onProductResponse);
}

// Worked out locally from people, tax and gold rate, which lets the label follow a dragged slider
// without asking the server.
long long CityInfoPanel::incomeOf(int tax, int people, int goldRate) {
    return ResourceTypes::goldGross(ResourceTypes::goldBase(people, tax), goldRate);
}

void CityInfoPanel::refreshProduct(int tax) {
    if (!m_product) return;
    m_rateNum->setText("  " + std::to_string(incomeOf(tax, m_product->people, m_product->goldRate)) +
                       LocalizationManager::getInstance()->getString("government_rate_num"));
}

// The null message needs no test of its own: dynamic_cast turns a null pointer into null, and the
// check on reply then returns.
void CityInfoPanel::onProductResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError) return;
    auto* reply = dynamic_cast<Protocol::City::GetCityProductResponse*>(message.get());
    if (!reply) return;
    if (!m_product) m_product = std::make_unique<ProductInfo>();
    *m_product = reply->productInfo;
    // Uses the tax last sent, or the city's tax from init if none was sent yet, and not the value
    // being edited.
    refreshProduct(m_lastSentTax);
}

// Leaves the number field alone on purpose: onEditTextEvent must be able to keep an emptied field
// empty, so the callers that want the text changed set it themselves.
void CityInfoPanel::setEditedTax(int tax) {
    m_tax = tax;
    m_slider->setPercent(tax);
    refreshProduct(tax);
}

// Only the display follows the movement. Sending waits for the release, handled in onButtonClick,
// or one drag would cause a stream of requests.
void CityInfoPanel::taxChange(engine::Ref* sender, engine::ui::SliderEventType) {
    if (sender != m_slider) return;
    m_tax = m_slider->getPercent();
    m_input->setText(std::to_string(m_tax));
    refreshProduct(m_tax);
}

void CityInfoPanel::onEditTextEvent(EditText* sender, EditTextEventType type) {
    if (sender != m_input) return;
    const std::string typed = m_input->getStringValue();
    // If the reader makes 5 out of "05", the two texts differ and the field is rewritten as "5".
    // An empty text is exempt from this, though its value still goes to the slider and the income.
    const int value = TypedNumber::read(typed, kMaxTax);
    // What the reader changed is written back; an emptied field stays empty while typing.
    if (!typed.empty() && typed != std::to_string(value)) m_input->setText(std::to_string(value));
    setEditedTax(value);
    // Keystrokes stop here; only the end of the editing may send the tax.
    if (type != EditTextEventEditEnded) return;
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    if (city && value != city->tax) sendChangeTax(value);
}

void CityInfoPanel::compareAndSend() {
    const MemCityResource* city = DataManager::getInstance()->getCityResource();
    // The slider is the source of the value, so code that sets a tax must move the slider before
    // calling this.
    const int percent = m_slider->getPercent();
    if (city && percent != city->tax) sendChangeTax(percent);
}

void CityInfoPanel::sendChangeTax(int tax) {
    // Stored before sending because the income is later drawn with it: the changeTax reply
    // requests the product figures anew, and onProductResponse then uses m_lastSentTax.
    m_lastSentTax = tax;
    int cityId = DataManager::getInstance()->getCurrentCityId();
    // The city of the building shown takes precedence; the current city is the fallback when the
    // building is not found.
    if (const MemBuilding* building = DataManager::getInstance()->getBuilding(m_buildingId)) cityId = building->cid;
    GameController::getInstance()->addResponseEventListener("City", "changeTax", this, &CityInfoPanel::onResponse,
                                                            false, BuildingDialogUtil::kReplyTimeoutMillis);
    BuildingDialogUtil::send(std::make_shared<Protocol::City::ChangeTaxRequest>(cityId, tax));
}

void CityInfoPanel::getToastItem(int amount1, const std::string& text1, int amount2, const std::string& text2,
                                 bool showPending) {
    // The third slot gets amount 0, which cooldownFrom leaves out when it shows the items.
    getToastItem(amount1, text1, amount2, text2, 0, "", showPending);
}

// Only stores the items. They appear when an info reply arrives whose cooldown is still running,
// and only if showPending is set.
void CityInfoPanel::getToastItem(int amount1, const std::string& text1, int amount2, const std::string& text2,
                                 int amount3, const std::string& text3, bool showPending) {
    m_toast[0] = {amount1, text1};
    m_toast[1] = {amount2, text2};
    m_toast[2] = {amount3, text3};
    m_showPending = showPending;
}

// Returns the seconds left since the server's lastTime: an action 60 seconds ago leaves
// kCooldownSeconds - 60. A lastTime far in the past, such as 0, gives 0 and shows no items.
float CityInfoPanel::cooldownFrom(int lastTime, int shownItems) {
    const double elapsed = nowSeconds() - lastTime;
    if (elapsed > kCooldownSeconds) return 0.f;
    if (m_showPending) {
        AcquireScrollEffectManager* effects = AcquireScrollEffectManager::getInstance();
        // The first two items are shown even with amount 0, the third only with another amount.
        // Pacifying asks for three items and levying for two.
        for (int i = 0; i < shownItems; ++i)
            if (i < 2 || m_toast[i].amount != 0) effects->addScrollElement(m_toast[i].text, m_toast[i].amount);
    }
    return static_cast<float>(kCooldownSeconds - elapsed);
}

void CityInfoPanel::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message) return;
    namespace City = Protocol::City;
    AppMessage* reply = message.get();
    // The reply to an action does not start the cooldown itself. It requests the info again, and
    // that reply brings the lastTime from which the cooldown is worked out.
    if (dynamic_cast<City::PacifyPeopleResponse*>(reply)) {
        requestPacifyInfo();
    } else if (dynamic_cast<City::LevyResourceResponse*>(reply)) {
        requestLevyInfo();
    } else if (auto* pacify = dynamic_cast<City::GetPacifyPeopleInfoRespons*>(reply)) {
        // Kept as a member because openPacify hands it to the dialog; the levy info below is kept
        // for openLevy in the same way.
        m_pacify = pacify->pacifyInfo;
        m_pacifyCooldown = cooldownFrom(m_pacify.lastTime, 3);
        m_pacifyLoaded = true;
    } else if (auto* levy = dynamic_cast<City::GetLevyInfoRespons*>(reply)) {
        m_levy = levy->levyInfo;
        m_levyCooldown = cooldownFrom(m_levy.lastTime, 2);
        m_levyLoaded = true;
    } else if (dynamic_cast<City::ChangeTaxResponse*>(reply)) {
        updateBaseRateNum();
    }
}

// Shared by both actions. The cooldown is passed by reference, so the caller's member is what
// counts down.
void CityInfoPanel::showCooldown(float& cooldown, float dt, const char* format, engine::ui::Text* label,
                                 engine::ui::Widget* back, engine::ui::LoadingBar* bar,
                                 engine::ui::Button* const* pictures, int pictureCount,
                                 engine::ui::Button* const* buttons, int buttonCount) {
    // Decided before the subtraction. With 0.01 seconds left and a frame of 0.016 the value drops
    // to -0.006, yet this frame still shows the timer and keeps the lock; the next one resets it
    // to 0 and unlocks.
    const bool running = cooldown > 0;
    if (running) {
        cooldown -= dt;
        const long long seconds = engine::realToIntOr<long long>(cooldown, 0, "cooldown");
        label->setText(LocalizationManager::getInstance()->formatString(
            format, {TimeUtil::getDurationStringMillis(seconds * 1000)}));
        // The bar fills as time passes: with a quarter of the cooldown left it stands at 75.
        // Results of 0 or less are raised to 1.
        int percent = engine::realToIntOr<int>((1.f - cooldown / kCooldownSeconds) * 100.f, 0, "cooldown bar");
        if (percent <= 0) percent = 1;
        bar->setPercent(percent);
    } else {
        cooldown = 0;
    }
    label->setVisible(running);
    back->setVisible(running);
    // Pictures only stop taking touches, while the buttons also lose their bright look.
    for (int i = 0; i < pictureCount; ++i) pictures[i]->setTouchEnabled(!running);
    for (int i = 0; i < buttonCount; ++i) {
        buttons[i]->setTouchEnabled(!running);
        buttons[i]->setBright(!running);
    }
}

void CityInfoPanel::update(float dt) {
    showCooldown(m_pacifyCooldown, dt, "txt_aftertime_pacify", m_pacifyTime, m_pacifyBack, m_pacifyBar,
                 m_pacifyPictures, kPacifyKinds, m_pacifyButtons, kPacifyKinds);
    // Levying has no separate pictures; the count of 0 keeps the null array from being read.
    showCooldown(m_levyCooldown, dt, "txt_aftertime_levy", m_levyTime, m_levyBack, m_levyBar, nullptr, 0,
                 m_levyButtons, kLevyKinds);
    refreshPeople();
}

void CityInfoPanel::onButtonClick(engine::Ref* sender, TouchEventType type) {
    // Handled before the filter for ENDED, because a drag may also finish as CANCELED and its tax
    // must still be sent.
    if (sender == m_slider) {
        if (type == TouchEventType::ENDED || type == TouchEventType::CANCELED) compareAndSend();
        return;
    }
    if (type != TouchEventType::ENDED) return;
    if (sender == m_reduce || sender == m_add) {
        // These buttons do not step by one: add jumps to the maximum and reduce to 0.
        const int tax = sender == m_add ? kMaxTax : 0;
        m_input->setText(std::to_string(tax));
        // Moves the slider, from which compareAndSend reads the tax in the next step.
        setEditedTax(tax);
        compareAndSend();
        return;
    }
    if (sender == m_rename) {
        openRename();
        return;
    }
    // A picture and the button inside it open the same dialog.
    for (int kind = 0; kind < kPacifyKinds; ++kind)
        if (sender == m_pacifyPictures[kind] || sender == m_pacifyButtons[kind]) return openPacify(kind);
    for (int resource = 0; resource < kLevyKinds; ++resource)
        if (sender == m_levyButtons[resource]) return openLevy(resource);
}

void CityInfoPanel::openPacify(int kind) {
    // Before the first info reply m_pacify holds nothing worth showing, so the click is dropped.
    if (!m_pacifyLoaded) return;
    PacifyDialog* dialog = PacifyDialog::create();
    if (!dialog) return;
    ViewController* view = ViewController::getInstance();
    view->showDialog(dialog);
    // The close callback is attached only if the government dialog is found; the pacify dialog
    // opens either way.
    if (auto* government = view->getDialogOf<GovermentDialog>(GovermentDialog::kDialogType))
        dialog->setCloseCallFunc(government, &GovermentDialog::onDlgClose);
    dialog->prepareShow(static_cast<PacifyType>(kind), m_buildingId, m_pacify);
}

void CityInfoPanel::openLevy(int resource) {
    // The same guard as for pacifying, with the levy info's own flag, so one action can be ready
    // before the other.
    if (!m_levyLoaded) return;
    LevyResourceDialog* dialog = LevyResourceDialog::create();
    if (!dialog) return;
    ViewController* view = ViewController::getInstance();
    view->showDialog(dialog);
    if (auto* government = view->getDialogOf<GovermentDialog>(GovermentDialog::kDialogType))
        dialog->setCloseCallFunc(government, &GovermentDialog::onDlgClose);
    dialog->prepareShow(resource, m_buildingId, m_levy);
}

void CityInfoPanel::openRename() {
    DataManager* data = DataManager::getInstance();
    // A city already renamed gets the dialog that uses up goods, any other the free first rename.
    // Both are handled through the base class, whose virtual prepareShow reaches the right one.
    ChangeCityNameDialog* dialog = data->getCityRenamed() ? ChangeCityNameUseGoodDialog::create()
                                                          : ChangeCityNameDialog::create();
    if (!dialog) return;
    const MemCity* city = data->getCity();
    // Without city data the dialog starts from an empty name. The panel passes itself so that its
    // name label can be refreshed after the rename.
    dialog->prepareShow(city ? city->name : std::string(), this);
    ViewController::getInstance()->showDialog(dialog);
}
