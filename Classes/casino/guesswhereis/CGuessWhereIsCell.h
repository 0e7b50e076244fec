#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Label.h"
#include "ui/neanim/NEAnimCallback.h"

namespace neanim {
class NEAnimNode;
}

enum _GuessWhereIsCellStatus : int { kCellStill = 0, kCellMoving = 1 };
enum _GuessWhereIsCellEffectStatus : int { kCellValueShown = 0, kCellValueHidden = 1, kCellValueUnset = 2 };
enum _TowardDirection : int { kTowardUp = 0, kTowardDown = 1 };

class CGuessWhereIsCell;

class CGuessWhereIsCellDelegate {
public:
    virtual void onSelectCellComplete(CGuessWhereIsCell* cell, bool hasReward) = 0;

protected:
    virtual ~CGuessWhereIsCellDelegate() = default;
};

/// One hen of guess-where-is, with the coins that it may sit on.
class CGuessWhereIsCell : public engine::Node, public neanim::NEAnimCallback {
public:
    static constexpr int kMoveTag = 10000;

    static CGuessWhereIsCell* create(int /*unused*/ = 0) { return engine::create<CGuessWhereIsCell>(); }

    CGuessWhereIsCell();

    /// The coins, shown at once with a pop.
    void refreshWithDataInfo(int value);
    void setAwardCoins(int value);
    int getValue() const { return m_value; }
    bool isHaveReward() const { return m_value > 0; }

    /// Flies up and shows whether it sits on an egg; answers the seconds that takes.
    float fly();
    /// Flies up at the pick; answers the seconds that takes.
    float showAward();

    void move(_TowardDirection direction, engine::Vec2 target, int targetZ, float duration);
    void moveComplete();
    _GuessWhereIsCellStatus getStatus() const { return m_status; }
    void changeStatus(_GuessWhereIsCellStatus status) { m_status = status; }
    void changeEffectStatus(_GuessWhereIsCellEffectStatus status);
    _GuessWhereIsCellEffectStatus getEffectStatus() const { return m_effectStatus; }

    /// Whether a point of the window lies on the hen.
    bool isCollision(engine::Vec2 worldPoint) const;

    void setAnimationDelegate();

    // NEAnimCallback
    void animationEnded(neanim::NEAnimNode* node, std::string_view animationName) override;

private:
    int m_value = 0;
    _GuessWhereIsCellStatus m_status = kCellStill;
    _GuessWhereIsCellEffectStatus m_effectStatus = kCellValueUnset;
    engine::Vec2 m_target;
    int m_targetZ = 0;
    engine::Ref<neanim::NEAnimNode> m_anim;
    engine::Ref<engine::Sprite> m_house;
    engine::Ref<engine::Label> m_label;
    engine::Rect m_hitRect;
};
