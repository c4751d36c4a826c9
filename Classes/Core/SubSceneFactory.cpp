/*
 * Looks sub-scene types up in one table that pairs a creator with a resource filler, either of
 * which may be empty. Registration adds or changes entries; create and fillOwnSetting check for a
 * missing entry or function before calling it.
 */
#include "Core/SubSceneFactory.h"

#include <map>

#include "Util/ResourceName.h"
#include "base/Log.h"

namespace {
struct Entry {
    SubSceneFactory::Creator creator;
    SubSceneFactory::SettingFiller filler;
};

void fillLogonSetting(ResourceSetting& setting) {
    setting.addResource(new PlistImageRes(ResourceName::Plist::COMMON_MISC, ResourceName::Image::COMMON_MISC));
}

std::map<int, Entry> builtInEntries() {
    return {
        {SubSceneTypeLogon, {nullptr, &fillLogonSetting}},
        {SubSceneTypeCityLost, {nullptr, [](ResourceSetting&) {}}},
    };
}

std::map<int, Entry>& entries() {
    // Built on first use, so a registration during static initialisation already finds the
    // built-in sets.
    static std::map<int, Entry> table = builtInEntries();
    return table;
}
} // namespace

void SubSceneFactory::registerSubScene(int type, Creator creator, SettingFiller filler) {
    Entry& entry = entries()[type];
    // The creator is replaced even by an empty one, while a null filler leaves the old filler in
    // place.
    entry.creator = std::move(creator);
    if (filler) entry.filler = std::move(filler);
}

void SubSceneFactory::reset() {
    entries() = builtInEntries();
}

BaseSubScene* SubSceneFactory::create(int type) {
    auto it = entries().find(type);
    if (it == entries().end() || !it->second.creator) {
        engine::log("no sub-scene of type %d", type);
        return nullptr;
    }
    return it->second.creator();
}

void SubSceneFactory::fillOwnSetting(int type, ResourceSetting& setting) {
    auto it = entries().find(type);
    if (it != entries().end() && it->second.filler) it->second.filler(setting);
}
