/*
 * Feeds the farm_activity_extra table, keyed by FID, to the inherited collection rules, and makes
 * a question about the type choose the running row first.
 */
#include "events/collection/CFarmActivityExtraSystem.h"

#include "core/CGameConfig.h"
#include "engine/base/Immortal.h"

CFarmActivityExtraSystem* CFarmActivityExtraSystem::config() { return &engine::immortal<CFarmActivityExtraSystem>(); }

CFarmActivityExtraSystem::CFarmActivityExtraSystem()
    : CollectionEvent(CGameConfig::parserDictionaryWithCSVFile("farm_activity_extra", "FID"))
{
}

int CFarmActivityExtraSystem::getActivityType()
{
    checkFarmActivity();
    return CollectionEvent::getActivityType();
}
