#pragma once

#include "engine/scene/Layer.h"

/// The first scene: the title picture. On entering it starts the cloud sync and, without waiting, the game.
class GameLoadingLayer : public engine::Layer {
public:
    static GameLoadingLayer* create() { return engine::create<GameLoadingLayer>(); }

    GameLoadingLayer();
    ~GameLoadingLayer() override;

protected:
    void onEnter() override;
};
