/*
 * Checks that the farm's production chain holds together: each product has a source, each recipe
 * can be followed, each machine has its building, and orders fit the storage. checkFarm goes
 * through products, workshops, farm objects and storage in turn. Many lookups are dereferenced
 * without a test, so the references between the tables must already hold. Rows are passed as
 * references into their tables, which one check uses to compare their order.
 */
#include "tools/pack/tables/Checks.h"

namespace pack {
namespace {
enum ProductType { kRaw = 1, kTool, kGood };
enum Category { kSlotBuilding = 1, kWorkshop };

constexpr int kFirstTool = 1001;
constexpr int kFirstGood = 2001;
constexpr size_t kMostIngredients = 4;
constexpr size_t kMostProductsInPicker = 6;
constexpr int kFirstOrderUnits = 17;

// Lists every id of `needed` in the product's column or fails at the first one that is absent. The
// column may hold more ids than that.
void requireListed(const Record& product, std::string_view column, const std::vector<int64_t>& needed)
{
    for (const int64_t id : needed)
        product.require(std::ranges::count(product.ids(column), id) > 0, "{} must list {}", column, id);
}

// The source may unlock at the same level as the product, but not later.
void requireUnlockedAfter(const Record& product, const Record& source)
{
    product.require(source.number("UnlockLevel") <= product.number("UnlockLevel"), "{} unlocks before {}",
                    product.text("Name"), source.text("Name"));
}

void checkRawProduct(const DesignTables& tables, const Record& product)
{
    // If several machines give the product, the first in the table is the one that must unlock in
    // time and be listed.
    const Record* machine = tables.at("machine").find("GenProduct", product.number("FID"));
    product.require(machine != nullptr, "no slot machine gives {}", product.text("Name"));
    requireUnlockedAfter(product, *machine);
    requireListed(product, "NeedMachine", {machine->number("FID")});
}

/// The order board trusts the two Need lists, and an order cannot be refused: they must cover the whole chain.
void checkGood(const DesignTables& tables, const Record& good)
{
    const std::vector<Record>& workshops = tables.at("machining_v2").rows;
    // Finds the first workshop that has the good in its Product list. The iterator is tested
    // before anything reads it.
    const auto maker = std::ranges::find_if(workshops, [&](const Record& workshop) {
        return std::ranges::count(workshop.numbers("Product"), good.number("FID"));
    });
    good.require(maker != workshops.end(), "nothing in machining_v2 makes {}", good.text("Name"));
    good.require(good.number("GrowTime") > 0, "GrowTime must be above 0");
    requireUnlockedAfter(good, *maker);
    requireListed(good, "NeedMachining", {maker->number("FID")});

    // ids() turns a lone 0 into an empty list, so a good without a recipe fails the lower limit
    // below. A repeated ingredient makes the set smaller than the list and fails too.
    const std::vector<int64_t> ingredients = good.ids("MachinProduct");
    const size_t distinct = std::set(ingredients.begin(), ingredients.end()).size();
    good.require(distinct == ingredients.size() && distinct >= 1 && distinct <= kMostIngredients,
                 "a recipe has 1 to {} different ingredients", kMostIngredients);
    good.require(good.numbers("MachinProductNum").size() == distinct, "each ingredient needs its MachinProductNum");
    for (const int64_t id : ingredients) {
        const Record& ingredient = *tables.at("product_v2").find("FID", id);
        // Together with the order of the rows, this rules out recipes that go round in a circle.
        good.require(&ingredient < &good, "{} must stand above what is made from it", ingredient.text("Name"));
        requireUnlockedAfter(good, ingredient);
        // Looking at direct ingredients is enough: an ingredient that is itself a good has its
        // lists checked against its own ingredients in the same way, so needs are handed up the
        // chain link by link.
        requireListed(good, "NeedMachine", ingredient.ids("NeedMachine"));
        requireListed(good, "NeedMachining", ingredient.ids("NeedMachining"));
    }
}

void checkProduct(const DesignTables& tables, const Record& product)
{
    const int64_t id = product.number("FID");
    // The FID alone decides the type: 1000 is raw, 1001 to 2000 are tools, and 2001 and up are
    // goods. Tools get no further check here.
    const int type = id >= kFirstGood ? kGood : id >= kFirstTool ? kTool : kRaw;
    product.require(product.number("Type") == type, "FID {} belongs to Type {}", id, type);
    if (type == kRaw)
        checkRawProduct(tables, product);
    else if (type == kGood)
        checkGood(tables, product);
}

void checkWorkshop(const DesignTables& tables, const Record& workshop)
{
    std::vector<int64_t> levels;
    // The levels are collected in the order of the Product list, so a sorted result means the
    // goods unlock in that order. Equal levels may stand next to each other.
    for (const int64_t id : workshop.numbers("Product"))
        levels.push_back(tables.at("product_v2").find("FID", id)->number("UnlockLevel"));
    workshop.require(levels.size() <= kMostProductsInPicker && std::ranges::is_sorted(levels),
                     "Product lists at most {} goods, in the order in which they unlock", kMostProductsInPicker);
    workshop.require(workshop.numbers("ProductNum").size() == levels.size(), "each Product needs its ProductNum");

    const std::vector<int64_t> stars = workshop.numbers("LevelupNeededProcessTime");
    // The size is tested first, which keeps the three indexes within bounds.
    workshop.require(stars.size() == 3 && stars[0] < stars[1] && stars[1] < stars[2],
                     "LevelupNeededProcessTime needs three rising times");
}

// Makes buildings and machines match one to one. Each building must name a machine that exists, no
// two may name the same one, and the final loop finds machines that no building has named.
void checkBuildings(const DesignTable& objects, int category, const DesignTable& machines)
{
    std::set<int64_t> built;
    for (const Record* building : objects.select("Category", std::to_string(category))) {
        const int64_t id = building->number("SubType");
        building->require(machines.find("FID", id), "SubType {} is not in {}", id, machines.where.file);
        // insert() reports false in `second` when the id was there before, which is how a second
        // building is noticed.
        building->require(built.insert(id).second, "SubType {} has a building already", id);
        building->require(building->number("isUseAnimation") == 1, "a building must be animated");
    }
    for (const Record& machine : machines.rows)
        machine.require(built.contains(machine.number("FID")), "{} has no building in farmobject",
                        machine.text("Name"));
}

void checkObjects(const DesignTables& tables)
{
    const DesignTable& objects = tables.at("farmobject");
    for (const Record& object : objects.rows) {
        object.require(object.number("FID") == object.number("Type"), "FID must equal Type");
        // A RelatedFID that matches no object is passed over, and just a match must be a slot
        // building.
        if (const Record* related = objects.find("FID", object.number("RelatedFID")))
            object.require(related->number("Category") == kSlotBuilding, "RelatedFID must be a slot building");
    }
    checkBuildings(objects, kSlotBuilding, tables.at("machine"));
    checkBuildings(objects, kWorkshop, tables.at("machining_v2"));
}

void checkStorage(const DesignTables& tables)
{
    const DesignTable& warehouse = tables.at("warehouse");
    for (const Record& row : warehouse.rows) {
        // Equal tools collapse in the set, so fewer than three entries mean that a tool is
        // repeated.
        const std::set tools = {row.number("ToolType1"), row.number("ToolType2"), row.number("ToolType3")};
        row.require(tools.size() == 3, "an upgrade takes three different tools");
    }

    // Nobody has to upgrade the warehouse, and an order is handed in at once.
    const int64_t smallest = warehouse.rows.front().number("Capacity");
    for (const Record& row : tables.at("order_v2").rows) {
        row.require(row.number("Capacity") >= kFirstOrderUnits, "the first orders need a Capacity of {}",
                    kFirstOrderUnits);
        // Four fifths of the order's Capacity, rounded down, must fit. With a first warehouse of
        // 50, a Capacity of 63 gives 50 and passes, while 64 gives 51 and fails.
        row.require(row.number("Capacity") * 4 / 5 <= smallest, "an order could outgrow the first warehouse");
    }
}
} // namespace

void checkFarm(const DesignTables& tables)
{
    for (const Record& product : tables.at("product_v2").rows)
        checkProduct(tables, product);
    for (const Record& workshop : tables.at("machining_v2").rows)
        checkWorkshop(tables, workshop);
    checkObjects(tables);
    checkStorage(tables);
}

} // namespace pack
