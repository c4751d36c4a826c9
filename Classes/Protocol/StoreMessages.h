#pragma once
// The Store module: the warehouse's protection rates of the four resources. No handler
// takes this type; the warehouse panel sends its rates when it closes.

#include "Model/CityAdminRecords.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Store {

// "x", "y": the warehouse's place in the city.
#define VH_FIELDS_Store_ModifyStoreRateRequest(F) \
    F(Int, cityId, "cityId") \
    F(Int, x, "x") \
    F(Int, y, "y") \
    F(Int, foodRate, "foodRate") \
    F(Int, woodRate, "woodRate") \
    F(Int, rockRate, "rockRate") \
    F(Int, ironRate, "ironRate")
class ModifyStoreRateRequest : public AppMessage {
    VH_REQUEST(ModifyStoreRateRequest, "Store", "modifyStoreRate", VH_FIELDS_Store_ModifyStoreRateRequest)
};

// The store record is always there, zero-filled when the reply has none.
#define VH_FIELDS_Store_ModifyStoreRateResponse(F) F(Rec<MemStoreInfo>, storeInfo, "storeInfo")
class ModifyStoreRateResponse : public AppMessage {
    VH_RESPONSE(ModifyStoreRateResponse, "Store", "modifyStoreRate", VH_FIELDS_Store_ModifyStoreRateResponse)
};

void registerMessages(MessageRegistry& registry);

} // namespace Store
} // namespace Protocol
