// One of every list-row class, made for the lookups its layout answers. One line per class,
// sorted.

#include "Dialogs/DialogSweep.h"
#include "View/Admin/ModifyStoreRateItem.h"
#include "View/Admin/ProgressBoostItem.h"
#include "View/Admin/ResourceBoostItem.h"
#include "View/Admin/StudyItem.h"
#include "View/Army/AddExpGoodsItem.h"
#include "View/Army/AppointHeroItem.h"
#include "View/Army/ArmyItem.h"
#include "View/Army/HeroBufferGoodItem.h"
#include "View/Army/LargessGoodsItem.h"
#include "View/Army/ManageHeroItem.h"
#include "View/Army/RecallHeroItem.h"
#include "View/Army/TrickItem.h"
#include "View/Battle/BattleStrategyLogItem.h"
#include "View/Battle/BattleStrategyResultWidgets.h"
#include "View/Battle/BattleStrategySoldierItems.h"
#include "View/City/Bar/ScrollNewsItem.h"
#include "View/City/Bar/ScrollNewsMyItem.h"
#include "View/Login/FeedbackSelectItem.h"
#include "View/Login/PersonalizeListItem.h"
#include "View/Login/ServerSelectItem.h"
#include "View/Login/SetTagListItem.h"
#include "View/Progress/EventRankComponents.h"
#include "View/Progress/EventRewardComponents.h"
#include "View/Social/BlackListDialog.h"
#include "View/Social/FriendItems.h"
#include "View/Social/MailListItems.h"
#include "View/Social/RankItems.h"
#include "View/Social/SelectMailTargetItem.h"
#include "View/Union/ChangeUnionRelationItem.h"
#include "View/Union/ChooseFlagItems.h"
#include "View/Union/ManageUnionApplyItem.h"
#include "View/Union/NoUnionInvitedItem.h"
#include "View/Union/RankUnionItem.h"
#include "View/Union/UnionEventItem.h"
#include "View/Union/UnionGiftItem.h"
#include "View/Union/UnionInfoRightItem.h"
#include "View/Union/UnionInviteItem.h"
#include "View/Union/UnionRelationItem.h"
#include "View/Union/UnionShopGoodItem.h"
#include "View/Union/UnionShopLogItem.h"
#include "View/Widget/GetGoodsItem.h"
#include "View/Widget/LanguageSelectItem.h"
#include "View/Widget/UnionFlagNode.h"
#include "View/World/AssignChooseCityDialog.h"
#include "View/World/BaseFavoriteItem.h"
#include "View/World/EnemyInfoTroopsPanel.h"
#include "View/World/EnemyInfoWarsPanel.h"
#include "View/World/FieldTroopItem.h"
#include "View/World/StartTroopChooseSoldierPanel.h"
#include "View/World/SwitchCityItem.h"
#include "View/World/TroopInfoPanels.h"

