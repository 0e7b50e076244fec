#pragma once

#include "tools/pack/base/Memo.h"
#include "tools/pack/source/Element.h"
#include "tools/pack/source/Table.h"

#include <filesystem>

namespace pack {

class Scope;

/// The content folder, read once and safely from any thread. Paths are relative to it: "art/kit/buttons.xml".
///
/// It may rest on a base folder, whose libraries, tables and pictures it can use but which is not packed with it.
class Content {
public:
    enum class Reach { Own, WithBase };

    explicit Content(std::filesystem::path folder, std::filesystem::path base = {});
    ~Content();

    /// The files at any depth below the folder whose names end so, sorted.
    std::vector<std::string> list(std::string_view folder, std::string_view ending, Reach reach = Reach::Own) const;
    /// The XML files below the folder, without the libraries.
    std::vector<std::string> sources(std::string_view folder, Reach reach = Reach::Own) const;

    bool exists(const std::string& path) const;
    bool isOwn(const std::string& path) const;
    std::filesystem::path locate(const std::string& path) const;

    const std::string& read(const std::string& path) const;
    const Table& table(const std::string& path) const;
    /// An XML file with its templates expanded. It sees the libraries of common/ and of its own top folder.
    const Element& source(const std::string& path) const;

private:
    const Element& document(const std::string& path) const;
    const Scope& library(const std::string& folder) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_base;
    mutable Memo<std::string> m_files;
    mutable Memo<Table> m_tables;
    mutable Memo<Element> m_documents;
    mutable Memo<Element> m_sources;
    mutable Memo<std::unique_ptr<Scope>> m_libraries;
};

} // namespace pack
