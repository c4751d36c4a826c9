#include "View/World/TileInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"

TileInfoDialog* TileInfoDialog::create(const MemWorldGridInfo*, const MemWorldCityInfo*) { return create(); }

void TileInfoDialog::prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    if (grid) m_grid = *grid;
    if (city) {
        m_city = std::make_unique<MemWorldCityInfo>(*city);
    } else {
        m_city.reset();
    }
    notePrepare({m_grid.wid, m_city ? m_city->cid : 0});
}

VH_REGISTER_DIALOG(TileInfoDialog, TileInfoDialog::kDialogType)
