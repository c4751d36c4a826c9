#pragma once
// The vendor audio library's calls the game makes, as a stand-in that keeps the state of the
// system, sounds and channels and plays nothing. Shapes follow the library: results are codes,
// outputs go through pointers, and handles stay safe to call after they die (they answer
// ERR_INVALID_HANDLE), because the library's handles are not raw memory either.

#include <cstdint>
#include <string>

namespace audio {

enum RESULT {
    OK = 0,
    ERR_INVALID_PARAM,
    ERR_INVALID_HANDLE,
    ERR_FILE_NOTFOUND,
    ERR_FORMAT,
    ERR_INITIALIZATION,
    ERR_UNINITIALIZED,
    ERR_MEMORY,
};
const char* resultName(RESULT result);

using MODE = unsigned int;
constexpr MODE DEFAULT = 0x00000000;
constexpr MODE LOOP_OFF = 0x00000001;
constexpr MODE LOOP_NORMAL = 0x00000002;
constexpr MODE CREATESTREAM = 0x00000080;
constexpr MODE OPENMEMORY = 0x00000800;

using INITFLAGS = unsigned int;
using OUTPUTTYPE = int;

// Extra information for createSound; from memory, cbsize must be sizeof (140) and length > 0.
struct CREATESOUNDEXINFO {
    int cbsize;
    unsigned int length;
    unsigned char reserved[132];
};
static_assert(sizeof(CREATESOUNDEXINFO) == 140, "the library checks the record's size");

class ChannelGroup;
class Sound;
class Channel;

class System {
public:
    RESULT setOutput(OUTPUTTYPE output);
    RESULT init(int maxChannels, INITFLAGS flags, void* extraDriverData);
    // Advances every playing, unpaused channel by the time since the last update and ends
    // channels that a test finished.
    RESULT update();
    RESULT mixerSuspend();
    RESULT mixerResume();
    // From memory (OPENMEMORY) the bytes are copied; otherwise nameOrData is a file path.
    RESULT createSound(const char* nameOrData, MODE mode, CREATESOUNDEXINFO* exinfo, Sound** sound);
    RESULT playSound(Sound* sound, ChannelGroup* group, bool paused, Channel** channel);
    RESULT release();

    int id() const { return m_id; }
    // Handles are owned by the stand-in; callers never delete them.
    ~System() = default;

private:
    friend class StandIn;
    explicit System(int id) : m_id(id) {}
    int m_id;
};

RESULT System_Create(System** system);

class Sound {
public:
    RESULT release();
    RESULT getMode(MODE* mode);

    int id() const { return m_id; }
    // Handles are owned by the stand-in; callers never delete them.
    ~Sound() = default;

private:
    friend class StandIn;
    explicit Sound(int id) : m_id(id) {}
    int m_id;
};

class Channel {
public:
    RESULT setVolume(float volume);
    RESULT getVolume(float* volume);
    RESULT setMute(bool mute);
    RESULT getMute(bool* mute);
    RESULT setPaused(bool paused);
    RESULT getPaused(bool* paused);
    // A dead handle answers ERR_INVALID_HANDLE and reports not playing.
    RESULT isPlaying(bool* playing);
    RESULT stop();
    RESULT getPosition(unsigned int* positionMs);

    int id() const { return m_id; }
    // Handles are owned by the stand-in; callers never delete them.
    ~Channel() = default;

private:
    friend class StandIn;
    explicit Channel(int id) : m_id(id) {}
    int m_id;
};

} // namespace audio
