#pragma once

#include <string_view>

/// Tells the payment service of a purchase. The answer is ignored, and nothing is retried.
class CStatsHelper {
public:
    static CStatsHelper* getInstance();

    void logPayment(std::string_view currencyType, int count, float price, std::string_view orderId);
    void emberquayLogPayment(std::string_view currencyType, int count, float price, std::string_view orderId);
};
