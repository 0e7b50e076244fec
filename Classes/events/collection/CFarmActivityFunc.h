#pragma once

#include "events/collection/CollectionEvent.h"

/// Passes a stand's questions, by its farm object type, to the main event if the stand is that event's, and else to
/// the extra event.
class CFarmActivityFunc {
public:
    static CFarmActivityFunc* config();

    /// The event that runs at this stand now; null when the stand has outlived its event.
    CollectionEvent* findRunningEvent(int stand);

    bool hasFarmActivity(int stand) { return route(stand).hasFarmActivity(); }
    int getActivityType(int stand) { return route(stand).getActivityType(); }
    std::string getActivityTitle(int stand) { return route(stand).getActivityTitle(); }
    std::string getActivityDes(int stand) { return route(stand).getActivityDes(); }
    int64_t getActivityEndTime(int stand) { return route(stand).getActivityEndTime(); }
    std::vector<int> getActivityCollectNumData(int stand) { return route(stand).getActivityCollectNumData(); }
    int getActivityCollectMaxNum(int stand) { return route(stand).getActivityCollectMaxNum(); }
    std::vector<Reward> getActivityRewardNumData(int stand) { return route(stand).getActivityRewardNumData(); }
    int getActivityProductFID(int stand) { return route(stand).getActivityProductFID(); }
    std::vector<int> getActivityProductFIDArray(int stand) { return route(stand).getActivityProductFIDArray(); }
    std::vector<int> getActivityProductArray(int stand) { return route(stand).getActivityProductArray(); }
    int getActivityCompleteProductNum(int stand) { return route(stand).getActivityCompleteProductNum(); }
    void addActivityCompleteProductNum(int stand, int amount) { route(stand).addActivityCompleteProductNum(amount); }
    std::string getActivityFileNameSuffix(int stand) { return route(stand).getActivityFileNameSuffix(); }
    std::string getActivityFileNameSuffix(int stand, int eventType)
    {
        return route(stand).getActivityFileNameSuffix(eventType);
    }

private:
    static CollectionEvent& route(int stand);
};
