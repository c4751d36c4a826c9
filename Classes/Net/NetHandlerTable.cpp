#include "Net/NetHandlerTable.h"

#include "Handler/BaseNetHandler.h"

namespace NetHandlerTable {

namespace {

template <class H>
BaseNetHandler* make()
{
    return new H();
}

} // namespace

const std::vector<HandlerFactory>& factories()
{
    // One line per handler, `&make<ArmyHandler>,` with its header included above, in the order
    // Army, Buffer, Building, Chat, City, Event, Friend, Goods, Hotel, Http, Mail, Market,
    // Notify, Office, Qa, Rank, Report, School, Shop, Target, Task, Technic, Trick, Union,
    // User, Wall, World. "Test", "Store" and "Battle" have no handler.
    static const std::vector<HandlerFactory> table = {
    };
    return table;
}

} // namespace NetHandlerTable
