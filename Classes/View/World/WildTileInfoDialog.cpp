/*
 * Fills the popup of one wild tile and carries out its buttons. The layout and the picture holder
 * are set up once; each showing then hands the grid and city records to the base class and
 * rebuilds the texts, buttons, picture and yields from the copies kept in m_grid and m_city. The
 * filling reads those copies and not the arguments, so the copying has to come first. A change of
 * the war flags runs the same filling again over the copies already held. A tap is told apart by
 * the widget's name, and the orders work with the id of the tile shown.
 */
#include "View/World/WildTileInfoDialog.h"

#include "Base/BundleData.h"
#include "Core/Dialog/DialogRegistry.h"
#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Model/MemUser.h"
#include "Util/CheckedFormat.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/SaturatingMath.h"
#include "Util/StringUtil.h"
#include "Util/WorldIds.h"
#include "View/Widget/DialogTypes.h"
#include "View/Widget/WidgetLookup.h"
#include "View/World/EmptyCityIntroductionDialog.h"
#include "View/World/FavoriteEditDialog.h"
#include "View/World/FieldTileInfoDialog.h"
#include "View/World/GroundTile.h"
#include "View/World/StartTroopManager.h"
#include "base/Log.h"
#include "sprites/Sprite.h"
#include "View/World/WorldPlaceText.h"
#include "ui/Button.h"
#include "ui/Text.h"

using WidgetLookup::widgetAt;

namespace {

const char* const kOwner = "WildTileInfoDialog";
// Handed to addTileLayout in init. The fill methods use what getButton returns without a null
// check, so a name used there belongs in this list.
const char* const kButtons[] = {"btn_close", "btn_favorite", "btn_share",           "btn_scout", "btn_pillage",
                                "btn_occupy", "btn_enter",   "btn_change_city_pos", "btn_new_city"};
// The same rule as for the buttons: each label name that the fill methods pass to getLabel is
// listed here.
const char* const kLabels[] = {"text_hero_name",   "text_prestige",   "text_union_name", "text_city",
                               "text_province",    "text_description", "lbl_resource_add", "lbl_gather_add",
                               "lbl_plunder_get",  "label_tile_type",  "text_tile_location"};
const char* const kHtmlLabels[] = {"lbl_resource_add", "lbl_gather_add", "lbl_plunder_get"};

// Types up to this one have no yields and get the description alone; a free tile of exactly this
// type can also take the player's city.
constexpr int kPlainGround = 1;
// The lake's texts take two values, the yield and the level, where the other field types take one.
constexpr int kLake = 6;
// A type above this one that still has a description leaves fillYields before the yield texts are
// touched.
constexpr int kLastFieldType = 7;
constexpr int kShareTile = 4;

std::string text(const char* key) { return LocalizationManager::getInstance()->getString(key); }
std::string entry(const char* key, int index) { return LocalizationManager::getInstance()->getString(key, index); }

// factor × a tile level from the server + offset, saturated to an int.
int linear(int64_t factor, int level, int64_t offset) { return SaturatingMath::to32(factor * level + offset); }

} // namespace

// At level 4, type 3 gives 2 × 4 + 2 = 10, type 4 gives 6, the lake 17 and the other types 11.
// Type 3 is the one case in which this differs from resourceValue.
int WildTileInfoDialog::descriptionValue(int type, int level) {
    switch (type) {
    case 3: return linear(2, level, 2);
    case 4: return linear(1, level, 2);
    case kLake: return linear(3, level, 5);
    default: return linear(2, level, 3);
    }
}

// Type 3 has no case of its own here and takes the default, so at level 4 it gives 11 while
// descriptionValue gives 10.
int WildTileInfoDialog::resourceValue(int type, int level) {
    switch (type) {
    case 4: return linear(1, level, 2);
    case kLake: return linear(3, level, 5);
    default: return linear(2, level, 3);
    }
}

