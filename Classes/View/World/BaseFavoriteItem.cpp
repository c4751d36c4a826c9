/*
 * Fills a row from either a saved place or one of the player's cities and handles the taps on it.
 * The prepareShow overload that ran last sets m_isFavourite, which decides the target tile and
 * whether rename and delete respond. Moving the map and choosing a target are sent as logic
 * events, and both end by hiding the favourites dialog. Deleting goes to the server, and its reply
 * comes back to onResponse.
 */
#include "View/World/BaseFavoriteItem.h"

#include "Core/GameController.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Net/AppMessage.h"
#include "Protocol/WorldMessages.h"
#include "Service/LogicMessageController.h"
#include "Service/ServiceHooks.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/WorldIds.h"
#include "View/World/FavoriteDialog.h"
#include "View/World/FavoriteEditDialog.h"
#include "View/World/GroundTile.h"
#include "View/World/WorldPlaceText.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

constexpr int kBarbarians = 894;
constexpr int64_t kReplyTimeoutMillis = 20000;


// Chooses the label by the comments field of a favourite. Other values give null, and prepareShow
// then loads no label texture.
const char* labelImage(int kind) {
    switch (kind) {
    case 1: return ResourceName::Image::WORLD_UI_FAVORITE_ITEM_LABEL_FAVORITE;
    case 2: return ResourceName::Image::WORLD_UI_FAVORITE_ITEM_LABEL_FRIEND;
    case 3: return ResourceName::Image::WORLD_UI_FAVORITE_ITEM_LABEL_ENEMY;
    default: return nullptr;
    }
}

} // namespace

// The owner is checked first, so a city of kBarbarians gets its picture whatever its type. Type 0
// changes picture every two levels: level 5 passes the checks for 2 and 4 and stops at 6, which
// gives LV3. Unknown types fall back to the NPC picture.
const char* BaseFavoriteItem::cityPicture(int cityType, int level, int uid) {
    if (uid == kBarbarians) return ResourceName::Frame::WORLD_TILE_CITY_BABARIAN;
    switch (cityType) {
    case 0:
        if (level <= 2) return ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV1;
        if (level <= 4) return ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV2;
        if (level <= 6) return ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV3;
        if (level <= 8) return ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV4;
        // Above level 10 the highest picture stays.
        return ResourceName::Frame::WORLD_TILE_CITY_PLAYER_LV5;
    case 1: return ResourceName::Frame::WORLD_TILE_CITY_COUNTY;
    case 2: return ResourceName::Frame::WORLD_TILE_CITY_SHIRE;
    case 3: return "world_little_city_province.png";
    case 4: return "world_little_city_capital.png";
    default: return ResourceName::Frame::WORLD_TILE_CITY_NPC;
    }
}

bool BaseFavoriteItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_rename = child<engine::ui::Button>("btn_rename");
    m_delete = child<engine::ui::Button>("btn_delete");
    m_select = child<engine::ui::Button>("btn_select");
    m_name = child<engine::ui::Text>("text_name");
    m_level = child<engine::ui::Text>("text_level");
    m_location = child<engine::ui::Text>("text_location");
    m_myCity = child<engine::ui::Widget>("label_my_city");
    m_label = child<engine::ui::ImageView>("imageview_label");
    m_cityIcon = child<engine::ui::ImageView>("img_city_icon");
    // The other methods use these widgets without a check, so one missing piece makes the whole
    // row fail.
    if (!m_rename || !m_delete || !m_select || !m_name || !m_level || !m_location || !m_myCity || !m_label ||
        !m_cityIcon || !child<engine::ui::ImageView>("imageview_icon"))
        return false;
    // The row itself is a touch target beside its buttons; onButtonClick tells them apart by the
    // sender.
    setTouchEnabled(true);
    addTouchEventListener(this, &BaseFavoriteItem::onButtonClick);
    for (engine::ui::Button* button : {m_rename, m_delete, m_select})
        button->addTouchEventListener(this, &BaseFavoriteItem::onButtonClick);
    setButtons(false, false);
    return true;
}

// The lookup is called on a non-const object, hence the cast. The result is null if the child is
// absent or is not a button.
engine::ui::Button* BaseFavoriteItem::getButton(const char* name) const {
    return dynamic_cast<engine::ui::Button*>(const_cast<BaseFavoriteItem*>(this)->getChildByName(name));
}
engine::ui::Text* BaseFavoriteItem::getLabel(const char* name) const {
    return dynamic_cast<engine::ui::Text*>(const_cast<BaseFavoriteItem*>(this)->getChildByName(name));
}
engine::ui::ImageView* BaseFavoriteItem::getImage(const char* name) const {
    return dynamic_cast<engine::ui::ImageView*>(const_cast<BaseFavoriteItem*>(this)->getChildByName(name));
}

