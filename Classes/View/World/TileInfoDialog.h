#pragma once
// The popup of a tapped world tile; every tile popup shares its type. The base keeps copies of the
// tile's grid and city records; the factory picks the popup by grid and city type.

#include <cstddef>
#include <memory>
#include <string>

#include "Core/Dialog/PopupDialog.h"
#include "Model/MemWorld.h"
#include "Service/LogicTriggerEvent.h"
#include "View/Widget/DialogTypes.h"
#include "ui/Widget.h"

class AppMessage;
class TriggerArgs;

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

class TileInfoDialog : public PopupDialog {
public:
    static constexpr int kDialogType = DialogTypes::kTileInfo;

    ENGINE_CREATE_FUNC(TileInfoDialog)
    // The popup for the tile; the caller shows it and then calls prepareShow with the records.
    static TileInfoDialog* create(const MemWorldGridInfo* grid, const MemWorldCityInfo* city);

    int getDialogType() override { return kDialogType; }
    void onEnter() override;
    void onExit() override;
    // ---- own virtual operations ----
    // Keeps copies of both records (the city one only when given); the popups fill from them.
    virtual void prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual std::string getJsonFile() { return ""; }

    const MemWorldGridInfo& getGridInfo() const { return m_grid; }
    const MemWorldCityInfo* getCityInfo() const { return m_city.get(); }
    // The tile id of the grid's raw id.
    // 0 (and a log line) when the grid names no tile of the map.
    int getTileId() const;
    // The button or label of the layout by name ("btn_war"), or null.
    engine::ui::Button* getButton(const std::string& name) const;
    engine::ui::Text* getLabel(const std::string& name) const;
    // A war declared on or entered by another player's shown city changes its flag.
    void onTriggerEvent(LogicTriggerEvent event, int count, const TriggerArgs& args);

protected:
    // Loads and adds the layout, wires its buttons to onButtonClick and checks its labels; null
    // when one is missing. Later lookups name the owner.
    template <std::size_t B, std::size_t L>
    engine::ui::Widget* addTileLayout(const std::string& file, const char* const (&buttons)[B],
                                      const char* const (&labels)[L], const char* owner) {
        return addTileLayout(file, buttons, B, labels, L, owner);
    }
    engine::ui::Widget* addTileLayout(const std::string& file, const char* const* buttons, std::size_t buttonCount,
                                      const char* const* labels, std::size_t labelCount, const char* owner);
    // Popups showing a city follow the wars on it while on screen.
    void followWars() { m_followsWars = true; }
    virtual void onWarFlagChanged() {}

    engine::ui::Widget* m_root = nullptr;
    MemWorldGridInfo m_grid;
    std::unique_ptr<MemWorldCityInfo> m_city;

private:
    const char* m_owner = "TileInfoDialog";
    bool m_followsWars = false;
};