// The base class and the layout come first, since the lookups below need the widgets they bring. A
// missing layout or picture holder makes init fail, so the fill methods can use both unchecked.
bool WildTileInfoDialog::init() {
    if (!TileInfoDialog::init()) return false;
    if (!addTileLayout(kLayoutFile, kButtons, kLabels, kOwner)) return false;
    followWars();
    m_tileImage = WidgetLookup::childAt(m_root, "imageview_tile", kOwner);
    if (!m_tileImage) return false;
    for (const char* name : kHtmlLabels) getLabel(name)->setHtmlEnabled(true);
    getLabel("label_tile_type")->setFontStyle(1);
    getLabel("text_tile_location")->setFontStyle(1);
    // Stays disabled until fillYields meets a tile of plain ground or a lower type.
    getButton("btn_new_city")->setEnabled(false);
    return true;
}

void WildTileInfoDialog::prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    // Refilling from its own copies must not drop them first.
    if (grid != &m_grid || city != m_city.get()) TileInfoDialog::prepareShow(grid, city);
    // From here on the members are read and not the arguments, which may be the caller's
    // short-lived records.
    fillOwner();
    fillButtons();
    // Provinces count from 1 and the name list from 0, so province 3 reads entry 2. The saturating
    // subtraction keeps an extreme number from overflowing.
    getLabel("text_province")
        ->setText(text("world_city_txt_province") + entry("common_province_names", SaturatingMath::subtract32(m_grid.province, 1)));
    getLabel("text_tile_location")->setText(WorldPlaceText::of(getTileId()));
    getLabel("label_tile_type")
        ->setText(StringUtil::getTileTypeString(m_grid.type) + formatChecked(" (Lv.%d)", {m_grid.level}));
    fillPicture();
    fillYields();
}

// The keys and labels run in parallel, so index i of one belongs to index i of the other. Without
// a city record all four lines show their caption and "--".
void WildTileInfoDialog::fillOwner() {
    const char* const keys[] = {"world_wild_txt_user", "world_wild_txt_prestige", "world_wild_txt_alliance",
                                "world_wild_txt_city"};
    const char* const labels[] = {"text_hero_name", "text_prestige", "text_union_name", "text_city"};
    if (!m_city) {
        for (int i = 0; i < 4; ++i) getLabel(labels[i])->setText(text(keys[i]) + "--");
        return;
    }
    getLabel("text_hero_name")->setText(text(keys[0]) + m_city->userName);
    getLabel("text_prestige")->setText(text(keys[1]) + std::to_string(m_city->prestige));
    // A union id of 0 means no union and gives "--"; otherwise the tag stands in brackets right
    // before the name.
    getLabel("text_union_name")
        ->setText(text(keys[2]) +
                  (m_city->unionId != 0 ? "[" + m_city->unionTag + "]" + m_city->unionName : std::string("--")));
    getLabel("text_city")->setText(text(keys[3]) + m_city->cityName);
}

// Needs both an owner id above 0 and a city record; a free tile is therefore not friendly, and
// neither is one whose owner id is negative.
bool WildTileInfoDialog::isFriendlyField() const {
    if (m_grid.ownercid <= 0 || !m_city) return false;
    const MemUser* user = DataManager::getInstance()->getUser();
    // Two players without a union count as one union.
    return m_city->uid == user->uid || m_city->unionId == user->unionId;
}

// Entering and the three hostile orders exclude each other. A free tile is not friendly, so it can
// be scouted, pillaged and occupied but not entered.
void WildTileInfoDialog::fillButtons() {
    const bool friendly = isFriendlyField();
    for (const char* name : {"btn_occupy", "btn_scout", "btn_pillage"}) getButton(name)->setEnabled(!friendly);
    getButton("btn_enter")->setEnabled(friendly);
    // All three conditions count: no city record, an owner id of exactly 0 and plain ground. An
    // owner id of -1 fails here too.
    getButton("btn_change_city_pos")->setEnabled(!m_city && m_grid.ownercid == 0 && m_grid.type == kPlainGround);
}

