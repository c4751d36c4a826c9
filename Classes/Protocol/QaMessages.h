#pragma once
// Replies of the quality-assurance commands (resources, goods, soldiers, a task completed).

#include "Model/MemCity.h"
#include "Protocol/CatalogueModule.h"

namespace Protocol {
namespace Qa {

// Always holds a record: zero-filled when the reply has no "resource".
#define VH_FIELDS_Qa_AddResourceResponse(F) F(Rec<MemCityResource>, resource, "resource")
class AddResourceResponse : public AppMessage {
    VH_RESPONSE(AddResourceResponse, "Qa", "addResource", VH_FIELDS_Qa_AddResourceResponse)
};

class AddAllGoodsResponse : public AppMessage {
    VH_RESPONSE(AddAllGoodsResponse, "Qa", "addAllGoods", VH_NO_FIELDS)
};

#define VH_FIELDS_Qa_CompleteTaskRespons(F) F(Keep, data, "")
class CompleteTaskRespons : public AppMessage {
    VH_RESPONSE(CompleteTaskRespons, "Qa", "completeTask", VH_FIELDS_Qa_CompleteTaskRespons)
};

class AddSoldierResponse : public AppMessage {
    VH_RESPONSE(AddSoldierResponse, "Qa", "addSoldier", VH_NO_FIELDS)
};

void registerMessages(MessageRegistry& registry);

} // namespace Qa
} // namespace Protocol
