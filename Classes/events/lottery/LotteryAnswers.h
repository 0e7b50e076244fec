#pragma once

#include "engine/base/Value.h"

#include <optional>
#include <vector>

/// Reads the objects of the lottery server's success notifications. Each reader gives nothing for an answer that lacks
/// what was asked for, which counts as that request's failure.
namespace lottery_answers {

struct AwardLevel {
    int level = 0;
    std::string name;
};

enum class AwardType { Unknown, Text, OtherText, Picture, Chips, Gems };

/// Something that the player has won and the server keeps.
struct Award {
    int64_t id = 0;
    int level = 0;
    int64_t wonAt = 0;
    AwardType type = AwardType::Unknown;
    std::string name;
    std::string content; ///< By type: a description, a picture's address or an amount.
    int64_t claimBy = 0;
    std::string claimUrl;
};

/// Of "kGetLotteryInfoSucceed".
std::optional<std::vector<AwardLevel>> readAwardLevels(const engine::Value& answer);

/// Of "kDoLotterySucceed": 1 to 10.
std::optional<int> readWonLevel(const engine::Value& answer);

/// Of "kGetLotteryAwardListSucceed".
std::optional<std::vector<Award>> readAwards(const engine::Value& answer);

/// Of "kRemoveLotteryAwardSucceed".
std::optional<int64_t> readRemovedAwardId(const engine::Value& answer);

/// Of "kDownloadFileSucceed".
std::optional<std::string> readDownloadedFileName(const engine::Value& answer);

} // namespace lottery_answers
