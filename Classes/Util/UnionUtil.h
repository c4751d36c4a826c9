#pragma once
// Union rules: what each position may do, how positions rank, how relations look and how a
// flag is packed into one number. The server decides; these tables decide what is offered.

#include <string>

#include "math/Color.h"
#include "math/Geometry.h"

enum UnionPositionType {
    UnionPositionMember = 0,
    UnionPositionLeader = 1,
    UnionPositionViceLeader = 2,
    UnionPositionElder = 3,
    UnionPositionOfficer = 4,
};

enum UnionRelationType {
    UnionRelationFriendly = 0,
    UnionRelationNeutral = 1,
    UnionRelationHostile = 2,
};

enum UnionRight {
    UnionRightDealApply = 0,
    UnionRightDealInvitation,
    UnionRightCheckGift,
    UnionRightCheckHelp,
    UnionRightEvent,
    UnionRightChangeRelation,
    UnionRightSendMail,
    UnionRightShare,
    UnionRightChangeFlag,
    UnionRightChangeIntro,
    UnionRightDemission,
    UnionRightChangeLeader,
    UnionRightLeave,
    UnionRightChangeAnnounce,
    UnionRight14,
    UnionRight15,
    UnionRightSetProvicy,
    UnionRightDissolve,
    UnionRight18,
    UnionRightStockGoods,
    UnionRightBuyGoods,
    UnionRight21,
    UnionRightCount
};

// The five parts of a flag id.
struct UnionFlagParts {
    int style = 0;
    int firstColor = 0;
    int secondColor = 0;
    int icon = 0;
    int iconColor = 0;
};

class UnionUtil {
public:
    static constexpr int kPositionCount = 5;
    static constexpr int kFlagColorCount = 20;
    static constexpr int kFlagStyleCount = 6;
    static constexpr int kFlagIconCount = 42;

    // Entry position + right * 5; not 0 grants the right.
    static const int UNION_POSITION_PROVICY[UnionRightCount * kPositionCount];
    static const engine::Color3B UNION_FLAG_COLORS[kFlagColorCount];
    // Column 0 the anchor set; columns 1 to 4 whether parts 0 to 3 take the second colour.
    static const int UNION_FLAG_STYLES[kFlagStyleCount][5];
    // Indexed by anchor set * 4 + part.
    static const engine::Point UNION_FLAG_STYLE_ANCHARS[8];

    // False for a position outside 0..4 or a right outside 0..21.
    static bool isMeetRight(int position, int right);
    static std::string getUnionRightTitle(int right);
    static std::string getUnionRightIcon(int right);
    static std::string getUnionPositionIcon(int position);
    static std::string getUnionPositionName(int position);
    // 1 when a ranks above b, -1 below, 0 equal: 1, 2, 3, 4, then 0.
    static int compareUnionPosition(int a, int b);
    static std::string getUnionRelationIcon(int relation);
    static engine::Color3B getUnionRelationColor(int relation);
    static std::string getUnionRelationName(int relation);
    static std::string getUnionFlagIcon(int icon);
    // Colour 0 outside 0..19.
    static engine::Color3B getUnionFlagColor(int index);
    static int randomFlagId();
    static std::string getUnionLanguageByZoneName(const std::string& zoneName);

    static int packFlagId(const UnionFlagParts& parts);
    // The parts as the id holds them, unchecked.
    static UnionFlagParts unpackFlagId(int flagId);
    // The parts as drawn: a style outside 0..5 draws style 0, a colour outside 0..19 colour 0,
    // and an icon outside 0..41 is -1 (no icon).
    static UnionFlagParts decodeFlagIdForDrawing(int flagId);
    // The same rule on parts already apart (a flag widget's stored components).
    static UnionFlagParts clampFlagPartsForDrawing(UnionFlagParts parts);
};
