// The part of CFarmMachineSystem that keeps the machines' records and works their queues off.

#include "core/CDataConfig.h"
#include "core/CGameConfig.h"
#include "engine/base/Dictionary.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Scheduler.h"
#include "events/taskchain/CTaskDailySystem.h"
#include "farm/buildings/CFarmBuildSystem.h"
#include "farm/machines/CFarmMachineSystem.h"

#include <fmt/format.h>

#include <algorithm>

using namespace engine;
using Status = QueuedProduct::Status;

namespace {
// Machine 3 has its record under "machining-3". recordKey builds these keys and
// updateForCompletedProducts takes them apart again, so both depend on this prefix, and changing
// it would cut existing saves off from their records.
constexpr std::string_view kRecordPrefix = "machining-";
constexpr float kTickSeconds = 1;
// Stands in "completeTime" until the queue is refreshed. getProductStatus takes any time that is
// not above zero as unscheduled.
constexpr int kUnscheduled = -1;

constexpr int kFirstSiteNum = 2;
constexpr int kMaxSiteNum = 9;
constexpr int kFirstSiteGems = 3; ///< Every further place costs twice the last.

// The goods that the seven-day tasks ask for.
constexpr int kSandwichFID = 2002;
constexpr int kCreamFID = 2005;

std::string recordKey(int machineFID) { return fmt::format("{}{}", kRecordPrefix, machineFID); }

// The full time from the table, without the stars' discount. Worked seconds are credited by it, so
// a faster machine does not earn its stars more slowly.
int tableGrowTime(int productFID)
{
    return CDataConfig::config()->getProductDataWithFID(productFID).getInt("GrowTime");
}

// The result is a copy: changing it does not change the save, and its place goes stale once an
// earlier entry is removed.
QueuedProduct readEntry(const Record& entry, int place)
{
    return {.place = place,
            .productFID = entry.getInt("fid", -1),
            .isCompleted = entry.getBool("isCompleted"),
            .completeTime = entry.getInt64("completeTime", kUnscheduled)};
}
} // namespace

// The machine rows must be in place first, since they decide which records get filled in.
// setFarmMachineSavedDict only swaps the save and skips this step.
void CFarmMachineSystem::setSavedDict(Record save)
{
    m_save = std::move(save);
    // Dropped before the loop, so that a table row with FID 0 would start with a fresh record
    // instead of the old one.
    m_save.remove(recordKey(0));
    for (const Record& machine : m_machines) {
        Record record = m_save.ensureRecord(recordKey(machine.getInt("FID")));
        record.setDefault("state", 0);
        record.setDefault("buildTime", 0);
        record.setDefault("siteNum", kFirstSiteNum);
        record.setDefault("processTime", 0);
        record.ensureArray("product");
    }
}

// The Record refers to the entry inside the save, so what callers set on it changes the save
// itself. Without an entry it is empty and tests false.
Record CFarmMachineSystem::getFarmMachineSaveDataWithMachineFID(int machineFID) const
{
    return m_save.getRecord(recordKey(machineFID));
}

Record CFarmMachineSystem::getFarmMachineSavedDataWithFarmBuildingFID(int buildingFID) const
{
    const Record object = CFarmBuildSystem::config()->getFarmObjectBasedData(buildingFID);
    if (object.getInt("Category") != kFarmCategoryMachine)
        return {};
    // For a building of the machine category, SubType is the machine's FID.
    return getFarmMachineSaveDataWithMachineFID(object.getInt("SubType"));
}

Array* CFarmMachineSystem::getQueue(int machineFID) const
{
    return getFarmMachineSaveDataWithMachineFID(machineFID).getArray("product");
}

Record CFarmMachineSystem::getQueueEntry(int machineFID, int place) const
{
    const Array* queue = getQueue(machineFID);
    return queue ? Record(queue->get(place)) : Record();
}

// Places count through the whole saved queue even when entries are filtered out: with a finished
// product in front of two others, the unfinished ones come back with places 1 and 2. They can thus
// be handed to getQueueEntry. The list is a copy, so callers may change entries while they walk
// it.
std::vector<QueuedProduct> CFarmMachineSystem::getProductsWithMachineFID(int machineFID, bool finished) const
{
    const int now = CGameConfig::getCurrentTime();
    const Array* queue = getQueue(machineFID);
    std::vector<QueuedProduct> products;
    for (int place = 0; queue && place < queue->size(); ++place) {
        const QueuedProduct product = readEntry(Record(queue->get(place)), place);
        if ((getProductStatus(product, now) == Status::Finished) == finished)
            products.push_back(product);
    }
    return products;
}

