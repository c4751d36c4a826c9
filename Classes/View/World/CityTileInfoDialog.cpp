/*
 * Fills and drives the popup for a city tile. init loads the layout named by getJsonFile and finds
 * the widgets. prepareShow lets the base class take the records, then writes the texts, picks the
 * artwork by city type and lays out the order buttons by the city's relation flag. A change of war
 * flag repeats only the button step. Clicks all arrive in onButtonClick, which branches on the
 * widget's name and starts a troop order, opens another dialog, or sends a request or event.
 */
#include "View/World/CityTileInfoDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemCity.h"
#include "Model/MemUser.h"
#include "Protocol/WorldMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/SaturatingMath.h"
#include "Util/WorldIds.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/FavoriteEditDialog.h"
#include "View/World/StartTroopManager.h"
#include "View/World/WorldPlaceText.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInterval.h"
#include "base/Log.h"
#include "particles/ParticleSystemQuad.h"
#include "spine/SkeletonAnimation.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "CityTileInfoDialog";
// These strings link the layout to the code: getButton looks buttons up by them, and onButtonClick
// compares the clicked widget's name with them. Rename a button in the layout, here and in those
// places together.
const char* const kButtons[] = {"btn_favorite", "btn_share",    "btn_close", "btn_tactic",   "btn_war",
                                "btn_decree",   "btn_scout",    "btn_pillage", "btn_occupy", "btn_enter",
                                "btn_transfer", "btn_dispatch", "btn_view",  "btn_mail"};
const char* const kLabels[] = {"text_hero_name", "text_prestige", "text_union_name", "text_province",
                               "label_tile_type", "text_tile_location", "text_friend_union"};

constexpr int kBarbarians = 894;
// Uids up to and including this one are not treated as players, so 897 is the first player uid.
constexpr int kLastWorldOwner = 896;
constexpr int kUserProtected = 2;
constexpr int kViewInnerCity = 1;
constexpr int kShareCity = 4;

const char* const kSkeletonFile = "Animation/chengshi_di.json";
const char* const kSkeletonAtlas = "Animation/chengshi_di.atlas";
const char* const kParticleFile = "Images/Particles/mingcheng.plist";
const char* const kPlayerGround = "TarnholtUI/world_ui/world_ui_city_low_bg.png";
// Indexed by city type minus 1, like kCityTypeKeys below, so both need exactly four entries in the
// order county, shire, province, capital. Type 0 has no entry and must be kept out by the caller.
const char* const kCityBacks[] = {"TarnholtUI/world_ui/world_ui_city_top_county.png",
                                  "TarnholtUI/world_ui/world_ui_city_top_shire.png",
                                  "TarnholtUI/world_ui/world_ui_city_top_province.png",
                                  "TarnholtUI/world_ui/world_ui_city_top_capital.png"};
const char* const kCityTypeKeys[] = {"city_type_countycity", "city_type_chow", "city_type_provincialcity",
                                     "city_type_capitalcity"};

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }

// Owners whose prestige and union lines show "--" whatever the record holds.
bool hasNoPrestige(int uid) { return uid == 894 || uid == 895 || uid == 710; }

const char* cityIcon(int type) {
    switch (type) {
    case 1: return ResourceName::Image::WORLD_UI_CITY_ICON_COUNTY;
    case 2: return ResourceName::Image::WORLD_UI_CITY_ICON_SHIRE;
    case 3: return ResourceName::Image::WORLD_UI_CITY_ICON_PROVINCE;
    case 4: return ResourceName::Image::WORLD_UI_CITY_ICON_CAPITAL;
    default: return ResourceName::Image::WORLD_UI_CITY_ICON_PLAYER;
    }
}


} // namespace

