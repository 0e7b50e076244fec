#pragma once

class COrdersNode;

/// Hears which order card the player chose.
class COrderDelegate {
public:
    virtual void onOrderSelect(int index, COrdersNode* node) = 0;

protected:
    ~COrderDelegate() = default;
};

/// Screens whose order buttons follow the board.
class COrderLayerDelegate {
public:
    virtual void onOrderUpdate() = 0;

protected:
    ~COrderLayerDelegate() = default;
};
