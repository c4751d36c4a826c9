/*
 * Defines the game's event ids as one macro table and expands it into an unscoped enum with a
 * fixed 32-bit type. Code that triggers an event names the enumerator directly, while the two
 * lookup functions work on plain int32_t ids. The ids run from 0 to 155 with 56, 114, 133 and 148
 * left out, so a loop over that range meets numbers that have no event. Each row but the last ends
 * in a backslash, because the table has to stay one preprocessor line.
 */
#pragma once
// The numbered game events. One table gives every id its name; the enum and the name
// lookup are generated from it so the two can never disagree.

#include <cstddef>
#include <cstdint>

// Ids 72, 89, 92, 93 and 144 are subscribed to by some panels but nothing raises them;
// 127 asks scrolling lists to go back to their top.
#define VARNHELM_LOGIC_TRIGGER_EVENTS(X) \
    X(0, CityCreatedFromLand) \
    X(1, BuildingWorkStarted) \
    X(2, BuildingWorkFinished) \
    X(3, BuildingWorkStopped) \
    X(4, FavouriteDeleted) \
    X(5, FavouriteAdded) \
    X(6, FavouriteRenamed) \
    X(7, BuildingQueueAdded) \
    X(8, TroopQueueAdded) \
    X(9, BarrackQueueAdded) \
    X(10, DefenceQueueAdded) \
    X(11, TechnicQueueAdded) \
    X(12, BuildingQueueRemoved) \
    X(13, TroopQueueRemoved) \
    X(14, BarrackQueueRemoved) \
    X(15, DefenceQueueRemoved) \
    X(16, TechnicQueueRemoved) \
    X(17, BuildingQueueChanged) \
    X(18, TroopQueueChanged) \
    X(19, BarrackQueueChanged) \
    X(20, DefenceQueueChanged) \
    X(21, TechnicQueueChanged) \
    X(22, AllQueuesRefreshed) \
    X(23, AllTroopQueuesRefreshed) \
    X(24, WorldMoveToTile) \
    X(25, WorldToggleInfo) \
    X(26, WorldToggleLocation) \
    X(27, WorldTroopsRefresh) \
    X(28, TroopMarchChanged) \
    X(29, FieldTroopKickedBack) \
    X(30, WarDeclared) \
    X(31, EnemyWarCountdownEnded) \
    X(32, EnemyTroopsChanged) \
    X(33, LanguageChanged) \
    X(34, NetConnecting) \
    X(35, NetConnected) \
    X(36, NetClosed) \
    X(37, AppEnterBackground) \
    X(38, AppEnterForeground) \
    X(39, ResponseTimeOut) \
    X(40, SwitchToCity) \
    X(41, GoodsUsed) \
    X(42, GoodsBought) \
    X(43, GoodsBoughtAndUsed) \
    X(44, EmailBound) \
    X(45, SocialAccountBound) \
    X(46, SysAnnounceReceived) \
    X(47, AssignCityChosen) \
    X(48, WorldRequestStarted) \
    X(49, WorldRequestsDone) \
    X(50, RealNobilityChanged) \
    X(51, NobilityChanged) \
    X(52, RankChanged) \
    X(53, UserStateChanged) \
    X(54, CityChiefSet) \
    X(55, HeroExpAdded) \
    X(57, HeroReleased) \
    X(58, HeroDismissed) \
    X(59, HeroPointsChanged) \
    X(60, HeroSummoned) \
    X(61, HeroRecalled) \
    X(62, BattleStarted) \
    X(63, BattleNewRound) \
    X(64, BattleEnded) \
    X(65, UnionFlagChanged) \
    X(66, UnreadMailCountChanged) \
    X(67, UnreadReportCountChanged) \
    X(68, MailTargetChosen) \
    X(69, LoginRetryRequested) \
    X(70, NewAccountRequested) \
    X(71, EmailLoginRequested) \
    X(72, Unraised72) \
    X(73, SocialLoginRequested) \
    X(74, MaxBuildingQueueChanged) \
    X(75, SocialConnectSucceeded) \
    X(76, SocialConnectFailed) \
    X(77, ShowGovernRegion) \
    X(78, HideGovernRegion) \
    X(79, PrivateChatSent) \
    X(80, PrivateChatArrived) \
    X(81, UnionChatArrived) \
    X(82, GlobalChatArrived) \
    X(83, PrivateChatRead) \
    X(84, UnionChatRead) \
    X(85, GlobalChatRead) \
    X(86, BarrackQueueCompleted) \
    X(87, DefenceQueueCompleted) \
    X(88, TechnicQueueCompleted) \
    X(89, Unraised89) \
    X(90, UnionApplyCancelled) \
    X(91, UnionApplied) \
    X(92, Unraised92) \
    X(93, Unraised93) \
    X(94, TaskCountChanged) \
    X(95, HeroBufferChanged) \
    X(96, FavouriteTargetChosen) \
    X(97, GoneToInnerCity) \
    X(98, FieldDiscarded) \
    X(99, CityDiscarded) \
    X(100, TechnicQueueSpedUp) \
    X(101, BarrackQueueSpedUp) \
    X(102, DefenceQueueSpedUp) \
    X(103, RumorHeroChosen) \
    X(104, UserFaceChanged) \
    X(105, UserNameChanged) \
    X(106, CityNameChanged) \
    X(107, InnerCityShown) \
    X(108, OuterCityShown) \
    X(109, WorldShown) \
    X(110, BoughtFromPlayer) \
    X(111, SoldToPlayer) \
    X(112, SellAccelerated) \
    X(113, SellEnded) \
    X(115, NativeEditTextHidden) \
    X(116, TechnicFinished) \
    X(117, ChatShowTranslation) \
    X(118, ChatShowOriginal) \
    X(119, ChatPanelRefreshed) \
    X(120, ChatMessageArrived) \
    X(121, CityTouchBegan) \
    X(122, CityTouchEnded) \
    X(123, TradeOfferChosen) \
    X(124, CityGroundTapped) \
    X(125, GatherStarted) \
    X(126, GatherEnded) \
    X(127, ScrollListToTop) \
    X(128, TrickUsed) \
    X(129, OnlineRewardTaken) \
    X(130, SignRewardTaken) \
    X(131, EnemyInfoViewed) \
    X(132, OverviewMapClicked) \
    X(134, LotterySpun) \
    X(135, NewDay) \
    X(136, TrickUsedOnTroop) \
    X(137, TrickUsedOnPlayer) \
    X(138, BufferDialogOpened) \
    X(139, HeroLevelUp) \
    X(140, EnemyTroopArrived) \
    X(141, UnionNoticeCountChanged) \
    X(142, NobilityRewardTaken) \
    X(143, BuildingLevelUp) \
    X(144, Unraised144) \
    X(145, BuildingTagSwitched) \
    X(146, UnionTroopCountChanged) \
    X(147, HeroFleeEnded) \
    X(149, RatePromptFirstStep) \
    X(150, RatePromptSecondStep) \
    X(151, RatePromptNobility) \
    X(152, UnionHelpAsked) \
    X(153, TargetFinished) \
    X(154, TargetRewardTaken) \
    X(155, UnionInfoLoaded)

// The fixed int32_t base lets any 32-bit id be cast to this type and back without loss, even one
// that is not in the table, so holding a value of the type does not prove that it has a name.
// Being unscoped, the enumerators convert to int32_t by themselves and share the surrounding
// scope, so a new event name must not clash with another global name.
enum LogicTriggerEvent : int32_t {
// Each row becomes one enumerator with its number written out, so X(36, NetClosed) gives NetClosed
// = 36. Because no value is counted up from the row before, a gap or an inserted row leaves the
// other ids as they are. Two rows with the same id would still compile here and give two names to
// one number, so a new id has to be checked against the table by hand.
#define VARNHELM_EVENT_ENUM(id, name) name = id,
    // The table calls whatever macro it is handed, which is how one list can serve several
    // expansions. The helper is undefined right after, and the comma behind the last enumerator is
    // allowed.
    VARNHELM_LOGIC_TRIGGER_EVENTS(VARNHELM_EVENT_ENUM)
#undef VARNHELM_EVENT_ENUM
};

// The event's name ("NetClosed"), or null for an id outside the table.
const char* getLogicTriggerEventName(int32_t event);
// Every id of the table, ascending.
const int32_t* getLogicTriggerEventIds(std::size_t* count);