bool CityTileInfoDialog::init() {
    if (!TileInfoDialog::init()) return false;
    // The call is virtual, so a subclass can supply another layout, as long as it has the widget
    // paths looked up below.
    const std::string file = getJsonFile();
    if (!addTileLayout(file, kButtons, kLabels, kOwner)) return false;
    followWars();
    m_cityPanel = WidgetLookup::childAt(m_root, "pnl_city", kOwner);
    m_cityImage = widgetAt<engine::ui::ImageView>(m_root, "pnl_city/img_city", kOwner);
    m_cityBack = widgetAt<engine::ui::ImageView>(m_root, "pnl_city/img_city_back", kOwner);
    m_cityGround = widgetAt<engine::ui::ImageView>(m_root, "pnl_city/img_city_ground", kOwner);
    m_userFace = widgetAt<engine::ui::ImageView>(m_root, "imageview_userface", kOwner);
    m_typeBack = WidgetLookup::childAt(m_root, "img_type_back", kOwner);
    m_typeLabel = widgetAt<engine::ui::Text>(m_root, "img_type_back/lbl_city_type", kOwner);
    m_friendUnion = getLabel("text_friend_union");
    // Failing here lets the fill methods use these widgets without null checks. The skeleton and
    // the particles are not part of this test, as they may fail to load and are checked wherever
    // they are used.
    if (!m_cityPanel || !m_cityImage || !m_cityBack || !m_cityGround || !m_userFace || !m_typeBack || !m_typeLabel) {
        engine::log("CityTileInfoDialog: layout %s lacks its widgets", file.c_str());
        return false;
    }
    getLabel("label_tile_type")->setFontStyle(1);
    getLabel("text_tile_location")->setFontStyle(1);
    // Off until fillPicture meets a city of type 1 to 4, the only types with a label text.
    m_typeBack->setEnabled(false);
    // The layout's own height is remembered so that fillPicture offsets from it each time; adding
    // to the current position would move the picture further with every show.
    m_cityBackY = m_cityBack->getPositionY();
    m_skeleton = engine::SkeletonAnimation::createWithFile(kSkeletonFile, kSkeletonAtlas, 1.f);
    if (m_skeleton) m_cityPanel->addNode(m_skeleton);
    m_particles = engine::ParticleSystemQuad::create(kParticleFile);
    if (m_particles) {
        m_particles->setPosition(engine::Point(85, 55));
        m_cityPanel->addNode(m_particles);
    }
    return true;
}

bool CityTileInfoDialog::isOwnersCity() const {
    return m_city && m_city->uid == DataManager::getInstance()->getUser()->uid;
}

void CityTileInfoDialog::prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    TileInfoDialog::prepareShow(grid, city);
    // The fill methods dereference m_city, so a tile that leaves it empty gets a default record
    // instead.
    if (!m_city) m_city = std::make_unique<MemWorldCityInfo>();
    // Runs after the base call, because the fill methods read m_city and m_grid.
    fillTexts();
    fillPicture();
    prepareShowButtons();
}

void CityTileInfoDialog::fillTexts() {
    const MemWorldCityInfo& city = *m_city;
    getLabel("text_hero_name")->setText(text("world_city_txt_user") + city.userName);
    if (hasNoPrestige(city.uid)) {
        getLabel("text_prestige")->setText(text("world_city_txt_prestige") + "--");
        getLabel("text_union_name")->setText(text("world_city_txt_alliance") + "--");
    } else {
        getLabel("text_prestige")->setText(text("world_city_txt_prestige") + std::to_string(city.prestige));
        getLabel("text_union_name")
            ->setText(text("world_city_txt_alliance") +
                      (city.unionId != 0 ? "[" + city.unionTag + "]" + city.unionName : std::string("--")));
    }
    getLabel("text_province")
        ->setText(text("world_city_txt_province") +
                  LocalizationManager::getInstance()->getString("common_province_names", SaturatingMath::subtract32(m_grid.province, 1)));
    const bool player = city.uid > kLastWorldOwner;
    // The face id is read from a different picture set for each kind of owner: avatars for
    // players, hero faces for the rest. The card and mail buttons follow the same test.
    m_userFace->loadTexture(player ? ResourceUtil::getAvatarIcon(city.userFace)
                                   : ResourceUtil::getHeroFaceIcon(city.userFace));
    getButton("btn_view")->setEnabled(player);
    getButton("btn_mail")->setEnabled(player);
    getLabel("label_tile_type")->setText(city.cityName);
    getLabel("text_tile_location")->setText(WorldPlaceText::of(getTileId()));
}

// Artwork depends on the city type. Type 3, for example, uses skin rank2 with animation rank3,
// shows the particles and takes kCityBacks[2] at its unshifted height. Type 1 uses animation
// rank1, no particles and kCityBacks[0], lowered by 3.
void CityTileInfoDialog::fillPicture() {
    const int type = m_city->type;
    if (m_city->uid == kBarbarians) {
        // The whole panel goes off for this owner, so none of its pictures are loaded. The type
        // label further down is outside the panel and is still handled.
        m_cityPanel->setEnabled(false);
    } else {
        m_cityPanel->setEnabled(true);
        if (m_skeleton) {
            m_skeleton->setSkin(type == 0 ? "rank1" : "rank2");
            m_skeleton->setAnimation(0, type >= 2 ? "rank3" : "rank1", true);
        }
        if (type == 0) m_cityGround->loadTexture(kPlayerGround);
        if (m_particles) m_particles->setVisible(type == 3 || type == 4);
        m_cityImage->loadTexture(cityIcon(type));
        if (type >= 1 && type <= 4) {
            m_cityBack->setEnabled(true);
            m_cityBack->loadTexture(kCityBacks[type - 1]);
            m_cityBack->setPositionY(m_cityBackY + (type == 1 ? -3.f : type == 4 ? 1.f : 0.f));
            // prepareShow can run again on the same dialog, so the old pulse is stopped before a
            // new one starts; otherwise two fades would drive the opacity at once. One pulse takes
            // two seconds, down to 150 and back to 255.
            m_cityBack->stopAllActions();
            m_cityBack->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::FadeTo::create(1.f, 150), engine::FadeTo::create(1.f, 255))));
        } else {
            m_cityBack->setEnabled(false);
        }
    }
    if (type >= 1 && type <= 4) {
        m_typeBack->setEnabled(true);
        m_typeLabel->setText(text(kCityTypeKeys[type - 1]));
    } else if (type == 0) {
        m_cityPanel->setPositionY(721.f);
    }
}

