/*
 * Answers what a union position may do, supplies titles, icons, names and colours for rights,
 * positions and relations, and packs a flag's five parts into one decimal number. A right's number
 * is both its row in the permission table and its entry in the title and icon table, so the two
 * must keep the same order. A flag goes from randomFlagId through packFlagId into an id;
 * decodeFlagIdForDrawing unpacks it and replaces parts that are out of range.
 */
#include "Util/UnionUtil.h"

#include "Util/CheckedFormat.h"
#include "Util/LocalizationManager.h"
#include "Util/ResourceName.h"
#include "base/Log.h"
#include "base/Random.h"

namespace {

// The two fields are independent: right 16 has a title but no icon.
struct RightInfo {
    const char* titleKey; // null: no title
    const char* icon;     // null: no icon
};

// The place in the array is the right's number, so the empty rows must stay: removing row 14 would
// give each later right its neighbour's title and icon.
const RightInfo kRights[UnionRightCount] = {
    {"union_info_txt_dealapply", ResourceName::Image::UNION_UI_OPTION_APPLY},
    {"union_info_txt_dealinvitation", ResourceName::Image::UNION_UI_OPTION_INVITE},
    {"union_info_txt_check_gift", "TarnholtUI/union_ui/union_ui_option_gift.png"},
    {"union_info_txt_check_help", ResourceName::Image::UNION_UI_OPTION_HELP},
    {"union_tab_txt_event", ResourceName::Image::UNION_UI_OPTION_EVENT},
    {"union_info_txt_change_relation", ResourceName::Image::UNION_UI_OPTION_RELATION},
    {"union_info_txt_sendmail", ResourceName::Image::UNION_UI_OPTION_MAIL},
    {"union_info_txt_share", ResourceName::Image::UNION_UI_OPTION_SHARE},
    {"union_info_txt_change_flag", ResourceName::Image::UNION_UI_OPTION_CHANGE_FLAG},
    {"union_info_txt_change_intro", ResourceName::Image::UNION_UI_OPTION_INTRO},
    {"union_info_txt_demission", ResourceName::Image::UNION_UI_OPTION_CHANGE_POSITION},
    {"union_info_txt_changeleader", ResourceName::Image::UNION_UI_OPTION_CHANGE_LEADER},
    {"union_info_txt_leave", ResourceName::Image::UNION_UI_OPTION_EXIT},
    {"union_info_txt_change_announce", ResourceName::Image::UNION_UI_OPTION_ANNOUNCE},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"union_info_txt_set_provicy", nullptr},
    {"union_info_txt_dissolve_union", nullptr},
    {nullptr, nullptr},
    {"union_info_txt_stock_union_good", nullptr},
    {"union_info_txt_buy_union_good", nullptr},
    {nullptr, nullptr},
};

bool isRight(int right) {
    return right >= 0 && right < UnionRightCount;
}

// A range test, which needs friendly at the lower end of the relation values and hostile at the
// upper.
bool isRelation(int relation) {
    return relation >= UnionRelationFriendly && relation <= UnionRelationHostile;
}

// A draw of lrand48 as a number from 0 to 9999, through single precision.
int drawBelow10000() {
    const float unit = static_cast<float>(engine::lrand48()) * (1.0f / 2147483648.0f);
    return static_cast<int>(unit * 10000.0f);
}

// Decimal places of a packed flag id: two digits each for icon colour, icon, second colour and
// first colour, with the style above them. Those four parts must stay within 0 to 99, or they
// carry into the next one. With them in range, a style up to 20 fits an int.
constexpr int kStyleUnit = 100000000;
constexpr int kFirstColorUnit = 1000000;
constexpr int kSecondColorUnit = 10000;
constexpr int kIconUnit = 100;

} // namespace

