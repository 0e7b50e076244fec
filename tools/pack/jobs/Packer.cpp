/*
 * Plans jobs, runs the outdated ones on worker threads and keeps the output folder in step with
 * the plan. `run` lets the compilers add jobs, compares each job with its record in the last
 * manifest, and then removes files that no job makes any longer. Each running job fills its own
 * record, while the shared manifest and report are updated under a mutex. An input is hashed once
 * per packer, so the content is taken as fixed for the packer's lifetime.
 */
#include "tools/pack/jobs/Packer.h"

#include "tools/pack/base/Bytes.h"

namespace pack {
namespace fs = std::filesystem;
namespace {
/// Runs the work and answers its error message, if any. An error that names no place is put down to `name`.
std::optional<std::string> attempt(std::string_view name, const std::function<void()>& work)
{
    try {
        work();
        return std::nullopt;
    } catch (const SourceError& error) {
        // This text already starts with its place. The type is also a `std::exception`, so it has
        // to be caught ahead of the general case.
        return error.what();
    } catch (const std::exception& error) {
        return fmt::format("{}: {}", name, error.what());
    }
}

/// One bad library fails every job that uses it, and is still one error.
void addError(Packer::Report& report, std::optional<std::string> error)
{
    if (error && std::ranges::find(report.errors, *error) == report.errors.end())
        report.errors.push_back(std::move(*error));
}
} // namespace

Packer::Packer(Options options)
    : m_options(std::move(options)), m_content(m_options.content, m_options.base), m_workers(m_options.threads)
{
    addInputKind("file", [this](const std::string& path) { return m_content.read(path); });
    addInputKind("source", [this](const std::string& path) { return m_content.source(path).toXml(); });
    addInputKind("exists", [this](const std::string& path) { return m_content.exists(path) ? "yes" : "no"; });
    addInputKind("list", [this](const std::string& pattern) {
        const size_t star = pattern.find('*');
        return fmt::format("{}", fmt::join(m_content.list(pattern.substr(0, star), pattern.substr(star + 1)), "\n"));
    });
}

void Packer::add(const std::string& name, Work work, std::string_view given)
{
    if (std::ranges::find(m_jobs, name, &Planned::name) != m_jobs.end())
        fail({name}, "there are two jobs of this name");
    // The inner hash has a fixed length, so the tool version and the given text cannot run into
    // each other.
    m_jobs.push_back({name, hashOf(m_options.toolVersion + hashOf(given)), std::move(work)});
}

void Packer::addForEach(std::string_view folder, std::string_view kind, void (*compile)(const Element&, Job&))
{
    std::map<std::string, const Element*> seen;
    for (const std::string& path : m_content.sources(folder)) {
        for (const Element& element : m_content.source(path).children) {
            if (element.name != kind)
                fail(element.where, "<{}> is neither a template nor a <{}>", element.name, kind);
            const std::string& name = element.get("name");
            if (const auto [first, isNew] = seen.try_emplace(name, &element); !isNew)
                fail(element.where, "{} is already defined at {}", name, first->second->where.text());
            // The job keeps a reference to the element, which must stay in place until the jobs
            // have run. Its XML goes into the fingerprint, so that editing the element runs the
            // job again.
            add(fmt::format("{}/{}", folder, name), std::bind_front(compile, std::cref(element)), element.toXml());
        }
    }
}

void Packer::addInputKind(const std::string& kind, std::function<std::string(const std::string&)> describe)
{
    m_inputKinds[kind] = std::move(describe);
}

const std::string& Packer::hashOfInput(const std::string& input)
{
    return m_inputHashes.get(input, [&] {
        // Only the first colon ends the kind, so the name may contain others.
        const size_t colon = input.find(':');
        return hashOf(m_inputKinds.at(input.substr(0, colon))(input.substr(colon + 1)));
    });
}

Packer::Report Packer::run(std::span<const Compiler> compilers)
{
    Report report;
    for (const Compiler addJobs : compilers)
        addError(report, attempt(m_options.content.string(), [&] { addJobs(*this); }));
    // Stopping here leaves the output folder untouched. With an incomplete plan, the files of jobs
    // that were never added would look stale and be removed.
    if (!report.errors.empty())
        return report;

    // The manifest lies beside the resources so that it is not shipped with them.
    fs::create_directories(m_options.output);
    // `canonical` needs the folder to exist. It also drops a trailing slash, so that "out/" leads
    // to "out.manifest" and not to "out/.manifest".
    const fs::path manifestFile = fs::canonical(m_options.output) += ".manifest";
    const Manifest before = loadManifest(manifestFile);
    Manifest after;
    runJobs(before, after, report);
    removeStaleOutputs(before, after, report);
    // Saved last, because removing stale outputs can still clear fingerprints.
    saveManifest(after, manifestFile);
    if (report.built > 0)
        m_cache.prune();
    return report;
}

bool Packer::isUpToDate(const Planned& job, const JobRecord& record)
{
    const auto exists = [this](const std::string& output) { return fs::exists(m_options.output / output); };
    const auto isUnchanged = [this](const auto& input) {
        try {
            return hashOfInput(input.first) == input.second;
        } catch (const std::exception&) {
            return false; // If the job still needs it, the job reports it.
        }
    };
    // The fingerprint is the cheapest test and goes first. A failed job's is empty and never
    // equals a planned one, so that job runs again.
    return record.fingerprint == job.fingerprint && std::ranges::all_of(record.outputs, exists) &&
           std::ranges::all_of(record.inputs, isUnchanged);
}

void Packer::runJobs(const Manifest& before, Manifest& after, Report& report)
{
    std::mutex mutex;
    m_workers.forEach(m_jobs.size(), [&](size_t index) {
        const Planned& planned = m_jobs[index];
        const auto last = before.find(planned.name);
        const bool upToDate = last != before.end() && isUpToDate(planned, last->second);
        // A skipped job carries its old record over. One that runs starts without inputs and
        // outputs, so that those it no longer uses drop out.
        JobRecord record = upToDate ? last->second : JobRecord{planned.fingerprint};
        Job job(*this, record);
        const auto error = upToDate ? std::nullopt : attempt(planned.name, [&] { planned.work(job); });
        if (error) {
            // What it made before stays in place, and stays its own.
            record.fingerprint.clear();
            if (last != before.end())
                record.outputs.insert(last->second.outputs.begin(), last->second.outputs.end());
        }

        // The work above runs in parallel; only the bookkeeping is locked, which also means that
        // `onProgress` is called by one thread at a time.
        const std::lock_guard lock(mutex);
        addError(report, error);
        after[planned.name] = std::move(record);
        ++(upToDate ? report.upToDate : report.built);
        if (!upToDate && m_options.onProgress)
            m_options.onProgress(after.size(), m_jobs.size());
    });
    // Workers finish in varying order, and sorting makes the same errors read the same on each
    // run.
    std::ranges::sort(report.errors);
}

void Packer::removeStaleOutputs(const Manifest& before, Manifest& after, Report& report) const
{
    std::map<std::string, std::string> makers;
    for (auto& [name, record] : after) {
        for (const std::string& output : record.outputs) {
            if (const auto [maker, isNew] = makers.try_emplace(output, name); !isNew) {
                addError(report, fmt::format("{}: {} is also made by {}", name, output, maker->second));
                // The file holds the bytes of whichever job wrote last, so both lose their
                // fingerprints and neither counts as up to date next time.
                record.fingerprint.clear();
                after[maker->second].fingerprint.clear();
            }
        }
    }
    for (const auto& [name, record] : before) {
        // `remove` answers false for a file that is already gone, which is then not counted.
        for (const std::string& output : record.outputs)
            report.removed += !makers.contains(output) && fs::remove(m_options.output / output);
    }
}

} // namespace pack
