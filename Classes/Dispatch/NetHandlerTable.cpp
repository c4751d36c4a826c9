/*
 * Gives the message controller one creating function for each response handler, and a route for
 * refused replies. The controller calls each function at start-up, owns the object it returns and
 * files it under the type that the object reports. The error handler is not in the table: its
 * static method is reached through handleError, which the controller installs as its error sink.
 */
#include "Dispatch/NetHandlerTable.h"

#include "Handler/BaseNetHandler.h"
#include "Handler/ArmyHandler.h"
#include "Handler/BufferHandler.h"
#include "Handler/BuildingHandler.h"
#include "Handler/ChatHandler.h"
#include "Handler/CityHandler.h"
#include "Handler/ErrorHandler.h"
#include "Handler/EventHandler.h"
#include "Handler/FriendHandler.h"
#include "Handler/GoodsHandler.h"
#include "Handler/HotelHandler.h"
#include "Handler/HttpHandler.h"
#include "Handler/MailHandler.h"
#include "Handler/MarketHandler.h"
#include "Handler/NotifyHandler.h"
#include "Handler/OfficeHandler.h"
#include "Handler/QaHandler.h"
#include "Handler/RankHandler.h"
#include "Handler/ReportHandler.h"
#include "Handler/SchoolHandler.h"
#include "Handler/ShopHandler.h"
#include "Handler/TargetHandler.h"
#include "Handler/TaskHandler.h"
#include "Handler/TechnicHandler.h"
#include "Handler/TrickHandler.h"
#include "Handler/UnionHandler.h"
#include "Handler/UserHandler.h"
#include "Handler/WallHandler.h"
#include "Handler/WorldHandler.h"

namespace NetHandlerTable {

namespace {

// One instance of this template exists for each handler class, so all of them fit the same plain
// function pointer type. The class needs a default constructor and must derive from
// BaseNetHandler. The caller owns the new object.
template <class H>
BaseNetHandler* make()
{
    return new H();
}

} // namespace

// If two handlers reported the same type, the earlier one here would win, because the controller
// keeps the first.
const std::vector<HandlerFactory>& factories()
{
    // Alphabetical by class; "Test", "Store" and "Battle" have no handler.
    static const std::vector<HandlerFactory> table = {
        &make<ArmyHandler>,
        &make<BufferHandler>,
        &make<BuildingHandler>,
        &make<ChatHandler>,
        &make<CityHandler>,
        &make<EventHandler>,
        &make<FriendHandler>,
        &make<GoodsHandler>,
        &make<HotelHandler>,
        &make<HttpHandler>,
        &make<MailHandler>,
        &make<MarketHandler>,
        &make<NotifyHandler>,
        &make<OfficeHandler>,
        &make<QaHandler>,
        &make<RankHandler>,
        &make<ReportHandler>,
        &make<SchoolHandler>,
        &make<ShopHandler>,
        &make<TargetHandler>,
        &make<TaskHandler>,
        &make<TechnicHandler>,
        &make<TrickHandler>,
        &make<UnionHandler>,
        &make<UserHandler>,
        &make<WallHandler>,
        &make<WorldHandler>,
    };
    // The table is built on the first call and lives until the program ends, so the reference
    // stays valid.
    return table;
}

void handleError(std::shared_ptr<Protocol::ErrorResponse> error) { ErrorHandler::onError(std::move(error)); }

} // namespace NetHandlerTable
