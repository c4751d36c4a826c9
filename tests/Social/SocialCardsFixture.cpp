/*
 * Adds the texts of the leaderboard and card screens to the union fixture, as one JSON object
 * loaded after the base set-up has run.
 */
#include "Social/SocialCardsFixture.h"

namespace varnhelm::test {

namespace {
// Values keep their placeholders, %d and <0>, for the screens to fill. union_position is an array,
// so its order matters: "Member" is index 0 and "Leader" index 1.
constexpr const char* kStrings = R"({
  "union_position": ["Member", "Leader", "Vice", "Elder", "Officer"],
  "friend_add_success": "Friend added",
  "blacklist_add_success": "Black-listed",
  "rank_unioninfo_txt_havecondition": "Needs %d prestige",
  "rank_unioninfo_txt_nocondition": "Anyone may join",
  "rank_unioninfo_txt_no_unionintro": "No introduction",
  "setting_language_en": "English",
  "hotel_herocheck_txt_level": "Level",
  "recruithall_hero_info_txt_perhour": "<0> an hour",
  "city_type_countycity": "County",
  "city_type_chow": "Shire",
  "city_type_provincialcity": "Province",
  "city_type_capitalcity": "Capital",
  "rank_txt_title": "Leaderboards",
  "rank_txt_refreshtime": "Refreshed ",
  "rank_empty_txt_content": "Nobody ranked yet",
  "rank_user_no_ranklist": "You are not ranked",
  "common_txt_error_key_word_empty": "Type a name",
  "rank_user_txt_default": "Player name"
})";
} // namespace

void SocialCardsFixture::SetUp() {
    UnionFixture::SetUp();
    loadStrings(kStrings);
}

} // namespace varnhelm::test
