#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

std::string_view trim(std::string_view text);

/// The trimmed pieces between any of the separator characters. Empty pieces are dropped.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// Nothing unless the whole text is a finite number.
std::optional<double> parseNumber(std::string_view text);

/// Whole numbers without a point, others with at most four decimals.
std::string formatNumber(double number);

/// False for the empty text, "0", "false" and "no".
bool isTrue(std::string_view text);

std::string escapeXml(std::string_view text);

} // namespace pack
