/*
 * Builds one string constant for each guide signal from a single list. The list macro applies the
 * macro passed as X to every pair of constant name and text, and the helper near the end turns a
 * pair into a constant inside GuideSignal. The list macro stays defined after this header, so an
 * including file can expand the same pairs with an X of its own, while the helper is removed once
 * used. A new signal therefore needs one new entry in the list and nothing else here. A changed
 * text must also be changed in the scripts that name it.
 */
#pragma once
// Every guide signal the game sends, by sender. Senders use these names so that a typo
// fails to build; scripts name them in their "endTrigger" and "arrowHideTrigger" fields.

#define VARNHELM_GUIDE_SIGNALS(X) \
    /* overlay */ \
    X(GUIDE_LAYER_PRESS_NEXT, "guide_layer_press_next") \
    /* building completed */ \
    X(BUILD_FARM_COMPLETE, "build_farm_complete") \
    X(BUILD_LUMBER_COMPLETE, "build_lumber_complete") \
    X(BUILD_QUARRY_COMPLETE, "build_quarry_complete") \
    X(BUILD_MINE_COMPLETE, "build_mine_complete") \
    X(BUILD_HOUSE_COMPLETE, "build_house_complete") \
    /* building-upgrade replies */ \
    X(START_TO_BUILD_FARM, "start_to_build_farm") \
    X(START_TO_BUILD_LUMBER, "start_to_build_lumber") \
    X(START_TO_BUILD_QUARRY, "start_to_build_quarry") \
    X(START_TO_BUILD_MINE, "start_to_build_mine") \
    X(START_TO_BUILD_HOUSE, "start_to_build_house") \
    X(START_TO_UPGRADE_HOUSE, "start_to_upgrade_house") \
    X(START_TO_BUILD_HOTEL, "start_to_build_hotel") \
    X(START_TO_BUILD_OFFICE, "start_to_build_office") \
    /* construction dialogs and building panels */ \
    X(LOAD_CONSTRUCTION_LIST_COMPLETE, "load_construction_list_complete") \
    X(LOAD_FARM_INFO_COMPLETE, "load_farm_info_complete") \
    X(LOAD_LUMBER_INFO_COMPLETE, "load_lumber_info_complete") \
    X(LOAD_QUARRY_INFO_COMPLETE, "load_quarry_info_complete") \
    X(LOAD_MINE_INFO_COMPLETE, "load_mine_info_complete") \
    X(LOAD_HOUSE_INFO_COMPLETE, "load_house_info_complete") \
    X(LOAD_HOTEL_INFO_COMPLETE, "load_hotel_info_complete") \
    X(LOAD_OFFICE_INFO_COMPLETE, "load_office_info_complete") \
    X(TOUCH_BUILD_ITEM_FARM, "touch_build_item_farm") \
    X(TOUCH_BUILD_ITEM_LUMBER, "touch_build_item_lumber") \
    X(TOUCH_BUILD_ITEM_QUARRY, "touch_build_item_quarry") \
    X(TOUCH_BUILD_ITEM_MINE, "touch_build_item_mine") \
    X(TOUCH_BUILD_ITEM_HOUSE, "touch_build_item_house") \
    X(TOUCH_BUILD_ITEM_HOTEL, "touch_build_item_hotel") \
    X(TOUCH_BUILD_ITEM_OFFICE, "touch_build_item_office") \
    X(TOUCH_START_TO_BUILD_BUTTON, "touch_start_to_build_button") \
    X(TOUCH_USE_GOLD_TO_BUILD_BUTTON, "touch_use_gold_to_build_button") \
    /* build slots and grounds */ \
    X(TOUCH_BUILDING_SLOT, "touch_building_slot") \
    X(TOUCH_EMPEY_SLOT, "touch_empey_slot") \
    X(TOUCH_OUT_CITY, "touch_out_city") \
    X(SWITCH_TO_INNER_FROM_OUT, "switch_to_inner_from_out") \
    X(SWITCH_TO_OUT, "switch_to_out") \
    /* speed-up and queues */ \
    X(TOUCH_BOOST_BUTTON, "touch_boost_button") \
    X(OPEN_BOOST_DIALOG, "open_boost_dialog") \
    X(TOUCH_USE_GOOD_BUTTON, "touch_use_good_button") \
    X(USE_GOOD, "use_good") \
    /* HUD bars */ \
    X(TOUCH_TOP_RESOURCE_BUTTON, "touch_top_resource_button") \
    X(TOUCH_TOP_TASK_BUTTON, "touch_top_task_button") \
    X(TOUCH_SWITCH_CITY_BUTTON, "touch_switch_city_button") \
    X(TOUCH_BATTLE_BUTTON, "touch_battle_button") \
    X(TOUCH_BTM_GOOD_BUTTON, "touch_btm_good_button") \
    X(TOUCH_BTM_MAIL_BUTTON, "touch_btm_mail_button") \
    X(TOUCH_TOP_CITY_SUMAMRY_BUTTON, "touch_top_city_sumamry_button") \
    /* goods dialog and box opening */ \
    X(OPEN_GOOD_DIALOG, "open_good_dialog") \
    X(CLOSE_GOOD_DIALOG, "close_good_dialog") \
    X(TOUCH_CLOSE_GOOD_DIALOG_BUTTON, "touch_close_good_dialog_button") \
    X(TOUCH_MY_GOODS_TAB_BUTTON, "touch_my_goods_tab_button") \
    X(TOUCH_BOX_GOOD_SUB_TAB_BUTTON, "touch_box_good_sub_tab_button") \
    X(TO_MY_GOODS_TAB_PAGE, "to_my_goods_tab_page") \
    X(TO_BOX_GOOD_SUB_TAB_PAGE, "to_box_good_sub_tab_page") \
    X(TOUCH_OPEN_BOX_BUTTON, "touch_open_box_button") \
    X(SHOW_BOX_DETAIL_DIALOG_COMPLETE, "show_box_detail_dialog_complete") \
    X(CLOSE_BOX_DETAIL_DIALOG, "close_box_detail_dialog") \
    X(TOUCH_CLOSE_BOX_DETAIL_DIALOG_BUTTON, "touch_close_box_detail_dialog_button") \
    /* city information and summary */ \
    X(OPEN_RESOURCE_DETAIL_DIALOG, "open_resource_detail_dialog") \
    X(CLOSE_RESOURCE_DETAIL_DIALOG, "close_resource_detail_dialog") \
    X(TOUCH_RESOURCE_DETAIL_DIALOG_CLOSE, "touch_resource_detail_dialog_close") \
    X(OPEN_CITY_SUMMARY_DIALOG, "open_city_summary_dialog") \
    X(CLOSE_CITY_SUMMARY_DIALOG, "close_city_summary_dialog") \
    X(TOUCH_CLOSE_CITY_SUMMARY_BUTTON, "touch_close_city_summary_button") \
    /* tasks */ \
    X(OPEN_TASK_DIALOG, "open_task_dialog") \
    X(CLOSE_TASK_DIALOG, "close_task_dialog") \
    X(TOUCH_CLOSE_TASK_BUTTON, "touch_close_task_button") \
    X(TOUCH_GET_REWARD_BUTTON, "touch_get_reward_button") \
    X(GET_REWARD, "get_reward") \
    /* city switching and dispatch */ \
    X(OPEN_SWITCH_CITY_DIALOG, "open_switch_city_dialog") \
    X(CLOSE_SWITCH_CITY_DIALOG, "close_switch_city_dialog") \
    X(TOUCH_CLOSE_SWITCH_CITY_BUTTON, "touch_close_switch_city_button") \
    X(TOUCH_SWITCH_DISPATCH_BUTTON, "touch_switch_dispatch_button") \
    X(SWITCH_TO_DISPATCH_TAB, "switch_to_dispatch_tab") \
    /* mail and reports */ \
    X(OPEN_MAIL_DIALOG, "open_mail_dialog") \
    X(CLOSE_MAIL_DIALOG, "close_mail_dialog") \
    X(TOUCH_CLOSE_MAIL_DIALOG_BUTTON, "touch_close_mail_dialog_button") \
    X(TOUCH_MAIL_ITEM, "touch_mail_item") \
    X(OPEN_BATTLE_MAIL, "open_battle_mail") \
    X(CLOSE_REPORT_DETAIL_DIALOG, "close_report_detail_dialog") \
    X(TOUCH_CLOSE_REPORT_DETAIL_DIALOG, "touch_close_report_detail_dialog") \
    /* heroes, hotel and office */ \
    X(OPEN_HOTEL_DIALOG_COMPLETE, "open_hotel_dialog_complete") \
    X(CLOSE_HOTEL, "close_hotel") \
    X(TOUCH_CLOSE_HOTEL_BUTTON, "touch_close_hotel_button") \
    X(TOUCH_HOTEL_RECRUIT_TAB, "touch_hotel_recruit_tab") \
    X(SWITCH_TO_HOTEL_RECRUIT_TAB_PAGE, "switch_to_hotel_recruit_tab_page") \
    X(TOUCH_HERO_ITEM, "touch_hero_item") \
    X(RECRUIT_A_HERO, "recruit_a_hero") \
    X(CLOSE_OFFICE, "close_office") \
    X(TOUCH_CLOSE_OFFICE_BUTTON, "touch_close_office_button") \
    X(TOUCH_OFFICE_RECRUIT_TAB, "touch_office_recruit_tab") \
    X(SWITCH_TO_OFFICE_MANAGE_TAB_PAGE, "switch_to_office_manage_tab_page") \
    X(TOUCH_OUT_ASSIGN_BUTTON, "touch_out_assign_button") \
    X(OPEN_ASSIGN_DIALOG_COMPLETE, "open_assign_dialog_complete") \
    X(TOUCH_ASSIGN_BUTTON, "touch_assign_button") \
    X(ASSIGN_AN_OFFICER, "assign_an_officer") \
    /* tutorial battle */ \
    X(OPEN_BATTLE_DIALOG, "open_battle_dialog") \
    X(OPEN_SOLDIER_1_PANEL, "open_soldier_1_panel") \
    X(OPEN_SOLDIER_2_PANEL, "open_soldier_2_panel") \
    X(TOUCH_ACTION, "touch_action") \
    X(TOUCH_TARGET, "touch_target") \
    X(SELECT_SOLDIER_1_ACTION, "select_soldier_1_action") \
    X(SELECT_SOLDIER_2_ACTION, "select_soldier_2_action") \
    X(SELECT_SOLDIER_1_TARGET, "select_soldier_1_target") \
    X(SELECT_SOLDIER_2_TARGET, "select_soldier_2_target") \
    X(TOUCH_END_ROUND_BUTTON, "touch_end_round_button") \
    X(BATTLE_RESULT_DIALOG_SHOW, "battle_result_dialog_show") \
    X(TOUCH_CLOSE_BATTLE_DIALOG, "touch_close_battle_dialog") \
    X(CLOSE_BATTLE_DIALOG, "close_battle_dialog")

