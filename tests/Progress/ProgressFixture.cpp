/*
 * Prepares the stage on which the progress screens are tested and gives the tests two small
 * helpers. SetUp runs the city-bar set-up first, then loads the texts the screens show, diverts
 * toasts into a vector the tests read, and registers the pictures the dialogs name, with fixed
 * sizes. After that a test opens a dialog and feeds it replies, and refuse supplies the error
 * reply for the failing path.
 */
#include "Progress/ProgressFixture.h"

#include <cmath>

#include "Service/ServiceHooks.h"
#include "Util/ResourceUtil.h"
#include "common/ReplyFeeder.h"

namespace varnhelm::test {

namespace {
// The tests compare labels and toasts with these words, so a changed value here breaks them. The
// twelve rank names match the pictures numbered 0 to 11 below.
constexpr const char* kStrings = R"({
  "rank_name": ["Commoner", "Knight", "Baronet", "Baron", "Viscount", "Count", "Marquis", "Duke", "Archduke",
                "Prince", "Grand Prince", "King"],
  "nobility_txt_title": "Nobility",
  "nobility_txt_city_number": "Cities: %d",
  "nobility_txt_upgradenobility": "Rise to <0>",
  "toast_get_goods_start": "You got",
  "resource_name_food": "Food",
  "resource_name_wood": "Wood",
  "resource_name_stone": "Stone",
  "resource_name_iron": "Iron",
  "resource_name_gold": "Silver",
  "resource_name_money": "Gold",
  "resource_name_casino_chip": "Chips",
  "main_info_title": "Profile",
  "main_infouser_txt_state_normal": "Normal",
  "main_infouser_txt_state_protect": "Protected",
  "main_txt_free": "Free",
  "sign_txt_stage_day": "%d days",
  "sign_btn_already": "Taken",
  "sign_btn_getgift": "Take",
  "toast_message_sign_reward_success": "Signed gifts:",
  "lottery_txt_title": "Lottery"
})";
} // namespace

void ProgressFixture::SetUp() {
    CityBarsFixture::SetUp();
    loadStrings(kStrings);
    // The callback keeps a bare this, so it may run only while the fixture lives. Appending keeps
    // the order shown, which is why toasts.back() is the latest one.
    ServiceHooks::toastSink.install([this](int type, const std::string& text) { toasts.emplace_back(type, text); });
    // Faces count from 1 and ranks from 0, so both loops register twelve pictures.
    for (int face = 1; face <= 12; ++face) addPicture(ResourceUtil::getAvatarIcon(face), 156, 156);
    for (int rank = 0; rank <= 11; ++rank)
        addPicture("TarnholtUI/nobility_ui/nobilityicon/nobility_ui_icon_" + std::to_string(rank) + ".png", 90, 90);
    for (const char* picture :
         {"TarnholtUI/sign_ui/sign_ui_sign_greencicle.png", "TarnholtUI/sign_ui/sign_ui_stage_box_already.png",
          "TarnholtUI/sign_ui/sign_ui_detail_gift_box_reward.png", "TarnholtUI/sign_ui/sign_ui_stage_box_un.png",
          "TarnholtUI/nobility_ui/nobility_ui_need_back_1.png", "TarnholtUI/nobility_ui/nobility_ui_need_back_2.png",
          "TarnholtUI/nobility_ui/nobility_ui_nobility_name_back_lock.png",
          "TarnholtUI/nobility_ui/nobility_ui_nobility_name_back_unlock.png",
          "TarnholtUI/nobility_ui/nobility_ui_upgrade_lock.png", "TarnholtUI/nobility_ui/nobility_ui_upgrade_unlock.png",
          "TarnholtUI/nobility_ui/nobility_ui_current_back.png", "TarnholtUI/nobility_ui/nobility_ui_unlock_back.png",
          "TarnholtUI/common_ui/common_resource_food.png", "TarnholtUI/common_ui/common_resource_wood.png",
          "TarnholtUI/common_ui/common_resource_gold.png", "TarnholtUI/common_ui/common_icon_buy_now.png",
          "TarnholtUI/lottery_ui/lottery_ui_chip_icon.png"})
        addPicture(picture, 74, 74);
}

void ProgressFixture::refuse(const std::string& type, const std::string& action) {
    // The type and action name the request being refused; the reply then goes in through
    // feedReply.
    Json::Value data = parseJson(R"({"ret": 3, "msg": "refused"})");
    data["type"] = type;
    data["action"] = action;
    feedReply(data);
}

// Rounds down before the cast, so 12.9 gives 12.
long long ProgressFixture::second() { return static_cast<long long>(std::floor(now())); }

} // namespace varnhelm::test