namespace varnhelm::test {
namespace {

// Turns a class's static create() into a plain function pointer of one type, so that classes of
// different types can stand in one table. The return converts Row* to engine::Node* implicitly: a
// class that does not derive from engine::Node, or whose create() needs an argument, fails to
// compile here and not at run time. The conversion needs the complete class, which is why each
// row's header is included above. The result is passed on as create() gave it, with no null check
// and no retain, so both are left to whoever calls the pointer.
template <class Row> engine::Node* make() { return Row::create(); }

} // namespace

// Pairs each class name with the function that makes one. A new row class needs its header
// included and a line at its sorted place. The compiler checks the class in the angle brackets but
// not the text before it, so a misspelled name still builds and labels the wrong thing; keep the
// two alike. Some names are easily swapped: RankUnionItem and UnionRankItem are separate classes,
// each with its own line, as are ScrollNewsItem and ScrollNewsMyItem. UnionFlagNode belongs here
// too, although its name does not end in Item.
const std::vector<RowClass>& rowClasses() {
    // Built on the first call, so no other file's static initialisation can meet it half made, and
    // the language makes that first call safe between threads. Building it only takes the
    // addresses of the make functions: no row is created until a caller calls a pointer. The order
    // is by plain character comparison, in which capitals come before small letters, so
    // EnemyInfoTroopItem stands before EnemyInfoTroopsPanelDetailPageInfoItem. A vector does not
    // refuse a second line of the same name; the sorting puts the two next to each other, where
    // they are easily seen.
    static const std::vector<RowClass> rows = {
        {"AddExpGoodsItem",                           &make<AddExpGoodsItem>},
        {"AppointHeroItem",                           &make<AppointHeroItem>},
        {"ArmyItem",                                  &make<ArmyItem>},
        {"AssignChooseCityItem",                      &make<AssignChooseCityItem>},
        {"BaseFavoriteItem",                          &make<BaseFavoriteItem>},
        {"BaseInfoItem",                              &make<BaseInfoItem>},
        {"BattleStrategyAttackSoldierItem",           &make<BattleStrategyAttackSoldierItem>},
        {"BattleStrategyDefenceItem",                 &make<BattleStrategyDefenceItem>},
        {"BattleStrategyLogItem",                     &make<BattleStrategyLogItem>},
        {"BattleStrategyResistSoldierItem",           &make<BattleStrategyResistSoldierItem>},
        {"BattleStrategyResultSoldierItem",           &make<BattleStrategyResultSoldierItem>},
        {"BlackListItem",                             &make<BlackListItem>},
        {"ChangeUnionRelationItem",                   &make<ChangeUnionRelationItem>},
        {"ChooseColorItem",                           &make<ChooseColorItem>},
        {"ChooseIconItem",                            &make<ChooseIconItem>},
        {"ChooseSoldierItem",                         &make<ChooseSoldierItem>},
        {"CityRankItem",                              &make<CityRankItem>},
        {"EnemyInfoTroopItem",                        &make<EnemyInfoTroopItem>},
        {"EnemyInfoTroopsPanelDetailPageInfoItem",    &make<EnemyInfoTroopsPanelDetailPageInfoItem>},
        {"EnemyInfoWarItem",                          &make<EnemyInfoWarItem>},
        {"EventComponentKillUnionRankDetailItem",     &make<EventComponentKillUnionRankDetailItem>},
        {"EventComponentRankRewardDetailItem",        &make<EventComponentRankRewardDetailItem>},
        {"EventComponentRankRewardItem",              &make<EventComponentRankRewardItem>},
        {"EventSoldierKillLowRankItem",               &make<EventSoldierKillLowRankItem>},
        {"FeedbackSelectItem",                        &make<FeedbackSelectItem>},
        {"FieldTroopItem",                            &make<FieldTroopItem>},
        {"FlagStyleItem",                             &make<FlagStyleItem>},
        {"FriendItem",                                &make<FriendItem>},
        {"GetGoodsItem",                              &make<GetGoodsItem>},
        {"HeroBufferGoodItem",                        &make<HeroBufferGoodItem>},
        {"HeroRankItem",                              &make<HeroRankItem>},
        {"LanguageSelectItem",                        &make<LanguageSelectItem>},
        {"LargessGoodsItem",                          &make<LargessGoodsItem>},
        {"ManageHeroItem",                            &make<ManageHeroItem>},
        {"ManageUnionApplyItem",                      &make<ManageUnionApplyItem>},
        {"ModifyStoreRateItem",                       &make<ModifyStoreRateItem>},
        {"NoUnionInvitedItem",                        &make<NoUnionInvitedItem>},
        {"PersonalizeListItem",                       &make<PersonalizeListItem>},
        {"ProgressBoostItem",                         &make<ProgressBoostItem>},
        {"RankUnionItem",                             &make<RankUnionItem>},
        {"RecallHeroItem",                            &make<RecallHeroItem>},
        {"ResourceBoostItem",                         &make<ResourceBoostItem>},
        {"ScrollNewsItem",                            &make<ScrollNewsItem>},
        {"ScrollNewsMyItem",                          &make<ScrollNewsMyItem>},
        {"SearchItem",                                &make<SearchItem>},
        {"SelectMailTargetItem",                      &make<SelectMailTargetItem>},
        {"ServerSelectItem",                          &make<ServerSelectItem>},
        {"SetTagListItem",                            &make<SetTagListItem>},
        {"StudyItem",                                 &make<StudyItem>},
        {"SwitchCityItem",                            &make<SwitchCityItem>},
        {"TrickItem",                                 &make<TrickItem>},
        {"TroopInfoAttacksItem",                      &make<TroopInfoAttacksItem>},
        {"TroopInfoGuardsItem",                       &make<TroopInfoGuardsItem>},
        {"TroopInfoUnionItem",                        &make<TroopInfoUnionItem>},
        {"UnionEventItem",                            &make<UnionEventItem>},
        {"UnionFlagNode",                             &make<UnionFlagNode>},
        {"UnionGiftItem",                             &make<UnionGiftItem>},
        {"UnionInfoRightItem",                        &make<UnionInfoRightItem>},
        {"UnionInviteItem",                           &make<UnionInviteItem>},
        {"UnionRankItem",                             &make<UnionRankItem>},
        {"UnionRelationItem",                         &make<UnionRelationItem>},
        {"UnionReportItem",                           &make<UnionReportItem>},
        {"UnionShopGoodItem",                         &make<UnionShopGoodItem>},
        {"UnionShopLogItem",                          &make<UnionShopLogItem>},
        {"UserRankItem",                              &make<UserRankItem>},
    };
    // Hands out the table itself, not a copy. It is const and lives until the program ends, so
    // references and iterators into it stay valid between calls, and later calls cost only the
    // check that it is built. The table holds no rows, only the means to make them: calling the
    // same entry's pointer twice runs create() twice.
    return rows;
}

} // namespace varnhelm::test
