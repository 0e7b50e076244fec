/*
 * Sells a fixed table of products without taking money. A purchase runs from buy through a
 * deferred call to confirm, which asks the player, and then to finish, which hands out the goods;
 * only one runs at a time. What is bought depends on the game's state: a wheel spin, the timed
 * offer or a plain pack. Paid purchases add to a total in cents in the profile.
 */
#include "desktop/sandbox/Store.h"

#include "core/bridge/GameConfig.h"
#include "core/bridge/Natives.h"
#include "core/bridge/SNSGameHelper.h"
#include "engine/base/Json.h"

using namespace engine;

namespace desktop::sandbox {

// For "coin5", 5 dollars make 499 cents and the price "4.99", and the quantity 6,000 makes 600,000
// chips. Gems are told from chips by the start of the id, so new ids must follow that pattern.
struct Store::Product {
    std::string_view id;
    int dollars;  ///< The price, before the cent that shops take off.
    int quantity; ///< Gems, or hundreds of chips, the bonus included.
    int bonusPercent;

    bool isGems() const { return id.starts_with("gem"); }
    int amount() const { return isGems() ? quantity : quantity * 100; }
    int cents() const { return dollars * 100 - 1; }
    std::string price() const { return fmt::format("{}.{:02}", cents() / 100, cents() % 100); }
};

namespace {

using Product = Store::Product;

constexpr std::string_view kTitle = "Sandbox Store";
constexpr std::string_view kTotalKey = "totalPayment";

// Purchases under way hold pointers into this table, which stay valid because it lasts as long as
// the program.
constexpr Product kProducts[] = {
    {"coin2", 2, 2'000, 0},       {"coin5", 5, 6'000, 20},        {"coin8", 8, 12'000, 10},
    {"coin10", 10, 15'000, 50},   {"coin20", 20, 40'000, 100},    {"coin40", 40, 100'000, 10},
    {"coin50", 50, 125'000, 150}, {"coin100", 100, 300'000, 200}, {"gem2", 2, 10, 0},
    {"gem5", 5, 28, 10},          {"gem10", 10, 60, 20},          {"gem20", 20, 130, 30},
    {"gem50", 50, 350, 40},       {"gem100", 100, 750, 50},
};

const Product* findProduct(std::string_view id)
{
    const Product* found = std::ranges::find(kProducts, id, &Product::id);
    return found == std::end(kProducts) ? nullptr : found;
}

/// Answers a question about a product by its id, and nothing for an id that the store lacks.
template <class Question>
auto aboutProduct(Question question)
{
    return [question](std::string_view id) {
        const Product* product = findProduct(id);
        // An unknown id gets a default value of the answer's type: an empty text for a price, 0
        // for a count.
        return product ? question(*product) : decltype(question(*product))();
    };
}

std::string itemList()
{
    Record items = Record::create();
    for (const Product& product : kProducts) {
        Record item = items.ensureRecord(product.id);
        item.setInt("Quantity", product.quantity);
        item.setInt("BonusRate", product.bonusPercent);
        item.setString("Price", product.price());
    }
    return json::print(items.dictionary());
}

// Tests the spin before the offer, as finish does, so that the question names what will be handed
// out.
std::string_view describePurchase(const Product& product)
{
    if (natives::isIapWheelSpinNative())
        return "a spin of the wheel";
    if (natives::iapActivityIsBuying())
        return "this offer";
    return product.isGems() ? "this pack of gems" : "this pack of chips";
}

} // namespace

Store::Store(Host& host) : m_host(host)
{
    HostMethods& methods = host.methods;
    methods.on(SNSGameHelper_buyIAPItem, this, &Store::buy);
    methods.on(SNSGameHelper_readIAPIitemlist, itemList);
    methods.on(SNSGameHelper_getIAPItemPrice, aboutProduct([](const Product& item) { return item.price(); }));
    methods.on(SNSGameHelper_getIAPItemLocalPrice,
               aboutProduct([](const Product& item) { return '$' + item.price(); }));
    // For chips this is still in hundreds, unlike amount.
    methods.on(SNSGameHelper_getIAPItemCount, aboutProduct([](const Product& item) { return item.quantity; }));
    // Takes the bonus back out, rounding down: "coin5" gives 6,000 * 100 / 120 = 5,000, and "gem5"
    // gives 2,800 / 110 = 25.
    methods.on(SNSGameHelper_getIAPBaseQuantity,
               aboutProduct([](const Product& item) { return item.quantity * 100 / (100 + item.bonusPercent); }));
    methods.on(SNSGameHelper_getTotalPayment, [&] { return host.profile->getInt(kTotalKey); });
    methods.on(SNSGameHelper_setTotalPayment, [&](int cents) { host.profile->setInt(kTotalKey, cents); });
}

void Store::buy(std::string_view productId)
{
    // Further requests are dropped until finish clears the flag, so every way out of a purchase
    // has to end there.
    if (std::exchange(m_isBuying, true))
        return;
    // The game notes what the purchase is for only after it has asked.
    Host::later([this, product = findProduct(productId)] {
        if (product)
            return confirm(*product);
        m_host.dialogs.tell(std::string(kTitle), "This item is not for sale.");
        finish(nullptr);
    });
}

void Store::confirm(const Product& product)
{
    const std::string question = fmt::format("Buy {} for ${}?\nThis store is a sandbox: no money is taken.",
                                             describePurchase(product), product.price());
    m_host.dialogs.ask(std::string(kTitle), question, "Buy",
                       [this, &product](bool agreed) { finish(agreed ? &product : nullptr); });
}

// Null means that nothing was bought. A wheel spin reports that to the game as well; the other
// kinds then do nothing.
void Store::finish(const Product* paid)
{
    // Cleared before the game is called, so that it may start another purchase from within those
    // calls.
    m_isBuying = false;
    if (natives::isIapWheelSpinNative()) {
        if (paid) {
            recordPayment(*paid);
            natives::caculateIapWheelBeiValueNative();
        }
        natives::showIapWheelPurchaseStateNative(paid != nullptr);
    } else if (paid && natives::iapActivityIsBuying()) {
        // Type and count are read while the offer still counts as being bought, before
        // iapActivityBuyEnd ends that.
        const int type = natives::iapActivityGetRewardType();
        const int count = natives::iapActivityGetRewardCount();
        recordPayment(*paid);
        natives::iapActivityBuyEnd();
        natives::addGameResourceNative(type, count);
    } else if (paid) {
        recordPayment(*paid);
        natives::addGameResourceNative(paid->isGems() ? kHostResourceGems : kHostResourceChips, paid->amount());
        natives::showIapWheelNative();
    }
}

/// The new total and the save that holds the goods go to the disk in one transaction, at the end of the frame.
void Store::recordPayment(const Product& product)
{
    // A double holds every int exactly and leaves room for the sum, so a total near the limit is
    // clamped by saturate instead of overflowing.
    const double total = m_host.profile->getInt(kTotalKey);
    m_host.profile->setInt(kTotalKey, saturate<int>(total + product.cents()));
    // At once: had the game seen the new total first, this would count the payment a second time.
    natives::syncGameTotalIapWithAddedNative(product.cents());
    natives::purchaseSucceedNative(product.id);
}

} // namespace desktop::sandbox