void CityTileInfoDialog::layoutUpperButton(engine::ui::Button* button, int slot) {
    // Slots run from 0 to 2, and any other number leaves the button where it was. Slot 1 in the
    // upper row is x 337, y 172.
    if (!button || slot < 0 || slot >= kSlotCount) return;
    button->setPosition(engine::Point(kSlotX[slot], kUpperRowY));
}

void CityTileInfoDialog::layoutLowerButton(engine::ui::Button* button, int slot) {
    if (!button || slot < 0 || slot >= kSlotCount) return;
    button->setPosition(engine::Point(kSlotX[slot], kLowerRowY));
}

// Works out the order buttons from the relation flag and can be called repeatedly. In the upper
// row slot 2 belongs to the decree button, except with flag 0, where the enter button takes it.
void CityTileInfoDialog::prepareShowButtons() {
    const char* const orderButtons[] = {"btn_tactic", "btn_war",   "btn_decree",   "btn_scout",   "btn_pillage",
                                        "btn_occupy", "btn_enter", "btn_transfer", "btn_dispatch"};
    // Everything is switched off first, because after a change of flag a button from the earlier
    // relation would otherwise stay on.
    for (const char* name : orderButtons) getButton(name)->setEnabled(false);
    const int flag = m_city->flag;
    m_friendUnion->setEnabled(flag == 2);
    const MemCity* current = DataManager::getInstance()->getCity();
    // The decree depends on the city the player is currently in, not on the one shown, and needs a
    // type above 0.
    const bool decree = current && current->type > 0;
    auto show = [this](const char* name, bool upper, int slot) {
        engine::ui::Button* button = getButton(name);
        button->setEnabled(true);
        if (upper) layoutUpperButton(button, slot); else layoutLowerButton(button, slot);
    };
    auto showDecree = [&] { if (decree) show("btn_decree", true, 2); };
    if (flag == 0) {
        show("btn_tactic", true, 0);
        show("btn_enter", true, 2);
        // Moving or sending troops needs another city as target, so the lower row stays empty for
        // the city the player is already in.
        if (getTileId() != DataManager::getInstance()->getCurrentCityId()) {
            show("btn_transfer", false, 0);
            show("btn_dispatch", false, 2);
        }
    } else if (flag == 1) {
        show("btn_dispatch", true, 0);
        // Transfer moves to the middle slot when the decree needs slot 2: with a decree the row is
        // dispatch, transfer, decree, and without one the middle slot stays empty.
        show("btn_transfer", true, decree ? 1 : 2);
        showDecree();
    } else if (flag == 2) {
        showDecree();
    } else if (flag == 3) {
        show("btn_tactic", true, 0);
        show("btn_war", true, 1);
        show("btn_scout", false, 0);
        showDecree();
    } else {
        show("btn_tactic", true, 0);
        show("btn_scout", false, 0);
        show("btn_pillage", false, 1);
        show("btn_occupy", false, 2);
        // With these four flags the war button stays off while the troop orders remain. A flag of
        // 7, or a negative one, would get it.
        if (flag != 4 && flag != 5 && flag != 6 && flag != 8) show("btn_war", true, 1);
        showDecree();
    }
}

void CityTileInfoDialog::doDeclareWar() {
    // War is declared on the owner, so the request carries the owner's uid and not the city id.
    ServiceHooks::sendRequest(std::make_shared<Protocol::World::StartWarRequest>(m_city->uid));
}

void CityTileInfoDialog::onWaringDialogEvent(engine::Ref*, WarningDialogEventType event) {
    // Any event other than the confirmation leaves the war undeclared.
    if (event == WarningDialogEventConfirm) doDeclareWar();
}

