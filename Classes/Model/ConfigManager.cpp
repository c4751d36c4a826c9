/*
 * Rebuilds id-keyed configuration tables from a server reply and hands out raw pointers into them.
 * Each refresh empties the tables before filling them, so a pointer from an earlier lookup must
 * not be kept across it. The report host lives in a function-level static, apart from the
 * instance, and init turns it into the default address, which a later reply may replace.
 */
#include "Model/ConfigManager.h"

#include "Net/JsonRead.h"

VARNHELM_DEFINE_SINGLETON(ConfigManager)

namespace {

constexpr const char* kDefaultReportHost = "report.varnhelm.hollowmere.com";

std::string& reportHost()
{
    static std::string host = kDefaultReportHost;
    return host;
}

// False when the array is missing; a key met twice keeps its first row.
template <class R, class Key>
bool fillTable(ConfigManager::Table<R>& table, const Json::Value& data, const char* key, Key keyOf)
{
    if (!JsonRead::has(data, key))
        return false;
    JsonRead::forEachElement(data, key, [&](const Json::Value& element) {
        auto row = std::make_unique<R>();
        row->decode(element);
        const int id = keyOf(*row);
        // The id is read on the line before because the row is moved from here.
        table.emplace(id, std::move(row));
    });
    return true;
}

template <class R>
R* find(const ConfigManager::Table<R>& table, int key)
{
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second.get();
}

} // namespace

void ConfigManager::setReportHost(const std::string& host)
{
    // Affects addresses built from now on; one that init has already stored keeps the former host.
    reportHost() = host.empty() ? kDefaultReportHost : host;
}

std::string ConfigManager::getDefaultReportUrl()
{
    return "http://" + reportHost() + ":8080/report.php";
}

bool ConfigManager::init()
{
    m_reportUrl = getDefaultReportUrl();
    return true;
}

bool ConfigManager::refresh(const Json::Value& data)
{
    // Old rows go first, since emplace would otherwise keep them over new ones with the same id.
    clear();
    if (!fillTable(m_cfgBuildings, data, "cfgBuilding", [](const CfgBuilding& b) { return b.bid; }))
        return false;
    if (!fillTable(m_cfgHeroLevels, data, "cfgHeroLevel", [](const CfgHeroLevel& l) { return l.level; }))
        return false;
    if (!fillTable(m_cfgTricks, data, "cfgTrick", [](const MemTrickInfo& t) { return t.id; }))
        return false;
    // A reply without this key leaves the current address in place.
    if (JsonRead::has(data, "reportUrl"))
        m_reportUrl = JsonRead::getString(data, "reportUrl");
    return true;
}

void ConfigManager::clear()
{
    m_cfgBuildings.clear();
    m_cfgHeroLevels.clear();
    m_cfgTricks.clear();
}

CfgBuilding* ConfigManager::getCfgBuilding(int bid) const
{
    return find(m_cfgBuildings, bid);
}

CfgHeroLevel* ConfigManager::getCfgHeroLevel(int level) const
{
    return find(m_cfgHeroLevels, level);
}

MemTrickInfo* ConfigManager::getCfgTrick(int id) const
{
    return find(m_cfgTricks, id);
}
