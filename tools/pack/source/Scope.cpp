/*
 * Fills a scope with templates and tables and looks tables up, first in the scopes from the inside
 * out and then in the content folder.
 */
#include "tools/pack/source/Scope.h"

#include "tools/pack/source/Content.h"

namespace pack {

void Scope::addTemplate(const Element& definition)
{
    // Keeps pointers to the element and to this scope, so both must outlive the entry. Only a
    // repeat in the same scope fails; an outer name may be hidden.
    const auto [entry, isNew] = m_templates.try_emplace(definition.get("is"), Template{&definition, this});
    if (!isNew)
        fail(definition.where, "<{}> is already defined at {}", entry->first, entry->second.definition->where.text());
}

void Scope::addTable(const Element& definition)
{
    definition.allowOnly({"is"});
    Table table = Table::parse(definition.text, {definition.where.file, definition.textLine});
    const auto [entry, isNew] = m_tables.try_emplace(definition.get("is"), std::move(table));
    if (!isNew)
        fail(definition.where, "the table {} is already defined in {}", entry->first, entry->second.file);
}

const Table& Scope::table(const std::string& name, const Location& where) const
{
    if (const Table* table = find(&Scope::m_tables, name))
        return *table;
    if (!m_content.exists(name))
        fail(where, "there is no table {}", name);
    return m_content.table(name);
}

} // namespace pack
