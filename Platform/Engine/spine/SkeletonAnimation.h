#pragma once
// A stand-in for a skeletal animation: no bones, no drawing of meshes, only the state the
// game drives. The fixture form of the skeleton json, {"size": [w, h], "skins": [...],
// "animations": {"name": seconds}}, supplies the content size, the skins and the animation
// lengths; any other json leaves the size 0 × 0, accepts every skin and animation, and makes
// each animation last 1 s. Tracks advance in the node's own update while it is on stage.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "2d/Node.h"
#include "sprites/BlendFunc.h"

namespace engine {

struct TrackEntry {
    int trackIndex = 0;
    std::string animation;
    bool loop = false;
    float duration = 1.f;
    float time = 0.f;   // within the current loop
    int loops = 0;      // completed passes
    bool complete = false; // a once-played animation that reached its end holds its last pose
};

class SkeletonAnimation : public Node {
public:
    // (track, completed loops): every time a track passes its duration.
    using CompleteListener = std::function<void(int trackIndex, int loopCount)>;
    // (track): an entry was cleared or replaced.
    using EndListener = std::function<void(int trackIndex)>;

    // Null unless both files exist.
    static SkeletonAnimation* createWithFile(const std::string& skeletonJson, const std::string& atlasFile,
                                             float scale = 1.f);
    bool initWithFile(const std::string& skeletonJson, const std::string& atlasFile, float scale);
    ~SkeletonAnimation() override;

    // False (nothing changed) for a skin a fixture does not list.
    bool setSkin(const std::string& skinName);
    const std::string& getSkin() const { return m_skin; }
    // Null for an animation a fixture does not list; a running entry on the track ends.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    TrackEntry* getCurrent(int trackIndex = 0);
    void clearTracks();
    void clearTrack(int trackIndex = 0);
    void setToSetupPose();
    void setTimeScale(float scale) { m_timeScale = scale; note("setTimeScale"); }
    float getTimeScale() const { return m_timeScale; }

    void setCompleteListener(CompleteListener listener) { m_completeListener = std::move(listener); }
    void setEndListener(EndListener listener) { m_endListener = std::move(listener); }

    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    // Advances every track by dt × the time scale.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void draw() override;

    const std::string& getSkeletonFile() const { return m_skeletonFile; }
    const std::string& getAtlasFile() const { return m_atlasFile; }
    float getSkeletonScale() const { return m_scale; }
    bool isFixtureSkeleton() const { return m_fromFixture; }
    // The calls made on it, in order ("setAnimation 0 walk loop", "clearTracks", ...).
    const std::vector<std::string>& getCallLog() const { return m_calls; }
    // Seconds of an animation, 0 when it is unknown.
    float getAnimationDuration(const std::string& name) const;

private:
    void note(const std::string& call);
    void endEntry(int trackIndex);
    bool knowsAnimation(const std::string& name) const;

    std::string m_skeletonFile;
    std::string m_atlasFile;
    float m_scale = 1.f;
    bool m_fromFixture = false;
    std::vector<std::string> m_skins;
    std::map<std::string, float> m_animations;
    std::string m_skin;
    std::map<int, TrackEntry> m_tracks;
    // The tracks one step walks, kept so that a step allocates nothing once it has run.
    std::vector<int> m_stepTracks;
    float m_timeScale = 1.f;
    BlendFunc m_blendFunc;
    CompleteListener m_completeListener;
    EndListener m_endListener;
    std::vector<std::string> m_calls;
};

} // namespace engine
