#pragma once
// Role creation: flag letter, player name, city name and gender, sent as one request. The
// reply handling moves on to the city; a refusal gives the confirm button back.

#include <memory>

#include "Core/BaseSubScene.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"

class AppMessage;
namespace engine::ui {
class Button;
class CheckBox;
class TextField;
} // namespace engine::ui

class SceneCreateRole : public BaseSubScene {
public:
    ENGINE_CREATE_FUNC(SceneCreateRole)

    static constexpr const char* kLayoutFile = "TarnholtUI/CreateRoleUI.json";

    static void registerSubScene();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    int getType() override { return SubSceneTypeCreateRole; }

    void confirmClicked(engine::Ref* sender, engine::ui::TouchEventType event);
    // The confirm button usable again.
    void reset();

    engine::ui::TextField* getFlagField() const { return m_flag; }
    engine::ui::TextField* getPlayerNameField() const { return m_playerName; }
    engine::ui::TextField* getCityNameField() const { return m_cityName; }
    engine::ui::TextField* getProvinceField() const { return m_province; }
    engine::ui::CheckBox* getGenderBox() const { return m_gender; }
    engine::ui::Button* getConfirmButton() const { return m_confirm; }

    // Watches the refusals of the creation (no success listener: the handler moves on).
    void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    // A timed-out creation gives the button back too.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

private:
    engine::ui::TextField* m_flag = nullptr;
    engine::ui::TextField* m_playerName = nullptr;
    engine::ui::TextField* m_cityName = nullptr;
    engine::ui::TextField* m_province = nullptr;
    engine::ui::CheckBox* m_gender = nullptr;
    engine::ui::Button* m_confirm = nullptr;
};
