/*
 * Fills the rows of the four leaderboards and opens a detail card when a row is tapped. Each
 * prepareShow copies its record into the row, writes the labels and pictures from it, and marks
 * the rank through showRank. A tap passes through the shared onButtonClick to the openCard of the
 * concrete row, which reads the stored copy. The init methods refuse a layout that lacks the parts
 * a row later uses unchecked, so prepareShow relies on a successful init.
 */
#include "View/Social/RankItems.h"

#include "Core/ViewController.h"
#include "Model/DataManager.h"
#include "Util/ResourceName.h"
#include "Util/ResourceUtil.h"
#include "Util/UnionUtil.h"
#include "View/Social/CityRankInfoDialog.h"
#include "View/Social/HeroRankInfoDialog.h"
#include "View/Social/UserRankInfoDialog.h"
#include "View/Widget/HeroFace.h"
#include "View/Widget/UnionDetailManager.h"
#include "View/Widget/UnionFlagNode.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {

const char* const kContent = "ImageViewBack/pnl_content/";
const char* const kMedals[3] = {"ImageViewBack/ImageView_first", "ImageViewBack/ImageView_second",
                                "ImageViewBack/ImageView_third"};
constexpr int kCityTypeCount = 5;

// The dashes depend on the name alone: an empty name gives "--" even when a tag is present.
std::string orDashes(const std::string& tag, const std::string& name) {
    return name.empty() ? std::string("--") : SocialScreens::tagged(tag, name);
}

void showDialog(BaseDialog* dialog) {
    if (dialog) ViewController::getInstance()->showDialog(dialog);
}

} // namespace

// The row listens to itself, so its whole area acts as the button; this is why onButtonClick
// compares the sender with this.
bool RankItemBase::initItem(const char* layoutFile) {
    if (!initWithLayoutFile(layoutFile)) return false;
    setTouchEnabled(true);
    addTouchEventListener(this, &RankItemBase::onButtonClick);
    return true;
}

void RankItemBase::onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event) {
    if (event == engine::ui::TouchEventType::ENDED && sender == this) openCard();
}

// Sets all three medals on each call, because a row widget may have shown another rank before.
// Rank 2 shows only the second medal and hides the number, rank 4 hides the medals and shows "4",
// and a rank of 0 or less shows neither.
void RankItemBase::showRank(int rank) {
    for (int i = 0; i < 3; ++i)
        if (engine::ui::Widget* medal = child<engine::ui::Widget>(kMedals[i])) medal->setVisible(rank == i + 1);
    if (engine::ui::Text* number = child<engine::ui::Text>("ImageViewBack/lbl_rank_num")) {
        number->setVisible(rank > 3);
        number->setText(SocialScreens::withCommas(rank));
    }
}

engine::ui::Text* RankItemBase::label(const char* name) {
    return child<engine::ui::Text>(std::string(kContent) + name);
}

// The text is set before the label is placed, so that the placing works on the final content. Both
// names are relative to the content panel, since label puts kContent in front of them.
void RankItemBase::showAfter(const char* name, const char* title, const std::string& text) {
    engine::ui::Text* value = label(name);
    SocialScreens::setOuterText(value, text);
    SocialScreens::placeAfter(value, label(title));
}

void UserRankItem::prepareShow(const MemRankUserItem& record) {
    using SocialScreens::withCommas;
    // Kept as a copy because openCard runs later, on a tap, and needs the uid then.
    m_record = record;
    showRank(record.rank);
    showAfter("lbl_name", "lbl_name_title", record.name);
    showAfter("lbl_pos", "lbl_pos_title", record.nobilityName);
    showAfter("lbl_uniontag", "lbl_union_title", orDashes(record.unionTag, record.union_));
    showAfter("lbl_pres", "lbl_pres_title", withCommas(record.prestige));
    showAfter("lbl_city", "lbl_city_title", withCommas(record.city));
    showAfter("lbl_hero", "lbl_hero_title", withCommas(record.hero));
    if (auto* avatar = child<engine::ui::ImageView>("img_inavatar"))
        avatar->loadTexture(ResourceUtil::getAvatarIcon(record.face));
    // The border marks the player's own row. The match is by name, and it is set either way so
    // that a reused row loses an earlier border.
    if (engine::ui::Widget* border = child<engine::ui::Widget>("ImageViewBack/img_border"))
        border->setVisible(record.name == DataManager::getInstance()->getUser()->name);
}

