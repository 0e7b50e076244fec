/*
 * Sets up what a fly layer needs before icons arrive: the backdrop, the sprite sheet, the batch
 * above them and the frame update.
 */
#include "ui/fly/FlyLayer.h"

#include "core/CGameConfig.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;

namespace {
constexpr int kBatchZOrder = 100;
}

FlyLayer::FlyLayer() : m_batch(SpriteBatch::create("fly_effect.pvr.ccz"))
{
    addChild(CGameConfig::createNode("ccb/fly_effect.ccbi", nullptr));
    spriteFrames().addSheet("fly_effect.plist");
    addChild(m_batch, kBatchZOrder);
    scheduleUpdate();
}
