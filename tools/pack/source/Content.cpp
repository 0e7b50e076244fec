/*
 * Finds the files of the content folder, and of its base, and keeps what is made of them. A source
 * passes through read(), document() and expandSource(), each step remembered by path. The
 * expansion also needs the library of the source's top folder, which is gathered from the
 * documents below that folder and rests on the library of common/.
 */
#include "tools/pack/source/Content.h"

#include "tools/pack/base/Bytes.h"
#include "tools/pack/source/Expander.h"

namespace pack {
namespace fs = std::filesystem;
namespace {
const std::string kCommonFolder = "common";
constexpr std::string_view kLibraryRoot = "library";

void collect(const fs::path& root, std::string_view folder, std::string_view ending, std::set<std::string>& paths)
{
    if (!fs::is_directory(root / folder))
        return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(ending) && !name.starts_with('.'))
            paths.insert(entry.path().lexically_relative(root));
    }
}
} // namespace

Content::Content(fs::path folder, fs::path base) : m_folder(std::move(folder)), m_base(std::move(base)) {}

Content::~Content() = default;

std::vector<std::string> Content::list(std::string_view folder, std::string_view ending, Reach reach) const
{
    // A set sorts the paths and lists a file that is in both folders once.
    std::set<std::string> paths;
    collect(m_folder, folder, ending, paths);
    if (reach == Reach::WithBase && !m_base.empty())
        collect(m_base, folder, ending, paths);
    return {paths.begin(), paths.end()};
}

std::vector<std::string> Content::sources(std::string_view folder, Reach reach) const
{
    std::vector<std::string> paths = list(folder, ".xml", reach);
    // The root's name tells a library apart, so listing parses each file and fails on a malformed
    // one.
    std::erase_if(paths, [this](const std::string& path) { return document(path).name == kLibraryRoot; });
    return paths;
}

bool Content::exists(const std::string& path) const { return fs::is_regular_file(locate(path)); }

bool Content::isOwn(const std::string& path) const { return fs::exists(m_folder / path); }

fs::path Content::locate(const std::string& path) const
{
    // An own file hides the base's file of the same path. With a base, a path found in neither
    // folder comes out as one in the base.
    return (m_base.empty() || isOwn(path) ? m_folder : m_base) / path;
}

const std::string& Content::read(const std::string& path) const
{
    return m_files.get(path, [&] {
        auto bytes = readFile(locate(path));
        if (!bytes)
            fail({path}, "cannot read this file");
        return std::move(*bytes);
    });
}

const Table& Content::table(const std::string& path) const
{
    return m_tables.get(path, [&] { return Table::parse(read(path), {path, 1}); });
}

const Element& Content::source(const std::string& path) const
{
    // "art/kit/buttons.xml" sees the library of "art". A path without a slash is taken whole as
    // the folder's name; as that is no directory, only the library of common/ remains.
    return m_sources.get(path, [&] { return expandSource(document(path), library(path.substr(0, path.find('/')))); });
}

const Element& Content::document(const std::string& path) const
{
    return m_documents.get(path, [&] { return Element::parse(read(path), path); });
}

const Scope& Content::library(const std::string& folder) const
{
    return *m_libraries.get(folder, [&] {
        // The common scope has no parent library, which ends the recursion.
        auto scope =
            folder == kCommonFolder ? std::make_unique<Scope>(*this) : std::make_unique<Scope>(&library(kCommonFolder));
        for (const std::string& path : list(folder, ".xml", Reach::WithBase)) {
            if (const Element& root = document(path); root.name == kLibraryRoot)
                loadLibrary(root, *scope);
        }
        return scope;
    });
}

} // namespace pack
