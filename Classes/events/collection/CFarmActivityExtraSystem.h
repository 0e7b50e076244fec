#pragma once

#include "events/collection/CollectionEvent.h"

/// A second collection event, which runs beside the main one at a stand of its own.
class CFarmActivityExtraSystem : public CollectionEvent {
public:
    static CFarmActivityExtraSystem* config();

    CFarmActivityExtraSystem();

    /// Unlike the main event's, this chooses the running row again.
    int getActivityType() override;
};
