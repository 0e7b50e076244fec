/*
 * Gathers files through one shared pointer: while a Noting lives, `note` passes each request on to
 * `add`. Later `readAhead` walks the gathered list with a cursor that keeps its place between
 * calls, and `letGoOfUnused` goes over just the part that the cursor has passed.
 */
#include "engine/resources/FileNotes.h"

#include <algorithm>

namespace engine {

namespace {
/// Only the game's thread builds screens, and one noting at a time is all it needs.
FileNotes* noted = nullptr;
} // namespace

// Notings nest: the inner one takes the files until it ends, then the outer goes on. They must end
// in the reverse order of their start.
FileNotes::Noting::Noting(FileNotes& notes) : m_outer(std::exchange(noted, &notes)) {}

FileNotes::Noting::~Noting() { noted = m_outer; }

void FileNotes::note(const FileReader& reader, std::string_view file)
{
    if (noted && !file.empty())
        noted->add(reader, file);
}

void FileNotes::add(const FileReader& reader, std::string_view file)
{
    // The same name under two readers makes two entries, since each cache has to read it for
    // itself.
    if (m_known[&reader].emplace(file).second)
        m_files.push_back({&reader, std::string(file)});
}

bool FileNotes::contains(std::string_view file) const
{
    return std::ranges::any_of(m_known, [file](const auto& byReader) { return byReader.second.contains(file); });
}

std::vector<std::string> FileNotes::getFiles() const
{
    std::vector<std::string> names;
    names.reserve(m_files.size());
    for (const File& file : m_files)
        names.push_back(file.name);
    return names;
}

bool FileNotes::readAhead(std::chrono::steady_clock::duration budget)
{
    const auto end = std::chrono::steady_clock::now() + budget;
    // One at least, however small the budget, so that each call gets on.
    while (!isAllRead()) {
        const File& file = m_files[m_nextToRead++];
        file.reader->readAhead(file.name);
        if (std::chrono::steady_clock::now() >= end)
            break;
    }
    return isAllRead();
}

void FileNotes::letGoOfUnused(const FileNotes& used) const
{
    // Files beyond the cursor were not read ahead here, so there is nothing to let go of.
    for (size_t i = 0; i < m_nextToRead; ++i) {
        const File& file = m_files[i];
        const auto usedOfKind = used.m_known.find(file.reader);
        if (file.reader->letGo && (usedOfKind == used.m_known.end() || !usedOfKind->second.contains(file.name)))
            file.reader->letGo(file.name);
    }
}

} // namespace engine
