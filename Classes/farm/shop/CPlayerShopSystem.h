#pragma once

#include "core/Record.h"

enum _tPlayerShopSlotStatus { kShopSlotClosed = 0, kShopSlotEmpty = 1, kShopSlotOnSale = 2, kShopSlotSold = 3 };

/// The stalls at which the player sells goods, kept in "playerShopData". Goods sell by the wall clock, also while the
/// game is closed. It neither pays nor saves. A stall is named by its place, from 0, which outlasts a reload.
class CPlayerShopSystem {
public:
    struct Goods {
        int productFID = -1; ///< -1 on an empty stall.
        int productNum = 0;
        int64_t saleTime = -1;
    };

    static CPlayerShopSystem* config();

    /// Takes the save; one with too few stalls starts afresh.
    void setSavedArray(engine::Array* stalls);
    engine::Array* getSavedDataArray() const { return m_stalls; }
    void setSavedDataArray(engine::Array* stalls) { m_stalls = stalls; }

    int getSlotCount() const { return m_stalls ? m_stalls->size() : 0; }
    _tPlayerShopSlotStatus getSlotStatus(int stall) const;
    Goods getGoods(int stall) const;
    bool hasGoodsIsSaled() const;

    /// Moves goods from the warehouse, which must hold them all, to an empty stall.
    bool addGoods(int stall, int productFID, int num);
    bool removeGoods(int stall);

    /// Moves the goods back to the warehouse, however full it is.
    bool returnGoods(int stall);

    /// What a sale pays.
    static int64_t getGoodsFarmCoinsMinPrice(int productFID, int num);

    /// What goods are worth to orders and events.
    static int64_t getGoodsFarmCoinsPriceValue(int productFID, int num);

    int getIncreaseSlotGemsCost() const;

    /// Opens the first closed stall. The caller takes the gems.
    void increaseSlot();

    void addNotificationWithBody(std::string_view body, std::string_view action, std::string_view sound) const;

private:
    Record getSavedSlot(int stall) const;
    static void clearSlotData(Record stall);

    engine::Ref<engine::Array> m_stalls;
};
