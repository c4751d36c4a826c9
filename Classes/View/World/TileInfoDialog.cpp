#include "View/World/TileInfoDialog.h"

#include "Core/Dialog/DialogRegistry.h"
#include "Util/WorldIds.h"
#include "View/World/AdvanceCityTileInfoDialog.h"
#include "View/World/CityTileInfoDialog.h"
#include "View/World/WildTileInfoDialog.h"

namespace {
constexpr int kGridCity = 0;
constexpr int kPlayerCity = 0;
} // namespace

TileInfoDialog* TileInfoDialog::create(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    if (!grid) return create();
    if (grid->type != kGridCity) return WildTileInfoDialog::create();
    if (city && city->type != kPlayerCity) return AdvanceCityTileInfoDialog::create();
    return CityTileInfoDialog::create();
}

void TileInfoDialog::prepareShow(const MemWorldGridInfo* grid, const MemWorldCityInfo* city) {
    if (grid) m_grid = *grid;
    if (city) {
        m_city = std::make_unique<MemWorldCityInfo>(*city);
    } else {
        m_city.reset();
    }
}

void TileInfoDialog::onResponse(bool, std::shared_ptr<AppMessage>) {}

void TileInfoDialog::onButtonClick(engine::Ref*, engine::ui::TouchEventType) {}

int TileInfoDialog::getTileId() const { return WorldIds::tileIdFromGridId(m_grid.wid); }

VH_REGISTER_SHARED_DIALOG(TileInfoDialog, TileInfoDialog::kDialogType)
