#pragma once
// What the application and invitation rows share: a player's name, rank, prestige, cities,
// nobility and bordered avatar, and a tap on the row that opens the player's card.

#include <string>

#include "View/Union/UnionScreens.h"

class UserFace;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class UnionPlayerRow : public UnionLayout {
public:
    static constexpr const char* kAvatarBorder = "TarnholtUI/userinfo_ui/userinfo_avatar_border.png";

    // Opens the player card by type (the card belongs to the social screens).
    static void openPlayerCard(int uid);

    engine::ui::Text* getNameLabel() const { return m_name; }
    engine::ui::Text* getRankLabel() const { return m_rank; }
    engine::ui::Text* getPrestigeLabel() const { return m_prestige; }
    engine::ui::Text* getCityLabel() const { return m_city; }
    engine::ui::Text* getNobilityLabel() const { return m_nobility; }
    UserFace* getFace() const { return m_face; }

protected:
    // Loads the layout, aligns the values, adds the avatar; the row and the buttons named report
    // to the listener.
    bool initPlayerRow(const char* layoutFile, const char* firstButton, const char* secondButton,
                       engine::ui::SEL_TouchEvent listener);
    template <class R> void showPlayer(const R& record) {
        showPlayer(record.name, record.rank, record.prestige, record.cityCount, record.nobilityName, record.face);
    }
    void showPlayer(const std::string& name, int rank, int prestige, int cityCount, const std::string& nobilityName,
                    int face);

    engine::ui::Button* m_first = nullptr;
    engine::ui::Button* m_second = nullptr;

private:
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_rank = nullptr;
    engine::ui::Text* m_prestige = nullptr;
    engine::ui::Text* m_city = nullptr;
    engine::ui::Text* m_nobility = nullptr;
    UserFace* m_face = nullptr;
};
