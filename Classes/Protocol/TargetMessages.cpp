/*
 * Sorts the mixed reward array of a target reply into separate goods and resource lists, writes
 * them back as one array, and registers the two replies that carry it.
 */
#include "Protocol/TargetMessages.h"

namespace Field {

void TargetRewardList::read(const Json::Value& o, const char* k, type& v)
{
    // Both lists are emptied first, so reading again replaces the rewards instead of adding to
    // them.
    v.goods.clear();
    v.resources.clear();
    JsonRead::forEachElement(o, k, [&v](const Json::Value& element) {
        if (JsonRead::has(element, "goods")) {
            v.goods.emplace_back();
            detail::decodeRecord(v.goods.back(), JsonRead::member(element, "goods"));
        } else if (JsonRead::has(element, "res")) {
            v.resources.emplace_back();
            detail::decodeRecord(v.resources.back(), JsonRead::member(element, "res"));
        }
    });
}

void TargetRewardList::write(Json::Value& o, const char* k, const type& v)
{
    Json::Value list(Json::arrayValue);
    for (const MemGood& goods : v.goods)
        detail::encodeRecord(goods, list.append(Json::Value(Json::objectValue))["goods"]);
    // Resources follow all goods, so the mixed order of a reply is not kept: res, goods, res is
    // written as goods, res, res.
    for (const MemResourceGood& res : v.resources)
        detail::encodeRecord(res, list.append(Json::Value(Json::objectValue))["res"]);
    detail::target(o, k) = std::move(list);
}

void TargetRewardList::describe(std::string& out, const type& v)
{
    out += "goods[" + std::to_string(v.goods.size()) + "] res[" + std::to_string(v.resources.size()) + "]";
}

} // namespace Field

namespace Protocol {
namespace Target {

void registerMessages(MessageRegistry& registry)
{
    addResponses<GetTargetListResponse, GetTargetRewardResponse>(registry);
}

} // namespace Target
} // namespace Protocol