// Whether a product runs is read from its time, not from its place. At time 1000 with a table time
// of 100, completion at 1100 counts as running and at 1101 as waiting. A product past its time
// still counts as running until it is marked completed, which is how the clock finds it.
Status CFarmMachineSystem::getProductStatus(const QueuedProduct& product, int64_t now) const
{
    if (!CDataConfig::config()->getProductDataWithFID(product.productFID))
        return Status::Unscheduled;
    if (product.isCompleted)
        return Status::Finished;
    if (product.completeTime > now + tableGrowTime(product.productFID))
        return Status::Waiting;
    return product.completeTime > 0 ? Status::Running : Status::Unscheduled;
}

bool CFarmMachineSystem::addProductDataWithMachineFID(int machineFID, int productFID)
{
    Record record = getFarmMachineSaveDataWithMachineFID(machineFID);
    if (!record)
        return false;

    Record entry = Record::create();
    entry.setInt("fid", productFID);
    entry.setBool("isCompleted", false);
    entry.setInt("completeTime", kUnscheduled);
    record.ensureArray("product")->add(entry.dictionary());
    // The entry has to be in the queue already, because the refresh gives times only to what it
    // finds there.
    refreshProcessingProductsCompleteTime(machineFID);
    return true;
}

// The unfinished products are chained, each starting when the one before it ends. At time 1000,
// two products of 100 seconds without stars get 1100 and 1200; if the first is finished at 1040,
// the second moves to 1140. Call this after anything that alters the queue or the machine's speed.
void CFarmMachineSystem::refreshProcessingProductsCompleteTime(int machineFID)
{
    int64_t start = CGameConfig::getCurrentTime();
    for (const QueuedProduct& product : getProductsWithMachineFID(machineFID, false)) {
        // A time once promised is never put off, but a new star or a speed-up brings it forward.
        int64_t end = start + getProductProcessTime(product.productFID);
        // This also lets a queue catch up after a long absence: at time 5000 a product promised
        // for 1200 keeps 1200 and is due at once, instead of starting over from now.
        if (product.completeTime > 0)
            end = std::min(end, product.completeTime);
        getQueueEntry(machineFID, product.place).setInt("completeTime", end);
        start = end;
    }
}

void CFarmMachineSystem::completeProduct(int machineFID, const QueuedProduct& product)
{
    Record entry = getQueueEntry(machineFID, product.place);
    // The caller's copy may be out of date, so the entry is read again. If another product now has
    // that place, or this one is no longer running, nothing happens and no seconds are credited
    // twice.
    const QueuedProduct current = readEntry(entry, product.place);
    if (current.productFID != product.productFID ||
        getProductStatus(current, CGameConfig::getCurrentTime()) != Status::Running)
        return;

    // Read before the seconds are added; afterwards the gain of a star could no longer be seen.
    const int oldStar = getMachineStarLevel(machineFID);
    entry.setBool("isCompleted", true);
    getFarmMachineSaveDataWithMachineFID(machineFID).addInt("processTime", tableGrowTime(product.productFID));
    if (getMachineStarLevel(machineFID) > oldStar) {
        CFarmBuildSystem* buildings = CFarmBuildSystem::config();
        // Set before the notification goes out, so that its receivers already find the flag.
        buildings->setIsNeedPlayStarLevelLevelup(buildings->getFarmBuildingFID(kFarmCategoryMachine, machineFID), true);
        notifications().post(kStarNotification, machineFID);
    }
    // The product is marked completed by now and drops out of the chain, so the next one starts
    // from the current time, at the speed of a star just earned.
    refreshProcessingProductsCompleteTime(machineFID);
}

int CFarmMachineSystem::getSpeedupProductNeedGemsWithMachineFID(int machineFID) const
{
    const int now = CGameConfig::getCurrentTime();
    const std::vector<QueuedProduct> unfinished = getProductsWithMachineFID(machineFID, false);
    if (unfinished.empty() || getProductStatus(unfinished.front(), now) != Status::Running)
        return kUnreachable;
    // A product past its time that no tick has finished yet has 0 seconds left, not a negative
    // number.
    const int64_t remaining = std::max<int64_t>(unfinished.front().completeTime - now, 0);
    return CGameConfig::getMachineRestGemsWithTime(static_cast<int>(remaining));
}

int CFarmMachineSystem::removeCompletedProductWithMachineFID(int machineFID)
{
    const std::vector<QueuedProduct> finished = getProductsWithMachineFID(machineFID, true);
    if (finished.empty())
        return -1;

    const int productFID = finished.front().productFID;
    // Entries behind the removed one move up, so places read earlier no longer fit. The task
    // counts below rise by units delivered, when the product is taken out and not when it
    // finishes.
    getQueue(machineFID)->remove(finished.front().place);
    if (productFID == kSandwichFID)
        CTaskDailySystem::getInstance()->updateCounts(kTaskCountSandwiches, getProductNum(productFID));
    else if (productFID == kCreamFID)
        CTaskDailySystem::getInstance()->updateCounts(kTaskCountCream, getProductNum(productFID));
    return productFID;
}

