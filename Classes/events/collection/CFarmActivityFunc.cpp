/*
 * Finds which of the two collection events owns a stand; the main event is asked first and so wins
 * when both name the same one.
 */
#include "events/collection/CFarmActivityFunc.h"

#include "engine/base/Immortal.h"
#include "events/collection/CFarmActivityExtraSystem.h"
#include "events/collection/CFarmActivitySystem.h"

CFarmActivityFunc* CFarmActivityFunc::config() { return &engine::immortal<CFarmActivityFunc>(); }

CollectionEvent* CFarmActivityFunc::findRunningEvent(int stand)
{
    // The extra event is also the fallback for a stand that neither owns, so its type still has to
    // be compared here.
    CollectionEvent& event = route(stand);
    return event.hasFarmActivity() && event.getFarmObjectType() == stand ? &event : nullptr;
}

CollectionEvent& CFarmActivityFunc::route(int stand)
{
    if (CFarmActivitySystem::config()->getFarmObjectType() == stand)
        return *CFarmActivitySystem::config();
    return *CFarmActivityExtraSystem::config();
}