// Rename and delete go together, select stands apart. Outside choose mode a favourite has the
// first pair, in choose mode only select, and an own city has none.
void BaseFavoriteItem::setButtons(bool rename, bool select) {
    for (engine::ui::Button* button : {m_rename, m_delete}) {
        button->setEnabled(rename);
        button->setTouchEnabled(rename);
    }
    m_select->setEnabled(select);
    m_select->setTouchEnabled(select);
}

void BaseFavoriteItem::prepareShow(const MemWildFavour* favourite, bool chooseMode) {
    if (!favourite) return;
    m_isFavourite = true;
    m_favourite = *favourite;
    m_name->setText(m_favourite.name);
    m_level->setText("Lv. " + std::to_string(m_favourite.level));
    m_location->setText(WorldPlaceText::of(m_favourite.cid));
    setButtons(!chooseMode, chooseMode);
    // In choose mode the row does not react as a whole, so a pick goes through the select button
    // and the map stays where it is.
    setTouchEnabled(!chooseMode);
    m_myCity->setEnabled(false);
    m_label->setEnabled(true);
    if (const char* image = labelImage(m_favourite.comments)) m_label->loadTexture(image);
    // A type other than 0 is a ground tile, with a picture by type and level. Type 0 is a city and
    // goes through cityPicture.
    if (m_favourite.type != 0) {
        m_cityIcon->loadTexture(GroundTile::getTileImageName(m_favourite.type, m_favourite.level),
                                engine::ui::TextureResType::PLIST);
    } else {
        m_cityIcon->loadTexture(cityPicture(m_favourite.cityType, m_favourite.level, m_favourite.uid),
                                engine::ui::TextureResType::PLIST);
    }
    // A city not held by kBarbarians hides its level, so two lines move closer together, at 104
    // and 62. Otherwise they stand at 126 and 42 and leave room for the level between them.
    const bool playerCity = m_favourite.uid != kBarbarians && m_favourite.type == 0;
    m_name->setPositionY(playerCity ? 104.f : 126.f);
    m_level->setEnabled(!playerCity);
    m_location->setPositionY(playerCity ? 62.f : 42.f);
}

// The choose mode flag is ignored: an own city is always picked by tapping the row. Positions and
// states are set in full, since the row may have shown a favourite before.
void BaseFavoriteItem::prepareShow(const MemMyCityFavour* city, bool) {
    if (!city) return;
    m_isFavourite = false;
    m_city = *city;
    m_name->setText(m_city.name);
    m_location->setText(WorldPlaceText::of(m_city.cid));
    m_name->setPositionY(102.f);
    m_level->setEnabled(false);
    m_location->setPositionY(62.f);
    setButtons(false, false);
    setTouchEnabled(true);
    m_myCity->setEnabled(true);
    m_label->setEnabled(false);
    m_cityIcon->loadTexture(cityPicture(m_city.cityType, m_city.level, DataManager::getInstance()->getUser()->uid),
                            engine::ui::TextureResType::PLIST);
}

void BaseFavoriteItem::worldGroundMoveTo(int cid) {
    GameController::getInstance()->getLogicMessageController()->trigger(WorldMoveToTile, {cid});
}

void BaseFavoriteItem::sentLogicEvent(int cid) {
    GameController::getInstance()->getLogicMessageController()->trigger(FavouriteTargetChosen, {cid});
}

// Handles the row and its three buttons. A tap on the row moves the map and reports the target,
// while select only reports it. Rename and delete need a saved favourite, so they do nothing for
// an own city.
void BaseFavoriteItem::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    ViewController* view = ViewController::getInstance();
    const int target = targetCid();
    if (sender == this) {
        worldGroundMoveTo(target);
        sentLogicEvent(target);
        view->hideDialog(FavoriteDialog::kDialogType);
    } else if (sender == m_select) {
        sentLogicEvent(target);
        view->hideDialog(FavoriteDialog::kDialogType);
    } else if (sender == m_rename && m_isFavourite) {
        if (FavoriteEditDialog* edit = FavoriteEditDialog::create()) {
            view->showDialog(edit);
            edit->prepareShow(&m_favourite);
        }
    } else if (sender == m_delete && m_isFavourite) {
        // The listener is in place before the request goes out, so the reply cannot arrive
        // unheard.
        GameController::getInstance()->addResponseEventListener("World", "deleteFavourites", this,
                                                                &BaseFavoriteItem::onResponse, true, kReplyTimeoutMillis);
        ServiceHooks::sendRequest(std::make_shared<Protocol::World::DeleteFavouritesRequest>(m_favourite.id));
    }
}

// Reacts only to a successful deletion and shows a message. The row itself is neither removed nor
// changed here.
void BaseFavoriteItem::onResponse(bool isError, std::shared_ptr<AppMessage> message) {
    if (isError || !message || message->getAction() != "deleteFavourites") return;
    ServiceHooks::showToast(1, LocalizationManager::getInstance()->getString("world_favorite_delete_successfully"));
}
