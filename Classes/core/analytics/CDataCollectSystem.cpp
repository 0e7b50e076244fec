/*
 * Passes analytics events on to the `SNSFunction` bridge, keeping no state of its own. Most calls
 * are forwarded as they come, while a few build a fixed event name or wrap a value into a
 * one-entry record first.
 */
#include "core/analytics/CDataCollectSystem.h"

#include "core/bridge/SNSFunction.h"

namespace {

Record attribute(std::string_view key, std::string_view value)
{
    Record attributes = Record::create();
    attributes.setString(key, value);
    return attributes;
}

} // namespace

void CDataCollectSystem::logSpin(int machineFID, int kind, int64_t totalBet, int64_t win)
{
    SNSFunction_logSpin(machineFID, kind, totalBet, win);
}

void CDataCollectSystem::logActivity(std::string_view name, int id, int value)
{
    SNSFunction_logActivity(name, id, value);
}

void CDataCollectSystem::umEvent(std::string_view name) { SNSFunction_umEvent(name); }

void CDataCollectSystem::umEvent(std::string_view name, std::string_view value) { SNSFunction_umEvent(name, value); }

void CDataCollectSystem::umEvent(std::string_view name, std::string_view value, int count)
{
    SNSFunction_umEvent(name, value, count);
}

// The value comes before the key in the arguments. Both are strings, so the compiler won't notice
// a swap.
void CDataCollectSystem::umEvent_Attributes(std::string_view name, std::string_view value, std::string_view key)
{
    SNSFunction_umAttrEvent(name, attribute(key, value));
}

void CDataCollectSystem::umEvent_Attributes(std::string_view name, std::string_view value, std::string_view key,
                                            int count)
{
    SNSFunction_umAttrEvent(name, attribute(key, value), count);
}

void CDataCollectSystem::costGems(std::string_view reason, int gems)
{
    // The event name is the same for all spending. The reason becomes the "type" attribute, and
    // the gems are sent as the count.
    umEvent_Attributes("GemsEvent", reason, "type", gems);
}

void CDataCollectSystem::spinNum(int machineFID, int betType, int spins)
{
    // Machine 12 with bet type 3 and 50 spins is sent as event "Machine-12", value "BetType-3",
    // count 50.
    umEvent(fmt::format("Machine-{}", machineFID), fmt::format("BetType-{}", betType), spins);
}

void CDataCollectSystem::completeGameGuide(std::string_view stepName)
{
    umEvent("CompleteGameGuide", stepName);
    // This step sends a second event besides the general one. Nothing remembers that it was sent,
    // so calling again sends it again.
    if (stepName == "ContinueGame")
        SNSFunction_appsFlyerEvent("tutorial", "");
}
