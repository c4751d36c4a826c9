#pragma once
// A stand-in for a particle emitter: nothing is simulated; the values the game sets are kept
// for tests to read back, and the calls are logged.

#include <string>
#include <vector>

#include "2d/Node.h"
#include "base/BoundedLog.h"
#include "sprites/BlendFunc.h"

namespace engine {

class ParticleSystemQuad : public Node {
public:
    enum class PositionType {
        FREE = 0,
        RELATIVE = 1,
        GROUPED = 2,
    };

    // Null when the file is missing; the plist is not parsed.
    static ParticleSystemQuad* create(const std::string& plistFile);
    bool initWithFile(const std::string& plistFile);

    void setEmissionRate(float rate) { m_emissionRate = rate; note("setEmissionRate"); }
    float getEmissionRate() const { return m_emissionRate; }
    void setSpeed(float speed) { m_speed = speed; note("setSpeed"); }
    float getSpeed() const { return m_speed; }
    void setStartSize(float size) { m_startSize = size; note("setStartSize"); }
    float getStartSize() const { return m_startSize; }
    void setPositionType(PositionType type) { m_positionType = type; note("setPositionType"); }
    PositionType getPositionType() const { return m_positionType; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemoveOnFinish = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }

    // Emitting again from the start / no longer.
    void resetSystem();
    void stopSystem();
    bool isActive() const { return m_active; }

    const std::string& getFile() const { return m_file; }
    const std::vector<std::string>& getCallLog() const { return m_calls; }

    void draw() override;

private:
    void note(const char* call) { appendBounded(m_calls, std::string(call), kNodeCallLogLimit); }

    std::string m_file;
    float m_emissionRate = 0.f;
    float m_speed = 0.f;
    float m_startSize = 0.f;
    PositionType m_positionType = PositionType::FREE;
    bool m_autoRemoveOnFinish = false;
    bool m_active = true;
    BlendFunc m_blendFunc;
    std::vector<std::string> m_calls;
};

} // namespace engine