// clang-format off
const int UnionUtil::UNION_POSITION_PROVICY[UnionRightCount * kPositionCount] = {
    // pos 0  1  2  3  4
    0, 1, 1, 1, 1, // 0 deal applications
    0, 1, 1, 1, 1, // 1 deal invitations
    1, 1, 1, 1, 1, // 2 gifts
    1, 1, 1, 1, 1, // 3 help
    1, 1, 1, 1, 1, // 4 events
    0, 1, 1, 0, 0, // 5 relations
    0, 1, 1, 0, 0, // 6 union mail
    1, 1, 1, 1, 1, // 7 share
    0, 1, 1, 0, 0, // 8 flag
    0, 1, 1, 0, 0, // 9 introduction
    0, 0, 1, 1, 1, // 10 resign the position
    0, 1, 0, 0, 0, // 11 change the leader
    1, 1, 1, 1, 1, // 12 leave
    0, 1, 1, 0, 0, // 13 announcement
    0, 1, 1, 1, 0, // 14
    0, 1, 1, 0, 0, // 15
    0, 1, 1, 1, 0, // 16 rights settings
    0, 1, 0, 0, 0, // 17 dissolve
    0, 1, 1, 0, 0, // 18
    0, 1, 1, 1, 0, // 19 stock shop goods
    0, 1, 1, 1, 1, // 20 buy shop goods
    0, 1, 1, 1, 0, // 21
};

// Flag ids hold indexes into this table, so reordering it changes the colours of ids already made.
const engine::Color3B UnionUtil::UNION_FLAG_COLORS[kFlagColorCount] = {
    {222, 222, 220}, {103, 103, 81}, {48, 48, 35},   {25, 18, 12},   {80, 45, 11},
    {122, 53, 20},   {212, 11, 28},  {237, 52, 3},   {255, 84, 0},   {217, 134, 26},
    {255, 190, 13},  {255, 205, 34}, {28, 106, 0},   {2, 137, 81},   {0, 173, 159},
    {1, 131, 212},   {0, 64, 141},   {72, 16, 135},  {212, 11, 119}, {255, 96, 178},
};

const int UnionUtil::UNION_FLAG_STYLES[kFlagStyleCount][5] = {
    {0, 0, 1, 0, 1}, {0, 0, 1, 1, 0}, {0, 0, 0, 1, 1},
    {1, 0, 1, 1, 0}, {1, 0, 0, 1, 1}, {1, 0, 1, 0, 1},
};

const engine::Point UnionUtil::UNION_FLAG_STYLE_ANCHARS[8] = {
    {1, 0.5f}, {0.5f, 0}, {0, 0.5f}, {0.5f, 1},
    {1, 0},    {0, 0},    {0, 1},    {1, 1},
};
// clang-format on

bool UnionUtil::isMeetRight(int position, int right) {
    // Both numbers are checked, not just the final index: position 5 with right 0 would give index
    // 5, which is inside the table but belongs to right 1 at position 0.
    if (position < 0 || position >= kPositionCount || !isRight(right)) {
        engine::log("union right %d of position %d is outside the table", right, position);
        return false;
    }
    // One row per right, one column per position: position 2 with right 5 reads entry 2 + 5 * 5 =
    // 27, which is 1, so it is allowed.
    return UNION_POSITION_PROVICY[position + right * kPositionCount] != 0;
}

std::string UnionUtil::getUnionRightTitle(int right) {
    // Empty text stands both for a number outside the table and for a right without a title.
    if (!isRight(right) || !kRights[right].titleKey) return std::string();
    return LocalizationManager::getInstance()->getString(kRights[right].titleKey);
}

std::string UnionUtil::getUnionRightIcon(int right) {
    if (!isRight(right) || !kRights[right].icon) return std::string();
    return kRights[right].icon;
}

std::string UnionUtil::getUnionPositionIcon(int position) {
    return formatChecked("TarnholtUI/union_ui/union_ui_position_icon_%d.png", {position});
}

std::string UnionUtil::getUnionPositionName(int position) {
    return LocalizationManager::getInstance()->getString("union_info_txt_position", position);
}

// Gives 1 when a ranks above b, -1 when below and 0 when equal. A member ranks below each other
// position whatever its number; among the rest the smaller number ranks higher, so 1 against 2
// gives 1.
int UnionUtil::compareUnionPosition(int a, int b) {
    if (a == b) return 0;
    if (a == UnionPositionMember) return -1;
    if (b == UnionPositionMember) return 1;
    return a < b ? 1 : -1;
}

