/*
 * Keeps the state of a sound library in memory without playing anything: systems, sounds and
 * channels are records in one shared State, and callers hold small handle objects that carry an
 * id. Handle calls look that id up in the live tables, so a handle whose record has ended gets
 * ERR_INVALID_HANDLE. The order is create, init, createSound, playSound, then regular updates,
 * which move positions, end finished channels and free old dead handles. Ended sounds and channels
 * wait in a queue before their handles are deleted. Nothing here locks, so calls must stay on one
 * thread.
 */
#include "Audio/Audio.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Audio/AudioStandIn.h"
#include "base/Clock.h"

namespace audio {

namespace {

constexpr std::size_t kCallLimit = 10000;
constexpr int kMaxChannelsLimit = 4095;
constexpr std::size_t kMaxSoundBytes = 64u * 1024u * 1024u;
constexpr std::size_t kMaxLabel = 256;

// An ended channel's or released sound's handle stays answering as dead for a while, because
// its holder only learns of the end at its next look. It is let go once more than kDeadKept
// handles wait and it ended kDeadUpdates updates ago; the audio manager drops its handles at
// the first update after an end, so only what a burst of plays ends in one frame waits longer.
constexpr std::size_t kDeadKept = 256;
constexpr long long kDeadUpdates = 60;

// One system's record. It stays in the table after release with the released flag set, so its
// handle remains valid to call and the test queries can still read it.
struct SystemState {
    System* handle = nullptr;
    bool initialised = false;
    bool suspended = false;
    bool released = false;
    // Stays -1 until setOutput is called.
    int output = -1;
    int maxChannels = 0;
    int updates = 0;
    int64_t lastUpdateMs = 0;
    bool updatedOnce = false;
    // The live channel's id on each slot, 0 when free.
    std::vector<int> slots;
};

// A live sound. The label is copied into each channel that plays it, so a channel's report does
// not depend on this record.
struct SoundState {
    Sound* handle = nullptr;
    int systemId = 0;
    std::string label;
    std::vector<char> data;
    MODE mode = DEFAULT;
};

struct ChannelState {
    Channel* handle = nullptr;
    int systemId = 0;
    int soundId = 0;
    std::string label;
    int slot = -1;
    // Grows with each play across all systems; the lowest value marks the channel to steal when no
    // slot is free.
    long long startOrder = 0;
    // Set by the test controls. The channel still counts as live and keeps its slot until its
    // system's next update.
    bool finishPending = false;
    bool paused = false;
    bool mute = false;
    bool loop = false;
    float volume = 1.0f;
    double positionMs = 0.0;
};

struct DeadHandle {
    int id = 0;
    long long endedAt = 0; // State::ticks when it ended
};

// Only live sounds and channels are kept in the walked tables; dead handles wait apart.
struct State {
    bool failCreate = false;
    bool failInit = false;
    bool failCreateSound = false;
    // Systems, sounds and channels draw from this one counter, so an id names one thing only, and
    // one queue can serve both tables of dead handles. It starts at 1 because 0 marks a free slot.
    int nextId = 1;
    long long nextStart = 1;
    // With two systems updated in turn this grows by two a round, so 60 ticks pass in 30 rounds.
    long long ticks = 0; // updates of every system
    int latestSystem = 0;
    std::map<int, SystemState> systems;
    std::unordered_map<int, SoundState> sounds;
    std::unordered_map<int, ChannelState> channels;
    std::unordered_map<int, Sound*> deadSounds;
    std::unordered_map<int, std::pair<Channel*, ChannelInfo>> deadChannels;
    // Holds dead sounds and channels together, oldest end first. Ticks never go back between
    // clears, so looking at the front is enough to know whether any may go.
    std::deque<DeadHandle> deadOrder;
    std::deque<std::string> calls;

