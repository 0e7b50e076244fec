/*
 * Moves the train along a straight rail through three points: the entry off the left edge, the
 * stop at the platform and the exit below the bottom edge. Creation works out the points and, once
 * the town is open, sends the train in; a tap sends it out and starts the change of scene. Both
 * runs share one routine, and m_stopped keeps a new run or tap from interrupting a move.
 */
#include "farm/objects/CFarmTrain.h"

#include "core/CGameConfig.h"
#include "core/CGameData.h"
#include "core/GameTypes.h"
#include "core/loading/CLoadingLayer.h"
#include "engine/actions/Actions.h"
#include "farm/map/CFarmMap.h"
#include "ui/neanim/NEAnimNode.h"

using namespace engine;
using namespace engine::action;

namespace {
constexpr float kSpeed = 180;
constexpr int kTrainZ = 10000;
} // namespace

CFarmTrain* CFarmTrain::create(const Record& mapInfo)
{
    Ref<CFarmTrain> object = engine::create<CFarmTrain>();
    return object->initWithMapInfo(mapInfo) ? object.get() : nullptr;
}

bool CFarmTrain::initWithMapInfo(const Record& mapInfo)
{
    if (!CFarmObject::initWithMapInfo(mapInfo))
        return false;
    if (neanim::NEAnimNode* animation = getAniNode())
        animation->playAnimation("Animation_stop");
    m_speed = CGameConfig::autoLength(kSpeed);
    // The platform is wherever the base setup put the object, so this must be read before the
    // train is moved to m_entry.
    m_stop = getPosition();
    const Size size = getContentSize();
    const Vec2 anchor = m_anchor;
    const double k = kRailSlope;
    const double ahead = size.width * (1 - anchor.x);
    const double above = size.height * (1 - anchor.y);
    // Where the rail meets the left edge one train length out, and the bottom edge one train height out.
    m_entry = {static_cast<float>(-ahead), static_cast<float>(m_stop.y + (m_stop.x + ahead) * k)};
    // Both ends lie on the line through m_stop that falls by kRailSlope. With the stop at (1000,
    // 500), ahead 200 and above 100, the entry is about (-200, 1083) and the exit about (2236,
    // -100).
    m_exit = {static_cast<float>(m_stop.x + (m_stop.y + above) / k), static_cast<float>(-above)};
    if (CGameData::data()->getVilleIsOpened()) {
        setPosition(m_entry);
        runIn();
    }
    return true;
}

void CFarmTrain::onEnter()
{
    CFarmObject::onEnter();
    setZOrder(kTrainZ);
}

void CFarmTrain::runBetween(Vec2 from, Vec2 to, bool soundAtStart)
{
    m_stopped = false;
    setPosition(from);
    if (neanim::NEAnimNode* animation = getAniNode()) {
        animation->playAnimation("Animation_play");
        animation->setCurrentAnimationLoop(true);
    }
    if (soundAtStart)
        CGameConfig::playSoundWithName("train.mp3");
    // Dividing by m_speed keeps the pace equal on runs of different length; the speed starts at 0,
    // so it must be set before the first run.
    const float seconds = distance(from, to) / m_speed;
    runAction(sequence(moveTo(seconds, to), call([this, soundAtStart] {
                           m_stopped = true;
                           if (neanim::NEAnimNode* animation = getAniNode())
                               animation->playAnimation("Animation_stop");
                           // An arriving train sounds here, at the platform; a departing one
                           // already did so at the start.
                           if (!soundAtStart)
                               CGameConfig::playSoundWithName("train.mp3");
                       })));
}

void CFarmTrain::runIn()
{
    if (!m_stopped || getPosition() == m_stop)
        return;
    runBetween(m_entry, m_stop, false);
}

void CFarmTrain::runOut()
{
    if (!m_stopped || getPosition() == m_exit)
        return;
    runBetween(m_stop, m_exit, true);
}

void CFarmTrain::executeFunc(Vec2 /*point*/)
{
    if (!CGameData::data()->getVilleIsOpened() || !isVisible() || !m_stopped)
        return;
    if (neanim::NEAnimNode* animation = getAniNode())
        animation->playAnimation("Animation_click");
    runOut();
    const CFarmMap* map = CFarmMap::getInstance();
    if (!map)
        return;
    // The loading layer is requested in the same call that starts the departure, without waiting
    // for the train to reach m_exit. On a map of another type the train just leaves.
    if (map->getMapType() == "normal")
        CLoadingLayer::showWithNexSceneType(kNextSceneTown);
    else if (map->getMapType() == "ville")
        CLoadingLayer::showWithNexSceneType(kNextSceneFarm);
}
