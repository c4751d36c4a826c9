#pragma once
// The configuration tables the server sends with every login and long-wait resynchronisation
// reply (building kinds, hero levels, tricks) and the battle-report page address.

#include "Base/Singleton.h"
#include "Model/MemBuilding.h"
#include "Model/MemHero.h"
#include "Model/MemTrick.h"

#include <json/json.h>

#include <map>
#include <memory>
#include <string>

class ConfigManager {
    VARNHELM_DECLARE_SINGLETON(ConfigManager)

public:
    template <class R>
    using Table = std::map<int, std::unique_ptr<R>>;

    virtual ~ConfigManager() = default;
    // The report address becomes the built-in default.
    virtual bool init();
    // Refills the three tables; a missing table stops there (later tables stay empty and
    // "reportUrl" is not read). True when all three were present.
    bool refresh(const Json::Value& data);
    // Frees every row; the report address stays.
    void clear();

    CfgBuilding* getCfgBuilding(int bid) const;
    bool hasCfgBuilding(int bid) const { return m_cfgBuildings.count(bid) > 0; }
    CfgHeroLevel* getCfgHeroLevel(int level) const;
    int getCfgHeroLevelCount() const { return static_cast<int>(m_cfgHeroLevels.size()); }
    MemTrickInfo* getCfgTrick(int id) const;
    std::string getReportUrl() const { return m_reportUrl; }

    // The report server's host, a setting (empty: the built-in one); the default address is
    // built from it.
    static void setReportHost(const std::string& host);
    static std::string getDefaultReportUrl();

private:
    ConfigManager() = default;

    Table<CfgBuilding> m_cfgBuildings;
    Table<CfgHeroLevel> m_cfgHeroLevels;
    Table<MemTrickInfo> m_cfgTricks;
    std::string m_reportUrl;
};