void UserRankItem::openCard() {
    UserRankInfoDialog* card = UserRankInfoDialog::create();
    if (!card) return;
    card->prepareShow(m_record.uid);
    showDialog(card);
}

// Puts a flag into the avatar panel, scaled to fit its height. Without the panel or the flag the
// row is refused, which lets prepareShow use m_flag directly.
bool UnionRankItem::init() {
    if (!initItem(kLayoutFile)) return false;
    engine::ui::Widget* holder = child<engine::ui::Widget>("ImageViewBack/pnl_avatar");
    m_flag = UnionFlagNode::create();
    if (!holder || !m_flag) return false;
    const float height = m_flag->getSize().height;
    // A flag 120 high in a holder 60 high gets the scale 0.5. A height of 0 skips the scaling and
    // so avoids a division by zero.
    if (height > 0.f) m_flag->setScale(holder->getSize().height / height);
    holder->addChild(m_flag);
    return true;
}

void UnionRankItem::prepareShow(const MemRankUnionItem& record) {
    using SocialScreens::withCommas;
    m_record = record;
    showRank(record.rank);
    SocialScreens::setOuterText(label("lbl_tag"), SocialScreens::tagged(record.unionTag, record.name));
    showAfter("lbl_leader", "lbl_leader_title", record.leader);
    showAfter("lbl_member", "lbl_member_title", withCommas(record.member) + "/" + withCommas(record.maxMember));
    showAfter("lbl_pres", "lbl_pres_title", withCommas(record.prestige));
    showAfter("lbl_language", "lbl_language_title",
              record.language.empty() ? std::string("--") : UnionUtil::getUnionLanguageByZoneName(record.language));
    m_flag->setFlagId(record.unionFlag);
    // A player without a union may have no record here or one with an empty name. Both are ruled
    // out before the comparison, so a row with an empty name is not taken for the player's own.
    const MemUnionIntro* own = DataManager::getInstance()->getUnionInfo();
    if (engine::ui::Widget* border = child<engine::ui::Widget>("ImageViewBack/img_border"))
        border->setVisible(own && !own->name.empty() && record.name == own->name);
}

void UnionRankItem::openCard() { UnionDetailManager::getInstance()->showUnion(m_record.uid); }

// The face takes the size of its panel. The panel is kept as well, because openCard later uses its
// position on screen.
bool HeroRankItem::init() {
    if (!initItem(kLayoutFile)) return false;
    m_facePanel = child<engine::ui::Widget>("ImageViewBack/pnl_face");
    m_face = HeroFace::create();
    if (!m_facePanel || !m_face) return false;
    m_face->setFaceSize(m_facePanel->getSize());
    m_facePanel->addChild(m_face);
    return true;
}

void HeroRankItem::prepareShow(const MemRankHeroItem& record) {
    using SocialScreens::withCommas;
    m_record = record;
    showRank(record.rank);
    SocialScreens::setOuterText(label("lbl_name"), record.name);
    // The level follows the name itself, not a title, so the name has to be written first for the
    // level to land behind it.
    showAfter("lbl_lvl", "lbl_name", "(Lv." + std::to_string(record.level) + ")");
    showAfter("lbl_leader", "lbl_leader_title", record.userName);
    // Names and values are matched by position, so both arrays must keep the same order: affairs,
    // bravery, wisdom, command.
    const char* const names[4] = {"lbl_affair", "lbl_brave", "lbl_wisdom", "lbl_command"};
    const int values[4] = {record.affairs, record.bravery, record.wisdom, record.command};
    for (int i = 0; i < 4; ++i) SocialScreens::setOuterText(label(names[i]), withCommas(values[i]));
    m_face->refresh(record.face, record.star);
}

