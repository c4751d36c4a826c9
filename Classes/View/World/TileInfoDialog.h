#pragma once
// The popup of a tapped world tile (every tile popup shares its type). Its city and wild screens
// come with the tile dialogs; until then it is the least dialog the tap needs, keeping copies of
// the tile's grid and city records.

#include <memory>

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/PopupDialog.h"
#include "Model/MemWorld.h"

class TileInfoDialog : public LeastDialog<PopupDialog, -28> {
public:
    ENGINE_CREATE_FUNC(TileInfoDialog)
    // The popup for the tile; the caller shows it and then calls prepareShow with the records.
    static TileInfoDialog* create(const MemWorldGridInfo* grid, const MemWorldCityInfo* city);

    void prepareShowWith(const BundleData&) override { notePrepare({}); }
    virtual void prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city);

    const MemWorldGridInfo& getGridInfo() const { return m_grid; }
    const MemWorldCityInfo* getCityInfo() const { return m_city.get(); }

private:
    MemWorldGridInfo m_grid;
    std::unique_ptr<MemWorldCityInfo> m_city;
};
