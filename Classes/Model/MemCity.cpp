/*
 * Fills city list entries and union summaries field by field from records of other replies; their
 * headers are included here because MemCity.h just forward-declares them.
 */
#include "Model/MemCity.h"

#include "Model/MemWorld.h"
#include "Model/UnionRecords.h"

void CityListInfo::decode(const MemWorldCityInfo& city)
{
    // Zeroed rather than skipped, so a reused entry keeps nothing from an earlier city.
    chiefhid = 0;
    cid = city.cid;
    name = city.cityName;
    province = 0;
    state = 0;
    type = city.type;
    uid = city.uid;
}

void MemUnionIntro::refresh(const MemLoadUnionInfo& info)
{
    announcement = info.announcement;
    chieforder = info.chieforder;
    condition = info.condition;
    flag = info.flag;
    id = info.id;
    intro = info.intro;
    leastprestige = info.leastprestige;
    leastprestigesetting = info.leastprestigesetting;
    member = info.member;
    name = info.name;
    prestige = info.prestige;
    rank = info.rank;
    tag = info.tag;
}