// An unknown relation is treated as neutral here and in the colour and name getters, so the three
// agree on screen.
std::string UnionUtil::getUnionRelationIcon(int relation) {
    switch (relation) {
    case UnionRelationFriendly: return "TarnholtUI/union_ui/union_ui_relation_icon_friend.png";
    case UnionRelationHostile: return "TarnholtUI/union_ui/union_ui_relation_icon_jostile.png";
    default: return "TarnholtUI/union_ui/union_ui_relation_icon_neutral.png";
    }
}

engine::Color3B UnionUtil::getUnionRelationColor(int relation) {
    switch (relation) {
    case UnionRelationFriendly: return engine::Color3B(34, 118, 6);
    case UnionRelationHostile: return engine::Color3B(198, 24, 1);
    default: return engine::Color3B(130, 86, 1);
    }
}

std::string UnionUtil::getUnionRelationName(int relation) {
    const int entry = isRelation(relation) ? relation : UnionRelationNeutral;
    return LocalizationManager::getInstance()->getString("union_relation_type", entry);
}

std::string UnionUtil::getUnionFlagIcon(int icon) {
    return formatChecked("TarnholtUI/union_ui/flagicon/union_io_flag_icon_%d.png", {icon});
}

engine::Color3B UnionUtil::getUnionFlagColor(int index) {
    if (index < 0 || index >= kFlagColorCount) return UNION_FLAG_COLORS[0];
    return UNION_FLAG_COLORS[index];
}

int UnionUtil::randomFlagId() {
    UnionFlagParts parts;
    // The modulo brings each draw into the range of its part. The draws come from a shared
    // generator, so changing their order changes which flag a given generator state produces.
    parts.style = drawBelow10000() % kFlagStyleCount;
    parts.firstColor = drawBelow10000() % kFlagColorCount;
    parts.secondColor = drawBelow10000() % kFlagColorCount;
    parts.icon = drawBelow10000() % kFlagIconCount;
    parts.iconColor = drawBelow10000() % kFlagColorCount;
    return packFlagId(parts);
}

std::string UnionUtil::getUnionLanguageByZoneName(const std::string& zoneName) {
    return LocalizationManager::getInstance()->getString("setting_language_" + zoneName);
}

int UnionUtil::packFlagId(const UnionFlagParts& parts) {
    // Style 2, colours 5 and 11, icon 7 and icon colour 3 give 205110703. Nothing is checked here,
    // so the caller must pass parts within their ranges.
    return parts.style * kStyleUnit + parts.firstColor * kFirstColorUnit + parts.secondColor * kSecondColorUnit +
           parts.icon * kIconUnit + parts.iconColor;
}

UnionFlagParts UnionUtil::unpackFlagId(int flagId) {
    UnionFlagParts parts;
    // Each division drops the digits below a part and % 100 drops those above; the style is
    // topmost and needs no modulo. 205110703 gives 2, then 205 % 100 = 5, 20511 % 100 = 11,
    // 2051107 % 100 = 7 and 3. A negative id gives zero or negative parts, which the clamp for
    // drawing deals with.
    parts.style = flagId / kStyleUnit;
    parts.firstColor = (flagId / kFirstColorUnit) % 100;
    parts.secondColor = (flagId / kSecondColorUnit) % 100;
    parts.icon = (flagId / kIconUnit) % 100;
    parts.iconColor = flagId % 100;
    return parts;
}

UnionFlagParts UnionUtil::decodeFlagIdForDrawing(int flagId) { return clampFlagPartsForDrawing(unpackFlagId(flagId)); }

UnionFlagParts UnionUtil::clampFlagPartsForDrawing(UnionFlagParts parts) {
    auto colour = [](int c) { return c >= 0 && c < kFlagColorCount ? c : 0; };
    if (parts.style < 0 || parts.style >= kFlagStyleCount) parts.style = 0;
    parts.firstColor = colour(parts.firstColor);
    parts.secondColor = colour(parts.secondColor);
    parts.iconColor = colour(parts.iconColor);
    // An unknown icon becomes -1, not 0 as the style and colours do, because 0 is a valid icon.
    // Code that draws the flag must test for -1 before using the number.
    if (parts.icon < 0 || parts.icon >= kFlagIconCount) parts.icon = -1;
    return parts;
}
