/*
 * Reads the service settings by key from the host's system information on each call, keeping no
 * copy here, and fills in a slash or a default where callers rely on one.
 */
#include "core/bridge/ServiceSettings.h"

#include "core/bridge/SNSFunction.h"

namespace serviceSettings {

std::string saveServer()
{
    const std::string address = SNSFunction_getSystemInfoString("kSaveServerURL");
    // SaveServerClient appends paths such as "auth/login" directly, so the slash is needed. An
    // empty address stays empty, since a lone "/" would pass for a configured server.
    return address.empty() || address.ends_with('/') ? address : address + '/';
}

std::string loginSalt()
{
    const std::string salt = SNSFunction_getSystemInfoString("kLoginSalt");
    // SaveServerClient::passwordOf hashes this with the user id, so another fallback would give
    // other passwords for the same ids.
    return salt.empty() ? "pqnoz*84mxuv" : salt;
}

std::string paymentServer() { return SNSFunction_getSystemInfoString("kPaymentServerURL"); }
std::string offerWall() { return SNSFunction_getSystemInfoString("kOfferWallURL"); }
std::string offerWallToken() { return SNSFunction_getSystemInfoString("kOfferWallToken"); }

std::string rewardNetwork() { return SNSFunction_getSystemInfoString("kRewardNetworkURL"); }
std::string rewardPublisherID() { return SNSFunction_getSystemInfoString("kRewardPublisherID"); }
std::string rewardAppID() { return SNSFunction_getSystemInfoString("kRewardAppID"); }

std::string rewardAppNumber()
{
    const std::string number = SNSFunction_getSystemInfoString("kRewardAppNumber");
    // An unset number reads as "49", so callers get no empty text.
    return number.empty() ? "49" : number;
}

std::string rewardServer() { return SNSFunction_getSystemInfoString("kRewardServerURL"); }
std::string rewardSalt() { return SNSFunction_getSystemInfoString("kRewardSalt"); }

std::string fileServer()
{
    const std::string address = SNSFunction_getSystemInfoString("kFileServerURL");
    return address.empty() || address.ends_with('/') ? address : address + '/';
}

std::string hashSalt() { return SNSFunction_getSystemInfoString("kHashSalt"); }
std::string commonHashSalt() { return SNSFunction_getSystemInfoString("kCommonHashSalt"); }

} // namespace serviceSettings