void HeroRankItem::openCard() {
    HeroRankInfoDialog* card = HeroRankInfoDialog::create();
    if (!card) return;
    card->prepareShow(m_record);
    const engine::Size size = m_facePanel->getSize();
    // The card's entrance starts from the middle of this row's face. The point is local to the
    // face panel, so it is converted to world space, and it is set before the card is shown.
    card->setEnterAnimateOriginPosition(
        m_facePanel->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    showDialog(card);
}

bool CityRankItem::init() {
    if (!initItem(kLayoutFile)) return false;
    auto* type = child<engine::ui::ImageView>("ImageViewBack/img_type");
    if (!type) return false;
    type->setScale(kTypeScale);
    return true;
}

const char* CityRankItem::typeIcon(int type) {
    namespace Image = ResourceName::Image;
    const char* const icons[kCityTypeCount] = {Image::WORLD_UI_CITY_ICON_PLAYER, Image::WORLD_UI_CITY_ICON_COUNTY,
                                               Image::WORLD_UI_CITY_ICON_SHIRE, Image::WORLD_UI_CITY_ICON_PROVINCE,
                                               Image::WORLD_UI_CITY_ICON_CAPITAL};
    // The range is checked before the array is read: type 4 gives the capital icon, while -1 or 5
    // falls back to the player icon.
    return type >= 0 && type < kCityTypeCount ? icons[type] : Image::WORLD_UI_CITY_ICON_PLAYER;
}

// Only player cities (type 0) change their look with the level; for the other types the level is
// ignored, and an unknown type gets the NPC frame.
const char* CityRankItem::cityFrame(int type, int level) {
    namespace Frame = ResourceName::Frame;
    switch (type) {
    case 0: {
        // Two levels a band; the bands end at 10, and a higher level keeps the last one.
        const char* const bands[5] = {Frame::WORLD_TILE_CITY_PLAYER_LV1, Frame::WORLD_TILE_CITY_PLAYER_LV2,
                                      Frame::WORLD_TILE_CITY_PLAYER_LV3, Frame::WORLD_TILE_CITY_PLAYER_LV4,
                                      Frame::WORLD_TILE_CITY_PLAYER_LV5};
        // Level 5 fails the tests for 2 and 4 and passes the one for 6, so it takes band 2, the
        // LV3 frame. Level 0 or below falls into band 0, so the index stays within 0 to 4.
        const int band = level <= 2 ? 0 : level <= 4 ? 1 : level <= 6 ? 2 : level <= 8 ? 3 : 4;
        return bands[band];
    }
    case 1: return Frame::WORLD_TILE_CITY_COUNTY;
    case 2: return Frame::WORLD_TILE_CITY_SHIRE;
    case 3: return "world_little_city_province.png";
    case 4: return "world_little_city_capital.png";
    default: return Frame::WORLD_TILE_CITY_NPC;
    }
}

void CityRankItem::prepareShow(const MemRankCityItem& record) {
    m_record = record;
    showRank(record.rank);
    SocialScreens::setOuterText(label("lbl_name"), record.name);
    showAfter("lbl_leader", "lbl_leader_title", record.user);
    showAfter("lbl_union_tag", "lbl_union_title", orDashes(record.unionTag, record.union_));
    showAfter("lbl_population", "lbl_population_title", SocialScreens::withCommas(record.people));
    if (auto* type = child<engine::ui::ImageView>("ImageViewBack/img_type")) {
        type->loadTexture(typeIcon(record.type));
        SocialScreens::placeAfter(type, child<engine::ui::Widget>("ImageViewBack/lbl_type_title"), 0.f);
    }
    // cityFrame returns sprite frame names, so the texture is loaded as PLIST, unlike the type
    // icon above, which is loaded without that argument.
    if (auto* icon = child<engine::ui::ImageView>("ImageViewBack/img_city_icon"))
        icon->loadTexture(cityFrame(record.type, record.level), engine::ui::TextureResType::PLIST);
}

// The city card receives single values from the stored record, not the record itself as the hero
// card does.
void CityRankItem::openCard() {
    CityRankInfoDialog* card = CityRankInfoDialog::create();
    if (!card) return;
    showDialog(card);
    card->prepareShow(m_record.people, m_record.user, m_record.name, m_record.type);
}
