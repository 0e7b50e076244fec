#pragma once

#include "engine/scene/Layer.h"

/// A message of the coins won, over the whole screen; a tap anywhere closes it.
class CGuessWhereIsPopPanel : public engine::Layer {
public:
    static CGuessWhereIsPopPanel* create(int coins) { return engine::create<CGuessWhereIsPopPanel>(coins); }

    explicit CGuessWhereIsPopPanel(int coins);

    int getCoins() const { return m_coins; }

    void onEnter() override;
    bool onTouchBegan(const engine::Touch& /*touch*/) override { return true; }
    void onTouchEnded(const engine::Touch& /*touch*/) override { removeFromParent(); }

private:
    int m_coins;
    bool m_built = false;
};
