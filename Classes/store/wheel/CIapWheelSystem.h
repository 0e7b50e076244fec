#pragma once

#include "core/Record.h"

#include <optional>

/// The multiplier wheel on screen.
class IapWheelDisplay {
public:
    /// The spin has been paid for, and is to land on the current multiplier.
    virtual void onSpinPaid() = 0;

protected:
    ~IapWheelDisplay() = default;
};

/// The wheel that offers the pack just bought once more, multiplied. The multipliers of each price come in a fixed
/// rotation. "iapWheelData" keeps the place in each rotation, and a prize that has been paid for but not collected.
class CIapWheelSystem {
public:
    /// Posted when the wheel opens, to close the shop.
    static constexpr std::string_view kCloseShopNotification = "closeiaplayer";

    static CIapWheelSystem* config();

    /// Takes the save, and pays any prize that it still owes.
    void setIapUserIndexDic(Record save);

    /// Remembers the pack being bought; its price is in dollars.
    void setIapInfo(std::string_view productId, int price, int64_t amount);
    const std::optional<std::string>& getIapItemID() const { return m_productId; }
    void setIapItemID(std::optional<std::string> productId) { m_productId = std::move(productId); }
    int64_t getIapAmount() const { return m_amount; }
    bool isGemPack() const;

    /// Takes the next multiplier of the pack's price, and saves.
    int caculateCurrentIapBeiValue();
    int getIapWheelBeiValue() const { return m_multiplier; }

    /// The pack times the current multiplier.
    int64_t getPrizeTotal() const;

    /// Whether the purchase under way was started from the wheel.
    bool isIapWheelSpin() const { return m_isWheelPurchase; }
    void setIapWheelSpin(bool underWay) { m_isWheelPurchase = underWay; }

    void showIapWheelSpinLayer();
    void showIapWheelResultLayer() {}
    void setSpinLayer(IapWheelDisplay* wheel) { m_wheel = wheel; }
    IapWheelDisplay* getSpinLayer() const { return m_wheel; }

    /// The host's report on a purchase from the wheel. Success records the prize as owed, saves and spins the wheel.
    void showIapWheelPurchaseState(bool succeeded);

    /// Pays the prize that is owed, if any, and saves.
    void collectPrize();

private:
    void recordOwedPrize();
    bool payOwedPrize();

    Record m_save;
    std::optional<std::string> m_productId;
    int m_price = 0;
    int64_t m_amount = 0;
    bool m_isWheelPurchase = false;
    int m_multiplier = 2;
    engine::Weak<IapWheelDisplay> m_wheel;
};
