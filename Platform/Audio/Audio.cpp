#include "Audio/Audio.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <vector>

#include "Audio/AudioStandIn.h"
#include "base/Clock.h"

namespace audio {

namespace {

constexpr std::size_t kCallLimit = 10000;
constexpr int kMaxChannelsLimit = 4095;
constexpr std::size_t kMaxSoundBytes = 64u * 1024u * 1024u;
constexpr std::size_t kMaxLabel = 256;

struct SystemState {
    System* handle = nullptr;
    bool initialised = false;
    bool suspended = false;
    bool released = false;
    int output = -1;
    int maxChannels = 0;
    int updates = 0;
    int64_t lastUpdateMs = 0;
    bool updatedOnce = false;
};

struct SoundState {
    Sound* handle = nullptr;
    int systemId = 0;
    std::string label;
    std::vector<char> data;
    MODE mode = DEFAULT;
    bool released = false;
};

struct ChannelState {
    Channel* handle = nullptr;
    int systemId = 0;
    int soundId = 0;
    int slot = -1;
    long long startOrder = 0;
    bool alive = true;
    bool finishPending = false;
    bool paused = false;
    bool mute = false;
    bool loop = false;
    float volume = 1.0f;
    double positionMs = 0.0;
};

struct State {
    bool failCreate = false;
    bool failInit = false;
    bool failCreateSound = false;
    int nextId = 1;
    long long nextStart = 1;
    int latestSystem = 0;
    std::map<int, SystemState> systems;
    std::map<int, SoundState> sounds;
    std::map<int, ChannelState> channels;
    std::deque<std::string> calls;

