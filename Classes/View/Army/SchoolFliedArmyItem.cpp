/*
 * Shows one kind of troop or wall defence with its amount. The two overloads for owned records
 * turn them into a kind and a count and pass these to prepareShow(int, int), which does all the
 * drawing. Soldiers and defences share one number range, with the defences behind the soldiers.
 */
#include "View/Army/SchoolFliedArmyItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Model/MemSoldier.h"
#include "Model/MemTactic.h"
#include "Util/GraphicsUtil.h"
#include "Util/ResourceName.h"
#include "Util/StringUtil.h"
#include "Util/SaturatingMath.h"
#include "View/Army/TacticImages.h"
#include "View/Army/TacticTypes.h"
#include "View/Dialog/BuildingDialogUtil.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace {
constexpr const char* kOwner = "SchoolFliedArmyItem";
constexpr int kDefenceKinds = 5;

// Ordered by defence kind: kind 13 takes index 13 - 12 - 1 = 0 and kind 17 takes index 4.
const char* const kDefenceIcons[kDefenceKinds] = {
    ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_1, ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_2,
    ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_3, ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_4,
    ResourceName::Image::DEFENCE_GOLD_ICON_SMALL_5,
};
} // namespace

bool SchoolFliedArmyItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_amount = WidgetLookup::widgetAt<engine::ui::Text>(this, "lbl_army_amount", kOwner);
    m_icon = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_icon", kOwner);
    m_avatar = WidgetLookup::widgetAt<engine::ui::ImageView>(this, "img_avatar", kOwner);
    return BuildingDialogUtil::foundAll(kOwner, kLayoutFile, {m_amount, m_icon, m_avatar});
}

void SchoolFliedArmyItem::prepareShow(int kind, int amount) {
    m_kind = kind;
    // Kinds above the soldiers' 12 are defences; kind 14 loads the picture defence_2_big.jpg, kind
    // 3 army_3_big.png.
    const bool defence = kind > kSoldierKindCount;
    m_avatar->loadTexture(defence ? "TarnholtUI/barrack_ui/defence_" + std::to_string(kind - kDefenceStypeOffset) + "_big.jpg"
                                  : "TarnholtUI/barrack_ui/army_" + std::to_string(kind) + "_big.png");
    m_gray = amount <= 0;
    // Both cases set the shader, since a reused row that was grey would otherwise stay grey after
    // its amount rises.
    if (m_gray) GraphicsUtil::grayScale(m_avatar);
    else GraphicsUtil::setDefaultShader(m_avatar);
    m_amount->setText(StringUtil::intToFormatString(amount, 1));
    // A kind outside both ranges keeps the small icon shown before.
    if (kind >= 1 && kind <= kSoldierKindCount) {
        m_icon->loadTexture(TacticImages::targetIconSmall(kind));
    } else if (kind > kSoldierKindCount && kind <= kSoldierKindCount + kDefenceKinds) {
        m_icon->loadTexture(kDefenceIcons[kind - kSoldierKindCount - 1]);
    }
}

// A null record leaves the row as it was.
void SchoolFliedArmyItem::prepareShow(const MemSoldierOwned* soldier) {
    if (soldier) prepareShow(soldier->sid, soldier->count);
}

void SchoolFliedArmyItem::prepareShow(const MemDefenceOwned* defence) {
    // Defence kind 3 becomes 15. The addition saturates, so a huge id stays at the int limit
    // instead of overflowing into a negative kind.
    if (defence) prepareShow(SaturatingMath::add32(defence->did, kDefenceStypeOffset), defence->count);
}
