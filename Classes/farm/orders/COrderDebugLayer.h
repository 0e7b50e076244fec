/*
 * Declares the panel that edits the order settings, the global values behind its dials and the
 * interface that receives them when a set is asked for. The values are inline variables, so the
 * program holds one copy of each however many files include this header.
 */
#pragma once

#include "engine/scenefile/SceneFile.h"
#include "engine/widgets/Label.h"
#include "ui/popups/TouchBlockLayer.h"

#include <array>

// The dials keep their settings for the run.
inline int DEBUG_ORDER_TIME = 180;
inline int DEBUG_ORDER_CAPACITY = 30;
inline int DEBUG_ORDER_LEVEL = 1;
inline int DEBUG_ORDER_NUM = 1;
inline int DEBUG_ORDER_REWARD = 1000;

class COrderDebugDelegate {
public:
    virtual void onDebugAutoOrders(int time, int capacity, int level, int num, int reward) = 0;

protected:
    // Protected and not virtual, so nobody can delete a receiver through this interface.
    ~COrderDebugDelegate() = default;
};

/// Lets a developer draw sets of orders for any level and capacity.
class COrderDebugLayer : public TouchBlockLayer, public engine::SceneOwner {
public:
    static constexpr int kDialCount = 5;

    static COrderDebugLayer* showOrderDebugLayerWithDelegate(COrderDebugDelegate* delegate);

    explicit COrderDebugLayer(COrderDebugDelegate* delegate);

    void bind(engine::SceneBindings& scene) override;

private:
    // The tag of the tapped node is the number of its dial, from 1 to kDialCount.
    void onPlus(engine::Node* sender) { turnDial(sender->getTag(), 1); }
    void onMinus(engine::Node* sender) { turnDial(sender->getTag(), -1); }
    void onGenerate();
    void onClose() { removeFromParent(); }

    /// Dials count from 1.
    void turnDial(int number, int steps);
    void showValues();

    engine::Weak<COrderDebugDelegate> m_delegate;
    std::array<engine::Ref<engine::Label>, kDialCount> m_labelValue;
};
