#pragma once
// The name plate of a city on the world map: "[tag]name" on a stretched background, coloured by
// the city's relation to the viewer, with the union's flag beside the city's picture.

#include <memory>

#include "2d/Node.h"
#include "Model/MemWorld.h"
#include "Service/LogicTriggerEvent.h"
#include "Service/TriggerArgs.h"

namespace engine {
class Label;
class Scale9Sprite;
} // namespace engine

class WorldUnionFlag;

class CityLabel : public engine::Node {
public:
    ENGINE_CREATE_FUNC(CityLabel)
    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Copies the record and redraws.
    void prepareShow(const MemWorldCityInfo* city);
    void refreshView();
    void refreshUserName();
    void refreshUnion();
    void hideUnionFlag(bool hide);
    void setFlagScalePos(float scale, const engine::Point& position);
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

    // The text a record shows: "[tag]name" inside a union, "--" for an empty name.
    static std::string nameText(const MemWorldCityInfo& city);
    static engine::Color3B nameColor(int relationFlag);

    const MemWorldCityInfo* getCityInfo() const { return m_city.get(); }
    engine::Label* getNameLabel() const { return m_name; }
    engine::Scale9Sprite* getBackground() const { return m_background; }
    WorldUnionFlag* getUnionFlag() const { return m_flag; }

private:
    std::unique_ptr<MemWorldCityInfo> m_city;
    engine::Scale9Sprite* m_background = nullptr;
    engine::Label* m_name = nullptr;
    WorldUnionFlag* m_flag = nullptr;
};
