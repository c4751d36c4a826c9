// BaseBuilding::create: one maker per building type.

#include "base/Log.h"
#include "Base/LocalStoreManager.h"
#include "View/City/Building/BaseBuilding.h"
#include "View/City/Building/BuildingKinds.h"
#include "View/City/Building/Wall.h"
#include "View/Widget/BuildingFace.h"

namespace {
using Maker = BaseBuilding* (*)();
template <class Kind> BaseBuilding* make() { return new Kind(); }

// create indexes this table with type - 1, so the makers must stay in type order: type 6 takes
// kMakers[5], the Government. One maker too few would leave a null pointer at the end, which
// create would call.
const Maker kMakers[BuildingType::kLast] = {
    make<Farmland>, make<LumberMill>, make<Quarry>,       make<IronMine>, make<House>,
    make<Government>, make<College>, make<SchoolField>,   make<Barrack>,  make<Hotel>,
    make<Office>,   make<HongluTemple>, make<Market>,     make<BlackSmith>, make<WarHouse>,
    make<Stable>,   make<Barn>,       make<Inn>,          make<Tower>,    make<Wall>,
};

} // namespace

// Installed at launch, and again by every building made, so a reset namer comes back with the city.
void BaseBuilding::installFaceIconNamer() {
    BuildingFace::iconNamer.install([](int type, int level) { return BaseBuilding::getIcon(type, level); });
}

BaseBuilding* BaseBuilding::create(int type, IsometryNode* isometryNode, CityGroundOtherNode* labelLayer) {
    if (!BuildingType::isValid(type)) return nullptr;
    installFaceIconNamer();
    BaseBuilding* building = kMakers[type - 1]();
    // initBase must succeed before initKind runs. The object is not autoreleased yet at this
    // point, so a failure can delete it directly.
    if (!building->initBase(isometryNode, labelLayer) || !building->initKind()) {
        engine::log("BaseBuilding: building of type %d could not be made", type);
        delete building;
        return nullptr;
    }
    building->autorelease();
    // The stored flag is inverted: with nothing saved, the false default passes true here.
    building->setSettingShowName(!LocalStoreManager::getInstance()->getBoolean("is_show_buildingname", false));
    const float side = building->getType() == BuildingType::Government ? kGovernmentBoxSide : kBoxSide;
    // Fitting comes after initKind because the picture has to exist by then.
    building->afterScaleBuilding(engine::Size(side, side));
    building->initQueueState();
    return building;
}
