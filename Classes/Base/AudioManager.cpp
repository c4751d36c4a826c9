/*
 * Plays sounds from file bytes held in memory and tracks each one as a record under its id.
 * Starting a sound loads or shares the bytes, creates the sound and its channel and adds the
 * record. Stopping only halts the channel: the per-frame update finds channels that no longer
 * play, drops their fades, calls their end listeners and frees sound and bytes. The same update
 * then steps the remaining fades, which are reference-counted actions. Music ids are also kept in
 * a set of their own, which is how the mute switches tell music from effects.
 */
#include "Base/AudioManager.h"

#include <algorithm>
#include <cstring>

#include "Base/LocalStoreManager.h"
#include "base/Log.h"
#include "platform/FileUtils.h"

VARNHELM_DEFINE_SINGLETON(AudioManager)

namespace {

constexpr audio::MODE kEffectMode = audio::OPENMEMORY;
constexpr audio::MODE kMusicMode = audio::OPENMEMORY | audio::CREATESTREAM;
constexpr audio::MODE kLoopingMusicMode = kMusicMode | audio::LOOP_NORMAL;
constexpr std::size_t kBuckets = 10;

} // namespace

// ---- actions ----

bool BaseAudioAction::initWithDuration(float duration) {
    m_duration = duration;
    m_elapsed = 0;
    return true;
}

// Copies the id and handles instead of keeping a pointer to the record, which is erased once its
// sound has ended.
void BaseAudioAction::setTarget(PlayingAudioData& target) {
    m_targetId = target.id;
    m_targetFile = target.file;
    m_sound = target.sound;
    m_channel = target.channel;
}

// With a duration of 1 and steps of 0.4, update sees 0.4 and 0.8, and the third step only makes
// the action done.
void BaseAudioAction::step(float dt) {
    m_elapsed += dt;
    // The step that reaches the duration only ends the action, so update never sees 1.
    if (!isDone()) update(m_duration > 0 ? m_elapsed / m_duration : 1.0f);
}

// The manager may hold the last reference, so the action can be gone when this returns.
void BaseAudioAction::stop() {
    AudioManager::getInstance()->stopAction(m_targetId, this);
}

// The new action is autoreleased, so the caller releases nothing; runAction takes the reference
// that keeps it alive while it runs.
VolumeFadeinAction* VolumeFadeinAction::createWithDurationVolume(float duration, float volume) {
    auto* action = new VolumeFadeinAction();
    action->initWithDuration(duration);
    action->m_volume = volume;
    action->autorelease();
    return action;
}

void VolumeFadeinAction::setTarget(PlayingAudioData& target) {
    BaseAudioAction::setTarget(target);
    // Silent at once, or the sound would be heard at its old volume until the first step.
    if (m_channel) m_channel->setVolume(0);
}

void VolumeFadeinAction::update(float t) {
    // Rises in a straight line: halfway to a volume of 0.8 the channel is at 0.4.
    if (m_channel) m_channel->setVolume(t * m_volume);
}

