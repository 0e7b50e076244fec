#pragma once

#include <cstdint>
#include <vector>

/// One set of reel strips: for each column, the symbols in the order in which they pass.
class CPayoutGear {
public:
    explicit CPayoutGear(std::vector<std::vector<int>> strips = {}) : m_strips(std::move(strips)) {}

    /// The strip's length; 0 for a column without one.
    int getNumWithCol(int column) const;

    /// Strips are loops, so any index will do.
    int getTypeWithCol(int column, int64_t index) const;

    void printInfo() const {}

private:
    std::vector<std::vector<int>> m_strips;
};
