#pragma once
// What the player card and the union member card share: one layout shape under "img_back/", the
// player's counts, nobility and avatar, the contact buttons and the replies both read.

#include <string>

#include "Model/SocialRecords.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
class Widget;
} // namespace engine::ui

struct PlayerCard {
    static constexpr int kFriendTypeFriend = 0;
    static constexpr int kFriendTypeBlackList = 1;

    engine::ui::ImageView* avatarBack = nullptr;
    engine::ui::ImageView* avatar = nullptr;
    engine::ui::ImageView* nobilityIcon = nullptr;
    engine::ui::Text* user = nullptr;
    engine::ui::Text* unionName = nullptr;
    engine::ui::Text* position = nullptr;
    engine::ui::Text* rank = nullptr;
    engine::ui::Text* prestige = nullptr;
    engine::ui::Text* city = nullptr;
    engine::ui::Text* nobility = nullptr;
    engine::ui::Text* hero = nullptr;
    engine::ui::Text* prestigeTitle = nullptr;
    engine::ui::Text* cityTitle = nullptr;
    engine::ui::Text* nobilityTitle = nullptr;
    engine::ui::Text* heroTitle = nullptr;
    engine::ui::Button* close = nullptr;
    engine::ui::Button* mail = nullptr;
    engine::ui::Button* whisper = nullptr;
    engine::ui::Button* friendButton = nullptr;

    // Looks the shared widgets up; false when one the card fills is missing (the avatar frame
    // may miss).
    bool bind(engine::ui::Widget* root, const char* owner);
    // Rank, prestige, city and hero counts, the nobility name and icon, the avatar.
    void showDetail(const MemUserDetail& detail);
    // Each value right after its title, the nobility name right after its icon.
    void placeValues();

    // The detail a ("User", "loadUserDetail"[ByName]) reply carries, or false.
    static bool takeDetail(AppMessage* message, MemUserDetail& detail);
    // Toasts a friend or black list entry the server added, or false for other replies.
    static bool toastRelationAdded(AppMessage* message);
    static void openWriteMail(const std::string& target);
    static void openPrivateChat(const std::string& name);
};