    ~State() { clear(); }
    void clear();
};

State& state() {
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
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return buffer;
}

SystemState* liveSystem(const System* system) {
    if (!system) return nullptr;
    auto it = state().systems.find(system->id());
    return it == state().systems.end() || it->second.released ? nullptr : &it->second;
}

SoundState* liveSound(const Sound* sound) {
    if (!sound) return nullptr;
    auto it = state().sounds.find(sound->id());
    return it == state().sounds.end() || it->second.released ? nullptr : &it->second;
}

ChannelState* liveChannel(const Channel* channel) {
    if (!channel) return nullptr;
    auto it = state().channels.find(channel->id());
    return it == state().channels.end() || !it->second.alive ? nullptr : &it->second;
}

void endChannel(ChannelState& ch) {
    ch.alive = false;
    ch.finishPending = false;
}

// The label tests and logs know a sound by: the printable text after the "OggS" mark.
std::string labelOf(const char* data, std::size_t size) {
    std::string label;
    for (std::size_t i = 4; i < size && label.size() < kMaxLabel; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c < 0x20 || c >= 0x7F) break;
        label.push_back(static_cast<char>(c));
    }
    return label;
}

bool hasOggMark(const char* data, std::size_t size) { return size >= 4 && std::memcmp(data, "OggS", 4) == 0; }

void State::clear() {
    for (auto& [id, s] : systems) delete s.handle;
    for (auto& [id, s] : sounds) delete s.handle;
    for (auto& [id, c] : channels) delete c.handle;
    systems.clear();
    sounds.clear();
    channels.clear();
    calls.clear();
    failCreate = failInit = failCreateSound = false;
    nextId = 1;
    nextStart = 1;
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
    if (maxChannels <= 0 || maxChannels > kMaxChannelsLimit) return ERR_INVALID_PARAM;
    if (sys->initialised) return ERR_INITIALIZATION;
    if (state().failInit) {
        call("init -> ERR_INITIALIZATION");
        return ERR_INITIALIZATION;
    }
    sys->initialised = true;
    sys->maxChannels = maxChannels;
    call(fmt("init(%d, %u, %s)", maxChannels, flags, extraDriverData ? "data" : "null"));
    return OK;
}

RESULT System::update() {
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    if (!sys->initialised) return ERR_UNINITIALIZED;
    ++sys->updates;
    const int64_t now = engine::Clock::monotonicMillis();
    const double elapsed = sys->updatedOnce ? static_cast<double>(now - sys->lastUpdateMs) : 0.0;
    sys->lastUpdateMs = now;
    sys->updatedOnce = true;
    for (auto& [id, ch] : state().channels) {
        if (ch.systemId != m_id || !ch.alive) continue;
        if (ch.finishPending) {
            endChannel(ch);
            continue;
        }
        if (!ch.paused && !sys->suspended && elapsed > 0) ch.positionMs += elapsed;
    }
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
    auto fail = [&](RESULT r) {
        call(fmt("createSound(%s, %u) -> %s", label.c_str(), mode, resultName(r)));
        return r;
    };
    if (mode & OPENMEMORY) {
        if (!exinfo || exinfo->cbsize != static_cast<int>(sizeof(CREATESOUNDEXINFO)) || exinfo->length == 0)
            return fail(ERR_INVALID_PARAM);
        if (exinfo->length > kMaxSoundBytes) return fail(ERR_MEMORY);
        label = labelOf(nameOrData, exinfo->length);
        if (!hasOggMark(nameOrData, exinfo->length)) return fail(ERR_FORMAT);
        data.assign(nameOrData, nameOrData + exinfo->length);
    } else {
        label = nameOrData;
        std::ifstream in(nameOrData, std::ios::binary);
        if (!in) return fail(ERR_FILE_NOTFOUND);
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        if (size < 0 || static_cast<std::size_t>(size) > kMaxSoundBytes) return fail(ERR_MEMORY);
        in.seekg(0, std::ios::beg);
        data.resize(static_cast<std::size_t>(size));
        if (size > 0) in.read(data.data(), size);
        if (!in || !hasOggMark(data.data(), data.size())) return fail(ERR_FORMAT);
    }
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
    std::vector<ChannelState*> bySlot(static_cast<std::size_t>(sys->maxChannels), nullptr);
    for (auto& [id, ch] : s.channels)
        if (ch.systemId == m_id && ch.alive) bySlot[static_cast<std::size_t>(ch.slot)] = &ch;
    int slot = -1;
    for (int i = 0; i < sys->maxChannels && slot < 0; ++i)
        if (!bySlot[static_cast<std::size_t>(i)]) slot = i;
    if (slot < 0) {
        ChannelState* oldest = nullptr;
        for (ChannelState* ch : bySlot)
            if (!oldest || ch->startOrder < oldest->startOrder) oldest = ch;
        slot = oldest->slot;
        call(fmt("channel %d stolen", oldest->handle->id()));
        endChannel(*oldest);
    }

    const int id = s.nextId++;
    ChannelState& ch = s.channels[id];
    ch.handle = StandIn::makeChannel(id);
    ch.systemId = m_id;
    ch.soundId = sound->id();
    ch.slot = slot;
    ch.startOrder = s.nextStart++;
    ch.paused = paused;
    ch.loop = (snd->mode & LOOP_NORMAL) != 0;
    *channel = ch.handle;
    call(fmt("playSound(%s, %s) -> channel %d slot %d", snd->label.c_str(), paused ? "paused" : "playing", id, slot));
    return OK;
}

RESULT System::release() {
    SystemState* sys = liveSystem(this);
    if (!sys) return ERR_INVALID_HANDLE;
    for (auto& [id, ch] : state().channels)
        if (ch.systemId == m_id) endChannel(ch);
    for (auto& [id, snd] : state().sounds)
        if (snd.systemId == m_id) snd.released = true;
    sys->released = true;
    sys->initialised = false;
    call("release");
    return OK;
}

RESULT Sound::release() {
    SoundState* snd = liveSound(this);
    if (!snd) return ERR_INVALID_HANDLE;
    // Releasing a sound stops whatever still plays it.
    for (auto& [id, ch] : state().channels)
        if (ch.soundId == m_id) endChannel(ch);
    snd->released = true;
    snd->data.clear();
    snd->data.shrink_to_fit();
    call(fmt("sound %d release", m_id));
    return OK;
}

RESULT Sound::getMode(MODE* mode) {
    SoundState* snd = liveSound(this);
    if (!mode) return ERR_INVALID_PARAM;
    if (!snd) return ERR_INVALID_HANDLE;
    *mode = snd->mode;
    return OK;
}

#define VARNHELM_CHANNEL_SETTER(Name, Type, Field, Format, Arg)                 \
    RESULT Channel::Name(Type value) {                                          \
        ChannelState* ch = liveChannel(this);                                   \
        if (!ch) return ERR_INVALID_HANDLE;                                     \
        ch->Field = value;                                                      \
        call(fmt("channel %d " #Name "(" Format ")", m_id, Arg));               \
        return OK;                                                              \
    }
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
    ChannelState* ch = liveChannel(this);
    if (!ch) return ERR_INVALID_HANDLE;
    endChannel(*ch);
    call(fmt("channel %d stop", m_id));
    return OK;
}

// ---- test controls ----

void StandIn::reset() { state().clear(); }
void StandIn::setFailSystemCreate(bool fail) { state().failCreate = fail; }
void StandIn::setFailInit(bool fail) { state().failInit = fail; }
void StandIn::setFailCreateSound(bool fail) { state().failCreateSound = fail; }

void StandIn::finish(Channel* channel) {
    if (ChannelState* ch = liveChannel(channel)) ch->finishPending = true;
}

int StandIn::finishAllWith(const std::string& prefix) {
    int count = 0;
    for (auto& [id, ch] : state().channels) {
        if (!ch.alive || ch.finishPending) continue;
        auto snd = state().sounds.find(ch.soundId);
        if (snd != state().sounds.end() && snd->second.label.compare(0, prefix.size(), prefix) == 0) {
            ch.finishPending = true;
            ++count;
        }
    }
    return count;
}

namespace {
const SystemState* latest() {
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
    ChannelInfo info;
    if (!channel) return info;
    auto it = state().channels.find(channel->id());
    if (it == state().channels.end()) return info;
    const ChannelState& ch = it->second;
    info.id = channel->id();
    info.slot = ch.slot;
    auto snd = state().sounds.find(ch.soundId);
    if (snd != state().sounds.end()) info.sound = snd->second.label;
    info.alive = ch.alive;
    info.playing = ch.alive;
    info.paused = ch.paused;
    info.mute = ch.mute;
    info.loop = ch.loop;
    info.volume = ch.volume;
    info.positionMs = static_cast<unsigned int>(ch.positionMs);
    return info;
}

std::vector<ChannelInfo> StandIn::channels() {
    std::vector<ChannelInfo> out;
    for (auto& [id, ch] : state().channels)
        if (ch.alive) out.push_back(channelInfo(ch.handle));
    std::sort(out.begin(), out.end(), [](const ChannelInfo& a, const ChannelInfo& b) { return a.slot < b.slot; });
    return out;
}

int StandIn::liveSoundCount() {
    int count = 0;
    for (auto& [id, snd] : state().sounds) count += snd.released ? 0 : 1;
    return count;
}

const std::deque<std::string>& StandIn::calls() { return state().calls; }

std::string StandIn::describe() {
    std::string out;
    for (const ChannelInfo& c : channels()) {
        out += fmt("slot %d: channel %d %s %s%s%s vol %g pos %u ms\n", c.slot, c.id, c.sound.c_str(),
                   c.paused ? "paused" : "playing", c.mute ? " muted" : "", c.loop ? " loop" : "",
                   static_cast<double>(c.volume), c.positionMs);
    }
    return out.empty() ? std::string("no channels\n") : out;
}

} // namespace audio