int CFarmMachineSystem::getSiteNumWithMachineFID(int machineFID) const
{
    return getFarmMachineSaveDataWithMachineFID(machineFID).getInt("siteNum");
}

bool CFarmMachineSystem::isHasRemainSiteWithMachineFID(int machineFID) const
{
    // Finished products waiting to be taken out use no place, so they do not keep new ones from
    // being added.
    return std::ssize(getProductsWithMachineFID(machineFID, false)) < getSiteNumWithMachineFID(machineFID);
}

// Neither the limit nor the price is checked here; getIncreaseNeedGemsWithMachineFID tells both
// and has to be asked first.
bool CFarmMachineSystem::addSiteNumWithMachineFID(int machineFID)
{
    Record record = getFarmMachineSaveDataWithMachineFID(machineFID);
    record.addInt("siteNum", 1);
    return static_cast<bool>(record);
}

int CFarmMachineSystem::getIncreaseNeedGemsWithMachineFID(int machineFID) const
{
    const int sites = getSiteNumWithMachineFID(machineFID);
    // Two places give 3 gems for the third, three give 6, and eight give 3 << 6 = 192 for the
    // ninth. The lower bound also keeps the shift from being negative.
    return sites >= kFirstSiteNum && sites < kMaxSiteNum ? kFirstSiteGems << (sites - kFirstSiteNum) : -1;
}

void CFarmMachineSystem::scheduleForCompleteProducts()
{
    scheduler().schedule(this, &CFarmMachineSystem::updateForCompletedProducts, kTickSeconds);
}

void CFarmMachineSystem::updateForCompletedProducts()
{
    if (m_save.size() == 0)
        return;

    // The machines are listed before any product completes: completing one notifies others, who may change the save.
    const int now = CGameConfig::getCurrentTime();
    m_dueMachines.clear();
    for (const Dictionary::Entry& entry : *m_save.dictionary()) {
        // Other keys may stand in the same save; only those with the prefix are parsed,
        // "machining-12" giving 12.
        if (!entry.key.starts_with(kRecordPrefix))
            continue;
        const int machineFID = parseInt(std::string_view(entry.key).substr(kRecordPrefix.size()));
        if (getFarmMachineWithMachineFID(machineFID) && hasDueProduct(Record(entry.value).getArray("product"), now))
            m_dueMachines.push_back(machineFID);
    }
    for (const int machineFID : m_dueMachines)
        completeDueProducts(machineFID, now);
    notifications().post(kRemainTimeNotification);
    notifications().post(kCompletedNotification);
}

// Every place is looked at, because finished products that have not been taken out may stand in
// front of a due one. Nothing is copied into a list, which keeps the usual idle tick cheap.
bool CFarmMachineSystem::hasDueProduct(const Array* queue, int64_t now) const
{
    for (int place = 0; queue && place < queue->size(); ++place) {
        const QueuedProduct product = readEntry(Record(queue->get(place)), place);
        if (getProductStatus(product, now) == Status::Running && product.completeTime <= now)
            return true;
    }
    return false;
}

// Completing a product marks its entry but does not remove it, so the listed places hold while the
// loop runs. Several products can finish in one pass: if the first ends at 1100, the second at
// 1200 and the tick comes at 5000, both complete here.
void CFarmMachineSystem::completeDueProducts(int machineFID, int64_t now)
{
    for (const QueuedProduct& listed : getProductsWithMachineFID(machineFID, false)) {
        // Each completion reschedules the rest.
        const QueuedProduct product = readEntry(getQueueEntry(machineFID, listed.place), listed.place);
        if (getProductStatus(product, now) == Status::Running && product.completeTime <= now) {
            // Counted here and not in completeProduct, so a product finished by another caller
            // leaves the count alone.
            ++m_addedCompletedProducts;
            completeProduct(machineFID, product);
        }
    }
}

// One notification is set for the moment the last product in any queue is due, not one for each
// product. Starting from the current time means that past and unscheduled times never win, and
// with nothing ahead no notification is set.
void CFarmMachineSystem::addNotificationWithBody(std::string_view body, std::string_view action,
                                                 std::string_view sound) const
{
    const int64_t now = CGameConfig::getCurrentTime();
    int64_t latest = now;
    for (const std::string& key : m_save.keys()) {
        if (const Array* queue = m_save.getRecord(key).getArray("product")) {
            for (const Value& entry : *queue)
                latest = std::max(latest, Record(entry).getInt64("completeTime"));
        }
    }
    if (latest > now)
        CGameConfig::addNotificationWithBody(body, action, sound, saturate<int>(static_cast<double>(latest) - now));
}