namespace GuideSignal {

// Turns one entry into one definition: X(GET_REWARD, "get_reward") becomes inline constexpr const
// char* GET_REWARD = "get_reward"; with the semicolon coming from this macro, because the list
// puts nothing between its entries. The inline keyword lets many source files include the header
// and share one constant, and constexpr keeps the pointer from being reassigned. Two entries with
// the same name fail to build as a redefinition, but two names with the same text compile without
// complaint, so the texts have to be kept distinct by hand.
#define VARNHELM_GUIDE_SIGNAL_CONSTANT(name, text) inline constexpr const char* name = text;
// Expanding inside the namespace gives names such as GuideSignal::GET_REWARD. The list is one
// logical line: each entry but the last needs its closing backslash, and notes between entries
// must be block comments, since a line comment would swallow all the entries after it. Spellings
// such as TOUCH_EMPEY_SLOT and TOUCH_TOP_CITY_SUMAMRY_BUTTON occur in both the name and the text,
// so senders and scripts must use them exactly as they stand. The constants are plain character
// pointers, so compare them by content, for example as std::string, which is also what
// GuideManager::triggerSignal takes.
VARNHELM_GUIDE_SIGNALS(VARNHELM_GUIDE_SIGNAL_CONSTANT)
#undef VARNHELM_GUIDE_SIGNAL_CONSTANT

} // namespace GuideSignal
