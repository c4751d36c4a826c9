/*
 * Keeps the timing of animation tracks on a node and reports loops and ends to listeners, without
 * posing any bones. initWithFile reads sizes, skins and durations when the JSON has the fixture
 * form; otherwise any skin or animation name is accepted and lasts one second. setAnimation fills
 * a track, update advances it, and endEntry is the common way out for replaced and cleared tracks.
 * Listeners may call back into the node, so the code finishes its own changes to a track before
 * calling them. draw passes the node to DrawRecorder.
 */
#include "spine/SkeletonAnimation.h"

#include <algorithm>

#include <rapidjson/document.h>

#include "base/BoundedLog.h"
#include "base/Log.h"
#include "platform/FileUtils.h"
#include "sprites/DrawRecorder.h"
#include "sprites/Sprite.h"

namespace engine {

namespace {
constexpr float kEpsilon = 1e-6f;
constexpr float kDefaultDuration = 1.f;
} // namespace

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonJson, const std::string& atlasFile,
                                                     float scale) {
    return createWithInit<SkeletonAnimation>(
        [&](SkeletonAnimation* s) { return s->initWithFile(skeletonJson, atlasFile, scale); });
}

SkeletonAnimation::~SkeletonAnimation() = default;

// Fails when either file is missing or the base init fails. JSON that can't be parsed is no
// failure: the node then works with the default duration and without name checks.
bool SkeletonAnimation::initWithFile(const std::string& skeletonJson, const std::string& atlasFile, float scale) {
    FileUtils* files = FileUtils::getInstance();
    if (!files->isFileExist(skeletonJson) || !files->isFileExist(atlasFile)) {
        engine::log("SkeletonAnimation: missing %s or %s", skeletonJson.c_str(), atlasFile.c_str());
        return false;
    }
    if (!Node::init()) return false;
    m_skeletonFile = skeletonJson;
    m_atlasFile = atlasFile;
    m_scale = scale;
    m_cascadeOpacityEnabled = true;
    m_cascadeColorEnabled = true;
    m_shaderProgramName = Sprite::kDefaultProgram;
    m_blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;

    rapidjson::Document doc;
    const std::string text = files->getStringFromFile(skeletonJson);
    doc.Parse(text.c_str(), text.size());
    // The fixture form is recognised by its size; real skeleton files have none.
    if (!doc.HasParseError() && doc.IsObject() && doc.HasMember("size") && doc["size"].IsArray() &&
        doc["size"].Size() == 2 && doc["size"][0].IsNumber() && doc["size"][1].IsNumber()) {
        m_fromFixture = true;
        const auto& size = doc["size"];
        setContentSize(Size(size[0].GetFloat() * scale, size[1].GetFloat() * scale));
        if (doc.HasMember("skins") && doc["skins"].IsArray())
            for (const auto& skin : doc["skins"].GetArray())
                if (skin.IsString()) m_skins.emplace_back(skin.GetString());
        if (doc.HasMember("animations") && doc["animations"].IsObject())
            for (const auto& animation : doc["animations"].GetObject())
                if (animation.value.IsNumber()) m_animations[animation.name.GetString()] = animation.value.GetFloat();
    }
    note("createWithFile " + skeletonJson + " " + atlasFile);
    return true;
}

// Callers note the call before checking its arguments, so refused calls are in the log too.
void SkeletonAnimation::note(const std::string& call) { appendBounded(m_calls, call, kNodeCallLogLimit); }

bool SkeletonAnimation::knowsAnimation(const std::string& name) const {
    return !m_fromFixture || m_animations.count(name) != 0;
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    if (!m_fromFixture) return kDefaultDuration;
    auto it = m_animations.find(name);
    return it == m_animations.end() ? 0.f : it->second;
}

