#pragma once
// What every figure of the battle field is: a bulk of identical small sprites in one batch
// (a soldier group's soldiers), a count tip, attack, hit and death animations played on the
// whole bulk by one action, the blood splash, the floating loss, the hit effects of the
// resister's defences, the selection flash and the attack sound.

#include <functional>
#include <string>
#include <vector>

#include "View/Battle/BattleReplayInfo.h"
#include "sprites/Sprite.h"

namespace engine {
class Animation;
class FiniteTimeAction;
class SpriteBatchNode;
class SpriteFrame;
} // namespace engine

class UnitCountTip;

// Called when a move, attack or hit ends; may be empty.
using ReplayCallback = std::function<void()>;

// The values of one hit, from the moment it is ordered to the moment it is shown.
class HitDataHolder : public engine::Ref {
public:
    static HitDataHolder* create(int damage, int countBefore, int killed, int countAfter, ReplayCallback callback);

    int damage = 0;
    int countBefore = 0;
    int killed = 0;
    int countAfter = 0;
    ReplayCallback callback;
};

class BaseReplayUnit : public engine::Sprite {
public:
    // Action tags.
    static constexpr int kTagSequence = 0;
    static constexpr int kTagIdle = 1;
    static constexpr int kTagFlash = 3;
    static constexpr int kBulkCapacity = 29;

    ~BaseReplayUnit() override;
    bool init() override;
    // Does nothing; scheduled so the unit's own timers pause with it.
    void update(float dt) override;

    virtual std::string getNormalFrameName();
    // Adds bulk sprites up to rows × columns; never removes any.
    virtual void addAnimUnits(int rows, int columns);
    virtual void layoutAnimUnits();
    virtual void prepareShow(int count, BattleReplaySide side);
    virtual void setSide(BattleReplaySide side);
    virtual void attack(const ReplayCallback& callback);
    // The kind and id are those of the unit that strikes.
    virtual void hit(int kind, int id, int damage, int countBefore, int killed, int countAfter,
                     const ReplayCallback& callback);
    virtual void hitToDeath(int kind, int id, int damage, int countBefore, int killed, int countAfter,
                            const ReplayCallback& callback);
    virtual void startIdle() {}
    virtual void stopIdle() {}
    virtual void startSpillBlood();
    virtual void stopSpillBlood();
    virtual void lostCount(int count);
    virtual engine::Animation* createAttackAnimation();
    virtual engine::Animation* createHitAnimation();
    virtual engine::Animation* createDieAnimation();
    virtual engine::Animation* createBloodSpillAnimation();
    virtual void startDieFadeout();
    virtual void setCount(int count);
    virtual engine::Point getSpillBloodPos();
    virtual void playHit(HitDataHolder* holder);
    virtual void playHitToDeath(HitDataHolder* holder);
    virtual void checkPlayDefenceHit(bool toDeath, int kind, int id, HitDataHolder* holder);
    virtual void stopDefenceHit();
    virtual std::string getAttackSound() { return std::string(); }
    virtual void playBarricadeHitSound();
    virtual void playTowerHitSound();
    virtual void playTrapHitSound();
    virtual void playStoneHitSound();
    virtual void playRollingLogHitSound();

    int getCount() const { return m_count; }
    BattleReplaySide getSide() const { return m_side; }

    void setBulkDisplayFrame(engine::SpriteFrame* frame);
    void setBulkOpacity(engine::GLubyte opacity);
    void setBulkFlipX(bool flipped);
    void setBulkAnchorPoint(const engine::Point& anchor);
    void setBulkBrightness(float brightness);
    // The frame of the first bulk sprite; null when the bulk is empty.
    engine::SpriteFrame* getUnitDisplayFrame() const;

    void showTargetSelectFlashEffect();
    void stopTargetSelectFlashEffect();
    // Raises the count tip by its height, so it clears a tip of the other side on the same row.
    void setUnitCountTipOffsetPos();
    void playAttackSound();

    // The effects of the resister's defences; each plays on the effect sprite and then the hit.
    void playTrapHit(bool toDeath, HitDataHolder* holder);
    void playBarricadeHit(bool toDeath, HitDataHolder* holder);
    void playTowerHit(bool toDeath, HitDataHolder* holder);
    void playRollingLogHit(bool toDeath, HitDataHolder* holder);
    void playStoneHit(bool toDeath, HitDataHolder* holder);

    // Stops whatever plays on the unit and its effect sprite, and takes the blood away.
    void stopPlayback();

    // ---- inspection ----
    engine::SpriteBatchNode* getBulkBatchNode() const { return m_batchNode; }
    const std::vector<engine::Sprite*>& getBulkSprites() const { return m_bulk; }
    UnitCountTip* getCountTip() const { return m_countTip; }
    engine::Sprite* getEffectSprite() const { return m_effectSprite; }
    engine::Node* getBloodNode() const { return m_bloodNode; }
    int getRows() const { return m_rows; }
    int getColumns() const { return m_columns; }
    float getRowSpacing() const { return m_dx; }
    float getColumnSpacing() const { return m_dy; }
    const engine::Point& getBulkAnchor() const { return m_bulkAnchor; }
    engine::Animation* getAttackAnimation() const { return m_attackAnimation; }
    engine::Animation* getHitAnimation() const { return m_hitAnimation; }
    engine::Animation* getDieAnimation() const { return m_dieAnimation; }

protected:
    // Stops tag 0 and runs the actions (null entries left out) as the new tag-0 sequence.
    void runSequence(const std::vector<engine::FiniteTimeAction*>& actions);
    // The bulk animation of an animation, null when there is none.
    static engine::FiniteTimeAction* bulkAnimate(engine::Animation* animation);
    static engine::FiniteTimeAction* callback(const ReplayCallback& callback);
    // Plays a once-through skeleton "animation" with skin "default" as a child of parent.
    static engine::Node* addSkeletonEffect(engine::Node* parent, const char* json, const char* atlas);
    void playDefenceEffectSound(const char* sound);
    // A skeleton effect on the effect sprite, then after the seconds the hit.
    void playSkeletonHit(const char* json, const char* atlas, float seconds, bool atBloodSpot, bool toDeath,
                         HitDataHolder* holder);
    // After the effect: the effect sprite rests, then the hit itself.
    engine::FiniteTimeAction* hitAfterEffect(bool toDeath, HitDataHolder* holder);
    // Makes the node the blood node when there is none; the splash skeleton goes into it.
    void ensureBloodNode(const engine::Point& position);
    void removeBloodNode();

    int m_count = 0;
    BattleReplaySide m_side = BattleReplaySideAttack;
    engine::SpriteBatchNode* m_batchNode = nullptr;
    std::vector<engine::Sprite*> m_bulk;
    int m_rows = 0;
    int m_columns = 0;
    float m_dx = 0.f;
    float m_dy = 0.f;
    float m_shift = 0.f;
    engine::Point m_bulkAnchor = engine::Point(0.62f, 0.45f);
    engine::Animation* m_attackAnimation = nullptr;
    engine::Animation* m_hitAnimation = nullptr;
    engine::Animation* m_dieAnimation = nullptr;
    engine::Animation* m_bloodAnimation = nullptr;
    UnitCountTip* m_countTip = nullptr;
    engine::Sprite* m_effectSprite = nullptr;
    engine::Node* m_bloodNode = nullptr;
    int m_attackAudioId = -1;
};
