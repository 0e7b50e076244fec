#include "events/lottery/LotteryAnswers.h"

#include "core/Record.h"

using namespace engine;

namespace lottery_answers {

namespace {
constexpr int kLevelCount = 10;

AwardLevel readAwardLevel(const Record& entry) { return {entry.getInt("level"), entry.getString("name")}; }

AwardType toAwardType(int number)
{
    const bool isKnown = number >= static_cast<int>(AwardType::Text) && number <= static_cast<int>(AwardType::Gems);
    return isKnown ? static_cast<AwardType>(number) : AwardType::Unknown;
}

Award readAward(const Record& entry)
{
    return {.id = entry.getInt64("id"),
            .level = entry.getInt("level"),
            .wonAt = entry.getInt64("gettime"),
            .type = toAwardType(entry.getInt("type")),
            .name = entry.getString("name"),
            .content = entry.getString("content"),
            .claimBy = entry.getInt64("receivetimelimit"),
            .claimUrl = entry.getString("urlLink")};
}

/// Entries that are no dictionaries are left out.
template <class T>
std::optional<std::vector<T>> readList(const Value& answer, std::string_view key, T (*readEntry)(const Record&))
{
    const Array* entries = Record(answer).getArray(key);
    if (!entries)
        return std::nullopt;
    std::vector<T> list;
    for (const Value& value : *entries)
        if (const Record entry(value); entry)
            list.push_back(readEntry(entry));
    return list;
}
} // namespace

std::optional<std::vector<AwardLevel>> readAwardLevels(const Value& answer)
{
    return readList(answer, "awardBaseInfo", readAwardLevel);
}

std::optional<int> readWonLevel(const Value& answer)
{
    const int level = Record(answer).getInt("awardlevel");
    return level >= 1 && level <= kLevelCount ? std::optional(level) : std::nullopt;
}

std::optional<std::vector<Award>> readAwards(const Value& answer)
{
    return readList(answer, "detailedinfo", readAward);
}

std::optional<int64_t> readRemovedAwardId(const Value& answer)
{
    const Record fields(answer);
    return fields.has("awardid") ? std::optional(fields.getInt64("awardid")) : std::nullopt;
}

std::optional<std::string> readDownloadedFileName(const Value& answer)
{
    const std::string name = Record(answer).getString("fileName");
    return name.empty() ? std::nullopt : std::optional(name);
}

} // namespace lottery_answers
