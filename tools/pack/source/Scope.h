#pragma once

#include "tools/pack/source/Element.h"
#include "tools/pack/source/Value.h"

#include <map>
#include <string>

namespace pack {

class Content;
class Scope;

/// A `<template>` and the scope in which it was written, which is the one its body sees.
struct Template {
    const Element* definition;
    const Scope* scope;
};

/// The variables, templates and tables visible at one place of a source. Inner names hide outer ones.
class Scope {
public:
    explicit Scope(const Content& content) : m_content(content) {}
    explicit Scope(const Scope* outer) : m_content(outer->m_content), m_outer(outer) {}
    Scope(const Scope&) = delete;

    void set(const std::string& name, Value value) { m_variables[name] = std::move(value); }
    void addTemplate(const Element& definition);
    void addTable(const Element& definition);

    bool setsItself(std::string_view name) const { return m_variables.contains(name); }
    const Value* findVariable(std::string_view name) const { return find(&Scope::m_variables, name); }
    const Template* findTemplate(std::string_view name) const { return find(&Scope::m_templates, name); }
    /// A `<table>` of that name, or else the CSV file at that path in the content folder.
    const Table& table(const std::string& name, const Location& where) const;

private:
    template <typename T>
    using Names = std::map<std::string, T, std::less<>>;

    template <typename T>
    const T* find(Names<T> Scope::*names, std::string_view name) const
    {
        for (const Scope* scope = this; scope; scope = scope->m_outer) {
            if (const auto found = (scope->*names).find(name); found != (scope->*names).end())
                return &found->second;
        }
        return nullptr;
    }

    const Content& m_content;
    const Scope* m_outer = nullptr;
    Names<Value> m_variables;
    Names<Template> m_templates;
    Names<Table> m_tables;
};

} // namespace pack
