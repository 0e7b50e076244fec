/*
 * Reports a purchase by putting its details into the query of one URL and posting that without a
 * body. `logPayment` only forwards to the method that does the work.
 */
#include "core/analytics/CStatsHelper.h"

#include "core/bridge/SNSFunction.h"
#include "core/bridge/ServiceSettings.h"
#include "engine/base/Encoding.h"
#include "engine/base/Immortal.h"
#include "engine/net/HttpClient.h"

using namespace engine;

namespace {
constexpr float kTimeoutSeconds = 30;
}

CStatsHelper* CStatsHelper::getInstance() { return &immortal<CStatsHelper>(); }

void CStatsHelper::logPayment(std::string_view currencyType, int count, float price, std::string_view orderId)
{
    emberquayLogPayment(currencyType, count, price, orderId);
}

void CStatsHelper::emberquayLogPayment(std::string_view currencyType, int count, float price, std::string_view orderId)
{
    using encoding::escapeUrl;

    const std::string server = serviceSettings::paymentServer();
    // Without a configured server the purchase is skipped silently.
    if (server.empty())
        return;
    // Text values are escaped, since an "&" or a space in an order id would otherwise break the
    // query apart. The count is a plain number and needs none.
    const std::string url =
        fmt::format("{}/purchase.do?method=callback&app_id={}&user_id=1_{}&val={}&oid={}&ctype={}&num={}", server,
                    escapeUrl(SNSFunction_getSystemInfoString("kGoogleAppID")), escapeUrl(SNSFunction_getCurrentUID()),
                    escapeUrl(fmt::format("{:g}", price)), escapeUrl(orderId), escapeUrl(currencyType), count);
    httpClient().setConnectTimeout(kTimeoutSeconds);
    httpClient().setReadTimeout(kTimeoutSeconds);
    // The handler is empty, so the caller never learns whether the report arrived.
    httpClient().send({.method = HttpRequest::Method::Post, .url = url}, [](const HttpResponse&) {});
}