// Every refill makes a new sprite, so the last one is taken off first; otherwise the pictures
// would pile up on the holder.
void WildTileInfoDialog::fillPicture() {
    if (m_tileSprite) {
        m_tileSprite->removeFromParent();
        m_tileSprite = nullptr;
    }
    m_tileSprite = engine::Sprite::createWithSpriteFrameName(GroundTile::getTileImageName(m_grid.type, m_grid.level));
    if (!m_tileSprite) {
        engine::log("WildTileInfoDialog: no tile frame for type %d level %d", m_grid.type, m_grid.level);
        return;
    }
    // Cuts the same strip off the left and right and leaves the height alone. A rect 298 wide
    // becomes 298 - 81.25 = 216.75, which at the scale of 0.64 shows about 139 wide.
    engine::Rect rect = m_tileSprite->getTextureRect();
    rect.origin.x += kTileInset;
    rect.size.width -= 2 * kTileInset;
    m_tileSprite->setTextureRect(rect);
    m_tileSprite->setPosition(engine::Point(0, 30));
    m_tileSprite->setScale(kTileScale);
    m_tileImage->addNode(m_tileSprite);
}

// Splits the types in three: plain ground and below show the description alone, field types up to
// kLastFieldType show yields, and higher ones keep their texts. At level 0 the yields are zeros
// and not the formula.
void WildTileInfoDialog::fillYields() {
    const char* const descriptions = ResourceName::StrKey::WILD_TILE_DESCRIPTION;
    const std::vector<std::string>* array = LocalizationManager::getInstance()->getStringArray(descriptions);
    const int type = m_grid.type;
    // The type indexes the array below, so a negative one or one past its end stops here and
    // leaves the texts as they were.
    if (!array || type < 0 || type >= static_cast<int>(array->size())) {
        engine::log("WildTileInfoDialog: no description for tile type %d", type);
        return;
    }
    const std::string description = (*array)[static_cast<std::size_t>(type)];
    engine::ui::Text* gather = getLabel("lbl_gather_add");
    if (type <= kPlainGround) {
        getLabel("text_description")->setText(description);
        gather->setText(description);
        getLabel("lbl_resource_add")->setText("");
        getLabel("lbl_plunder_get")->setText("");
        gather->setPosition(engine::Point(340, 200));
        engine::ui::Button* newCity = getButton("btn_new_city");
        // Puts the button left of the text: with the label at x 340 and 200 wide, it goes to 340 -
        // 100 - 5 = 235. It reads the label's width and place, so both must be set before.
        newCity->setPosition(engine::Point(gather->getPositionX() - gather->getSize().width / 2 - 5, gather->getPositionY()));
        newCity->setEnabled(true);
        return;
    }
    if (type > kLastFieldType) return;
    const std::string resource = entry("wild_tile_description_item", type);
    getLabel("lbl_plunder_get")->setText(entry("wild_plunder_item", type));
    const int level = m_grid.level;
    // The formulas would give their bare offset at level 0, such as 3 for most types, so zeros are
    // put in instead.
    if (level == 0) {
        // The lake's texts take its level as a second value, zero here as well.
        auto zero = [type](const std::string& format) {
            return type == kLake ? formatChecked(format, {0, 0}) : formatChecked(format, {0});
        };
        getLabel("text_description")->setText(zero(description));
        getLabel("lbl_resource_add")->setText(zero(resource));
        gather->setText(formatChecked(text("wild_gather_item"), {text("rank_unioninfo_txt_nocondition")}));
        return;
    }
    gather->setText(formatChecked(text("wild_gather_item"), {description}));
    // The two values differ for type 3 alone, 10 and 11 at level 4, so both are worked out. A lake
    // of level 4 gives 17 twice, each followed by the level 4.
    const int d = descriptionValue(type, level);
    const int r = resourceValue(type, level);
    getLabel("text_description")
        ->setText(type == kLake ? formatChecked(description, {d, level}) : formatChecked(description, {d}));
    getLabel("lbl_resource_add")
        ->setText(type == kLake ? formatChecked(resource, {r, level}) : formatChecked(resource, {r}));
}

