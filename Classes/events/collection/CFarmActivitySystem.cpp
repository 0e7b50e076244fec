/*
 * Feeds the farm_activity_v2 table, keyed by FID, to the inherited collection rules and adds none.
 */
#include "events/collection/CFarmActivitySystem.h"

#include "core/CGameConfig.h"
#include "engine/base/Immortal.h"

CFarmActivitySystem* CFarmActivitySystem::config() { return &engine::immortal<CFarmActivitySystem>(); }

CFarmActivitySystem::CFarmActivitySystem()
    : CollectionEvent(CGameConfig::parserDictionaryWithCSVFile("farm_activity_v2", "FID"))
{
}
