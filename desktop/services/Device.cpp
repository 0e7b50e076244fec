#include "core/bridge/SNSGameHelper.h"
#include "desktop/Host.h"
#include "desktop/services/Services.h"
#include "engine/base/Clock.h"

using namespace engine;

namespace desktop {

namespace {

constexpr std::string_view kUserIdKey = "userId";

int toHostTime(int64_t seconds) { return saturate<int>(static_cast<double>(seconds)); }

/// As YYYYMMDD.
int today()
{
    const std::tm date = clock::toLocalTime(clock::nowSeconds());
    return (date.tm_year + 1900) * 10000 + (date.tm_mon + 1) * 100 + date.tm_mday;
}

int timeOf(std::string_view date) { return toHostTime(clock::parseLocalTime(date).value_or(0)); }

} // namespace

void serveDevice(Host& host)
{
    if (!host.profile->has(kUserIdKey))
        host.profile->setInt(kUserIdKey, host.random.between(100'000'000, 999'999'999));

    HostMethods& methods = host.methods;
    methods.on(SNSGameHelper_getCurrentTime, [] { return toHostTime(clock::nowSeconds()); });
    methods.on(SNSGameHelper_addCurrentTime, clock::jump);
    methods.on(SNSGameHelper_getTodayDate, today);
    methods.on(SNSGameHelper_getTimeForValue, timeOf);

    methods.on(SNSGameHelper_getClientVersion, [] { return PLOWREEL_VERSION; });
    methods.on(SNSGameHelper_getLanguageCode, [] { return "en"; });
    methods.on(SNSGameHelper_isUseHDResource, [] { return true; });
    methods.on(SNSGameHelper_getCurrentUserID, [&] { return host.profile->get(kUserIdKey); });
    methods.on(SNSGameHelper_createUUID, [&] { return host.createUuid(); });

    // The sandbox is always in reach.
    methods.on(SNSGameHelper_isNetworkConnected, [] { return true; });
}

} // namespace desktop