// Passing the dialog's own copies makes prepareShow skip the base class and just refill, which
// also works out the friendly state anew.
void WildTileInfoDialog::onWarFlagChanged() { prepareShow(&m_grid, m_city.get()); }

// Acts on the release of a touch alone. A tile id of 0 blocks every button but closing and the new
// city, whose introduction uses no tile.
void WildTileInfoDialog::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::ENDED) return;
    auto* widget = dynamic_cast<engine::ui::Widget*>(sender);
    if (!widget) return;
    const std::string name = widget->getName();
    ViewController* view = ViewController::getInstance();
    const int tileId = getTileId();
    const TilePosition p = WorldIds::positionOfTileId(tileId);
    if (name == "btn_close") {
        hideDialog();
    } else if (tileId == 0 && name != "btn_new_city") {
        // A grid off the map is neither kept, marched to, entered, moved to nor shared.
    } else if (name == "btn_favorite") {
        // The new dialog is shown before it is filled, and its arguments point into this one, so
        // this popup is hidden last.
        if (FavoriteEditDialog* edit = FavoriteEditDialog::create()) {
            view->showDialog(edit);
            edit->prepareShow(&m_grid, m_city.get());
        }
        instantHideDialog();
    } else if (name == "btn_scout" || name == "btn_pillage" || name == "btn_occupy") {
        // The three buttons differ in the order alone; the troop leaves from the current city for
        // this tile.
        const StartTroopOrder order = name == "btn_scout"     ? StartTroopOrderScout
                                      : name == "btn_pillage" ? StartTroopOrderPillage
                                                              : StartTroopOrderOccupy;
        StartTroopManager::getInstance()->startTroop(DataManager::getInstance()->getCurrentCityId(), order, tileId);
        instantHideDialog();
    } else if (name == "btn_enter") {
        if (FieldTileInfoDialog* field = FieldTileInfoDialog::create()) {
            view->showDialog(field);
            field->prepareShow(&m_grid, m_city.get());
        }
        instantHideDialog();
    } else if (name == "btn_change_city_pos") {
        BundleData args;
        args.addInt(DialogTypes::kMoveCityXKey, p.x);
        args.addInt(DialogTypes::kMoveCityYKey, p.y);
        view->openDialog(DialogTypes::kMoveCityAdvanced, args);
    } else if (name == "btn_new_city") {
        if (EmptyCityIntroductionDialog* intro = EmptyCityIntroductionDialog::create()) {
            // The opening animation starts half the button's width left of its position.
            engine::Point origin = widget->getWorldPosition();
            origin.x -= widget->getSize().width / 2;
            intro->setEnterAnimateOriginPosition(origin);
            view->showDialog(intro);
        }
    } else if (name == "btn_share") {
        BundleData args;
        args.addInt("shareType", kShareTile);
        args.addInt("shareId", tileId);
        args.addString("text", LocalizationManager::getInstance()->formatString(
                                   "share_dialog_des_city", {entry(ResourceName::StrKey::WILD_TILE_TYPE_NAME, m_grid.type),
                                                             std::to_string(p.x), std::to_string(p.y)}));
        view->openDialog(DialogTypes::kMainChatShare, args);
    }
}

// Both records live on the stack of this call, so the popup depends on prepareShow keeping copies
// rather than the pointers.
void WildTileInfoDialog::prepareShowWith(const BundleData& args) {
    MemWorldGridInfo grid;
    MemWorldCityInfo city;
    grid.decode(args.getValue()[DialogTypes::kTileInfoGridKey]);
    city.decode(args.getValue()[DialogTypes::kTileInfoCityKey]);
    prepareShow(&grid, &city);
}

VH_REGISTER_SHARED_DIALOG(WildTileInfoDialog, TileInfoDialog::kDialogType)
