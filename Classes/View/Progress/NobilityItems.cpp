/*
 * Fills the three kinds of cells on the nobility screen: a reward with its count, a requirement
 * with its progress, and a rank of the ladder. Each is set up once by init, which fails if a
 * widget is missing, and may then be filled again and again by prepareShow, since the dialog
 * reuses its cells. Reward pictures and names come from one table searched by type, which the
 * dialog's toast uses too.
 */
#include "View/Progress/NobilityItems.h"

#include "Base/AudioManager.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "View/Progress/SweepLight.h"
#include "View/Widget/FaceBase.h"
#include "View/Widget/NobilityIcon.h"
#include "actions/ActionComposite.h"
#include "actions/ActionInstant.h"
#include "actions/ActionInterval.h"
#include "spine/SkeletonAnimation.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr const char* kNeedBackOdd = "TarnholtUI/nobility_ui/nobility_ui_need_back_2.png";
constexpr const char* kNeedBackEven = "TarnholtUI/nobility_ui/nobility_ui_need_back_1.png";
constexpr const char* kNameBackLock = "TarnholtUI/nobility_ui/nobility_ui_nobility_name_back_lock.png";
constexpr const char* kNameBackUnlock = "TarnholtUI/nobility_ui/nobility_ui_nobility_name_back_unlock.png";
constexpr const char* kUpgradeLock = "TarnholtUI/nobility_ui/nobility_ui_upgrade_lock.png";
constexpr const char* kUpgradeUnlock = "TarnholtUI/nobility_ui/nobility_ui_upgrade_unlock.png";
constexpr const char* kCurrentBack = "TarnholtUI/nobility_ui/nobility_ui_current_back.png";
constexpr const char* kUnlockBack = "TarnholtUI/nobility_ui/nobility_ui_unlock_back.png";
constexpr const char* kRiseSound = "music/sign_success.ogg";
constexpr int kBurstZ = 100;

struct Reward {
    int type;
    const char* icon;
    const char* name;
};
// A type without a row, such as 6, has neither icon nor name. The third column is a localization
// key, not the text itself.
const Reward kRewards[] = {
    {1, ResourceName::Image::COMMON_RESOURCE_FOOD, "resource_name_food"},
    {2, ResourceName::Image::COMMON_RESOURCE_WOOD, "resource_name_wood"},
    {3, ResourceName::Image::COMMON_RESOURCE_ROCK, "resource_name_stone"},
    {4, ResourceName::Image::COMMON_RESOURCE_IRON, "resource_name_iron"},
    {5, ResourceName::Image::COMMON_RESOURCE_GOLD, "resource_name_gold"},
    {7, ResourceName::Image::COMMON_ICON_BUY_NOW, "resource_name_money"},
    {999900, ResourceName::Image::LOTTERY_UI_CHIP_ICON, "resource_name_casino_chip"},
};

const Reward* rewardOf(int type) {
    for (const Reward& r : kRewards)
        if (r.type == type) return &r;
    return nullptr;
}
} // namespace

namespace NobilityScreens {

std::string rankIcon(int rank) { return NobilityIcon::path(rank); }

// Gives an empty string for an unknown type; prepareShow takes that as the sign to hide the icon.
std::string rewardIcon(int type) {
    const Reward* r = rewardOf(type);
    return r ? r->icon : "";
}

std::string rewardName(int type) {
    const Reward* r = rewardOf(type);
    return r ? LocalizationManager::getInstance()->getString(r->name) : "";
}

} // namespace NobilityScreens

bool NobilityRewardItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_icon = child<engine::ui::ImageView>("img_icon");
    m_count = child<engine::ui::Text>("lbl_count");
    return m_icon && m_count;
}

void NobilityRewardItem::prepareShow(int type, int count) {
    const std::string icon = NobilityScreens::rewardIcon(type);
    // Set in both directions, because a reused item may have been hidden by its previous type.
    m_icon->setVisible(!icon.empty());
    if (!icon.empty()) {
        m_icon->loadTexture(icon);
        // Scales by width alone, so the proportions stay: a texture twice as wide as kIconWidth
        // gets 0.5. A width of 0 would divide by zero, so the scale is then left alone.
        const float width = m_icon->getVirtualRenderer()->getContentSize().width;
        if (width > 0) m_icon->setScale(kIconWidth / width);
    }
    m_count->setText(StringUtil::intToFormatString(count, 1));
}

