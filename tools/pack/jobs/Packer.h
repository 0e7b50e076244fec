#pragma once

#include "tools/pack/jobs/Cache.h"
#include "tools/pack/jobs/Job.h"
#include "tools/pack/jobs/Workers.h"
#include "tools/pack/source/Content.h"

#include <span>
#include <typeinfo>

namespace pack {

/// Turns a content folder into resources. Each compiler adds its jobs; `run` does those that are out of date, in
/// parallel, and removes the files that no job makes any more.
class Packer {
public:
    struct Options {
        std::filesystem::path content;
        std::filesystem::path output;
        /// Content that may be referred to but is not packed.
        std::filesystem::path base;
        /// Where costly results are kept between runs and checkouts; nowhere when empty.
        std::filesystem::path cache;
        /// Every job runs again when this changes.
        std::string toolVersion;
        int threads = 0;
        std::function<void(size_t done, size_t total)> onProgress;
    };

    struct Report {
        size_t built = 0;
        size_t upToDate = 0;
        size_t removed = 0;
        std::vector<std::string> errors;
    };

    using Compiler = void (*)(Packer&);
    using Work = std::function<void(Job&)>;

    explicit Packer(Options options);

    /// The name is unique and usually the source's path. `given` stands for whatever the work takes from elsewhere
    /// than its `Job`: when it changes, the job runs again.
    void add(const std::string& name, Work work, std::string_view given = {});

    /// Adds a job for each element at the top of the folder's sources. All must be of that kind, and have a `name`.
    void addForEach(std::string_view folder, std::string_view kind, void (*compile)(const Element&, Job&));

    /// Lets jobs depend on things other than files. `describe` gives a text that changes whenever the thing does.
    void addInputKind(const std::string& kind, std::function<std::string(const std::string& name)> describe);

    Report run(std::span<const Compiler> compilers);

    /// The one `T` of this run, made from the packer on first use: an index that several compilers consult.
    template <typename T>
    const T& shared()
    {
        const auto make = [this] { return std::shared_ptr<const void>(std::make_shared<T>(*this)); };
        return *static_cast<const T*>(m_shared.get(typeid(T).name(), make).get());
    }

    const Options& options() const { return m_options; }
    const Content& content() const { return m_content; }
    const Cache& cache() const { return m_cache; }
    Workers& workers() { return m_workers; }
    const std::string& hashOfInput(const std::string& input);

private:
    struct Planned {
        std::string name;
        std::string fingerprint;
        Work work;
    };

    bool isUpToDate(const Planned& job, const JobRecord& record);
    void runJobs(const Manifest& before, Manifest& after, Report& report);
    void removeStaleOutputs(const Manifest& before, Manifest& after, Report& report) const;

    Options m_options;
    Content m_content;
    Cache m_cache{m_options.cache};
    Workers m_workers;
    std::vector<Planned> m_jobs;
    std::map<std::string, std::function<std::string(const std::string&)>> m_inputKinds;
    Memo<std::string> m_inputHashes;
    Memo<std::shared_ptr<const void>> m_shared;
};

} // namespace pack