VolumeFadeoutAction* VolumeFadeoutAction::createWithDuration(float duration) {
    auto* action = new VolumeFadeoutAction();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void VolumeFadeoutAction::setTarget(PlayingAudioData& target) {
    BaseAudioAction::setTarget(target);
    // Starts from whatever volume the channel has now, so the fade begins without a jump.
    if (m_channel) m_channel->getVolume(&m_startVolume);
}

void VolumeFadeoutAction::update(float t) {
    // From a start volume of 0.6, t = 0.25 gives 0.45.
    if (m_channel) m_channel->setVolume((1 - t) * m_startVolume);
}

// ---- manager ----

AudioManager::AudioManager()
    : m_loaded(kBuckets), m_playing(kBuckets), m_endListeners(kBuckets), m_actions(kBuckets) {}

AudioManager::~AudioManager() {
    // The library's handles belong to it (and may be gone already); only our own references go.
    releaseActions();
}

void AudioManager::releaseActions() {
    // An action listed twice holds two references, so one release per entry is the right number.
    for (auto& entry : m_actions)
        for (BaseAudioAction* action : entry.second) action->release();
    m_actions.clear();
}

bool AudioManager::init() {
    LocalStoreManager* store = LocalStoreManager::getInstance();
    m_musicMute = store->getFloat(StoreKey::IS_MUSIC_MUTE, 0.0f);
    m_effectMute = store->getFloat(StoreKey::IS_EFFECT_MUTE, 0.0f);
    engine::log("music mute:%s", m_musicMute != 0 ? "true" : "false");
    engine::log("effect mute:%s", m_effectMute != 0 ? "true" : "false");
    // Turns any stored non-zero value into exactly 1, the form commitSetting writes back.
    toggleMusicMute(m_musicMute != 0);
    toggleEffectMute(m_effectMute != 0);

    audio::System* system = nullptr;
    if (audio::System_Create(&system) != audio::OK || !system) {
        engine::log("audio: the audio system cannot be created");
        return false;
    }
    audio::RESULT result = system->setOutput(kOutputType);
    if (result == audio::OK) result = system->init(kMaxChannels, 0, nullptr);
    if (result != audio::OK) {
        engine::log("audio: the audio system cannot start (%s)", audio::resultName(result));
        system->release();
        return false;
    }
    // Set only after a full start, so after a failure the play, suspend, resume and update calls
    // find null and do nothing.
    m_system = system;
    m_nextId = 1;
    m_musicIds.clear();
    return true;
}

void AudioManager::onEnterBackground() {
    if (m_system) m_system->mixerSuspend();
}

void AudioManager::onEnterForegound() {
    if (m_system) m_system->mixerResume();
}

void AudioManager::destroy() {
    if (!m_system) return;
    m_system->release();
    // Null makes a second destroy do nothing and later plays return -1.
    m_system = nullptr;
}

// ---- files and sounds ----

bool AudioManager::loadAudio(const std::string& file) {
    // Sounds of one file share a buffer: the first load sets the count to 1, a second raises it to
    // 2. Each true result needs one matching unloadAudio.
    auto found = m_loaded.find(file);
    if (found != m_loaded.end()) {
        ++found->second.refCount;
        return true;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<unsigned char> bytes = files->getDataFromFile(files->fullPathForFilename(file));
    // A missing file and an empty one are treated alike, and neither leaves an entry in the map.
    if (bytes.empty()) {
        engine::log("audio: cannot read \"%s\"", file.c_str());
        return false;
    }
    AudioDataRef& ref = m_loaded[file];
    ref.bytes = std::move(bytes);
    ref.refCount = 1;
    return true;
}

void AudioManager::unloadAudio(const std::string& file) {
    auto found = m_loaded.find(file);
    if (found == m_loaded.end()) return;
    if (--found->second.refCount <= 0) m_loaded.erase(found);
}

int AudioManager::playAudio(const std::string& file, audio::MODE mode, bool mute, float volume,
                            float silencesMusic) {
    if (!m_system || !loadAudio(file)) return -1;
    const AudioDataRef& data = m_loaded[file];
    audio::CREATESOUNDEXINFO info;
    std::memset(&info, 0, sizeof(info));
    // The library checks the struct by its size, and needs the length because a bare memory
    // pointer does not tell where the data ends.
    info.cbsize = sizeof(info);
    info.length = static_cast<unsigned int>(data.bytes.size());
    audio::Sound* sound = nullptr;
    if (m_system->createSound(reinterpret_cast<const char*>(data.bytes.data()), mode, &info, &sound) != audio::OK ||
        !sound) {
        engine::log("audio: cannot decode \"%s\"", file.c_str());
        // Gives back the count loadAudio just took, as no record will exist to do it later.
        unloadAudio(file);
        return -1;
    }
    audio::Channel* channel = nullptr;
    // Started paused, so that volume and mute are in place before anything is heard.
    m_system->playSound(sound, nullptr, true, &channel);

    // Ids count up from 1, which leaves 0 for "no such sound" in getSoundIdByName and -1 for
    // failure.
    const int id = m_nextId++;
    PlayingAudioData& record = m_playing[id];
    record.id = id;
    record.file = file;
    record.silencesMusic = silencesMusic != 0;
    record.sound = sound;
    record.channel = channel;
    // Without a channel the record still stays; the next frame update counts it as not playing and
    // cleans it up.
    if (channel) {
        channel->setVolume(volume);
        channel->setMute(mute);
        channel->setPaused(false);
    }
    return id;
}

int AudioManager::playEffect(const std::string& file, float volume, float silencesMusic) {
    const int id = playAudio(file, kEffectMode, m_effectMute != 0, volume, silencesMusic);
    // The new effect's record is already in the map, so it counts here. If it failed to start, the
    // music is muted only when another silencing sound has a record.
    if (silencesMusic != 0 && isMuteBgSoundAudiosPlaying()) setMusicChannelsMute(true);
    return id;
}

int AudioManager::playBackgroundMusic(const std::string& file, bool loop, bool restart, bool stopOthers,
                                      float volume) {
    if (stopOthers) {
        // 0 when the file has no sound; no music has that id, so all of them are stopped.
        const int keep = getSoundIdByName(file);
        // A copy, because stopBackgroundMusic erases from m_musicIds during the loop.
        const std::vector<int> music(m_musicIds.begin(), m_musicIds.end());
        for (int id : music)
            if (id != keep) stopBackgroundMusic(static_cast<unsigned long>(id));
    }
    if (isBackgroundMusicPlaying(file)) {
        // The music that plays keeps its own loop mode and volume; the ones passed in are not
        // applied.
        if (!restart) return getSoundIdByName(file);
        stopBackgroundMusic(file);
    }
    const int id = playAudio(file, loop ? kLoopingMusicMode : kMusicMode, m_musicMute != 0, volume, 0.0f);
    if (id != -1) m_musicIds.insert(id);
    return id;
}

void AudioManager::stopEffect(unsigned id) {
    stopAudio(id);
}

void AudioManager::stopAudio(unsigned long id) {
    const int key = static_cast<int>(id);
    auto found = m_playing.find(key);
    if (found != m_playing.end() && found->second.channel) found->second.channel->stop();
    // Without its listener, a sound stopped on purpose is not reported as ended when
    // updateFModSystem collects the record.
    m_endListeners.erase(key);
}

void AudioManager::stopBackgroundMusic(unsigned long id) {
    stopAudio(id);
    m_musicIds.erase(static_cast<int>(id));
}

void AudioManager::stopBackgroundMusic(const std::string& file) {
    const int id = getSoundIdByName(file);
    if (id != 0) stopBackgroundMusic(static_cast<unsigned long>(id));
}

void AudioManager::stopAllBackgroundMusic() {
    // stopAudio leaves m_musicIds alone, so the set can be walked directly here.
    for (int id : m_musicIds) stopAudio(static_cast<unsigned long>(id));
    m_musicIds.clear();
}

// ---- queries ----

std::vector<int> AudioManager::sortedPlayingIds() const {
    std::vector<int> ids;
    ids.reserve(m_playing.size());
    for (const auto& entry : m_playing) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());
    return ids;
}

bool AudioManager::isBackgroundMusic(int id) const {
    return m_musicIds.count(id) != 0;
}

// The lowest id wins: with 4 and 9 on the same file the result is 4. Effects are searched as well
// as music, and a stopped sound is still found until its record is collected.
int AudioManager::getSoundIdByName(const std::string& file) const {
    for (int id : sortedPlayingIds())
        if (m_playing.at(id).file == file) return id;
    return 0;
}

bool AudioManager::isBackgroundMusicPlaying(const std::string& file) const {
    const int id = getSoundIdByName(file);
    if (id == 0) return false;
    audio::Channel* channel = m_playing.at(id).channel;
    // A record alone does not prove that the sound is heard, since it outlives a stopped channel
    // until the next update; the channel itself is asked.
    bool playing = false;
    if (channel) channel->isPlaying(&playing);
    return playing;
}

// The pointer leads into m_playing and is valid only until the record is erased, so it must not be
// kept across frames.
const PlayingAudioData* AudioManager::getPlayingAudio(int id) const {
    auto found = m_playing.find(id);
    return found == m_playing.end() ? nullptr : &found->second;
}

int AudioManager::getLoadedRefCount(const std::string& file) const {
    auto found = m_loaded.find(file);
    return found == m_loaded.end() ? 0 : found->second.refCount;
}

void AudioManager::setVolume(int id, float volume) {
    auto found = m_playing.find(id);
    if (found != m_playing.end() && found->second.channel) found->second.channel->setVolume(volume);
}

// Goes by records, not channels: an alarm that was just stopped still counts until the frame
// update collects it.
bool AudioManager::isMuteBgSoundAudiosPlaying() const {
    for (const auto& entry : m_playing)
        if (entry.second.silencesMusic && !isBackgroundMusic(entry.first)) return true;
    return false;
}

// ---- mute switches ----

void AudioManager::setMusicChannelsMute(bool mute) {
    for (int id : m_musicIds) {
        // A music that ends by itself stays in m_musicIds, so an id here may have no record any
        // more.
        auto found = m_playing.find(id);
        if (found != m_playing.end() && found->second.channel) found->second.channel->setMute(mute);
    }
}

void AudioManager::toggleMusicMute(bool mute) {
    // Stored even while an alarm plays, because updateFModSystem reads it when the alarm ends.
    m_musicMute = mute ? 1.0f : 0.0f;
    // While an alarm plays the music stays silent; its end applies the switch.
    if (!isMuteBgSoundAudiosPlaying()) setMusicChannelsMute(mute);
}

void AudioManager::toggleEffectMute(bool mute) {
    m_effectMute = mute ? 1.0f : 0.0f;
    actualToggleEffectMute(mute);
}

void AudioManager::actualToggleEffectMute(bool mute) {
    for (auto& entry : m_playing)
        if (!isBackgroundMusic(entry.first) && entry.second.channel) entry.second.channel->setMute(mute);
}

// The toggles change only the values in memory; this is what hands them to the store.
void AudioManager::commitSetting() {
    LocalStoreManager* store = LocalStoreManager::getInstance();
    store->setFloat(StoreKey::IS_MUSIC_MUTE, m_musicMute);
    store->setFloat(StoreKey::IS_EFFECT_MUTE, m_effectMute);
}

// ---- listeners and actions ----

void AudioManager::addAudioEndEventListener(int id, engine::Ref* target, SEL_AudioEvent selector) {
    if (m_playing.count(id) == 0) return;
    AudioCallbackHolder& holder = m_endListeners[id];
    // The target is not retained, so it has to be taken out through onActionTargetExit before it
    // is destroyed.
    holder.target = target;
    holder.selector = selector;
}

void AudioManager::onActionTargetExit(engine::Ref* object) {
    for (auto& entry : m_actions)
        for (BaseAudioAction* action : entry.second) action->clearEventListener();
    for (auto it = m_endListeners.begin(); it != m_endListeners.end();) {
        if (it->second.target == object) it = m_endListeners.erase(it);
        else ++it;
    }
}

void AudioManager::runAction(int id, BaseAudioAction* action) {
    if (!action) return;
    auto found = m_playing.find(id);
    // An action refused here is never retained, so a freshly created one goes with its
    // autorelease.
    if (found == m_playing.end()) return;
    action->setTarget(found->second);
    m_actions[id].push_back(action);
    action->retain();
}

void AudioManager::stopAction(int id, BaseAudioAction* action) {
    auto found = m_actions.find(id);
    if (found == m_actions.end()) return;
    std::vector<BaseAudioAction*>& list = found->second;
    // The same action run twice on a sound has two entries and two references. They are counted
    // before the removal and released last, since the final release may destroy the action.
    const auto count = std::count(list.begin(), list.end(), action);
    list.erase(std::remove(list.begin(), list.end(), action), list.end());
    if (list.empty()) m_actions.erase(found);
    for (auto i = 0; i < count; ++i) action->release();
}

void AudioManager::stopAllActions(int id) {
    auto found = m_actions.find(id);
    if (found == m_actions.end()) return;
    std::vector<BaseAudioAction*> list;
    list.swap(found->second);
    m_actions.erase(found);
    for (BaseAudioAction* action : list) action->release();
}

void AudioManager::updateSoundActions(float dt) {
    std::vector<int> ids;
    for (const auto& entry : m_actions) ids.push_back(entry.first);
    std::sort(ids.begin(), ids.end());

    // Ended actions report only after every action stepped, so a listener that starts or
    // stops fades cannot disturb this frame's walk.
    std::vector<std::pair<int, BaseAudioAction*>> ended;
    for (int id : ids) {
        const std::vector<BaseAudioAction*> list = m_actions[id];
        for (BaseAudioAction* action : list) {
            // Tested before stepping, so an action that reaches its duration in this frame is
            // reported in the next one.
            if (action->isDone()) {
                // Keeps the action alive through the reports below, even if a listener stops it
                // first.
                action->retain();
                ended.emplace_back(id, action);
            } else {
                action->step(dt);
            }
        }
    }
    for (auto& [id, action] : ended) {
        // Read only now, so an earlier listener in this loop that clears the action's listener
        // still prevents the call.
        const AudioCallbackHolder listener = action->getEndListener();
        listener(id);
        stopAction(id, action);
        action->release();
    }
}

// ---- per frame ----

void AudioManager::updateFModSystem(float dt) {
    if (!m_system) return;
    m_system->update();

    bool silencerEnded = false;
    // Walks a snapshot of the ids, so records may be erased and listeners may start sounds
    // meanwhile; a sound started here is first checked in the next frame.
    for (int id : sortedPlayingIds()) {
        auto found = m_playing.find(id);
        if (found == m_playing.end()) continue;
        bool playing = false;
        if (found->second.channel) found->second.channel->isPlaying(&playing);
        if (playing) continue;

        // Fades hold the channel, so they go before the sound does, and they go without an end
        // report.
        stopAllActions(id);
        auto listener = m_endListeners.find(id);
        if (listener != m_endListeners.end()) {
            // Copied and erased before the call, so it fires once and the listener is free to
            // change the map.
            const AudioCallbackHolder holder = listener->second;
            m_endListeners.erase(listener);
            holder(id);
        }
        // The listener may have started sounds; look the record up again.
        found = m_playing.find(id);
        if (found == m_playing.end()) continue;
        if (found->second.silencesMusic) silencerEnded = true;
        // Released before its bytes are unloaded below, because streamed music reads from them as
        // it plays.
        if (found->second.sound) found->second.sound->release();
        const std::string file = found->second.file;
        m_playing.erase(found);
        unloadAudio(file);
    }

    // Runs after the cleanup, so fades of sounds that ended are not stepped any more.
    updateSoundActions(dt);

    // With two alarms overlapping, the end of the first leaves the music silent; the end of the
    // second brings back the player's own switch, which may itself be muted.
    if (silencerEnded && !isMuteBgSoundAudiosPlaying()) setMusicChannelsMute(m_musicMute != 0);
}