    ~State() { clear(); }
    void clear();
};

State& state() {
    // Built at first use; its destructor deletes the remaining handles at program exit.
    static State s;
    return s;
}

void call(const std::string& line) {
    auto& calls = state().calls;
    calls.push_back(line);
    if (calls.size() > kCallLimit) calls.pop_front();
}

std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* format, ...) {
    // Longer text is cut at 511 characters, which a long file path used as a label can reach.
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

SystemState* liveSystem(const System* system) {
    // A released system is still in the table, so the flag has to be tested as well. The pointer
    // returned stays valid while other systems are added, as map entries do not move.
    if (!system) return nullptr;
    auto it = state().systems.find(system->id());
    return it == state().systems.end() || it->second.released ? nullptr : &it->second;
}

SoundState* liveSound(const Sound* sound) {
    // The lookup goes by id and not by pointer. A dead handle that is still kept reads its id
    // without harm and is simply not found here.
    if (!sound) return nullptr;
    auto it = state().sounds.find(sound->id());
    return it == state().sounds.end() ? nullptr : &it->second;
}

ChannelState* liveChannel(const Channel* channel) {
    if (!channel) return nullptr;
    auto it = state().channels.find(channel->id());
    return it == state().channels.end() ? nullptr : &it->second;
}

ChannelInfo infoOf(int id, const ChannelState& ch, bool alive) {
    ChannelInfo info;
    info.id = id;
    info.slot = ch.slot;
    info.sound = ch.label;
    info.alive = alive;
    // A paused channel counts as playing, matching what isPlaying answers.
    info.playing = alive;
    info.paused = ch.paused;
    info.mute = ch.mute;
    info.loop = ch.loop;
    info.volume = ch.volume;
    info.positionMs = static_cast<unsigned int>(ch.positionMs);
    return info;
}

// Lets go of the oldest dead handles beyond the kept ones that every holder has seen end.
void trimDead() {
    State& s = state();
    // Both conditions must hold. With 300 handles that all ended at tick 100, nothing is freed
    // until tick 160; then the 44 oldest are deleted and 256 stay, however old they become.
    while (s.deadOrder.size() > kDeadKept && s.deadOrder.front().endedAt + kDeadUpdates <= s.ticks) {
        const int id = s.deadOrder.front().id;
        s.deadOrder.pop_front();
        if (auto ch = s.deadChannels.find(id); ch != s.deadChannels.end()) {
            delete ch->second.first;
            s.deadChannels.erase(ch);
        } else if (auto snd = s.deadSounds.find(id); snd != s.deadSounds.end()) {
            delete snd->second;
            s.deadSounds.erase(snd);
        }
    }
}

// The channel leaves its slot and the live table; its handle answers as ended from now on.
void endChannel(int id) {
    State& s = state();
    auto it = s.channels.find(id);
    if (it == s.channels.end()) return;
    ChannelState& ch = it->second;
    auto sys = s.systems.find(ch.systemId);
    // The slot is freed only if it still holds this id, so another channel's entry is not wiped.
    if (sys != s.systems.end() && ch.slot >= 0 && static_cast<std::size_t>(ch.slot) < sys->second.slots.size() &&
        sys->second.slots[static_cast<std::size_t>(ch.slot)] == id)
        sys->second.slots[static_cast<std::size_t>(ch.slot)] = 0;
    // The snapshot has to be taken before the erase below, because ch refers into the live table.
    // It keeps the last volume, position and label for later queries.
    s.deadChannels.emplace(id, std::make_pair(ch.handle, infoOf(id, ch, false)));
    s.deadOrder.push_back({id, s.ticks});
    s.channels.erase(it);
    // The handle queued just now has its end at the current tick, so this trim cannot delete it,
    // and a method running on that handle may go on using it.
    trimDead();
}

void releaseSound(int id) {
    State& s = state();
    auto it = s.sounds.find(id);
    if (it == s.sounds.end()) return;
    // Channels that play the sound are not touched here; both callers end them first.
    s.deadSounds.emplace(id, it->second.handle);
    s.deadOrder.push_back({id, s.ticks});
    s.sounds.erase(it);
    trimDead();
}

// The ids of the live channels that match, so ending them does not disturb the walk.
template <class Pred>
std::vector<int> channelsWhere(Pred pred) {
    std::vector<int> ids;
    for (const auto& [id, ch] : state().channels)
        if (pred(ch)) ids.push_back(id);
    // The table's own order is unspecified. Sorting by id makes channels end, and queue as dead,
    // in the same order on every run.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// The label tests and logs know a sound by: the printable text after the "OggS" mark.
std::string labelOf(const char* data, std::size_t size) {
    std::string label;
    // Starts behind the four mark bytes and stops at the first unprintable one, so "OggSbgm_1"
    // followed by a zero byte gives "bgm_1". A real Ogg page has a zero version byte there and
    // gives an empty label.
    for (std::size_t i = 4; i < size && label.size() < kMaxLabel; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c < 0x20 || c >= 0x7F) break;
        label.push_back(static_cast<char>(c));
    }
    return label;
}

// The size test comes first so that short or empty data is never compared.
bool hasOggMark(const char* data, std::size_t size) { return size >= 4 && std::memcmp(data, "OggS", 4) == 0; }

// Deletes every handle, live or dead, so none given out earlier may be used afterwards. Ids start
// again at 1, and the forced failures are switched off too.
void State::clear() {
    for (auto& [id, sys] : systems) delete sys.handle;
    for (auto& [id, snd] : sounds) delete snd.handle;
    for (auto& [id, ch] : channels) delete ch.handle;
    for (auto& [id, handle] : deadSounds) delete handle;
    for (auto& [id, dead] : deadChannels) delete dead.first;
    systems.clear();
    sounds.clear();
    channels.clear();
    deadSounds.clear();
    deadChannels.clear();
    deadOrder.clear();
    calls.clear();
    failCreate = failInit = failCreateSound = false;
    nextId = 1;
    nextStart = 1;
    ticks = 0;
    latestSystem = 0;
}

} // namespace

const char* resultName(RESULT result) {
    switch (result) {
    case OK: return "OK";
    case ERR_INVALID_PARAM: return "ERR_INVALID_PARAM";
    case ERR_INVALID_HANDLE: return "ERR_INVALID_HANDLE";
    case ERR_FILE_NOTFOUND: return "ERR_FILE_NOTFOUND";
    case ERR_FORMAT: return "ERR_FORMAT";
    case ERR_INITIALIZATION: return "ERR_INITIALIZATION";
    case ERR_UNINITIALIZED: return "ERR_UNINITIALIZED";
    case ERR_MEMORY: return "ERR_MEMORY";
    }
    // Reached only by a value outside the enum, since the switch has no default.
    return "?";
}

RESULT System_Create(System** system) {
    if (!system) return ERR_INVALID_PARAM;
    *system = nullptr;
    State& s = state();
    if (s.failCreate) {
        call("System_Create -> ERR_MEMORY");
        return ERR_MEMORY;
    }
    const int id = s.nextId++;
    SystemState& sys = s.systems[id];
    sys.handle = StandIn::makeSystem(id);
    // The test queries about the system answer for this one from now on, even if an earlier system
    // is still live.
    s.latestSystem = id;
    *system = sys.handle;
    call(fmt("System_Create -> system %d", id));
    return OK;
}

RESULT System::setOutput(OUTPUTTYPE output) {
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    sys->output = output;
    call(fmt("setOutput(%d)", output));
    return OK;
}

RESULT System::init(int maxChannels, INITFLAGS flags, void* extraDriverData) {
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    // Accepts 1 to 4095 channels.
    if (maxChannels <= 0 || maxChannels > kMaxChannelsLimit) return ERR_INVALID_PARAM;
    if (sys->initialised) return ERR_INITIALIZATION;
    // A forced failure leaves the system uninitialised, so init can be called again once the
    // switch is off.
    if (state().failInit) {
        call("init -> ERR_INITIALIZATION");
        return ERR_INITIALIZATION;
    }
    sys->initialised = true;
    sys->maxChannels = maxChannels;
    // One entry for each channel, all free. The size does not change until another init after a
    // release would be refused, so slot numbers stay valid as indexes.
    sys->slots.assign(static_cast<std::size_t>(maxChannels), 0);
    call(fmt("init(%d, %u, %s)", maxChannels, flags, extraDriverData ? "data" : "null"));
    return OK;
}

RESULT System::update() {
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    if (!sys->initialised) return ERR_UNINITIALIZED;
    ++sys->updates;
    State& s = state();
    ++s.ticks;
    const int64_t now = engine::Clock::monotonicMillis();
    // The first update has nothing to measure from and counts as 0 ms. Updates at 1000, 1016 and
    // 1033 then add 16 and 17, so a channel playing throughout stands at 33.
    const double elapsed = sys->updatedOnce ? static_cast<double>(now - sys->lastUpdateMs) : 0.0;
    // The mark moves while suspended too, so time covered by updates during a suspension is not
    // added after mixerResume.
    sys->lastUpdateMs = now;
    sys->updatedOnce = true;
    const bool advance = !sys->suspended && elapsed > 0;
    // Ending a channel only frees its own slot, so the walk may go on in place.
    for (std::size_t i = 0; i < sys->slots.size(); ++i) {
        const int id = sys->slots[i];
        auto it = id == 0 ? s.channels.end() : s.channels.find(id);
        if (it == s.channels.end()) continue;
        // Tested before pause and suspension, so a finished channel ends in either state. No sound
        // length is known here, so a channel does not run out by itself.
        if (it->second.finishPending) {
            endChannel(id);
            continue;
        }
        if (!it->second.paused && advance) it->second.positionMs += elapsed;
    }
    trimDead();
    return OK;
}

RESULT System::mixerSuspend() {
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    sys->suspended = true;
    call("mixerSuspend");
    return OK;
}

RESULT System::mixerResume() {
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    sys->suspended = false;
    call("mixerResume");
    return OK;
}

RESULT System::createSound(const char* nameOrData, MODE mode, CREATESOUNDEXINFO* exinfo, Sound** sound) {
    if (!sound) return ERR_INVALID_PARAM;
    *sound = nullptr;
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    if (!sys->initialised) return ERR_UNINITIALIZED;
    if (!nameOrData) return ERR_INVALID_PARAM;

    std::vector<char> data;
    std::string label;
    // Captures the label by reference and logs whatever it holds by then. A missing exinfo with
    // mode OPENMEMORY (2048) is logged as "createSound(, 2048) -> ERR_INVALID_PARAM".
    auto fail = [&](RESULT r) {
        call(fmt("createSound(%s, %u) -> %s", label.c_str(), mode, resultName(r)));
        return r;
    };
    if (mode & OPENMEMORY) {
        if (!exinfo || exinfo->cbsize != static_cast<int>(sizeof(CREATESOUNDEXINFO)) || exinfo->length == 0)
            return fail(ERR_INVALID_PARAM);
        if (exinfo->length > kMaxSoundBytes) return fail(ERR_MEMORY);
        // Taken before the mark is checked, so that a format failure is logged with a name.
        label = labelOf(nameOrData, exinfo->length);
        if (!hasOggMark(nameOrData, exinfo->length)) return fail(ERR_FORMAT);
        // After this copy the caller may free its buffer.
        data.assign(nameOrData, nameOrData + exinfo->length);
    } else {
        label = nameOrData;
        std::ifstream in(nameOrData, std::ios::binary);
        if (!in) return fail(ERR_FILE_NOTFOUND);
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        // A size that cannot be read comes back as -1 and is refused together with files over the
        // limit, before any memory is reserved.
        if (size < 0 || static_cast<std::size_t>(size) > kMaxSoundBytes) return fail(ERR_MEMORY);
        in.seekg(0, std::ios::beg);
        data.resize(static_cast<std::size_t>(size));
        if (size > 0) in.read(data.data(), size);
        // An empty file gets this far with no data and fails on the mark.
        if (!in || !hasOggMark(data.data(), data.size())) return fail(ERR_FORMAT);
    }
    // Comes after the input checks, so bad input still reports its own error while the forced
    // failure is on.
    if (state().failCreateSound) return fail(ERR_FORMAT);

    State& s = state();
    const int id = s.nextId++;
    SoundState& snd = s.sounds[id];
    snd.handle = StandIn::makeSound(id);
    snd.systemId = m_id;
    snd.label = label;
    snd.data = std::move(data);
    snd.mode = mode;
    *sound = snd.handle;
    call(fmt("createSound(%s, %u) -> sound %d", label.c_str(), mode, id));
    return OK;
}

RESULT System::playSound(Sound* sound, ChannelGroup*, bool paused, Channel** channel) {
    if (!channel) return ERR_INVALID_PARAM;
    *channel = nullptr;
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    if (!sys->initialised) return ERR_UNINITIALIZED;
    SoundState* snd = liveSound(sound);
    if (!snd) return ERR_INVALID_HANDLE;

    State& s = state();
    // A free slot, or else the oldest channel's, which is stolen.
    int slot = -1;
    // The lowest free slot wins. A paused channel, or one waiting to finish, still occupies its
    // slot.
    for (int i = 0; i < sys->maxChannels && slot < 0; ++i)
        if (sys->slots[static_cast<std::size_t>(i)] == 0) slot = i;
    if (slot < 0) {
        const ChannelState* oldest = nullptr;
        int oldestId = 0;
        for (const int id : sys->slots) {
            auto it = s.channels.find(id);
            // If the slots hold start orders 7 and 4, the channel with 4 is ended, whether paused
            // or not.
            if (it != s.channels.end() && (!oldest || it->second.startOrder < oldest->startOrder)) {
                oldest = &it->second;
                oldestId = id;
            }
        }
        if (!oldest) return ERR_MEMORY;
        // The slot must be copied before endChannel, which erases the record that oldest points
        // to.
        slot = oldest->slot;
        call(fmt("channel %d stolen", oldestId));
        endChannel(oldestId);
    }

    const int id = s.nextId++;
    ChannelState& ch = s.channels[id];
    ch.handle = StandIn::makeChannel(id);
    ch.systemId = m_id;
    ch.soundId = sound->id();
    ch.label = snd->label;
    ch.slot = slot;
    ch.startOrder = s.nextStart++;
    ch.paused = paused;
    // Kept for the reports; update does not read it, so the position of a looping channel keeps
    // growing.
    ch.loop = (snd->mode & LOOP_NORMAL) != 0;
    sys->slots[static_cast<std::size_t>(slot)] = id;
    *channel = ch.handle;
    call(fmt("playSound(%s, %s) -> channel %d slot %d", snd->label.c_str(), paused ? "paused" : "playing", id, slot));
    return OK;
}

RESULT System::release() {
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    const int self = m_id;
    // Channels end before the sounds they play. The ids are gathered first because ending a
    // channel erases from the table being walked.
    for (const int id : channelsWhere([self](const ChannelState& ch) { return ch.systemId == self; })) endChannel(id);
    std::vector<int> sounds;
    for (const auto& [id, snd] : state().sounds)
        if (snd.systemId == self) sounds.push_back(id);
    std::sort(sounds.begin(), sounds.end());
    for (const int id : sounds) releaseSound(id);
    // The record and its handle stay until the whole state is cleared, so a second release answers
    // ERR_INVALID_HANDLE.
    sys->released = true;
    sys->initialised = false;
    call("release");
    return OK;
}

RESULT Sound::release() {
    SoundState* snd = liveSound(this);
    if (!snd) return ERR_INVALID_HANDLE;
    // Releasing a sound stops whatever still plays it.
    const int self = m_id;
    // Matches by sound id alone, so channels on any system are ended.
    for (const int id : channelsWhere([self](const ChannelState& ch) { return ch.soundId == self; })) endChannel(id);
    releaseSound(self);
    call(fmt("sound %d release", self));
    return OK;
}

RESULT Sound::getMode(MODE* mode) {
    SoundState* snd = liveSound(this);
    // A null output is reported ahead of a dead handle.
    if (!mode) return ERR_INVALID_PARAM;
    if (!snd) return ERR_INVALID_HANDLE;
    *mode = snd->mode;
    return OK;
}

// Defines a setter that stores the value as given, without clamping, and logs it. Arg is expanded
// inside the method and may therefore use value: setPaused(true) on channel 3 logs "channel 3
// setPaused(true)".
#define VARNHELM_CHANNEL_SETTER(Name, Type, Field, Format, Arg)                 \
    RESULT Channel::Name(Type value) {                                          \
        ChannelState* ch = liveChannel(this);                                   \
        if (!ch) return ERR_INVALID_HANDLE;                                     \
        ch->Field = value;                                                      \
        call(fmt("channel %d " #Name "(" Format ")", m_id, Arg));               \
        return OK;                                                              \
    }
// Defines a getter. On a dead handle it still writes the Dead value, so a caller that ignores the
// result does not read an unset variable. Expr is evaluated only with a live ch.
#define VARNHELM_CHANNEL_GETTER(Name, Type, Expr, Dead)                         \
    RESULT Channel::Name(Type* out) {                                           \
        if (!out) return ERR_INVALID_PARAM;                                     \
        ChannelState* ch = liveChannel(this);                                   \
        if (!ch) {                                                              \
            *out = Dead;                                                        \
            return ERR_INVALID_HANDLE;                                          \
        }                                                                       \
        *out = Expr;                                                            \
        return OK;                                                              \
    }

// isPlaying has the constant true as its expression: being in the live table is what counts as
// playing, paused or not.
VARNHELM_CHANNEL_SETTER(setVolume, float, volume, "%g", static_cast<double>(value))
VARNHELM_CHANNEL_SETTER(setMute, bool, mute, "%s", value ? "true" : "false")
VARNHELM_CHANNEL_SETTER(setPaused, bool, paused, "%s", value ? "true" : "false")
VARNHELM_CHANNEL_GETTER(getVolume, float, ch->volume, 0.0f)
VARNHELM_CHANNEL_GETTER(getMute, bool, ch->mute, false)
VARNHELM_CHANNEL_GETTER(getPaused, bool, ch->paused, false)
VARNHELM_CHANNEL_GETTER(isPlaying, bool, true, false)
VARNHELM_CHANNEL_GETTER(getPosition, unsigned int, static_cast<unsigned int>(ch->positionMs), 0u)

#undef VARNHELM_CHANNEL_SETTER
#undef VARNHELM_CHANNEL_GETTER

RESULT Channel::stop() {
    if (!liveChannel(this)) return ERR_INVALID_HANDLE;
    const int self = m_id;
    // Frees the slot at once, without waiting for an update as the finish controls do.
    endChannel(self);
    call(fmt("channel %d stop", self));
    return OK;
}

// ---- test controls ----

void StandIn::reset() { state().clear(); }
void StandIn::setFailSystemCreate(bool fail) { state().failCreate = fail; }
void StandIn::setFailInit(bool fail) { state().failInit = fail; }
void StandIn::setFailCreateSound(bool fail) { state().failCreateSound = fail; }

void StandIn::finish(Channel* channel) {
    // Only marks the channel; isPlaying stays true until the next update ends it. A dead or null
    // channel is ignored.
    if (ChannelState* ch = liveChannel(channel)) ch->finishPending = true;
}

int StandIn::finishAllWith(const std::string& prefix) {
    int count = 0;
    for (auto& [id, ch] : state().channels) {
        // Channels already marked are not counted again, so a second call before the update
        // returns 0. An empty prefix matches every label.
        if (ch.finishPending || ch.label.compare(0, prefix.size(), prefix) != 0) continue;
        ch.finishPending = true;
        ++count;
    }
    return count;
}

namespace {
const SystemState* latest() {
    // Before the first create the id is 0, which no system has, so the result is null. A released
    // system is still found, which lets systemReleased answer true.
    auto it = state().systems.find(state().latestSystem);
    return it == state().systems.end() ? nullptr : &it->second;
}
} // namespace

bool StandIn::systemCreated() { return latest() != nullptr; }
bool StandIn::systemInitialised() { return latest() && latest()->initialised; }
bool StandIn::systemSuspended() { return latest() && latest()->suspended; }
bool StandIn::systemReleased() { return latest() && latest()->released; }
int StandIn::outputType() { return latest() ? latest()->output : -1; }
int StandIn::maxChannels() { return latest() ? latest()->maxChannels : 0; }
int StandIn::updateCount() { return latest() ? latest()->updates : 0; }

ChannelInfo StandIn::channelInfo(const Channel* channel) {
    if (!channel) return ChannelInfo();
    // The id is read from the handle itself, so a dead handle must be one that is still kept.
    const int id = channel->id();
    if (auto live = state().channels.find(id); live != state().channels.end()) return infoOf(id, live->second, true);
    if (auto dead = state().deadChannels.find(id); dead != state().deadChannels.end()) return dead->second.second;
    return ChannelInfo();
}

std::vector<ChannelInfo> StandIn::channels() {
    std::vector<ChannelInfo> out;
    for (auto& [id, ch] : state().channels) out.push_back(infoOf(id, ch, true));
    std::sort(out.begin(), out.end(), [](const ChannelInfo& a, const ChannelInfo& b) {
        // Slot numbers are unique only within a system; two systems may both use slot 0, and then
        // the lower id comes first.
        return a.slot != b.slot ? a.slot < b.slot : a.id < b.id;
    });
    return out;
}

int StandIn::liveSoundCount() { return static_cast<int>(state().sounds.size()); }

StandIn::Held StandIn::held() {
    const State& s = state();
    // The last figure counts dead sounds and dead channels together.
    return Held{s.channels.size(), s.sounds.size(), s.deadOrder.size()};
}

const std::deque<std::string>& StandIn::calls() { return state().calls; }

std::string StandIn::describe() {
    std::string out;
    for (const ChannelInfo& c : channels()) {
        // A line reads, for example, "slot 0: channel 3 bgm_1 paused loop vol 0.5 pos 120 ms".
        out += fmt("slot %d: channel %d %s %s%s%s vol %g pos %u ms\n", c.slot, c.id, c.sound.c_str(),
                   c.paused ? "paused" : "playing", c.mute ? " muted" : "", c.loop ? " loop" : "",
                   static_cast<double>(c.volume), c.positionMs);
    }
    return out.empty() ? std::string("no channels\n") : out;
}

} // namespace audio
