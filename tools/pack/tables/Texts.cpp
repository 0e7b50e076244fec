/*
 * Merges the text files of the features with texts found in the design tables into one table of
 * keys and English texts. The features go in first and the tables only fill the gaps.
 */
#include "tools/pack/tables/Texts.h"

namespace pack {
namespace {
// A new column with text for the player must be listed here, or its texts reach the result only
// through a feature's file.
constexpr std::pair<const char*, const char*> kTextColumns[] = {
    {"machine", "Name"},
    {"machining_v2", "Name"},
    {"product_v2", "Name"},
    {"product_v2", "Description"},
    {"achievement", "Name"},
    {"gameguide", "Description"},
    {"activitytask", "objectiveStr"},
    {"farm_activity_v2", "Title"},
    {"farm_activity_v2", "Description"},
    {"farm_activity_extra", "Title"},
    {"farm_activity_extra", "Description"},
    {"friends_activity", "Title"},
    {"friends_activity", "Description"},
};
} // namespace

DesignTable mergeTexts(const std::vector<DesignTable>& features, const DesignTables& tables)
{
    // Sorted by key, so the order of the result does not depend on the order of the files.
    std::map<std::string, Record> texts;
    for (const DesignTable& feature : features) {
        for (Record row : feature.rows) {
            row.require(!row.text("FID").empty(), "the key is empty");
            if (row.text("en").empty())
                row.set("en", row.text("FID"));
            // emplace keeps an entry that is already there and returns it; for a new key it
            // returns the row just added, which agrees with itself.
            const Record& first = texts.emplace(row.text("FID"), row).first->second;
            row.require(first.text("en") == row.text("en"), "\"{}\" has another text at {}", row.text("FID"),
                        first.where.text());
        }
    }
    for (const auto& [table, column] : kTextColumns) {
        for (const Record& row : tables.at(table).rows) {
            // Does nothing if the key is known, so a feature's text wins over the bare name.
            if (const std::string& text = row.text(column); !text.empty())
                texts.emplace(text, Record{row.where, {{"FID", text}, {"en", text}}});
        }
    }

    DesignTable localized{.columns = {"FID", "en"}};
    for (auto& [key, row] : texts)
        localized.rows.push_back(std::move(row));
    return localized;
}

} // namespace pack
