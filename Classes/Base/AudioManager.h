#pragma once
// Music and sound effects through the vendor audio library: sounds under small integer ids,
// music kept apart from effects so each can be muted, volume fades, end listeners, and effects
// that silence the music while they play (the troop alarm).

#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "Audio/Audio.h"
#include "Base/Singleton.h"
#include "base/Ref.h"

// A member of a target object told of a sound or fade that ended, with the sound's id.
typedef void (engine::Ref::*SEL_AudioEvent)(int id);

struct AudioCallbackHolder {
    engine::Ref* target = nullptr;
    SEL_AudioEvent selector = nullptr;

    bool isSet() const { return target && selector; }
    void operator()(int id) const {
        if (isSet()) (target->*selector)(id);
    }
};

// One loaded file, shared by every sound that plays it.
struct AudioDataRef {
    std::vector<unsigned char> bytes;
    int refCount = 0;
};

struct PlayingAudioData {
    int id = 0;
    std::string file;
    bool silencesMusic = false;
    audio::Sound* sound = nullptr;
    audio::Channel* channel = nullptr;
};

// A timed change of one playing sound, stepped by the audio manager (not an engine action).
class BaseAudioAction : public engine::Ref {
public:
    ~BaseAudioAction() override = default;

    virtual void update(float t) { (void)t; }
    virtual void setTarget(PlayingAudioData& target);
    virtual bool isDone() const { return m_elapsed >= m_duration; }
    virtual void step(float dt);
    // Detaches the action from its sound.
    virtual void stop();

    template <class T, class C>
    void addActionEndListener(T* target, void (C::*member)(int)) {
        m_endListener.target = static_cast<engine::Ref*>(target);
        m_endListener.selector = static_cast<SEL_AudioEvent>(member);
    }
    void clearEventListener() { m_endListener = AudioCallbackHolder(); }
    const AudioCallbackHolder& getEndListener() const { return m_endListener; }

    int getTargetId() const { return m_targetId; }
    float getDuration() const { return m_duration; }
    float getElapsed() const { return m_elapsed; }

protected:
    bool initWithDuration(float duration);

    int m_targetId = 0;
    std::string m_targetFile;
    audio::Sound* m_sound = nullptr;
    audio::Channel* m_channel = nullptr;
    float m_duration = 0;
    float m_elapsed = 0;
    AudioCallbackHolder m_endListener;
};

class VolumeFadeinAction : public BaseAudioAction {
public:
    static VolumeFadeinAction* createWithDurationVolume(float duration, float volume);
    void setTarget(PlayingAudioData& target) override;
    void update(float t) override;

private:
    float m_volume = 1;
};

class VolumeFadeoutAction : public BaseAudioAction {
public:
    static VolumeFadeoutAction* createWithDuration(float duration);
    void setTarget(PlayingAudioData& target) override;
    void update(float t) override;

private:
    float m_startVolume = 1;
};

class AudioManager {
    VARNHELM_DECLARE_SINGLETON(AudioManager)

public:
    static constexpr int kMaxChannels = 32;
    static constexpr audio::OUTPUTTYPE kOutputType = 15;

    virtual ~AudioManager();
    // Reads the mute switches from the store and starts the audio system; false when it
    // cannot start, and then nothing ever plays.
    virtual bool init();
    // Once every frame, from the game controller.
    void updateFModSystem(float dt);
    void onEnterBackground();
    void onEnterForegound();
    // Releases the audio system when the application object goes.
    void destroy();

    // The id of the new effect, or -1. Callers that name only the file mean volume 1 and a
    // sound that leaves the music alone.
    int playEffect(const std::string& file, float volume = 1.0f, float silencesMusic = 0.0f);
    // Starts a music, or keeps the one of this file that plays (without restart); its id or -1.
    int playBackgroundMusic(const std::string& file, bool loop, bool restart, bool stopOthers, float volume);

    // Stop the channel and drop the end listener; the record goes on the next frame.
    void stopEffect(unsigned id);
    void stopAudio(unsigned long id);
    void stopBackgroundMusic(unsigned long id);
    void stopBackgroundMusic(const std::string& file);
    void stopAllBackgroundMusic();

    bool isBackgroundMusic(int id) const;
    bool isBackgroundMusicPlaying(const std::string& file) const;
    // The id of the first sound of the file that plays, 0 when none.
    int getSoundIdByName(const std::string& file) const;
    void setVolume(int id, float volume);
    bool isMuteBgSoundAudiosPlaying() const;

    // The two switches: stored as 1 (muted) or 0 and applied to the channels that play.
    void toggleMusicMute(bool mute);
    void toggleEffectMute(bool mute);
    void actualToggleEffectMute(bool mute);
    bool isMusicMute() const { return m_musicMute != 0; }
    bool isEffectMute() const { return m_effectMute != 0; }
    // Writes both switches to the store.
    void commitSetting();

    void runAction(int id, BaseAudioAction* action);
    void stopAction(int id, BaseAudioAction* action);
    void stopAllActions(int id);

    // Sets or replaces the one end listener of a playing sound; unknown ids are ignored.
    template <class T, class C>
    void addAudioEndEventListener(int id, T* target, void (C::*member)(int)) {
        addAudioEndEventListener(id, static_cast<engine::Ref*>(target), static_cast<SEL_AudioEvent>(member));
    }
    void addAudioEndEventListener(int id, engine::Ref* target, SEL_AudioEvent selector);
    // A scene leaving the stage: no fade reports any more, and its sound listeners go.
    void onActionTargetExit(engine::Ref* object);

    // ---- inspection ----
    bool isReady() const { return m_system != nullptr; }
    const PlayingAudioData* getPlayingAudio(int id) const;
    std::size_t getPlayingCount() const { return m_playing.size(); }
    // How many sounds share the file's loaded bytes; 0 when it is not loaded.
    int getLoadedRefCount(const std::string& file) const;

private:
    AudioManager();

    bool loadAudio(const std::string& file);
    void unloadAudio(const std::string& file);
    int playAudio(const std::string& file, audio::MODE mode, bool mute, float volume, float silencesMusic);
    void updateSoundActions(float dt);
    void setMusicChannelsMute(bool mute);
    // The playing ids in start order, so every walk over them is the same on every run.
    std::vector<int> sortedPlayingIds() const;
    void releaseActions();

    audio::System* m_system = nullptr;
    std::unordered_map<std::string, AudioDataRef> m_loaded;
    std::unordered_map<int, PlayingAudioData> m_playing;
    std::set<int> m_musicIds;
    float m_effectMute = 0;
    float m_musicMute = 0;
    std::unordered_map<int, AudioCallbackHolder> m_endListeners;
    std::unordered_map<int, std::vector<BaseAudioAction*>> m_actions;
    int m_nextId = 1;
};
