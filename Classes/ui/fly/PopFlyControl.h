#pragma once

#include "ui/fly/PopAndWait.h"
#include "ui/fly/PopFlyTwoPos.h"

#include <list>

class CFlyDelegate {
public:
    /// Called once for each icon that arrives.
    virtual void onFlyOver(int type, int amount) = 0;

protected:
    virtual ~CFlyDelegate() = default;
};

/// Throws icons, flies each on to its own end point and reports its arrival.
class PopFlyControl {
public:
    struct Throw {
        engine::Vec2 start;
        engine::Vec2 end;
        int amount = 0;
        int type = 0;
        engine::Vec2 velocity;
        engine::Vec2 acceleration;
        std::string frameName;
        bool rotate = true;
        bool throwMode = true;
    };

    explicit PopFlyControl(engine::Node* batch) : m_batch(batch) {}

    void genFly(const Throw& icon);

    /// The icon does not turn, and the delegate hears every arrival from now on.
    void genFly(Throw icon, CFlyDelegate* delegate);

    void update();
    bool isFlyOver() const { return m_poppers.empty() && m_flyers.empty(); }

private:
    struct Popper {
        Popper(engine::Node* batch, const Throw& icon);

        PopAndWait pop;
        engine::Vec2 end;
        std::string frameName;
    };

    void updatePoppers();
    void updateFlyers();

    engine::Ref<engine::Node> m_batch;
    std::list<Popper> m_poppers;
    std::list<PopFlyTwoPos> m_flyers;
    engine::Weak<CFlyDelegate> m_delegate;
};
