#include "core/bridge/ServiceSettings.h"

#include "core/bridge/SNSFunction.h"

namespace serviceSettings {

std::string saveServer()
{
    const std::string address = SNSFunction_getSystemInfoString("kSaveServerURL");
    return address.empty() || address.ends_with('/') ? address : address + '/';
}

std::string loginSalt()
{
    const std::string salt = SNSFunction_getSystemInfoString("kLoginSalt");
    return salt.empty() ? "pqnoz*84mxuv" : salt;
}

std::string paymentServer() { return SNSFunction_getSystemInfoString("kPaymentServerURL"); }
std::string offerWall() { return SNSFunction_getSystemInfoString("kOfferWallURL"); }
std::string offerWallToken() { return SNSFunction_getSystemInfoString("kOfferWallToken"); }
std::string hashSalt() { return SNSFunction_getSystemInfoString("kHashSalt"); }
std::string commonHashSalt() { return SNSFunction_getSystemInfoString("kCommonHashSalt"); }

} // namespace serviceSettings
