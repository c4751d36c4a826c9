#pragma once
// The popup of a tapped world tile; every tile popup shares its type. The base keeps copies of the
// tile's grid and city records; the factory picks the popup by grid and city type.

#include <memory>
#include <string>

#include "Core/Dialog/PopupDialog.h"
#include "Model/MemWorld.h"
#include "View/Widget/DialogTypes.h"
#include "ui/Widget.h"

class AppMessage;

class TileInfoDialog : public PopupDialog {
public:
    static constexpr int kDialogType = DialogTypes::kTileInfo;

    ENGINE_CREATE_FUNC(TileInfoDialog)
    // The popup for the tile; the caller shows it and then calls prepareShow with the records.
    static TileInfoDialog* create(const MemWorldGridInfo* grid, const MemWorldCityInfo* city);

    int getDialogType() override { return kDialogType; }
    // ---- own virtual operations ----
    // Keeps copies of both records (the city one only when given); the popups fill from them.
    virtual void prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    virtual void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual std::string getJsonFile() { return ""; }

    const MemWorldGridInfo& getGridInfo() const { return m_grid; }
    const MemWorldCityInfo* getCityInfo() const { return m_city.get(); }
    // The tile id of the grid's raw id.
    int getTileId() const;

protected:
    MemWorldGridInfo m_grid;
    std::unique_ptr<MemWorldCityInfo> m_city;
};
