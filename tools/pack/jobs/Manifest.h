#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace pack {

/// What a job read and wrote when it last ran.
struct JobRecord {
    /// Of the tool and of what the job was given. Empty for a job that failed.
    std::string fingerprint;
    /// "kind:name" to the hash that it had.
    std::map<std::string, std::string> inputs;
    std::set<std::string> outputs;
};

/// The records of all jobs by name, kept in a text file from one run to the next.
using Manifest = std::map<std::string, JobRecord>;

Manifest loadManifest(const std::filesystem::path& file);
void saveManifest(const Manifest& manifest, const std::filesystem::path& file);

} // namespace pack
