/*
 * Completes decoded troops and merges newer troop records into ones already held. A full refresh
 * replaces the report but keeps known names, while the back-queue versions copy a chosen set of
 * fields.
 */
#include "Model/MemTroop.h"

namespace {

void keepIfMissing(std::string& taken, std::string& kept)
{
    if (taken.empty())
        taken = std::move(kept);
}

} // namespace

void MemTroop::afterDecode(const Json::Value& obj)
{
    // The order is fixed as gold, food, wood, stone, iron: "10,20,30,40,50" gives resGold 10 and
    // resIron 50. The indexes below rely on the five values asked for.
    const std::vector<int32_t> res = RecordCommaText::leadingNumbers(JsonRead::getString(obj, "resource"), 5);
    resGold = res[0];
    resFood = res[1];
    resWood = res[2];
    resStone = res[3];
    resIron = res[4];
}

// Takes identity, route and times; soldiers and the five resource amounts stay as they were.
void MemTroop::refreshBackQueue(const MemTroop& other)
{
    id = other.id;
    uid = other.uid;
    cid = other.cid;
    targetcid = other.targetcid;
    task = other.task;
    state = other.state;
    starttime = other.starttime;
    pathtime = other.pathtime;
    endtime = other.endtime;
    originalEndtime = other.originalEndtime;
}

MemReportTroop::MemReportTroop()
{
    troop.soldiers.rehash(RecordCommaText::kStartBuckets);
}

void MemReportTroop::refresh(const MemReportTroop& other)
{
    // Without this check the moves below would strip the names from other as well, since it is the
    // same object.
    if (this == &other)
        return;
    std::string keptFrom = std::move(fromcity);
    std::string keptTarget = std::move(targetcity);
    std::string keptUser = std::move(username);
    std::string keptUnion = std::move(unionname);
    *this = other;
    // An empty name in other keeps the old one, so a refresh can replace a name but not clear it.
    keepIfMissing(fromcity, keptFrom);
    keepIfMissing(targetcity, keptTarget);
    keepIfMissing(username, keptUser);
    keepIfMissing(unionname, keptUnion);
}

void MemReportTroop::refreshBackQueue(const MemReportTroop& other)
{
    troop.refresh(other.troop);
    isGather = other.isGather;
    gatherStartTime = other.gatherStartTime;
    gatherSecondTime = other.gatherSecondTime;
    gatherFoodStore = other.gatherFoodStore;
    battleOperation = other.battleOperation;
    // Replaces the held tricks rather than adding to them.
    trickList = other.trickList;
}
