#pragma once

#include "tools/pack/tables/DesignTable.h"

namespace pack {

/// The table "localized": the rows of every feature's file, then each name and description in the tables that none
/// of them translates. A key without an English text is its own. Two files may share a key if they agree on its text.
DesignTable mergeTexts(const std::vector<DesignTable>& features, const DesignTables& tables);

} // namespace pack