void CityTileInfoDialog::onWarFlagChanged() { prepareShowButtons(); }

void CityTileInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    // Touches also report their earlier phases; acting only on ENDED makes one tap run its action
    // once.
    if (type != engine::ui::TouchEventType::ENDED || !m_city) return;
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    const std::string name = widget->getName();
    ViewController* view = ViewController::getInstance();
    DataManager* data = DataManager::getInstance();
    const int tileId = getTileId();
    if (name == "btn_favorite") {
        if (FavoriteEditDialog* edit = FavoriteEditDialog::create()) {
            view->showDialog(edit);
            // The edit dialog receives pointers to this dialog's own records, so it is filled
            // before this dialog is hidden.
            edit->prepareShow(&m_grid, m_city.get());
        }
        instantHideDialog();
    } else if (name == "btn_close") {
        hideDialog();
    } else if (name == "btn_tactic") {
        BundleData args;
        // The trick dialog is told whether the city is the player's own. Troop and hero are passed
        // as 0, as the order starts from a city.
        args.addInt(DialogTypes::kTrickOwnKey, isOwnersCity() ? 1 : 0);
        args.addInt(DialogTypes::kTrickCityKey, m_city->cid);
        args.addInt(DialogTypes::kTrickTroopKey, 0);
        args.addInt(DialogTypes::kTrickHeroKey, 0);
        view->openDialog(DialogTypes::kTrick, args);
    } else if (name == "btn_war") {
        // A user in the protected state must confirm first, and the request is then sent from
        // onWaringDialogEvent. In any other state it goes out at once.
        if (data->getUser()->state != kUserProtected) {
            doDeclareWar();
        } else if (CommonWarningDialog* warning = CommonWarningDialog::create()) {
            warning->prepareShow(text("start_troop_under_protect_good_title"),
                                 text("declarewar_under_protect_good_content"), false, true);
            warning->setEventCallFunc(this, &CityTileInfoDialog::onWaringDialogEvent);
            view->showDialog(warning);
        }
    } else if (name == "btn_scout" || name == "btn_pillage" || name == "btn_occupy" || name == "btn_transfer" ||
               name == "btn_dispatch") {
        // The enclosing condition admits only five names, so the last branch can stand for
        // btn_dispatch without testing it. A new order button must be added to both.
        const StartTroopOrder order = name == "btn_scout"     ? StartTroopOrderScout
                                      : name == "btn_pillage" ? StartTroopOrderPillage
                                      : name == "btn_occupy"  ? StartTroopOrderOccupy
                                      : name == "btn_transfer" ? StartTroopOrderTransfer
                                                               : StartTroopOrderDispatch;
        // Tile id 0 means there is no target; the method returns before the dialog is hidden, so
        // it stays open.
        if (tileId == 0) return;
        StartTroopManager::getInstance()->startTroop(data->getCurrentCityId(), order, tileId);
        instantHideDialog();
    } else if (name == "btn_enter") {
        if (tileId == 0) return;
        // The event carries the tile id and the view to open, here the inner city.
        GameController::getInstance()->getLogicMessageController()->trigger(SwitchToCity, {tileId, kViewInnerCity});
    } else if (name == "btn_share") {
        // The coordinates are worked out from the city id, so an id outside the map is logged and
        // dropped before the conversion.
        if (!WorldIds::isValidTileId(m_city->cid)) {
            engine::log("CityTileInfoDialog: city id %d is off the map; not shared", m_city->cid);
            return;
        }
        const TilePosition p = WorldIds::positionOfTileId(m_city->cid);
        BundleData args;
        args.addInt("shareType", kShareCity);
        args.addInt("shareId", m_city->cid);
        args.addString("text", LocalizationManager::getInstance()->formatString(
                                   "share_dialog_des_city", {m_city->cityName, std::to_string(p.x), std::to_string(p.y)}));
        view->openDialog(DialogTypes::kMainChatShare, args);
    } else if (name == "btn_decree") {
        // The decree button only shows this notice; no request is sent.
        ServiceHooks::showToast(2, text("toast_message_decree_not_functional"));
    } else if (name == "btn_view") {
        BundleData args;
        args.addInt("uid", m_city->uid);
        view->openDialog(DialogTypes::kUserRankInfo, args, "UserRankInfoDialog");
    } else if (name == "btn_mail") {
        BundleData args;
        args.addString("target", m_city->userName);
        args.addString("subject", "");
        args.addString("content", "");
        view->openDialog(DialogTypes::kWriteMail, args);
    }
}

// Registered under the dialog type of the base class, not one of its own.
VH_REGISTER_SHARED_DIALOG(CityTileInfoDialog, TileInfoDialog::kDialogType)