bool NobilityNeedItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_valid = child<engine::ui::ImageView>("img_valid");
    m_name = child<engine::ui::Text>("lbl_name");
    m_need = child<engine::ui::Text>("lbl_need");
    m_own = child<engine::ui::Text>("lbl_own");
    return m_valid && m_name && m_need && m_own;
}

void NobilityNeedItem::prepareShow(const MemNobilityRequireInfo& requirement, int index) {
    // Reaching the goal is enough: 5 of 5 is met and shown in black, 4 of 5 is not and shown in
    // red.
    const bool met = requirement.ownerCount >= requirement.goalCount;
    m_valid->loadTexture(met ? ResourceName::Image::COMMON_ICON_VALID : ResourceName::Image::COMMON_ICON_INVALID);
    m_own->setColor(met ? engine::Color3B(0, 0, 0) : engine::Color3B(255, 0, 0));
    m_name->setText(requirement.name);
    m_need->setText(StringUtil::formatIntWithComma(requirement.goalCount));
    m_own->setText(StringUtil::formatIntWithComma(requirement.ownerCount));
    // Alternates the background by row: index 0 takes the even picture, index 1 the odd one.
    setBackGroundImage(index % 2 != 0 ? kNeedBackOdd : kNeedBackEven);
}

bool NobilityLevelItem::init() {
    if (!initWithLayoutFile(kLayoutFile)) return false;
    m_nameBack = child<engine::ui::ImageView>("img_name_back");
    m_upgrade = child<engine::ui::ImageView>("img_upgrade");
    m_iconBack = child<engine::ui::ImageView>("img_icon_back");
    m_name = child<engine::ui::Text>("img_name_back/lbl_name");
    auto* iconPanel = child<engine::ui::Widget>("pnl_icon");
    if (!m_nameBack || !m_upgrade || !m_iconBack || !m_name || !iconPanel) return false;
    m_face = FaceBase::create();
    if (!m_face) return false;
    m_face->setFaceSize(iconPanel->getSize());
    iconPanel->addChild(m_face);
    return true;
}

// Three states follow from the two ranks: with a current rank of 4, rank 5 is locked, 4 is current
// and 3 is unlocked. Every call sets the locked look on or off, so a row can change state after a
// rise.
void NobilityLevelItem::prepareShow(int rank, int currentRank) {
    m_rank = rank;
    // A rank above the top takes the name of number 0.
    m_name->setText(LocalizationManager::getInstance()->getString("rank_name", rank > NobilityScreens::kTopRank ? 0 : rank));
    m_locked = rank > currentRank;
    m_iconBack->setEnabled(!m_locked);
    // A locked row keeps its earlier back picture and relies on the disabled state set above.
    if (!m_locked) m_iconBack->loadTexture(rank == currentRank ? kCurrentBack : kUnlockBack);
    m_nameBack->loadTexture(m_locked ? kNameBackLock : kNameBackUnlock);
    m_upgrade->loadTexture(m_locked ? kUpgradeLock : kUpgradeUnlock);
    m_face->setFace(NobilityScreens::rankIcon(rank));
    // Comes after setFace so that the size is applied to the picture just set.
    m_face->setFaceSize(m_face->getFaceSize());
    m_face->setFaceGray(m_locked);
}

// The skeleton is made at the first rise and kept for later ones. If it can't be made, the sound
// still plays.
void NobilityLevelItem::lightNobility() {
    if (!m_burst)
        m_burst = SweepLight::addSkeleton(this, "Animation/casino.json", "Animation/casino.atlas", engine::Point(72, -35),
                                          kBurstZ, 0.7f);
    if (m_burst) {
        // Drops a hide still pending from an earlier run, which would otherwise cut the new burst
        // short.
        m_burst->stopAllActions();
        SweepLight::playOnce(m_burst);
        // Hides the burst after one second but keeps it for the next time.
        m_burst->runAction(engine::Sequence::create(engine::DelayTime::create(1.f), engine::Hide::create()));
    }
    AudioManager::getInstance()->playEffect(kRiseSound);
}
