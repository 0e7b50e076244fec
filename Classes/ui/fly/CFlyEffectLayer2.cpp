/*
 * Turns a requested burst into icons that pop, rest and then fly to a counter. A request only
 * stores a count and a target; the frame update creates the poppers, replaces each finished one
 * with a flyer at the same spot and drops flyers that have arrived.
 */
#include "ui/fly/CFlyEffectLayer2.h"

#include "core/CGameConfig.h"
#include "engine/base/Random.h"

using namespace engine;

namespace {
constexpr float kStartHeight = 35;

constexpr std::string_view kPictures[3][3] = {
    {"fly_coin1.png", "fly_coin2.png", "fly_coin3.png"},
    {"bh_fly_gem.png", "bh_fly_gem1.png", "bh_fly_gem2.png"},
    {"exp_star.png", "exp_star.png", "exp_star.png"},
};
} // namespace

void CFlyEffectLayer2::flyAnimate(int type, int count, Vec2 target) { m_bursts[indexOf(type)] = {count, target}; }

std::string_view CFlyEffectLayer2::getFlyImageName(int type)
{
    return kPictures[indexOf(type)][Random::effects().between(0, 2)];
}

Vec2 CFlyEffectLayer2::getFlyStartPos()
{
    return {CGameConfig::gameScreenCenterPos().x, CGameConfig::autoLength(kStartHeight)};
}

void CFlyEffectLayer2::updateFlyAnimate()
{
    for (const int type : {kFlyChips, kFlyGems, kFlyExp}) {
        // The reference counts the stored burst itself down to zero, so its icons are made once.
        for (int& pending = m_bursts[indexOf(type)].pending; pending > 0; --pending)
            m_poppers.emplace_back(batch(), m_start.value_or(getFlyStartPos()), getFlyImageName(type), type, 1);
    }

    m_poppers.remove_if([this](const PopAndWait& pop) {
        // The target is looked up only now, so a later burst of the same type redirects icons that
        // are still popping.
        if (pop.isDone())
            m_flyers.emplace_back(batch(), pop.getPosition(), getFlyEndPos(pop.type), getFlyImageName(pop.type),
                                  pop.type, pop.amount);
        return pop.isDone();
    });
    for (PopAndWait& pop : m_poppers)
        pop.update();

    m_flyers.remove_if([](const PopFlyTwoPos& flyer) { return !flyer.isAlive(); });
    for (PopFlyTwoPos& flyer : m_flyers)
        flyer.update();
}