bool SkeletonAnimation::setSkin(const std::string& skinName) {
    note("setSkin " + skinName);
    // A refused skin leaves the current one in place.
    if (m_fromFixture && std::find(m_skins.begin(), m_skins.end(), skinName) == m_skins.end()) {
        engine::log("SkeletonAnimation: no skin '%s' in %s", skinName.c_str(), m_skeletonFile.c_str());
        return false;
    }
    m_skin = skinName;
    return true;
}

// An unknown name gives null and leaves the running entry alone. The result points into m_tracks,
// so it must not be used once this track is replaced or cleared.
TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    note("setAnimation " + std::to_string(trackIndex) + " " + name + (loop ? " loop" : " once"));
    if (!knowsAnimation(name)) {
        engine::log("SkeletonAnimation: no animation '%s' in %s", name.c_str(), m_skeletonFile.c_str());
        return nullptr;
    }
    // The end listener runs in here and may change m_tracks, so the reference to the new entry is
    // taken only afterwards.
    endEntry(trackIndex);
    TrackEntry& entry = m_tracks[trackIndex];
    entry = TrackEntry();
    entry.trackIndex = trackIndex;
    entry.animation = name;
    entry.loop = loop;
    entry.duration = getAnimationDuration(name);
    return &entry;
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) {
    auto it = m_tracks.find(trackIndex);
    return it == m_tracks.end() ? nullptr : &it->second;
}

// Removes the track's entry, then tells the end listener.
void SkeletonAnimation::endEntry(int trackIndex) {
    auto it = m_tracks.find(trackIndex);
    if (it == m_tracks.end()) return;
    // Erased before the call, so a listener finds the track empty and clearing it again from there
    // does nothing.
    m_tracks.erase(it);
    if (m_endListener) m_endListener(trackIndex);
}

void SkeletonAnimation::clearTracks() {
    note("clearTracks");
    // The indices are copied first, because endEntry erases from m_tracks while this method goes
    // through them.
    std::vector<int> tracks;
    for (const auto& entry : m_tracks) tracks.push_back(entry.first);
    for (int track : tracks) endEntry(track);
}

void SkeletonAnimation::clearTrack(int trackIndex) {
    note("clearTrack " + std::to_string(trackIndex));
    endEntry(trackIndex);
}

void SkeletonAnimation::setToSetupPose() { note("setToSetupPose"); }

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void SkeletonAnimation::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void SkeletonAnimation::update(float dt) {
    // Taken out of the member while it runs, so a listener that steps again gets its own list.
    std::vector<int> tracks;
    // Swapping reuses the buffer of the last step; the final swap hands it back.
    tracks.swap(m_stepTracks);
    tracks.clear();
    for (const auto& entry : m_tracks) tracks.push_back(entry.first);
    // Listeners may clear or replace tracks; each step looks its entry up again.
    for (int track : tracks) {
        TrackEntry* entry = getCurrent(track);
        if (entry == nullptr || entry->complete) continue;
        entry->time += dt * m_timeScale;
        // The tolerance stops rounding in the summed time from putting off completion by a whole
        // step.
        if (entry->time < entry->duration - kEpsilon) continue;
        entry->loops += 1;
        if (entry->loop && entry->duration > kEpsilon) {
            // The surplus carries into the next loop: 1.1 on a duration of 1 leaves about 0.1. One
            // call counts at most one loop per track, and a larger surplus is worked off in later
            // calls.
            entry->time -= entry->duration;
            if (entry->time < 0.f) entry->time = 0.f;
        } else if (entry->loop) {
            // A loop without length would have nothing to subtract; it restarts and completes once
            // in each step.
            entry->time = 0.f;
        } else {
            // The finished entry stays on its track, held at its end, so getCurrent still finds
            // it; later steps skip it.
            entry->time = entry->duration;
            entry->complete = true;
        }
        // Copied because the listener may erase the entry.
        const int loops = entry->loops;
        if (m_completeListener) m_completeListener(track, loops);
    }
    m_stepTracks.swap(tracks);
}

void SkeletonAnimation::draw() {
    Node::draw();
    DrawRecorder::getInstance()->recordNode(this, 0, m_blendFunc);
}

} // namespace engine
