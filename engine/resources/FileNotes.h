#pragma once

#include "engine/base/Text.h"

#include <chrono>
#include <unordered_set>

namespace engine {

/// How a cache reads a file ahead of its use, so that the use finds it there; and, if the cache needs told, how it
/// lets go of a file read ahead that was then not asked for. What a cache holds and no one uses goes at its next
/// purge either way.
struct FileReader {
    void (*readAhead)(std::string_view file);
    void (*letGo)(std::string_view file) = nullptr;
};

/// The files that the caches were asked for during some work, such as building a screen, in the order first asked,
/// each with its cache's reader. Read ahead a few at a time before the same work is done again, they let it find
/// its files read.
class FileNotes {
public:
    /// While one lives, each file that a cache is asked for, found or read, is noted in the given notes.
    class Noting {
    public:
        explicit Noting(FileNotes& notes);
        ~Noting();
        Noting(const Noting&) = delete;
        Noting& operator=(const Noting&) = delete;

    private:
        FileNotes* m_outer;
    };

    /// For a cache, on each file it is asked for. Does nothing while no one notes.
    static void note(const FileReader& reader, std::string_view file);

    bool empty() const { return m_files.empty(); }
    size_t size() const { return m_files.size(); }
    bool contains(std::string_view file) const;
    /// In the order first asked for.
    std::vector<std::string> getFiles() const;

    /// Reads ahead the files not read yet, in their order, until `budget` is spent: at least one, and the last one
    /// started is finished. True once all are read.
    bool readAhead(std::chrono::steady_clock::duration budget);
    bool isAllRead() const { return m_nextToRead == m_files.size(); }

    /// Has the caches let go of each file read ahead that `used` does not hold.
    void letGoOfUnused(const FileNotes& used) const;

private:
    struct File {
        const FileReader* reader;
        std::string name;
    };

    void add(const FileReader& reader, std::string_view file);

    std::vector<File> m_files;
    std::unordered_map<const FileReader*, std::unordered_set<std::string, TextHash, std::equal_to<>>> m_known;
    size_t m_nextToRead = 0;
};

} // namespace engine
